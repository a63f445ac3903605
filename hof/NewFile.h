#pragma once
// A new destination file: the head the bus's own file starts with (its name,
// an empty service trip, the string counts of destinations and bus stops)
// and the comment lines that head its three sections, with no destination,
// bus stop or trip yet.

#include "LineList.h"

#include <string_view>

namespace velmora {

// The name under "[name]" of a new file.
inline constexpr std::string_view kNewFileName = "Neue Zieldatei";

// The titles of the three section comments.
inline constexpr std::string_view kDestinationsTitle = "TERMINI";
inline constexpr std::string_view kBusStopsTitle = "BUS STOPS";
inline constexpr std::string_view kTripsTitle = "TRIPS / ROUTES";

TLineList NewFileLines();

} // namespace velmora
