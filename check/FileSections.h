#pragma once
// The sections of a destination file besides the destinations, read as the
// simulator reads them: a keyword line counts when it equals the keyword
// once its trailing tabs and blanks are cut, and the lines a section takes
// are no keywords. Destinations are the index's business, not this one's.

#include "hof/LineList.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr std::string_view kHeaderBusStopList = "[addbusstop_list]";
inline constexpr std::string_view kHeaderTrip = "[infosystem_trip]";
inline constexpr std::string_view kHeaderStopList = "[infosystem_busstop_list]";
inline constexpr std::string_view kHeaderGlobalStrings = "[global_strings]";
inline constexpr std::string_view kBusStopCountKey = "stringcount_busstop";
inline constexpr std::string_view kHeaderServiceTrip = "[servicetrip]";

// Lines of a trip after its "[infosystem_trip]".
enum class TTripField : std::int32_t { Code = 1, Name = 2, Destination = 3, Line = 4 };

struct TTrip {
    std::int32_t header = 0;
    std::int32_t lastLine = 0; // the last of its field lines that the file has
    bool hasStops = false;     // a stop list follows before the next trip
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
    // Once the count is reached: how many more names follow before the next
    // line starting with "[", an empty line or the end. The simulator never
    // reads them.
    std::int32_t beyondCount = 0;
};

struct TBusStopList {
    std::int32_t header = 0;
    std::int32_t end = -1; // its "[end]", the "[" line that cut it, or -1
    bool closed = false;
    std::vector<std::int32_t> rows; // rows that hold anything
};

struct TFileSections {
    // The bus stops' names, trimmed: the line after "[addbusstop]", or
    // column 0 of a bus-stop list's row. Views into the lines.
    std::vector<std::string_view> busStopNames;
    // The line of each of them (the identifier line, or the row).
    std::vector<std::int32_t> busStopLines;
    std::vector<TBusStopList> busStopLists;
    std::vector<TTrip> trips;
    std::vector<TStopList> stopLists;
    std::optional<std::int32_t> busStopStringCount;
    // The line after the first "[servicetrip]": the name of the destination
    // the bus shows on a service trip; -1 when there is none.
    std::int32_t serviceTripName = -1;
};

TFileSections ReadSections(const TLineList& lines);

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
