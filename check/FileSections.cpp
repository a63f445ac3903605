/*
 * Reads a file's bus stops, trips, stop lists and counts in a pass from top to bottom. A
 * dispatcher looks at the current line, hands a known keyword to the reader of that section, and
 * continues at the line this reader returns. Lines taken by a section are thereby not tested as
 * keywords. The helpers at the top define when names, codes and numbers are equal, and the reader
 * relies on them as well. Names in the result are views, so the lines must outlive it.
 */
#include "FileSections.h"

#include "hof/HofFormat.h"
#include "hof/ListRow.h"

#include <algorithm>
#include <limits>

namespace velmora {

std::string_view Trimmed(std::string_view text)
{
    return WithoutTrailingBlanks(text);
}

// Signs and decimal points are not accepted: "-5" and "1.5" are no numbers. The characters are
// compared directly, which does not depend on the locale and copes with bytes above 127.
bool IsNumber(std::string_view text)
{
    text = Trimmed(text);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view CodeKey(std::string_view code)
{
    code = Trimmed(code);
    // Zeros are cut from pure numbers only; "0A" keeps its zero.
    if (!IsNumber(code))
        return code;
    // For "007" the first other digit is at 2, which leaves "7"; "000" keeps its last zero, so the
    // key of a number is never empty.
    const std::size_t first = code.find_first_not_of('0');
    // All zeros: the code 0.
    return first == std::string_view::npos ? code.substr(code.size() - 1) : code.substr(first);
}

// Expects text that IsNumber accepts; other characters would be counted as digits. Empty text
// gives 0.
std::uint64_t NumberOf(std::string_view digits)
{
    digits = CodeKey(digits);
    std::uint64_t value = 0;
    for (const char c : digits) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, as the product itself could wrap. At 1844674407370955161 a
        // further 5 just fits, while a 6 returns the largest value.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            return std::numeric_limits<std::uint64_t>::max();
        value = value * 10 + digit;
    }
    return value;
}

namespace {

// Good for one Read, which moves the collected sections out.
class TSectionReader {
public:
    explicit TSectionReader(const TLineList& lines) : lines_(lines), count_(lines.LineCount()) {}

    TFileSections Read()
    {
        std::int32_t i = 0;
        while (i < count_)
            i = ReadAt(i);
        return std::move(sections_);
    }

private:
    // Reads the section at line i; returns the line after what it took.
    std::int32_t ReadAt(std::int32_t i)
    {
        const std::string_view line = lines_.LineView(i);
        // Every keyword starts with "[" or "s": most lines are passed at once.
        if (line.empty() || (line.front() != '[' && line.front() != 's'))
            return i + 1;
        // Only the end is trimmed for the comparison; an indented keyword has already failed the
        // test of its first character.
        const std::string_view keyword = Trimmed(line);
        if (keyword == kHeaderBusStop)
            return ReadBusStop(i);
        if (keyword == kHeaderBusStopList)
            return ReadBusStopList(i);
        if (keyword == kHeaderTrip)
            return ReadTrip(i);
        if (keyword == kHeaderStopList)
            return ReadStopList(i);
        if (keyword == kHeaderGlobalStrings)
            return ReadGlobalStrings(i);
        if (keyword == kHeaderServiceTrip) {
            // The first service trip in the file wins. The line with its name is not consumed, so
            // it is looked at as a possible keyword next.
            if (i + 1 < count_ && sections_.serviceTripName < 0)
                sections_.serviceTripName = i + 1;
            return i + 1;
        }
        // The first count that is a number wins. One without a number leaves the value unset, so a
        // later one can still supply it.
        if (keyword == kBusStopCountKey && i + 1 < count_ && !sections_.busStopStringCount &&
            IsNumber(lines_.LineView(i + 1))) {
            const std::uint64_t value = NumberOf(lines_.LineView(i + 1));
            // Limited to the 32-bit maximum, because a plain cast could turn a huge count
            // negative.
            sections_.busStopStringCount =
                static_cast<std::int32_t>(std::min<std::uint64_t>(value, std::numeric_limits<std::int32_t>::max()));
        }
        return i + 1;
    }

    std::int32_t ReadBusStop(std::int32_t i)
    {
        if (i + 1 >= count_)
            return i + 1;
        // Names and lines are two parallel vectors and must grow together. The name line is
        // consumed, even if it reads like a keyword.
        sections_.busStopNames.push_back(Trimmed(lines_.LineView(i + 1)));
        sections_.busStopLines.push_back(i + 1);
        return i + 2;
    }

