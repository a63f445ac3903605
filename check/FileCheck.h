#pragma once
// The check of a whole destination file: what the simulator reads wrong
// without a word (a trip whose destination code no destination has, a stop
// name no bus stop has, a count that swallows the next section), and what
// the window or the display cannot show as written. Read-only: it changes
// no line.

#include "hof/CodePage.h"
#include "hof/HofIndex.h"
#include "hof/LineList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class TSeverity { Error, Note };

// The kinds of finding. Their names (KeyName) are stable: scripts and
// tests rely on them.
enum class TFindingKey {
    TripDestinationMissing,
    TripStopMissing,
    TripWithoutStops,
    StopCount,
    ListNotClosed,
    OverlappingBlocks,
    DuplicateCode,
    DuplicateTrip,
    CodeNotNumeric,
    StringsBeyondCount,
    DisplayOverflow,
    StopCountShort,
    DuplicateStop,
    ServiceTripMissing,
    // Against a map's timetable (timetable/MapCheck.h).
    MapTerminusMissing,
    MapStopMissing,
};
inline constexpr int kFindingKeyCount = 16;

struct TFinding {
    // Counted from 1: the line the fault stands on; 0 for the whole file (a
    // finding against a map's timetable).
    std::int32_t line = 0;
    TSeverity severity = TSeverity::Error;
    TFindingKey key = TFindingKey::TripDestinationMissing;
    std::string message; // German, UTF-8
    // The destination the finding is about, as its entry in the index, or
    // -1 when it is about no destination (a trip, a list, a bus stop).
    std::int32_t entry = -1;
    // What it is about besides destinations, each -1 where it names none:
    // the bus stop (in the index's Sections().Stops()), the trip (in
    // Trips()), the stop list (in StopLists()) and the place of the name in
    // that stop list.
    std::int32_t stop = -1;
    std::int32_t trip = -1;
    std::int32_t stopList = -1;
    std::int32_t tripStop = -1;
    // For trip-stop-missing: the name no bus stop has (UTF-8); empty for an
    // empty line among the names.
    std::string missing;
    // What the finding most likely means, when that is clear: for
    // trip-stop-missing the bus stop meant (UTF-8). Empty when there is none.
    std::string suggestion;
};

// Every finding of the file, in file order (findings on the same line in
// the order the checks run). The index must be built from these lines;
// the names in the messages are read in the code page given.
std::vector<TFinding> CheckFile(const TLineList& lines, const THofIndex& index,
                                TCodePage page = TCodePage::Western1252);

// "trip-destination-missing", ...
std::string_view KeyName(TFindingKey key);
TSeverity SeverityOf(TFindingKey key);
// "Fehler" or "Hinweis".
std::string_view SeverityLabel(TSeverity severity);

struct TFindingCounts {
    std::int64_t errors = 0;
    std::int64_t notes = 0;
    TFindingCounts& operator+=(const TFindingCounts& other)
    {
        errors += other.errors;
        notes += other.notes;
        return *this;
    }
};
TFindingCounts CountFindings(const std::vector<TFinding>& findings);
// "2 Fehler, 5 Hinweise", "1 Fehler, 1 Hinweis", or "keine Fehler und
// keine Hinweise" when there are none.
std::string CountText(const TFindingCounts& counts);

} // namespace velmora
