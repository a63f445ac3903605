#pragma once
// Making, copying, removing and editing trips and their stop lists, and the
// fixes of the file check for them. Each operation changes the document and
// the index together and gives back the one step of the history that undoes
// it; a refused operation fails with EEntryRefused and changes nothing. The
// count line of a stop list an operation changes is always written as the
// number of names that follow it.

#include "EntryOps.h"
#include "History.h"
#include "HofIndex.h"
#include "LineList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The text a new trip gets.
inline constexpr std::string_view kNewTripName = "Neue Fahrt";

// The smallest number above the selected trip's route code (above the
// largest numeric one when selected is -1 or its code is no number) that no
// trip has, with at least as many digits as the selected code.
std::string NextFreeRouteCode(const TLineList& lines, const THofIndex& index, std::int32_t selected);

// selected is the trip the new one follows; -1 when none is selected (the
// new one then follows the last trip, or ends the file).
TEntryRefusal WhyNoNewTrip(const THofIndex& index, std::int32_t selected);
TEntryRefusal WhyNoTripDuplicate(const TLineList& lines, const THofIndex& index, std::int32_t trip);
TEntryRefusal WhyNoTripDelete(const TLineList& lines, const THofIndex& index, std::int32_t trip);

// A new trip: the next free route code, "Neue Fahrt", the destination code
// and line of the trip it follows, an empty stop list (count 0).
THistoryStep InsertNewTrip(TLineList& lines, THofIndex& index, std::int32_t selected);
// A copy right after the trip with the next free route code.
THistoryStep DuplicateTrip(TLineList& lines, THofIndex& index, std::int32_t trip);
// The trip through its last stop name, with one empty line after it.
THistoryStep DeleteTrip(TLineList& lines, THofIndex& index, std::int32_t trip);

// Whether the trip has the field's line to be written.
TEntryRefusal WhyNoTripEdit(const THofIndex& index, std::int32_t trip, TTripField field);
// Route code, text, destination code or line: the field's line.
THistoryStep SetTripField(TLineList& lines, THofIndex& index, std::int32_t trip, TTripField field,
                          std::string_view text);

// The names of the trip's stop list as the file lists them: from the count
// on up to the next empty line, a line starting with "[" or the end. Empty
// for a trip without a stop list.
std::vector<std::string> TripStopNames(const TLineList& lines, const THofIndex& index, std::int32_t trip);
// The trips whose stop list names the identifier, names beyond a count that
// is too short included, in file order.
std::vector<std::int32_t> TripsNaming(const TLineList& lines, const THofIndex& index, std::string_view identifier);
// A stop list is edited only where its count matches the names or is short
// of them (then the names beyond it are taken in).
TEntryRefusal WhyNoStopListEdit(const TLineList& lines, const THofIndex& index, std::int32_t trip);
// The name goes after position after (-1: first).
THistoryStep InsertTripStop(TLineList& lines, THofIndex& index, std::int32_t trip, std::int32_t after,
                            std::string_view name);
THistoryStep RemoveTripStop(TLineList& lines, THofIndex& index, std::int32_t trip, std::int32_t position);
// The name at position swaps with the one before (up) or after it.
THistoryStep MoveTripStop(TLineList& lines, THofIndex& index, std::int32_t trip, std::int32_t position, bool up);
THistoryStep ReverseTripStops(TLineList& lines, THofIndex& index, std::int32_t trip);

// --- Fixes of the file check ---
// Every name missing in the trip's stop list (all trips' with trip -1)
// becomes meant; trailing blanks stay.
THistoryStep ReplaceStopName(TLineList& lines, THofIndex& index, std::int32_t trip, std::string_view missing,
                             std::string_view meant);
// The count of stop list list (in StopLists()) set to the names that follow
// it before the next empty line, a line starting with "[" or the end. A step
// without changes when it is right already.
THistoryStep CorrectStopCount(TLineList& lines, THofIndex& index, std::int32_t list);

} // namespace velmora
