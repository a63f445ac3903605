#include "StopTripIndex.h"

#include "Errors.h"
#include "HofFormat.h"
#include "ListRow.h"
#include "SectionReader.h"

#include <algorithm>
#include <limits>

namespace velmora {

std::string_view Trimmed(std::string_view text)
{
    return WithoutTrailingBlanks(text);
}

bool IsNumber(std::string_view text)
{
    text = Trimmed(text);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view CodeKey(std::string_view code)
{
    code = Trimmed(code);
    if (!IsNumber(code))
        return code;
    const std::size_t first = code.find_first_not_of('0');
    // All zeros: the code 0.
    return first == std::string_view::npos ? code.substr(code.size() - 1) : code.substr(first);
}

std::uint64_t NumberOf(std::string_view digits)
{
    digits = CodeKey(digits);
    std::uint64_t value = 0;
    for (const char c : digits) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            return std::numeric_limits<std::uint64_t>::max();
        value = value * 10 + digit;
    }
    return value;
}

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
    Clear();
    TSectionReader(lines, *this).Finish();
}

std::int32_t TStopTripIndex::BusStopStrings() const
{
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
    return line <= place.lastLine ? lines.LineView(line) : std::string_view();
}

void TStopTripIndex::ShiftLines(std::int32_t line, std::int32_t delta)
{
    const auto shift = [line, delta](std::int32_t& value) {
        if (value >= line)
            value += delta;
    };
    // The line after an extent moves only with lines inserted or removed
    // inside it: lines put right behind it are not its own.
    const auto shiftEnd = [line, delta](std::int32_t& value) {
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

void TStopTripIndex::InsertStop(std::int32_t stop, const TBusStop& place)
{
    if (stop < 0 || static_cast<std::size_t>(stop) > stops_.size())
        throw EStringListError(stop);
    stops_.insert(stops_.begin() + stop, place);
    if (place.form != TStopForm::ListRow)
        return;
    for (TBusStopList& list : busStopLists_) {
        if (list.header == place.listHeader) {
            list.rows.insert(std::lower_bound(list.rows.begin(), list.rows.end(), place.line), place.line);
            return;
        }
    }
}

void TStopTripIndex::RemoveStop(std::int32_t stop)
{
    if (stop < 0 || static_cast<std::size_t>(stop) >= stops_.size())
        throw EStringListError(stop);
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
    for (TStopList& list : stopLists_) {
        if (list.trip >= trip)
            ++list.trip;
    }
    TTrip placed = record.trip;
    placed.stopList = -1;
    if (record.stops) {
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
    const std::int32_t list = trips_[static_cast<std::size_t>(trip)].stopList;
    trips_.erase(trips_.begin() + trip);
    if (list >= 0) {
        stopLists_.erase(stopLists_.begin() + list);
        for (TTrip& other : trips_) {
            if (other.stopList > list)
                --other.stopList;
        }
    }
    for (TStopList& stops : stopLists_) {
        if (stops.trip > trip)
            --stops.trip;
    }
}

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
