#pragma once
// Glyphs as string art: a strip holds several characters side by side, one
// string per dot row, '#' lit and '.' dark, the glyphs of a row parted by
// one blank. A glyph's width is the length of its piece of a row.

#include <array>
#include <span>
#include <string_view>

namespace velmora {

inline constexpr int kMaxArtRows = 16;

struct TArtStrip {
    std::string_view chars; // one byte per glyph, Windows-1252
    std::array<std::string_view, kMaxArtRows> rows;
};

// The 7-dot font for two-line destinations and the 14-dot font for
// one-line destinations.
std::span<const TArtStrip> SmallFontArt();
std::span<const TArtStrip> TallFontArt();
// The trade-fair, S-Bahn and U-Bahn symbols in both sizes.
std::span<const TArtStrip> SmallSymbolArt();
std::span<const TArtStrip> TallSymbolArt();

} // namespace velmora
