#pragma once
// The check of a destination file against the map its bus drives: the
// simulator finds the destination an AI bus shows by the terminus name of
// the map's trip, and a stop's announcement by its name.

#include "Timetable.h"

#include "check/FileCheck.h"
#include "hof/HofIndex.h"
#include "hof/LineList.h"

#include <vector>

namespace velmora {

// One finding for each terminus name of the map's trips that no destination
// has (map-terminus-missing), then one for each stop name of the trips that
// no bus stop has (map-stop-missing), each naming the first trip file that
// has the name and how many more do; all on line 0, the whole file. Names
// are compared as the check compares them. index must be built from lines.
std::vector<TFinding> CheckAgainstMap(const TLineList& lines, const THofIndex& index, const TTimetable& timetable);

} // namespace velmora
