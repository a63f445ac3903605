#pragma once
// Making, copying, removing and editing bus stops, blocks and rows of bus
// stop lists alike. Each operation changes the document and the index
// together and gives back the one step of the history that undoes it; a
// refused operation fails with EEntryRefused and changes nothing.

#include "EntryOps.h"
#include "History.h"
#include "HofIndex.h"
#include "LineList.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The identifier a new bus stop gets ("Neue Haltestelle 2", 3, ... when taken).
inline constexpr std::string_view kNewStopIdentifier = "Neue Haltestelle";

// base when no bus stop has it, else the first of "base 2", "base 3", ...
// that none has.
std::string FreeStopIdentifier(const TLineList& lines, const THofIndex& index, std::string_view base);

// selected is the stop the new one follows; -1 when none is selected (the new
// one then follows the last stop, or, in a file without stops, is a block
// after the last destination).
TEntryRefusal WhyNoNewStop(const THofIndex& index, std::int32_t selected);
TEntryRefusal WhyNoStopDuplicate(const THofIndex& index, std::int32_t stop);
TEntryRefusal WhyNoStopDelete(const THofIndex& index, std::int32_t stop);

// A new stop: a free identifier, empty strings, the width guide of the block
// it follows, in the form of the stop it follows.
THistoryStep InsertNewStop(TLineList& lines, THofIndex& index, std::int32_t selected);
// The same with the identifier given (a stop a trip names that none has);
// EEntryRefused for an empty one, one taken, or a tab in a row.
THistoryStep InsertNewStop(TLineList& lines, THofIndex& index, std::int32_t selected, std::string_view identifier);
// A copy right after the stop, with a free identifier made from its own.
THistoryStep DuplicateStop(TLineList& lines, THofIndex& index, std::int32_t stop);
// A block with one empty line after it, or a row.
THistoryStep DeleteStop(TLineList& lines, THofIndex& index, std::int32_t stop);

// The field's text as the document has it now: field 0 the identifier's
// line (a row's column 0), i its string i; empty where the stop lacks it.
std::string StopField(const TLineList& lines, const THofIndex& index, std::int32_t stop, std::int32_t field);

// Field 0 is the identifier, field i from 1 on the stop's string i. A row
// changes only the field's column; EStringListError for a field beyond the
// file's strings per stop.
TEntryRefusal WhyNoStopEdit(const THofIndex& index, std::int32_t stop, std::int32_t field, std::string_view text);
THistoryStep SetStopField(TLineList& lines, THofIndex& index, std::int32_t stop, std::int32_t field,
                          std::string_view text);

// The stop's identifier and every trip's reference to it, in one step.
TEntryRefusal WhyNoRename(const TLineList& lines, const THofIndex& index, std::int32_t stop,
                          std::string_view identifier);
THistoryStep RenameStopEverywhere(TLineList& lines, THofIndex& index, std::int32_t stop, std::string_view identifier);

} // namespace velmora
