#pragma once
// Applying an import plan to a destination file: every addition made as the
// window's own "new" makes it (the same form, place and width guide), then
// given the plan's texts, all of it one step of the history. Reading the map
// (ReadTimetable), planning (PlanImport), choosing what to take (ChosenPart)
// and applying (ApplyImport) are the four calls a preview makes in turn.

#include "ImportPlan.h"

#include "hof/History.h"
#include "hof/HofIndex.h"
#include "hof/LineList.h"

#include <vector>

namespace velmora {

// What to take of a plan, one tick per addition, in the plan's order; a
// missing tick counts as ticked.
struct TImportChoice {
    std::vector<bool> destinations;
    std::vector<bool> stops;
    std::vector<bool> trips;
};

// The ticked additions of the plan, in its order.
TImportPlan ChosenPart(const TImportPlan& plan, const TImportChoice& choice);

// Adds the plan to the document, index included (it is read anew), and gives
// back the one step that undoes all of it; it selects the first destination
// added, if any. The plan must be made from these lines. Destinations go
// after the last destination, bus stops after the last bus stop, trips after
// the last trip, as "new" puts them; the first of its kind in a file without
// one goes under the section comment of the new file's template ("TERMINI",
// "BUS STOPS", "TRIPS / ROUTES") where the file has it, else where "new"
// puts it. An empty plan changes nothing and gives a step without changes.
// EEntryRefused, with nothing changed, where "new" is refused (a list
// without "[end]", a trip cut off) or a text would split a list row.
THistoryStep ApplyImport(TLineList& lines, THofIndex& index, const TImportPlan& plan);

} // namespace velmora
