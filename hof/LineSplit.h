#pragma once
// Splitting bytes into lines by the reading rules: CR LF, LF and CR each end
// a line, and text after the last break is a line of its own.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace velmora {

struct TLineCount {
    std::size_t lines = 0;
    // CRs that end a line on their own, without an LF behind them.
    std::size_t loneCrs = 0;
    // Whether a NUL byte is among the bytes.
    bool nul = false;
};

// Counts the lines of a text given in pieces, front to back, such as the
// chunks of a file while it is read.
class TLineCounter {
public:
    void Add(std::string_view piece);
    TLineCount Count() const;

private:
    std::size_t lineFeeds_ = 0;
    std::size_t loneCrs_ = 0;
    bool nul_ = false;
    // The last byte so far: a CR there is lone unless an LF comes next.
    char last_ = '\0';
    bool empty_ = true;
};

// How many lines the text holds.
TLineCount CountLines(std::string_view text);

// Finds where each line ends, front to back, with memchr, which the C
// library vectorises: a loop over single bytes made a load of a large file
// many times slower than reading it.
class TLineBreaks {
public:
    TLineBreaks(std::string_view text, const TLineCount& count)
        : data_(text.data()), size_(text.size()), loneCrs_(count.loneCrs > 0)
    {
    }

    // Where the line that starts at pos ends: at its CR or LF, or at the end.
    std::size_t LineEnd(std::size_t pos)
    {
        if (loneCrs_)
            return AnyLineEnd(pos);
        // Every CR stands before an LF (the usual CR LF or LF file): a line
        // ends at the next LF, less the CR ahead of it - one search a line.
        const void* lf = std::memchr(data_ + pos, '\n', size_ - pos);
        std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data_) : size_;
        if (end > pos && data_[end - 1] == '\r')
            --end;
        return end;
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
    // Any text: the next CR before the next LF. The next LF is remembered,
    // so a file of lone CRs is not searched to its end for every line.
    std::size_t AnyLineEnd(std::size_t pos);

    const char* data_;
    std::size_t size_;
    bool loneCrs_;
    std::size_t nextLf_ = 0;
    bool found_ = false;
};

// Calls line(start, length) for every line of the text, front to back;
// count is what CountLines said of it.
template <class Sink> void SplitLines(std::string_view text, const TLineCount& count, Sink&& line)
{
    TLineBreaks breaks(text, count);
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = breaks.LineEnd(pos);
        line(pos, end - pos);
        pos = breaks.NextLineStart(end);
    }
}

} // namespace velmora
