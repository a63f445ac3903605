#pragma once
// An ordered list of lines, each a byte string, filled from a file in one
// step and written back in one step with CR LF after every line.

#include "LineSplit.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Writes size bytes to the file and returns how many were taken. The save
// treats any shortfall as a failed write; tests replace this to simulate a
// full disk.
using TChunkWriter = std::function<std::size_t(std::FILE* file, const char* data, std::size_t size)>;

// The real writer: fwrite.
std::size_t WriteChunkToFile(std::FILE* file, const char* data, std::size_t size);

class TLineList {
public:
    void RemoveAll();
    std::int32_t LineCount() const { return static_cast<std::int32_t>(spans_.size()); }

    // A copy of the line; EStringListError outside 0 .. LineCount()-1.
    std::string LineAt(std::int32_t position) const;
    // The same bytes without a copy; valid until the list next changes.
    // Inline: a scan of a large file calls it for every line.
    std::string_view LineView(std::int32_t position) const
    {
        if (position < 0 || position >= LineCount())
            ThrowOutside(position);
        const Span span = spans_[static_cast<std::size_t>(position)];
        if (span.IsOwned())
            return owned_[span.Slot()];
        return std::string_view(text_.data() + span.Offset(), span.Length());
    }
    void SetLineAt(std::int32_t position, std::string text);
    std::int32_t Append(std::string text);
    // Appends a copy of the bytes kept in the list's one text buffer, as a
    // loaded line is: no allocation of its own, for a list that is built
    // line by line in one go (the index's names).
    std::int32_t AppendCopy(std::string_view text);
    // Inserts the lines before position (LineCount() appends them); the
    // lines from position on move down. EStringListError outside
    // 0 .. LineCount(); the list is then unchanged.
    void InsertLines(std::int32_t position, std::vector<std::string> lines);
    // Removes count lines from position on. EStringListError when the range
    // does not lie inside the list; the list is then unchanged.
    void RemoveLines(std::int32_t position, std::int32_t count);
    // Copies of count lines from position on; EStringListError like RemoveLines.
    std::vector<std::string> LinesAt(std::int32_t position, std::int32_t count) const;

    // Replaces all lines by those of the file; on EFOpenError the list keeps
    // its lines. A special file or one above kLargestReadableFile is never
    // read (EFileRefused, an EFOpenError).
    void ReadFromFile(const std::filesystem::path& path);
    // Writes every line followed by CR LF. The file is replaced only once
    // every byte has reached the disk: on any failure the former file stays.
    void WriteToFile(const std::filesystem::path& path) const;
    void WriteToFile(const std::filesystem::path& path, const TChunkWriter& writer) const;

    // The reading rules on bytes in memory: CR LF, LF and CR each end a line,
    // the first NUL ends the text.
    void SetText(std::string bytes);
    // The same with what CountLines gives for the bytes, when the caller
    // has it already: a load counts while it reads.
    void SetText(std::string bytes, const TLineCount& count);
    // The same, and lists in starting the lines whose first byte is one of
    // firstBytes, in order: found while the lines are split, so that a scan
    // for keywords need not read every line again.
    void SetText(std::string bytes, const TLineCount& count, std::string_view firstBytes,
                 std::vector<std::int32_t>& starting);
    // The written form: every line followed by CR LF.
    std::string Text() const;

private:
    // A line is a span of text_ (as read) or, once set, a string of owned_,
    // in eight bytes: a loaded file is one buffer plus 8 bytes a line, and a
    // load writes no more than that.
    class Span {
    public:
        // A longer line, or one beyond 512 GiB of text, is kept in owned_.
        static bool FitsInText(std::uint64_t offset, std::size_t length)
        {
            return length <= kLongest && offset < (std::uint64_t{1} << (63 - kLengthBits));
        }
        static Span InText(std::uint64_t offset, std::size_t length) { return Span((offset << kLengthBits) | length); }
        static Span Owned(std::uint64_t slot) { return Span(kOwnedBit | slot); }
        bool IsOwned() const { return (bits_ & kOwnedBit) != 0; }
        std::uint64_t Slot() const { return bits_ & ~kOwnedBit; }
        std::uint64_t Offset() const { return (bits_ & ~kOwnedBit) >> kLengthBits; }
        std::size_t Length() const { return static_cast<std::size_t>(bits_ & kLongest); }

    private:
        static constexpr unsigned kLengthBits = 24;
        static constexpr std::uint64_t kLongest = (std::uint64_t{1} << kLengthBits) - 1;
        static constexpr std::uint64_t kOwnedBit = std::uint64_t{1} << 63;
        explicit Span(std::uint64_t bits) : bits_(bits) {}
        std::uint64_t bits_;
    };
    [[noreturn]] static void ThrowOutside(std::int32_t position);
    void CheckPosition(std::int32_t position) const;
    void CheckRange(std::int32_t position, std::int32_t count) const;
    // A slot of owned_ for the text: a freed one when there is one.
    std::uint64_t Own(std::string text);
    template <class Sink> void ForEachChunk(Sink&& sink) const;

    std::string text_;
    std::vector<std::string> owned_;
    // Slots of owned_ whose lines were removed, to be used again.
    std::vector<std::uint64_t> freeOwned_;
    std::vector<Span> spans_;
};

} // namespace velmora
