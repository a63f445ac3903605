#include "LineList.h"

#include "Errors.h"
#include "FileAccess.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace velmora {
namespace {

// Finds the line breaks of a text, front to back. memchr is vectorised in
// every C library, unlike a loop over single bytes, which made a load of a
// large file many times slower than reading it. The next LF is remembered,
// so a file of lone CRs is not searched to its end for every line.
class TLineBreaks {
public:
    TLineBreaks(const char* data, std::size_t size) : data_(data), size_(size) {}

    // Where the line that starts at pos ends: at its CR or LF, or at the end.
    std::size_t LineEnd(std::size_t pos)
    {
        if (nextLf_ < pos || !found_) {
            const void* lf = std::memchr(data_ + pos, '\n', size_ - pos);
            nextLf_ = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data_) : size_;
            found_ = true;
        }
        const void* cr = std::memchr(data_ + pos, '\r', nextLf_ - pos);
        return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - data_) : nextLf_;
    }

    // Where the next line starts: behind the CR LF, LF or CR at end.
    std::size_t NextLineStart(std::size_t end) const
    {
        if (end < size_ && data_[end] == '\r')
            ++end;
        if (end < size_ && data_[end] == '\n')
            ++end;
        return end;
    }

private:
    const char* data_;
    std::size_t size_;
    std::size_t nextLf_ = 0;
    bool found_ = false;
};

} // namespace

void TLineList::RemoveAll()
{
    text_.clear();
    text_.shrink_to_fit();
    owned_.clear();
    freeOwned_.clear();
    spans_.clear();
}

void TLineList::CheckPosition(std::int32_t position) const
{
    if (position < 0 || position >= LineCount())
        throw EStringListError(position);
}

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
        const std::uint64_t slot = freeOwned_.back();
        freeOwned_.pop_back();
        owned_[slot] = std::move(text);
        return slot;
    }
    owned_.push_back(std::move(text));
    return owned_.size() - 1;
}

std::string_view TLineList::LineView(std::int32_t position) const
{
    CheckPosition(position);
    const Span& span = spans_[static_cast<std::size_t>(position)];
    if (span.owned)
        return owned_[span.offset];
    return std::string_view(text_).substr(span.offset, span.length);
}

std::string TLineList::LineAt(std::int32_t position) const
{
    return std::string(LineView(position));
}

void TLineList::SetLineAt(std::int32_t position, std::string text)
{
    CheckPosition(position);
    Span& span = spans_[static_cast<std::size_t>(position)];
    if (span.owned) {
        owned_[span.offset] = std::move(text);
        return;
    }
    // The old bytes stay unused in text_; a line set again reuses its slot.
    span = Span{Own(std::move(text)), 0, 1};
}

std::int32_t TLineList::Append(std::string text)
{
    if (spans_.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw EStringListError(LineCount());
    spans_.push_back(Span{Own(std::move(text)), 0, 1});
    return LineCount() - 1;
}

void TLineList::InsertLines(std::int32_t position, std::vector<std::string> lines)
{
    CheckRange(position, 0);
    if (lines.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - LineCount()))
        throw EStringListError(LineCount());
    // The spans move once, however many lines come in: one shift of the
    // span vector is what a large file pays for an insert.
    std::vector<Span> added;
    added.reserve(lines.size());
    for (std::string& line : lines)
        added.push_back(Span{Own(std::move(line)), 0, 1});
    spans_.insert(spans_.begin() + position, added.begin(), added.end());
}

void TLineList::RemoveLines(std::int32_t position, std::int32_t count)
{
    CheckRange(position, count);
    const auto first = spans_.begin() + position;
    for (auto span = first; span != first + count; ++span) {
        if (span->owned) {
            std::string().swap(owned_[span->offset]);
            freeOwned_.push_back(span->offset);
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
    // Everything from the first NUL on is dropped.
    if (const std::size_t nul = bytes.find('\0'); nul != std::string::npos)
        bytes.resize(nul);

    const char* const data = bytes.data();
    const std::size_t size = bytes.size();

    // Count first so the span vector is allocated once: a growing vector
    // would briefly hold two copies and double the peak memory of a load.
    std::size_t count = 0;
    bool loneCr = false;
    TLineBreaks counting(data, size);
    for (std::size_t pos = 0; pos < size; ++count) {
        const std::size_t end = counting.LineEnd(pos);
        pos = counting.NextLineStart(end);
        loneCr = loneCr || (end < size && data[end] == '\r' && (end + 1 == size || data[end + 1] != '\n'));
    }
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw EStringListError(std::numeric_limits<std::int32_t>::max());

    std::vector<Span> spans;
    spans.reserve(count);
    std::vector<std::string> owned;
    const auto addLine = [&](std::size_t pos, std::size_t length) {
        if (length >= std::numeric_limits<std::uint32_t>::max()) {
            owned.emplace_back(data + pos, length);
            spans.push_back(Span{owned.size() - 1, 0, 1});
        } else {
            spans.push_back(Span{pos, static_cast<std::uint32_t>(length), 0});
        }
    };
    if (!loneCr) {
        // Every CR stands before an LF (the usual CR LF or LF file): a line
        // ends at the next LF, less the CR ahead of it - one search a line.
        for (std::size_t pos = 0; pos < size;) {
            const void* lf = std::memchr(data + pos, '\n', size - pos);
            std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : size;
            const std::size_t next = end + 1;
            if (end > pos && data[end - 1] == '\r')
                --end;
            addLine(pos, end - pos);
            pos = next;
        }
    } else {
        TLineBreaks breaks(data, size);
        for (std::size_t pos = 0; pos < size;) {
            const std::size_t end = breaks.LineEnd(pos);
            addLine(pos, end - pos);
            pos = breaks.NextLineStart(end);
        }
    }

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
    ReplaceFile(path, [&](std::FILE* file) {
        ForEachChunk([&](const char* data, std::size_t size) {
            if (writer(file, data, size) != size)
                throw EWriteError(std::error_code(errno, std::generic_category()));
        });
    });
}

} // namespace velmora
