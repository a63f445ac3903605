#pragma once
// The sections of a destination file besides the destinations: bus stops
// (blocks and the rows of bus-stop lists), trips and their stop lists, read
// as the simulator reads them. A keyword line counts when it equals the
// keyword once its trailing tabs and blanks are cut, and the lines a section
// takes are no keywords. The part of the index that knows where each of them
// lives; it follows inserted and removed lines without a new scan.

#include "LineList.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr std::string_view kHeaderBusStopList = "[addbusstop_list]";
inline constexpr std::string_view kHeaderTrip = "[infosystem_trip]";
inline constexpr std::string_view kHeaderStopList = "[infosystem_busstop_list]";
inline constexpr std::string_view kHeaderGlobalStrings = "[global_strings]";
inline constexpr std::string_view kHeaderServiceTrip = "[servicetrip]";
inline constexpr std::string_view kBusStopCountKey = "stringcount_busstop";
// The strings a bus stop block carries when the file names no count.
inline constexpr std::int32_t kDefaultBusStopStrings = 4;

// Lines of a trip after its "[infosystem_trip]".
enum class TTripField : std::int32_t { Code = 1, Name = 2, Destination = 3, Line = 4 };

enum class TStopForm { Block, ListRow };

struct TBusStop {
    TStopForm form = TStopForm::Block;
    // The block's "[addbusstop]" line, or the row.
    std::int32_t line = 0;
    // The line after the stop's last line: a block's extent runs from its
    // header through its strings and the width guide after them (never into
    // the next section); a row is its one line.
    std::int32_t end = 0;
    // A row's "[addbusstop_list]" line, and whether that list has its [end].
    std::int32_t listHeader = -1;
    bool listClosed = true;
    // The line that holds the identifier: the block's second line, the row.
    std::int32_t IdentifierLine() const { return form == TStopForm::Block ? line + 1 : line; }
    bool operator==(const TBusStop&) const = default;
};

struct TTrip {
    std::int32_t header = 0;
    std::int32_t lastLine = 0; // the last of its field lines that the file has
    bool hasStops = false;     // a stop list follows before the next trip
    // Its stop list in StopLists(), or -1.
    std::int32_t stopList = -1;
    // The line after its last line: its last stop name (beyond a short count
    // too), or the stop list's count or header line when no name follows, or
    // its last field line.
    std::int32_t end = 0;
    bool operator==(const TTrip&) const = default;
};

struct TStopList {
    std::int32_t header = 0;
    std::int32_t trip = -1; // the trip it belongs to, or -1 before any trip
    // The count line, or -1 when the file ends at the header.
    std::int32_t countLine = -1;
    std::optional<std::uint64_t> count; // empty when the count is no number
    std::int32_t firstName = 0;         // the line of the first stop name
    std::int32_t names = 0;             // stop names read
    // The line starting with "[" that ended the names before the count was
    // reached, or -1 (the count was reached, or the file ended first).
    std::int32_t cutBy = -1;
    // Once the count is reached and none of the names read is empty: how
    // many more names follow before the next line starting with "[", an
    // empty line or the end. The simulator never reads them.
    std::int32_t beyondCount = 0;
    bool operator==(const TStopList&) const = default;
};

// A trip as the index lists it, with its stop list when it has one.
struct TTripWithStops {
    TTrip trip;
    std::optional<TStopList> stops;
    bool operator==(const TTripWithStops&) const = default;
};

struct TBusStopList {
    std::int32_t header = 0;
    std::int32_t end = -1; // its "[end]", the "[" line that cut it, or -1
    bool closed = false;
    std::vector<std::int32_t> rows; // rows that hold anything
    bool operator==(const TBusStopList&) const = default;
};

class TStopTripIndex {
public:
    void Build(const TLineList& lines);
    void Clear();

    // Bus stops in file order, blocks and rows together.
    const std::vector<TBusStop>& Stops() const { return stops_; }
    const std::vector<TBusStopList>& BusStopLists() const { return busStopLists_; }
    const std::vector<TTrip>& Trips() const { return trips_; }
    const std::vector<TStopList>& StopLists() const { return stopLists_; }
    // The number after "stringcount_busstop"; empty when the file names none.
    std::optional<std::int32_t> BusStopStringCount() const { return busStopStringCount_; }
    // The strings a bus stop block carries: the file's count, at least 1, or
    // kDefaultBusStopStrings when there is none.
    std::int32_t BusStopStrings() const;
    // The line under the first "[servicetrip]", or -1.
    std::int32_t ServiceTripName() const { return serviceTripName_; }

    // A stop's identifier, trimmed, as the document has it now.
    std::string_view IdentifierAt(const TLineList& lines, std::int32_t stop) const;
    // The trip's line at a field offset; empty where the trip is cut off.
    std::string_view TripField(const TLineList& lines, std::int32_t trip, TTripField field) const;

    // Every line number from line on moves by delta.
    void ShiftLines(std::int32_t line, std::int32_t delta);

    // --- Following a bus stop or trip inserted or removed, without a new scan ---
    // The stop comes in at position stop of Stops(); a row also into its
    // list's rows. EStringListError outside 0 .. Stops().size().
    void InsertStop(std::int32_t stop, const TBusStop& place);
    void RemoveStop(std::int32_t stop);
    // The trip with its stop list, as InsertTrip takes it back.
    TTripWithStops TripWithStopsAt(std::int32_t trip) const;
    // The trip comes in at position trip, its stop list into StopLists() by
    // its line; the numbers that point from one to the other follow.
    void InsertTrip(std::int32_t trip, const TTripWithStops& record);
    void RemoveTrip(std::int32_t trip);
    // Reads the trip's stop list again, as the scan reads it from its header
    // line, and the trip's end: after its count or names changed.
    void RereadStopsOf(const TLineList& lines, std::int32_t trip);

    bool operator==(const TStopTripIndex&) const = default;

private:
    std::vector<TBusStop> stops_;
    std::vector<TBusStopList> busStopLists_;
    std::vector<TTrip> trips_;
    std::vector<TStopList> stopLists_;
    std::optional<std::int32_t> busStopStringCount_;
    std::int32_t serviceTripName_ = -1;
    friend class TSectionReader;
};

// A name or code as the simulator compares it: trailing tabs and blanks cut.
std::string_view Trimmed(std::string_view text);
// A code as the simulator compares it: trimmed, and a number without its
// leading zeros ("010" and "10" are the same code).
std::string_view CodeKey(std::string_view code);
// One or more ASCII digits, once trimmed.
bool IsNumber(std::string_view text);
// The number a text of digits holds; the largest value when it is larger.
std::uint64_t NumberOf(std::string_view digits);

} // namespace velmora
