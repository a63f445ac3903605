#pragma once
// What an import of a map's timetable adds to a destination file, worked
// out before anything changes: destinations for the terminus names no
// destination has, bus stops for the stop names no bus stop has, and the
// trips the file does not hold yet. Nothing the file holds is changed, and
// a plan made again once this one is applied adds nothing.

#include "Timetable.h"

#include "hof/HofIndex.h"
#include "hof/LineList.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

// The IBIS shows 16 characters of a stop's name.
inline constexpr std::size_t kIbisStopWidth = 16;

// After the last destination, made as "Neues Ziel" makes one, then given
// these texts.
struct TPlannedDestination {
    std::string name; // the terminus name; also IBIS text 1 and matrix line 1
    std::string code; // the next free code, as "Neues Ziel" takes it
    bool operator==(const TPlannedDestination&) const = default;
};

// After the last bus stop; every other string empty.
struct TPlannedStop {
    std::string identifier;  // the name the trips use
    std::string ibis;        // "IBIS": the name in upper case, cut to kIbisStopWidth
    std::string insideLine1; // "Innenanzeige Zeile 1": the name
    std::string fullName;    // "Voller Name": the name
    bool operator==(const TPlannedStop&) const = default;
};

// After the last trip, with a stop list of its stops and their count.
struct TPlannedTrip {
    std::filesystem::path file;     // the map's ".ttp" file it comes from
    std::string routeCode;          // the line's leading number × 100 + 1, or the next free one
    std::string routeText;          // "FIRST  >>  LAST"
    std::string destinationCode;    // of the first destination named as its terminus
    std::string lineText;           // the map's line
    std::vector<std::string> stops; // the stop names in order
    bool operator==(const TPlannedTrip&) const = default;
};

struct TImportPlan {
    std::vector<TPlannedDestination> destinations; // in the order the trips first name them
    std::vector<TPlannedStop> stops;               // likewise
    std::vector<TPlannedTrip> trips;               // in the order of the map's files
    bool Empty() const { return destinations.empty() && stops.empty() && trips.empty(); }
};

// index must be built from lines. Names are compared as the check compares
// them: trailing tabs and blanks cut, byte for byte otherwise; destination
// and route codes as numbers where they are numbers ("010" is 10).
TImportPlan PlanImport(const TLineList& lines, const THofIndex& index, const TTimetable& timetable);

// The route text of a trip over these stops: the first and the last name,
// joined by "  >>  "; the terminus when there are none.
std::string RouteText(const std::vector<std::string>& stops, const std::string& terminus);

} // namespace velmora
