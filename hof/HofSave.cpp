/*
 * Turns a chosen path into the one to write: KeptSaveName strips the ending and SaveTarget appends
 * it once, so "a.hof.hof" is written as "a.hof".
 */
#include "HofSave.h"

#include "TextOps.h"

#include <string>

namespace velmora {

std::filesystem::path KeptSaveName(const std::filesystem::path& chosen)
{
    const std::u8string text = chosen.u8string();
    const std::size_t cut = text.find_last_of(u8"/\\");
    const std::size_t nameStart = cut == std::u8string::npos ? 0 : cut + 1;
    const std::string name(text.begin() + static_cast<std::ptrdiff_t>(nameStart), text.end());
    const std::string kept = ReplaceAll(name, ".hof", "");
    return std::filesystem::path(text.substr(0, nameStart) + std::u8string(kept.begin(), kept.end()));
}

std::filesystem::path SaveTarget(const std::filesystem::path& kept)
{
    std::filesystem::path target = kept;
    // Appends rather than replacing an extension, so "a.v2" becomes "a.v2.hof".
    target += ".hof";
    return target;
}

} // namespace velmora
