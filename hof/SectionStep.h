#pragma once
// What the operations on bus stops and trips share: applying their step,
// and telling when the index must read the file again to follow it because
// the lines around the change could read differently.

#include "History.h"
#include "HofIndex.h"
#include "LineList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A line the scans give a meaning of its own: a section header or "[end]"
// (any line starting with "["), or a count key.
bool IsKeywordLine(std::string_view line);
// A text that reads as a name wherever names are read: not empty once
// trimmed and no keyword.
bool IsPlainName(std::string_view text);

// Applies the step forwards, index included. A step whose change reaches the
// end of the file where a block header is cut off, or whose file was read only
// up to such a header, turns into one that reads the file again.
void ApplyNewStep(TLineList& lines, THofIndex& index, THistoryStep& step);

// The lines inserted at position as a new step, applied: sections says
// which stop or trip they make. A step at the end of a file whose last
// section runs up to it reads the file again.
THistoryStep InsertSectionLines(TLineList& lines, THofIndex& index, std::int32_t position,
                                std::vector<std::string> inserted, const TSectionChange& sections, bool rebuild);

// Whether removing count lines from first on lets a line of text run on into
// the text behind it: a width guide or a stop list would then take it.
bool JoinsText(const TLineList& lines, std::int32_t first, std::int32_t count);
// Whether a list, or a stop list whose count reaches beyond it, ends at a
// line from first through last: removing that line lets it run on.
bool EndsAListWithin(const THofIndex& index, std::int32_t first, std::int32_t last);
// Whether a section or a list runs up to the end of the file, so that lines
// appended there would be read as part of it.
bool RunsToTheEnd(const TLineList& lines, const THofIndex& index);
// Whether any of these lines is a keyword besides the offsets given.
bool HoldsKeyword(const std::vector<std::string>& lines, std::initializer_list<std::size_t> headers);

// The line with the part before its trailing tabs and blanks replaced.
std::string WithTrimmedPart(std::string_view line, std::string_view text);

} // namespace velmora
