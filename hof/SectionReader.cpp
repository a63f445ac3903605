/*
 * Reads bus stops, trips and stop lists in one forward pass over the lines and records where each
 * lies. Each section reader returns the line after what it took, which Visit keeps in next_, so
 * lines inside a section already read are not taken for headers. Finish must come last: it reads
 * what was not visited and only then sets the ends of blocks and trips, which depend on the string
 * count and on stop lists found later in the file.
 */
#include "SectionReader.h"

#include "HofFormat.h"

#include <algorithm>
#include <limits>

namespace velmora {
namespace {

// A line that opens a section a bus stop's strings never run into.
bool IsSectionHeader(std::string_view line)
{
    if (!line.starts_with('['))
        return false;
    if (HeaderKindOf(line) != THeaderKind::None)
        return true;
    // A bracketed line that matches none of these still counts as a string of the stop.
    const std::string_view keyword = Trimmed(line);
    return keyword == kHeaderDestinationList || keyword == kHeaderBusStopList || keyword == kHeaderTrip ||
           keyword == kHeaderStopList || keyword == kListEnd;
}

} // namespace

// Sets every result field first, so a list that ends early holds no stale values. With the header
// at 10, the count "3" at 11, names at 12 and 13 and a "[" line at 14, names is 2, cutBy is 14 and
// 14 is returned.
std::int32_t ReadNames(const TLineList& lines, TStopList& list)
{
    const std::int32_t count = lines.LineCount();
    const std::int32_t i = list.header;
    list.countLine = -1;
    list.count.reset();
    list.firstName = i + 2;
    list.names = 0;
    list.cutBy = -1;
    list.beyondCount = 0;
    if (i + 1 >= count)
        return i + 1;
    list.countLine = i + 1;
    const std::string_view countText = lines.LineView(i + 1);
    std::int32_t next = i + 2;
    // The line in the place of the count is taken even when it is no number; the list then has no
    // count and no names.
    if (!IsNumber(countText))
        return next;
    list.count = NumberOf(countText);
    bool emptyName = false;
    // Compared in 64 bits, so a count beyond the range of int32 does not wrap.
    while (next < count && static_cast<std::uint64_t>(list.names) < *list.count) {
        if (lines.LineView(next).starts_with('[')) {
            list.cutBy = next;
            break;
        }
        emptyName = emptyName || Trimmed(lines.LineView(next)).empty();
        ++list.names;
        ++next;
    }
    // Names after an empty line are not "before the first empty line".
    if (static_cast<std::uint64_t>(list.names) == *list.count && !emptyName)
        list.beyondCount = NamesFrom(lines, next);
    return next;
}

// A list at 10 with its count at 11, three names from 12 and one beyond the count ends the trip at
// 16. Without names the trip ends behind the count line, or behind the header when the file stops
// there.
std::int32_t TripEndOf(const TTrip& trip, const TStopList* list)
{
    if (list == nullptr)
        return trip.lastLine + 1;
    // The names beyond a count too short are the trip's own: they go with it.
    if (list->names > 0)
        return list->firstName + list->names + list->beyondCount;
    return list->countLine >= 0 ? list->countLine + 1 : list->header + 1;
}

void TSectionReader::Finish()
{
    while (next_ < count_)
        Visit(next_, lines_.LineView(next_));
    // List rows got their final end when they were read; a block's end needs the string count of
    // the whole file.
    for (TBusStop& stop : index_.stops_) {
        if (stop.form == TStopForm::Block)
            stop.end = BlockEnd(stop.line);
    }
    for (TTrip& trip : index_.trips_)
        trip.end = TripEnd(trip);
}

// Chooses the reader by the whole keyword, without trailing blanks. A line that is no keyword
// takes just itself.
std::int32_t TSectionReader::ReadAt(std::int32_t i, std::string_view line)
{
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
        if (i + 1 < count_ && index_.serviceTripName_ < 0)
            index_.serviceTripName_ = i + 1;
        return i + 1;
    }
    // The first count with a numeric value wins. It is capped at the largest int32, and the value
    // line itself is visited like any other.
    if (keyword == kBusStopCountKey && i + 1 < count_ && !index_.busStopStringCount_ &&
        IsNumber(lines_.LineView(i + 1))) {
        const std::uint64_t value = NumberOf(lines_.LineView(i + 1));
        index_.busStopStringCount_ =
            static_cast<std::int32_t>(std::min<std::uint64_t>(value, std::numeric_limits<std::int32_t>::max()));
    }
    return i + 1;
}

