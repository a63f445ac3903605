/*
 * Reads the text of a hof file in one forward pass and records by line number where its bus stops,
 * bus stop lists, trips and trip stop lists stand. Build clears the index and runs TSectionReader,
 * which hands each section to its own reader and works out the ends of blocks and trips once the
 * pass is over. Trips and stop lists point at each other by position in their vectors, so
 * InsertTrip and RemoveTrip renumber both sides. After an edit, ShiftLines, the insert and remove
 * calls and RereadStopsOf bring the index up to date without a new pass.
 */
#include "StopTripIndex.h"

#include "Errors.h"
#include "HofFormat.h"
#include "ListRow.h"

#include <algorithm>
#include <limits>

namespace velmora {

std::string_view Trimmed(std::string_view text)
{
    return WithoutTrailingBlanks(text);
}

// Text that is empty once trimmed is no number, and neither is one with a sign or a decimal point.
// Callers test with this before NumberOf, which does not check its characters.
bool IsNumber(std::string_view text)
{
    text = Trimmed(text);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Makes codes comparable as text: "007" becomes "7" and "000" becomes "0", while "0A1" keeps its
// zero because it is not all digits. The result is a view into the text passed in.
std::string_view CodeKey(std::string_view code)
{
    code = Trimmed(code);
    if (!IsNumber(code))
        return code;
    const std::size_t first = code.find_first_not_of('0');
    // All zeros: the code 0.
    return first == std::string_view::npos ? code.substr(code.size() - 1) : code.substr(first);
}

// Expects digits, as IsNumber accepts them. A number too large for 64 bits gives the largest value
// instead of wrapping round.
std::uint64_t NumberOf(std::string_view digits)
{
    digits = CodeKey(digits);
    std::uint64_t value = 0;
    for (const char c : digits) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, so the step below cannot overflow. With value
        // 1844674407370955161 a digit 5 still fits and gives the maximum exactly; a digit 6 lowers
        // the limit to 1844674407370955160 and ends here.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            return std::numeric_limits<std::uint64_t>::max();
        value = value * 10 + digit;
    }
    return value;
}

namespace {

// A line that opens a section a bus stop's strings never run into.
bool IsSectionHeader(std::string_view line)
{
    // A string that merely starts with "[" does not count: the line has to be a known header or
    // the list end keyword.
    if (!line.starts_with('['))
        return false;
    if (HeaderKindOf(line) != THeaderKind::None)
        return true;
    const std::string_view keyword = Trimmed(line);
    return keyword == kHeaderDestinationList || keyword == kHeaderBusStopList || keyword == kHeaderTrip ||
           keyword == kHeaderStopList || keyword == kListEnd;
}

// Lines from line on that read like stop names: neither empty (once
// trimmed) nor starting with "[".
std::int32_t NamesBeyond(const TLineList& lines, std::int32_t line)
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

// Reads the count and the names of the stop list whose header is list.header;
// returns the line after what it took.
std::int32_t ReadNames(const TLineList& lines, TStopList& list)
{
    // Resets what an earlier reading left, since RereadStopsOf passes in a list already filled.
    // The link list.trip is left as it is.
    const std::int32_t count = lines.LineCount();
    const std::int32_t i = list.header;
    list.countLine = -1;
    list.count.reset();
    list.firstName = i + 2;
    list.names = 0;
    list.cutBy = -1;
    list.beyondCount = 0;
    // The header is the last line of the file: countLine stays -1 and there are no names.
    if (i + 1 >= count)
        return i + 1;
    list.countLine = i + 1;
    const std::string_view countText = lines.LineView(i + 1);
    std::int32_t next = i + 2;
    // Without a readable count no names are taken, and list.count stays empty, which tells this
    // case from a count of 0.
    if (!IsNumber(countText))
        return next;
    list.count = NumberOf(countText);
    bool emptyName = false;
    // Compared as 64-bit values because the count comes from the file and can be far beyond the
    // number of lines; the end of the file then stops the loop.
    while (next < count && static_cast<std::uint64_t>(list.names) < *list.count) {
        if (lines.LineView(next).starts_with('[')) {
            list.cutBy = next;
            break;
        }
        // An empty line within the count is still a name and uses up one of the counted places.
        emptyName = emptyName || Trimmed(lines.LineView(next)).empty();
        ++list.names;
        ++next;
    }
    // Names after an empty line are not "before the first empty line".
    if (static_cast<std::uint64_t>(list.names) == *list.count && !emptyName)
        list.beyondCount = NamesBeyond(lines, next);
    return next;
}

// Gives the line after the trip. A stop list with its header at 20, a count of 2 and one name
// beyond it has firstName 22, so the trip ends at 22 + 2 + 1 = 25. Where no names were read, the
// trip ends after the count line, or after the header if that is the last line.
std::int32_t TripEndOf(const TTrip& trip, const TStopList* list)
{
    if (list == nullptr)
        return trip.lastLine + 1;
    // The names beyond a count too short are the trip's own: they go with it.
    if (list->names > 0)
        return list->firstName + list->names + list->beyondCount;
    return list->countLine >= 0 ? list->countLine + 1 : list->header + 1;
}

} // namespace

// Fills the vectors of the index it is given. Each Read method takes the line of a header and
// returns the line to go on from, always a later one, so the loop in Read comes to an end.
class TSectionReader {
public:
    TSectionReader(const TLineList& lines, TStopTripIndex& index)
        : lines_(lines), count_(lines.LineCount()), index_(index)
    {
    }

