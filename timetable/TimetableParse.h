#pragma once
// The two kinds of timetable file, read from their lines: Busstops.cfg into
// the names of the stop objects by ID, a ".ttp" file into one trip. Every
// fault is added to the problems with its line; what can be read is kept.

#include "Timetable.h"

#include "hof/LineList.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

// Stop names by stop object ID (as IdKey gives it).
using TStopNames = std::unordered_map<std::string, std::string>;

// An ID as the map compares it: trailing blanks cut, a number without its
// leading zeros.
std::string IdKey(std::string_view id);

// "[busstop]", the name, a number, the ID, further numbers. The first record
// of an ID names it.
TStopNames ParseBusStops(const TLineList& lines, const std::filesystem::path& file,
                         std::vector<TTimetableProblem>& problems);

struct TParsedTrip {
    std::optional<TTimetableTrip> trip; // nothing when it has no terminus
    bool refersToIds = false;           // it holds "[station_typ2]" records
};

// "[trip]", the track, the terminus, the line; then the stops, as
// "[station_typ2]" and an ID, or "[station]" and eight lines, the third of
// them the name. Without stop names (no Busstops.cfg) the IDs stay unnamed
// and are not reported one by one.
TParsedTrip ParseTrip(const TLineList& lines, const std::filesystem::path& file, const TStopNames* stopNames,
                      std::vector<TTimetableProblem>& problems);

} // namespace velmora
