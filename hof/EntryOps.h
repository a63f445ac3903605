#pragma once
// Making, copying and removing destinations. Each operation changes the
// document and the index together and gives back the step of the history
// that undoes it, with the entry to select after it (selectOnRedo) and
// after its undo (selectOnUndo).

#include "Errors.h"
#include "History.h"
#include "HofIndex.h"
#include "LineList.h"

#include <cstdint>
#include <string>

namespace velmora {

// The most strings (empty lines) a new block gets. A file whose
// stringcount_terminus asks for more is damaged or no destination file: a
// new block there would be millions of empty lines.
inline constexpr std::int32_t kMostNewBlockStrings = 1000;

// The name a new destination gets.
inline constexpr std::string_view kNewEntryName = "Neues Ziel";

// Why an entry cannot be copied, removed or followed by a new one.
enum class TEntryRefusal {
    None,
    NoEntry,        // no entry is selected (duplicate, delete)
    Overlap,        // a block that shares lines with another block or a list
    ListNotClosed,  // a row of a list without "[end]"
    CodeNotNumeric, // a row whose code is not a number
    CutOff,         // a block cut off by the end of the file (duplicate)
    TooManyStrings, // a new block would need more than kMostNewBlockStrings empty lines (new)
    // Bus stops and trips
    NoStop,               // no bus stop is selected
    NoTrip,               // no trip is selected
    BusStopListNotClosed, // a row of a bus stop list without "[end]"
    StopCutOff,           // a bus stop block whose strings are cut off (duplicate)
    TripCutOff,           // a trip cut off by the end of the file (new, duplicate)
    TripOverlaps,         // a trip whose extent holds another section
    NoStopList,           // a trip without a stop list
    StopListNotExact,     // a stop list whose count does not match the names that follow
    TabInRow,             // a tab would split a list row
    EmptyIdentifier,      // a bus stop without an identifier (rename)
    IdentifierTaken,      // another bus stop has the identifier already (rename)
};

// An operation the entry does not allow; the German message says why.
class EEntryRefused : public EVelmoraError {
public:
    explicit EEntryRefused(TEntryRefusal why);
    TEntryRefusal Why() const { return why_; }

private:
    TEntryRefusal why_;
};

// selected is the entry the new one follows; -1 when none is selected (the
// new one then follows the last destination of the file).
TEntryRefusal WhyNoNewEntry(const TLineList& lines, const THofIndex& index, std::int32_t selected);
TEntryRefusal WhyNoDuplicate(const TLineList& lines, const THofIndex& index, std::int32_t entry);
TEntryRefusal WhyNoDelete(const TLineList& lines, const THofIndex& index, std::int32_t entry);

// The next free code: the smallest number above the selected entry's code
// (above the largest numeric code when selected is -1 or its code is no
// number) that no destination has, with at least as many digits as the
// selected code.
std::string NextFreeCode(const TLineList& lines, const THofIndex& index, std::int32_t selected);

// Each fails with EEntryRefused and then changes nothing.
THistoryStep InsertNewEntry(TLineList& lines, THofIndex& index, std::int32_t selected);
THistoryStep DuplicateEntry(TLineList& lines, THofIndex& index, std::int32_t entry);
THistoryStep DeleteEntry(TLineList& lines, THofIndex& index, std::int32_t entry);

} // namespace velmora
