#pragma once
// Reading a map's whole timetable: every ".ttp" file of its TTData folder,
// with the stop names of Busstops.cfg. A file that cannot be read, or a
// part of one, is a problem of the result; the rest is read.

#include "Timetable.h"

#include <filesystem>

namespace velmora {

// folder is a map folder (with a TTData folder in it) or a TTData folder.
// ETimetableFolderError when it holds no timetable or cannot be listed.
TTimetable ReadTimetable(const std::filesystem::path& folder);

} // namespace velmora
