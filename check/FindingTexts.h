#pragma once
// The words of the file check: key names, severities and the German texts
// of every finding, kept in one table so that they can be read together.

#include "FileCheck.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora {

// One text per situation; several may share a key.
enum class TFindingText {
    TripDestinationMissing,
    TripStopMissing,
    TripStopEmpty,
    TripWithoutStops,
    StopCountNoNumber,
    StopCountCutBySection,
    StopCountCutByEnd,
    StopCountCutByEmptyLine,
    ListNotClosedBySection,
    ListNotClosedByEnd,
    OverlappingBlocks,
    DuplicateCode,
    DuplicateTrip,
    CodeNotNumeric,
    DestinationStringsBeyondCount,
    BusStopStringsBeyondCount,
    DisplayOverflow,
};

// The finding with its text filled: "{1}", "{2}", ... stand for the
// arguments in turn. Arguments are UTF-8.
TFinding MakeFinding(TFindingText text, std::int32_t line, std::int32_t entry,
                     std::initializer_list<std::string_view> arguments);

} // namespace velmora