std::int32_t TSectionReader::ReadBusStop(std::int32_t i)
{
    if (i + 1 >= count_)
        return i + 1;
    // The end i + 2 is provisional; Finish replaces it with BlockEnd.
    index_.stops_.push_back(TBusStop{TStopForm::Block, i, i + 2});
    // The strings are read as any line: the simulator counts on the
    // count, the check on what it finds.
    return i + 2;
}

// A block runs through its identifier and strings (before a section
// header), then through the lines of its width guide.
std::int32_t TSectionReader::BlockEnd(std::int32_t header) const
{
    const std::int64_t lastString = static_cast<std::int64_t>(header) + 1 + index_.BusStopStrings();
    std::int32_t end = header + 1;
    while (end < count_ && end < lastString + 1 && (end == header + 1 || !IsSectionHeader(lines_.LineView(end))))
        ++end;
    // The width guide is looked for only when every string was found; it runs to an empty line or
    // a "[" line.
    if (end > lastString) {
        while (end < count_) {
            const std::string_view line = lines_.LineView(end);
            if (line.empty() || line.starts_with('['))
                break;
            ++end;
        }
    }
    return end;
}

std::int32_t TSectionReader::TripEnd(const TTrip& trip) const
{
    return TripEndOf(trip, trip.stopList < 0 ? nullptr : &index_.stopLists_[static_cast<std::size_t>(trip.stopList)]);
}

std::int32_t TSectionReader::ReadBusStopList(std::int32_t i)
{
    TBusStopList list;
    list.header = i;
    const std::size_t firstStop = index_.stops_.size();
    std::int32_t row = i + 1;
    for (; row < count_; ++row) {
        const std::string_view line = lines_.LineView(row);
        // The closing line starts with "[" too, so it must be tested before the general case
        // below.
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
            break;
        }
        if (Trimmed(line).empty())
            continue;
        list.rows.push_back(row);
        // Whether the list is closed is not known yet; the loop after the rows corrects the flag.
        index_.stops_.push_back(TBusStop{TStopForm::ListRow, row, row + 1, i, true});
    }
    for (std::size_t k = firstStop; k < index_.stops_.size(); ++k)
        index_.stops_[k].listClosed = list.closed;
    index_.busStopLists_.push_back(std::move(list));
    return row;
}

std::int32_t TSectionReader::ReadTrip(std::int32_t i)
{
    TTrip trip;
    trip.header = i;
    // A trip cut off by the end of the file gets the last line there is, which RunsToTheEnd
    // recognises.
    trip.lastLine = std::min(i + static_cast<std::int32_t>(TTripField::Line), count_ - 1);
    index_.trips_.push_back(trip);
    return trip.lastLine + 1;
}

std::int32_t TSectionReader::ReadStopList(std::int32_t i)
{
    TStopList list;
    list.header = i;
    // The list goes to the latest trip unless that has one already. The trip keeps its position in
    // stopLists_, taken before the list is added, since the vector may move its elements as it
    // grows.
    if (!index_.trips_.empty() && !index_.trips_.back().hasStops) {
        list.trip = static_cast<std::int32_t>(index_.trips_.size() - 1);
        index_.trips_.back().hasStops = true;
        index_.trips_.back().stopList = static_cast<std::int32_t>(index_.stopLists_.size());
    }
    const std::int32_t next = ReadNames(lines_, list);
    index_.stopLists_.push_back(list);
    return next;
}

std::int32_t TSectionReader::ReadGlobalStrings(std::int32_t i)
{
    if (i + 1 >= count_ || !IsNumber(lines_.LineView(i + 1)))
        return i + 1;
    // The strings are text, whatever they read like.
    const std::uint64_t strings = NumberOf(lines_.LineView(i + 1));
    const std::uint64_t end =
        std::min<std::uint64_t>(static_cast<std::uint64_t>(i) + 2 + strings, static_cast<std::uint64_t>(count_));
    return static_cast<std::int32_t>(end);
}

std::int32_t NamesFrom(const TLineList& lines, std::int32_t line)
{
    std::int32_t names = 0;
    for (; line < lines.LineCount(); ++line) {
        const std::string_view text = lines.LineView(line);
        if (text.starts_with('[') || Trimmed(text).empty())
            break;
        ++names;
    }
    return names;
}

} // namespace velmora
