#pragma once
// A destination file is loaded whole or not at all: its text must not end
// before its last byte.

#include <filesystem>
#include <string_view>

namespace velmora {

// Fails with EFileRefused, with a German message that names the file and
// the place, when the bytes hold a NUL: the reading rules would drop
// everything from it on, and a save would then lose it for good. A file
// saved as UTF-16 gets its own message, with the way out.
void CheckLoadableText(std::string_view bytes, const std::filesystem::path& file);

} // namespace velmora
