#pragma once
// What velmora-check prints: one line per finding in the form compilers
// use, or one JSON array, and the closing line with the counts.

#include "check/FileCheck.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// "FILE:LINE: Fehler: TEXT [key]" and a line break; "FILE: Fehler: ..." for
// a finding about the whole file (line 0).
std::string FindingLine(std::string_view file, const TFinding& finding);

// One object {"file", "line", "severity", "key", "message"}, without
// a separator; line 0 for a finding about the whole file. The file name
// must be UTF-8.
std::string FindingJson(std::string_view file, const TFinding& finding);

// A JSON string with its quotes: '"', '\' and control characters escaped.
std::string JsonString(std::string_view utf8);

// "2 Dateien geprüft: 3 Fehler, 1 Hinweis.", with ", 1 nicht lesbar" after
// the files checked when some could not be read.
std::string ClosingLine(std::size_t checked, std::size_t unreadable, const TFindingCounts& counts);

} // namespace velmora