    void Read()
    {
        std::int32_t i = 0;
        while (i < count_)
            i = ReadAt(i);
        // Ends wait until the whole file is read: the number of strings per stop may stand after
        // the stops themselves, and a trip's stop list comes after the trip.
        for (TBusStop& stop : index_.stops_) {
            if (stop.form == TStopForm::Block)
                stop.end = BlockEnd(stop.line);
        }
        for (TTrip& trip : index_.trips_)
            trip.end = TripEnd(trip);
    }

private:
    // Reads the section at line i; returns the line after what it took.
    std::int32_t ReadAt(std::int32_t i)
    {
        const std::string_view line = lines_.LineView(i);
        // Every keyword starts with "[" or "s": most lines are passed at once.
        if (line.empty() || (line.front() != '[' && line.front() != 's'))
            return i + 1;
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
            // The first such header wins. The name's line is not skipped, so it is read like any
            // other line next.
            if (i + 1 < count_ && index_.serviceTripName_ < 0)
                index_.serviceTripName_ = i + 1;
            return i + 1;
        }
        // The first readable count wins; a key followed by something other than a number leaves
        // the way open for a later one.
        if (keyword == kBusStopCountKey && i + 1 < count_ && !index_.busStopStringCount_ &&
            IsNumber(lines_.LineView(i + 1))) {
            const std::uint64_t value = NumberOf(lines_.LineView(i + 1));
            index_.busStopStringCount_ =
                static_cast<std::int32_t>(std::min<std::uint64_t>(value, std::numeric_limits<std::int32_t>::max()));
        }
        return i + 1;
    }

    std::int32_t ReadBusStop(std::int32_t i)
    {
        if (i + 1 >= count_)
            return i + 1;
        // The end given here is provisional and is replaced by BlockEnd. Going on at i + 2 passes
        // over the identifier, so one that reads like a keyword opens no section.
        index_.stops_.push_back(TBusStop{TStopForm::Block, i, i + 2});
        // The strings are read as any line: the simulator counts on the
        // count, the check on what it finds.
        return i + 2;
    }

