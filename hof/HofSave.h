#pragma once
// The name rule of a saved destination file.

#include <filesystem>

namespace velmora {

// Removes every ".hof" from the file-name part of the chosen path (the text
// behind its last "/" or "\"); the folder part stays as it is. This is the
// name the save dialog is handed next time.
std::filesystem::path KeptSaveName(const std::filesystem::path& chosen);

// The kept name with ".hof" appended: the file that is written.
std::filesystem::path SaveTarget(const std::filesystem::path& kept);

} // namespace velmora
