#include "LineSplit.h"

#include <algorithm>

namespace velmora {

void TLineCounter::Add(std::string_view piece)
{
    if (piece.empty())
        return;
    const auto* const data = reinterpret_cast<const unsigned char*>(piece.data());
    const std::size_t last = piece.size() - 1;
    if (!empty_ && last_ == '\r' && data[0] != '\n')
        ++loneCrs_;
    // Every LF ends a line, and every CR that no LF follows; the last byte
    // waits for the next piece. The sums run in bytes over stretches of a
    // fixed length, short enough not to overflow one: the compiler turns
    // them into vector code without a tail of single bytes each.
    constexpr std::size_t kStretch = 240;
    std::size_t pos = 0;
    for (; pos + kStretch <= last; pos += kStretch) {
        unsigned char lf = 0;
        unsigned char lone = 0;
        unsigned char nul = 0;
        for (std::size_t i = pos; i < pos + kStretch; ++i) {
            lf += static_cast<unsigned char>(data[i] == '\n');
            lone += static_cast<unsigned char>((data[i] == '\r') & (data[i + 1] != '\n'));
            nul |= static_cast<unsigned char>(data[i] == '\0');
        }
        lineFeeds_ += lf;
        loneCrs_ += lone;
        nul_ = nul_ || nul != 0;
    }
    for (; pos < last; ++pos) {
        lineFeeds_ += data[pos] == '\n' ? 1 : 0;
        loneCrs_ += data[pos] == '\r' && data[pos + 1] != '\n' ? 1 : 0;
        nul_ = nul_ || data[pos] == '\0';
    }
    lineFeeds_ += data[last] == '\n' ? 1 : 0;
    nul_ = nul_ || data[last] == '\0';
    last_ = static_cast<char>(data[last]);
    empty_ = false;
}

TLineCount TLineCounter::Count() const
{
    TLineCount count;
    if (empty_)
        return count;
    count.loneCrs = loneCrs_ + (last_ == '\r' ? 1 : 0);
    count.nul = nul_;
    // A line after the last break, or a text without any.
    const bool unended = last_ != '\n' && last_ != '\r';
    count.lines = lineFeeds_ + count.loneCrs + (unended ? 1 : 0);
    return count;
}

std::size_t TLineBreaks::AnyLineEnd(std::size_t pos)
{
    if (nextLf_ < pos || !found_) {
        const void* lf = std::memchr(data_ + pos, '\n', size_ - pos);
        nextLf_ = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data_) : size_;
        found_ = true;
    }
    const void* cr = std::memchr(data_ + pos, '\r', nextLf_ - pos);
    return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - data_) : nextLf_;
}

TLineCount CountLines(std::string_view text)
{
    TLineCounter counter;
    counter.Add(text);
    return counter.Count();
}

} // namespace velmora