    // A block runs through its identifier and strings (before a section
    // header), then through the lines of its width guide.
    std::int32_t BlockEnd(std::int32_t header) const
    {
        const std::int64_t lastString = static_cast<std::int64_t>(header) + 1 + index_.BusStopStrings();
        std::int32_t end = header + 1;
        // The identifier's line belongs to the block whatever it says; from the strings on, a
        // section header ends it. Empty lines are valid strings and do not.
        while (end < count_ && end < lastString + 1 && (end == header + 1 || !IsSectionHeader(lines_.LineView(end))))
            ++end;
        // Lines count as a width guide only if all strings were found; a block cut short by a
        // header or the end of the file has none.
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

    std::int32_t TripEnd(const TTrip& trip) const
    {
        return TripEndOf(trip,
                         trip.stopList < 0 ? nullptr : &index_.stopLists_[static_cast<std::size_t>(trip.stopList)]);
    }

    std::int32_t ReadBusStopList(std::int32_t i)
    {
        TBusStopList list;
        list.header = i;
        const std::size_t firstStop = index_.stops_.size();
        std::int32_t row = i + 1;
        for (; row < count_; ++row) {
            const std::string_view line = lines_.LineView(row);
            if (Trimmed(line) == kListEnd) {
                list.end = row;
                list.closed = true;
                ++row;
                break;
            }
            // The row returned is that of the "[" line itself, so Read takes it up as the next
            // section.
            if (line.starts_with('[')) {
                // A section begins before the list was closed: it is read
                // as any section.
                list.end = row;
                break;
            }
            // Empty lines between rows make no stop but stay inside the list.
            if (Trimmed(line).empty())
                continue;
            list.rows.push_back(row);
            index_.stops_.push_back(TBusStop{TStopForm::ListRow, row, row + 1, i, true});
        }
        // Whether the list is closed is known only after its last row, so the value set on its
        // stops above is corrected here.
        for (std::size_t k = firstStop; k < index_.stops_.size(); ++k)
            index_.stops_[k].listClosed = list.closed;
        index_.busStopLists_.push_back(std::move(list));
        return row;
    }

    std::int32_t ReadTrip(std::int32_t i)
    {
        TTrip trip;
        trip.header = i;
        // A file that ends inside the trip leaves lastLine at the last line there is; TripField
        // relies on this to tell which fields exist.
        trip.lastLine = std::min(i + static_cast<std::int32_t>(TTripField::Line), count_ - 1);
        index_.trips_.push_back(trip);
        return trip.lastLine + 1;
    }

    std::int32_t ReadStopList(std::int32_t i)
    {
        TStopList list;
        list.header = i;
        // A stop list goes to the latest trip read, provided that one has none yet. A second list
        // after the same trip is still recorded but not linked to it.
        if (!index_.trips_.empty() && !index_.trips_.back().hasStops) {
            list.trip = static_cast<std::int32_t>(index_.trips_.size() - 1);
            index_.trips_.back().hasStops = true;
            // The list is pushed further down, so the present size is the position it will get.
            index_.trips_.back().stopList = static_cast<std::int32_t>(index_.stopLists_.size());
        }
        const std::int32_t next = ReadNames(lines_, list);
        index_.stopLists_.push_back(list);
        return next;
    }

    std::int32_t ReadGlobalStrings(std::int32_t i)
    {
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
    TStopTripIndex& index_;
};

void TStopTripIndex::Clear()
{
    stops_.clear();
    busStopLists_.clear();
    trips_.clear();
    stopLists_.clear();
    busStopStringCount_.reset();
    serviceTripName_ = -1;
}

void TStopTripIndex::Build(const TLineList& lines)
{
    // The reader appends to the vectors and keeps the first count and service trip name it finds,
    // so leftovers of an earlier build would mix with the new ones.
    Clear();
    TSectionReader(lines, *this).Read();
}

std::int32_t TStopTripIndex::BusStopStrings() const
{
    // A count of 0 in the file is treated as 1; the default applies when no readable count was
    // found.
    return busStopStringCount_ ? std::max(1, *busStopStringCount_) : kDefaultBusStopStrings;
}

std::string_view TStopTripIndex::IdentifierAt(const TLineList& lines, std::int32_t stop) const
{
    if (stop < 0 || static_cast<std::size_t>(stop) >= stops_.size())
        throw EStringListError(stop);
    const TBusStop& place = stops_[static_cast<std::size_t>(stop)];
    const std::string_view line = lines.LineView(place.IdentifierLine());
    return Trimmed(place.form == TStopForm::Block ? line : ColumnOf(line, 0));
}

std::string_view TStopTripIndex::TripField(const TLineList& lines, std::int32_t trip, TTripField field) const
{
    if (trip < 0 || static_cast<std::size_t>(trip) >= trips_.size())
        throw EStringListError(trip);
    const TTrip& place = trips_[static_cast<std::size_t>(trip)];
    const std::int32_t line = place.header + static_cast<std::int32_t>(field);
    // A field that a cut-off file no longer holds reads as empty text.
    return line <= place.lastLine ? lines.LineView(line) : std::string_view();
}

// Moves the recorded lines from the given one on by delta, which is negative for removed lines.
// Positions of -1 stay put. Entries for newly inserted lines are to be added afterwards, or they
// would be shifted as well.
void TStopTripIndex::ShiftLines(std::int32_t line, std::int32_t delta)
{
    const auto shift = [line, delta](std::int32_t& value) {
        if (value >= line)
            value += delta;
    };
    // The line after an extent moves only with lines inserted or removed
    // inside it: lines put right behind it are not its own.
    const auto shiftEnd = [line, delta](std::int32_t& value) {
        // With 2 lines inserted at 15, a stop whose end is 15 keeps it, while a stop starting at
        // 15 moves to 17. Inserted at 14, the same lines fall inside the first stop and its end
        // becomes 17.
        if (value > line)
            value += delta;
    };
    for (TBusStop& stop : stops_) {
        shift(stop.line);
        shiftEnd(stop.end);
        shift(stop.listHeader);
    }
    for (TBusStopList& list : busStopLists_) {
        shift(list.header);
        // For a closed list this is the line of the end keyword, not the one after it, so a row
        // put right before it has to push it down.
        shift(list.end);
        for (std::int32_t& row : list.rows)
            shift(row);
    }
    for (TTrip& trip : trips_) {
        shift(trip.header);
        shift(trip.lastLine);
        shiftEnd(trip.end);
    }
    for (TStopList& list : stopLists_) {
        shift(list.header);
        shift(list.countLine);
        // The names start right after the count line, whatever follows.
        list.firstName = list.header + 2;
        shift(list.cutBy);
    }
    shift(serviceTripName_);
}

// A position equal to the number of stops appends. The place must carry line numbers valid after
// the insertion, since the list is found by its header line.
void TStopTripIndex::InsertStop(std::int32_t stop, const TBusStop& place)
{
    if (stop < 0 || static_cast<std::size_t>(stop) > stops_.size())
        throw EStringListError(stop);
    stops_.insert(stops_.begin() + stop, place);
    if (place.form != TStopForm::ListRow)
        return;
    for (TBusStopList& list : busStopLists_) {
        if (list.header == place.listHeader) {
            // Keeps the rows in ascending line order.
            list.rows.insert(std::lower_bound(list.rows.begin(), list.rows.end(), place.line), place.line);
            return;
        }
    }
}

void TStopTripIndex::RemoveStop(std::int32_t stop)
{
    if (stop < 0 || static_cast<std::size_t>(stop) >= stops_.size())
        throw EStringListError(stop);
    // A copy, because the erase below destroys the entry whose form and line are still needed.
    const TBusStop place = stops_[static_cast<std::size_t>(stop)];
    stops_.erase(stops_.begin() + stop);
    if (place.form != TStopForm::ListRow)
        return;
    for (TBusStopList& list : busStopLists_) {
        if (list.header == place.listHeader) {
            std::erase(list.rows, place.line);
            return;
        }
    }
}

// Copies the trip together with its stop list, so the pair can be handed to InsertTrip after
// RemoveTrip has dropped both.
TTripWithStops TStopTripIndex::TripWithStopsAt(std::int32_t trip) const
{
    if (trip < 0 || static_cast<std::size_t>(trip) >= trips_.size())
        throw EStringListError(trip);
    TTripWithStops record{trips_[static_cast<std::size_t>(trip)], std::nullopt};
    if (record.trip.stopList >= 0)
        record.stops = stopLists_[static_cast<std::size_t>(record.trip.stopList)];
    return record;
}

void TStopTripIndex::InsertTrip(std::int32_t trip, const TTripWithStops& record)
{
    if (trip < 0 || static_cast<std::size_t>(trip) > trips_.size())
        throw EStringListError(trip);
    // Makes room for the new trip number: inserted at 1, the lists of trips 1 and 2 now belong to
    // 2 and 3. This must come before the new list is added, whose own number is already final.
    for (TStopList& list : stopLists_) {
        if (list.trip >= trip)
            ++list.trip;
    }
    TTrip placed = record.trip;
    // The position in the record may be out of date, so it is worked out afresh below, or stays -1
    // for a trip without stops.
    placed.stopList = -1;
    if (record.stops) {
        // Stop lists are kept in the order of their header lines, so the header gives the new
        // list's position.
        const auto at =
            std::lower_bound(stopLists_.begin(), stopLists_.end(), record.stops->header,
                             [](const TStopList& list, std::int32_t header) { return list.header < header; });
        const auto list = static_cast<std::int32_t>(at - stopLists_.begin());
        for (TTrip& other : trips_) {
            if (other.stopList >= list)
                ++other.stopList;
        }
        TStopList stops = *record.stops;
        stops.trip = trip;
        stopLists_.insert(at, stops);
        placed.stopList = list;
    }
    trips_.insert(trips_.begin() + trip, placed);
}

void TStopTripIndex::RemoveTrip(std::int32_t trip)
{
    if (trip < 0 || static_cast<std::size_t>(trip) >= trips_.size())
        throw EStringListError(trip);
    // Read before the erase, after which this position holds the next trip.
    const std::int32_t list = trips_[static_cast<std::size_t>(trip)].stopList;
    trips_.erase(trips_.begin() + trip);
    if (list >= 0) {
        stopLists_.erase(stopLists_.begin() + list);
        for (TTrip& other : trips_) {
            if (other.stopList > list)
                --other.stopList;
        }
    }
    // The removed trip's own list is already gone, so only lists of later trips need the lower
    // number.
    for (TStopList& stops : stopLists_) {
        if (stops.trip > trip)
            --stops.trip;
    }
}

// For use after the count or names of a trip have changed. The list's header must already be at
// its present line, as the reading starts from there; the trip's end is then derived anew.
void TStopTripIndex::RereadStopsOf(const TLineList& lines, std::int32_t trip)
{
    if (trip < 0 || static_cast<std::size_t>(trip) >= trips_.size())
        throw EStringListError(trip);
    TTrip& place = trips_[static_cast<std::size_t>(trip)];
    TStopList* list = nullptr;
    if (place.stopList >= 0) {
        list = &stopLists_[static_cast<std::size_t>(place.stopList)];
        ReadNames(lines, *list);
    }
    place.end = TripEndOf(place, list);
}

} // namespace velmora
