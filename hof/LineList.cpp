/*
 * Keeps a list of lines as small spans that point either into one shared text buffer or at a
 * numbered slot of separately stored strings. Loading fills the buffer and cuts it into spans in
 * one pass; later edits leave the buffer's bytes alone and move the changed line into a slot.
 * Inserting and removing therefore shift only spans, and slots of removed lines are handed out
 * again. Writing walks the spans in order and passes the text on in chunks, which serve both the
 * in-memory form and the file.
 */
#include "LineList.h"

#include "Errors.h"
#include "FileAccess.h"

#include <algorithm>
#include <array>
#include <limits>

namespace velmora {

void TLineList::RemoveAll()
{
    // Clearing alone would keep the capacity of a large loaded text, so shrinking asks for that
    // memory back.
    text_.clear();
    text_.shrink_to_fit();
    owned_.clear();
    freeOwned_.clear();
    spans_.clear();
}

void TLineList::ThrowOutside(std::int32_t position)
{
    throw EStringListError(position);
}

void TLineList::CheckPosition(std::int32_t position) const
{
    if (position < 0 || position >= LineCount())
        ThrowOutside(position);
}

// A position equal to LineCount() passes, because inserting there appends. The count is compared
// with what is left after position, so position + count cannot overflow. With 10 lines, position 8
// and count 5, 5 exceeds 2 and the error names 12, the last line asked for.
void TLineList::CheckRange(std::int32_t position, std::int32_t count) const
{
    if (position < 0 || position > LineCount())
        throw EStringListError(position);
    if (count < 0 || count > LineCount() - position)
        throw EStringListError(count < 0 ? position : position + count - 1);
}

std::uint64_t TLineList::Own(std::string text)
{
    if (!freeOwned_.empty()) {
        // Slots are reused last freed first, and the slot's string was emptied when its line was
        // removed.
        const std::uint64_t slot = freeOwned_.back();
        freeOwned_.pop_back();
        owned_[slot] = std::move(text);
        return slot;
    }
    owned_.push_back(std::move(text));
    return owned_.size() - 1;
}

std::string TLineList::LineAt(std::int32_t position) const
{
    return std::string(LineView(position));
}

void TLineList::SetLineAt(std::int32_t position, std::string text)
{
    CheckPosition(position);
    // The reference stays valid across Own below, which changes owned_ and freeOwned_ but never
    // spans_.
    Span& span = spans_[static_cast<std::size_t>(position)];
    if (span.IsOwned()) {
        owned_[span.Slot()] = std::move(text);
        return;
    }
    // The old bytes stay unused in text_; a line set again reuses its slot.
    span = Span::Owned(Own(std::move(text)));
}

std::int32_t TLineList::Append(std::string text)
{
    if (spans_.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw EStringListError(LineCount());
    spans_.push_back(Span::Owned(Own(std::move(text))));
    return LineCount() - 1;
}

std::int32_t TLineList::AppendCopy(std::string_view text)
{
    if (spans_.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw EStringListError(LineCount());
    // The span stores an offset, not a pointer, so earlier spans still hold when the append makes
    // text_ reallocate.
    const std::uint64_t offset = text_.size();
    if (!Span::FitsInText(offset, text.size()))
        return Append(std::string(text));
    text_.append(text);
    spans_.push_back(Span::InText(offset, text.size()));
    return LineCount() - 1;
}

void TLineList::InsertLines(std::int32_t position, std::vector<std::string> lines)
{
    CheckRange(position, 0);
    // Compared by subtraction, so the new total cannot exceed what a 32-bit position can address.
    if (lines.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - LineCount()))
        throw EStringListError(LineCount());
    // The spans move once, however many lines come in: one shift of the
    // span vector is what a large file pays for an insert.
    std::vector<Span> added;
    added.reserve(lines.size());
    for (std::string& line : lines)
        added.push_back(Span::Owned(Own(std::move(line))));
    spans_.insert(spans_.begin() + position, added.begin(), added.end());
}

void TLineList::RemoveLines(std::int32_t position, std::int32_t count)
{
    CheckRange(position, count);
    const auto first = spans_.begin() + position;
    for (auto span = first; span != first + count; ++span) {
        if (span->IsOwned()) {
            // The swap releases the string's memory, while the empty slot stays in owned_: erasing
            // it would shift the slot numbers that other spans hold.
            std::string().swap(owned_[span->Slot()]);
            freeOwned_.push_back(span->Slot());
        }
    }
    spans_.erase(first, first + count);
}

std::vector<std::string> TLineList::LinesAt(std::int32_t position, std::int32_t count) const
{
    CheckRange(position, count);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = position; i < position + count; ++i)
        lines.emplace_back(LineView(i));
    return lines;
}

void TLineList::SetText(std::string bytes)
{
    // Count first so the span vector is allocated once: a growing vector
    // would briefly hold two copies and double the peak memory of a load.
    const TLineCount count = CountLines(bytes);
    // The count is taken before the move, since bytes is empty or unspecified afterwards.
    SetText(std::move(bytes), count);
}

void TLineList::SetText(std::string bytes, const TLineCount& count)
{
    std::vector<std::int32_t> none;
    SetText(std::move(bytes), count, {}, none);
}

void TLineList::SetText(std::string bytes, const TLineCount& counted, std::string_view firstBytes,
                        std::vector<std::int32_t>& starting)
{
    // One table lookup per line, however many first bytes are wanted; the cast keeps bytes above
    // 127 from becoming negative indexes.
    std::array<bool, 256> marks{};
    for (const char first : firstBytes)
        marks[static_cast<unsigned char>(first)] = true;
    starting.clear();
    TLineCount count = counted;
    // Everything from the first NUL on is dropped.
    if (count.nul) {
        // The count given covered the bytes after the NUL too, so it is taken again for the
        // shortened text.
        bytes.resize(bytes.find('\0'));
        count = CountLines(bytes);
    }
    if (count.lines > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw EStringListError(std::numeric_limits<std::int32_t>::max());

    // Spans and slots are built in locals, so an exception while splitting leaves the list's old
    // lines in place; starting has been cleared by then.
    std::vector<Span> spans;
    spans.reserve(count.lines);
    std::vector<std::string> owned;
    // A line too long for a span is copied, out of the way of the loop
    // that every line goes through.
    const auto ownCopy = [&owned, &bytes](std::size_t pos, std::size_t length) {
        owned.emplace_back(bytes, pos, length);
        return Span::Owned(owned.size() - 1);
    };
    SplitLines(bytes, count, [&](std::size_t pos, std::size_t length) {
        // An empty line has no first byte to look up. The size before the push is this line's
        // position: for "[a", "" and "[b" with firstBytes "[", starting becomes 0, 2.
        if (length > 0 && marks[static_cast<unsigned char>(bytes[pos])])
            starting.push_back(static_cast<std::int32_t>(spans.size()));
        spans.push_back(Span::FitsInText(pos, length) ? Span::InText(pos, length) : ownCopy(pos, length));
    });

    text_ = std::move(bytes);
    owned_ = std::move(owned);
    freeOwned_.clear();
    spans_ = std::move(spans);
}

template <class Sink> void TLineList::ForEachChunk(Sink&& sink) const
{
    // The written text is passed on in pieces of about 1 MiB, so a save
    // needs no second copy of a large file in memory.
    constexpr std::size_t kChunk = 1u << 20;
    std::string chunk;
    // A hint only: a small list does not need a whole chunk up front.
    chunk.reserve(std::min(kChunk + 2, text_.size() + 2 * spans_.size() + 64));
    for (std::int32_t i = 0; i < LineCount(); ++i) {
        const std::string_view line = LineView(i);
        // A line of 1 MiB or more goes to the sink directly instead of being copied, but what was
        // gathered before it must go first to keep the order.
        if (line.size() >= kChunk) {
            if (!chunk.empty()) {
                sink(chunk.data(), chunk.size());
                chunk.clear();
            }
            sink(line.data(), line.size());
            sink("\r\n", 2);
            continue;
        }
        chunk.append(line);
        chunk.append("\r\n", 2);
        // Tested after the append, so a chunk may pass 1 MiB: at most 1 MiB - 1 gathered, a line
        // of 1 MiB - 1 and two line-end bytes make 2 MiB.
        if (chunk.size() >= kChunk) {
            sink(chunk.data(), chunk.size());
            chunk.clear();
        }
    }
    if (!chunk.empty())
        sink(chunk.data(), chunk.size());
}

std::string TLineList::Text() const
{
    std::string text;
    ForEachChunk([&text](const char* data, std::size_t size) { text.append(data, size); });
    return text;
}

void TLineList::ReadFromFile(const std::filesystem::path& path)
{
    SetText(ReadWholeFile(path));
}

std::size_t WriteChunkToFile(std::FILE* file, const char* data, std::size_t size)
{
    return std::fwrite(data, 1, size, file);
}

void TLineList::WriteToFile(const std::filesystem::path& path) const
{
    WriteToFile(path, WriteChunkToFile);
}

void TLineList::WriteToFile(const std::filesystem::path& path, const TChunkWriter& writer) const
{
    // The exception leaves through both callbacks, so no further chunk is written and ReplaceFile
    // sees the failure.
    ReplaceFile(path, [&](std::FILE* file) {
        ForEachChunk([&](const char* data, std::size_t size) {
            if (writer(file, data, size) != size)
                throw EWriteError(std::error_code(errno, std::generic_category()));
        });
    });
}

} // namespace velmora
