#pragma once
// Reading a map's whole timetable: every ".ttp" file of its TTData folder,
// with the stop names of Busstops.cfg. A file that cannot be read, or a
// part of one, is a problem of the result; the rest is read.

#include "Timetable.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

namespace velmora {

// folder is a map folder (with a TTData folder in it) or a TTData folder.
// ETimetableFolderError when it holds no timetable or cannot be listed.
TTimetable ReadTimetable(const std::filesystem::path& folder);

// Told before each trip file how many of how many are read; answering false
// stops the reading.
using TReadProgress = std::function<bool(std::size_t done, std::size_t total)>;

// The same, for a large map: nothing when the progress asked to stop.
std::optional<TTimetable> ReadTimetable(const std::filesystem::path& folder, const TReadProgress& goOn);

} // namespace velmora