    std::int32_t ReadBusStopList(std::int32_t i)
    {
        TBusStopList list;
        list.header = i;
        std::int32_t row = i + 1;
        for (; row < count_; ++row) {
            const std::string_view line = lines_.LineView(row);
            // Has to be tested before the "[" below, which would take the end marker for a new
            // section.
            if (Trimmed(line) == kListEnd) {
                list.end = row;
                list.closed = true;
                ++row;
                break;
            }
            if (line.starts_with('[')) {
                // A section begins before the list was closed: it is read
                // as any section.
                list.end = row;
                // row stays on the new header, so the dispatcher reads it next; after an end
                // marker it has moved one further.
                break;
            }
            if (Trimmed(line).empty())
                continue;
            // A row counts both as part of this list and as a bus stop of the file, next to those
            // with a section of their own.
            list.rows.push_back(row);
            sections_.busStopNames.push_back(Trimmed(ColumnOf(line, 0)));
            sections_.busStopLines.push_back(row);
        }
        sections_.busStopLists.push_back(std::move(list));
        return row;
    }

    std::int32_t ReadTrip(std::int32_t i)
    {
        TTrip trip;
        trip.header = i;
        trip.lastLine = std::min(i + static_cast<std::int32_t>(TTripField::Line), count_ - 1);
        sections_.trips.push_back(trip);
        return trip.lastLine + 1;
    }

    std::int32_t ReadStopList(std::int32_t i)
    {
        TStopList list;
        list.header = i;
        // A trip gets only the first stop list after it. A second one before the next trip stays
        // at -1, just like a list before any trip.
        if (!sections_.trips.empty() && !sections_.trips.back().hasStops) {
            list.trip = static_cast<std::int32_t>(sections_.trips.size() - 1);
            sections_.trips.back().hasStops = true;
        }
        list.firstName = i + 2;
        std::int32_t next = i + 1;
        if (i + 1 < count_) {
            list.countLine = i + 1;
            const std::string_view count = lines_.LineView(i + 1);
            next = i + 2;
            // Without a number no names are taken, and reading goes on right after the count line.
            if (IsNumber(count)) {
                list.count = NumberOf(count);
                bool emptyName = false;
                while (next < count_ && static_cast<std::uint64_t>(list.names) < *list.count) {
                    // The line is not consumed: it ends the names and is then read as a section
                    // itself.
                    if (lines_.LineView(next).starts_with('[')) {
                        list.cutBy = next;
                        break;
                    }
                    // A blank line uses up one of the counted names like any other; it is only
                    // remembered for the test below.
                    emptyName = emptyName || Trimmed(lines_.LineView(next)).empty();
                    ++list.names;
                    ++next;
                }
                // Names after an empty line are not "before the first empty line".
                if (static_cast<std::uint64_t>(list.names) == *list.count && !emptyName)
                    list.beyondCount = NamesBeyond(next);
            }
        }
        sections_.stopLists.push_back(list);
        return next;
    }

    // Lines from line on that read like stop names: neither empty (once
    // trimmed) nor starting with "[".
    std::int32_t NamesBeyond(std::int32_t line) const
    {
        std::int32_t names = 0;
        for (; line < count_; ++line) {
            const std::string_view text = lines_.LineView(line);
            if (text.starts_with('[') || Trimmed(text).empty())
                break;
            ++names;
        }
        return names;
    }

    std::int32_t ReadGlobalStrings(std::int32_t i)
    {
        // Without a number only the header is consumed, and the line after it may be a keyword.
        if (i + 1 >= count_ || !IsNumber(lines_.LineView(i + 1)))
            return i + 1;
        // The strings are text, whatever they read like.
        const std::uint64_t strings = NumberOf(lines_.LineView(i + 1));
        const std::uint64_t end =
            std::min<std::uint64_t>(static_cast<std::uint64_t>(i) + 2 + strings, static_cast<std::uint64_t>(count_));
        return static_cast<std::int32_t>(end);
    }

    const TLineList& lines_;
    const std::int32_t count_;
    TFileSections sections_;
};

} // namespace

TFileSections ReadSections(const TLineList& lines)
{
    return TSectionReader(lines).Read();
}

} // namespace velmora
