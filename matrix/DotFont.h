#pragma once
// The dot fonts of the destination display and the drawing of a text with
// them. Texts are Windows-1252 bytes.
//
// Two sizes: the 7-dot font for two-line destinations (each line gets half
// of a 16-dot display) and the 14-dot font for a destination of one line.
// Glyphs are proportional and stand one dark column apart. Bold widens each
// glyph by one column: every lit dot also lights the dot to its right.

#include "DotMatrix.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace velmora {

enum class TFontSize { Small, Tall };

inline constexpr int kSmallFontHeight = 7;
inline constexpr int kTallFontHeight = 14;
inline constexpr int kGlyphSpacing = 1;
inline constexpr int kMaxGlyphWidth = 16;
inline constexpr int kMaxGlyphHeight = 16;

int FontHeight(TFontSize size);

// One glyph: bit y of columns[x] is the dot in column x, row y.
struct TGlyph {
    int width = 0;
    int height = 0;
    std::array<std::uint16_t, kMaxGlyphWidth> columns{};

    bool Lit(int x, int y) const
    {
        return x >= 0 && x < width && y >= 0 && y < height && ((columns[static_cast<std::size_t>(x)] >> y) & 1U) != 0;
    }
    bool operator==(const TGlyph&) const = default;
};

// The glyph a character is drawn with, never missing: its own glyph; the
// trade-fair, S-Bahn or U-Bahn symbol for "µ", "[" and "]"; for a letter with
// an accent that has none, its base letter ("é" as "e"); a no-break space as
// a blank; in the 14-dot font, a character that only the 7-dot font has at
// double size; anything else as a small box.
const TGlyph& GlyphFor(TFontSize size, char c);
// Whether the character has a glyph of its own in that size (not a base
// letter, not the doubled small glyph, not the box).
bool HasOwnGlyph(TFontSize size, char c);
const TGlyph& BoxGlyph(TFontSize size);

// Width in dots: the glyphs (one column more each when bold) and one
// spacing column between neighbours; 0 for an empty text.
int TextWidth(TFontSize size, std::string_view text, bool bold);

// Draws a glyph with its top left corner at (x, y); dots that fall outside
// the matrix are cut off.
void DrawGlyph(TDotMatrix& matrix, const TGlyph& glyph, int x, int y, bool bold);
// Draws the text from column x with its top at row y and returns its width.
// Glyphs past the right edge are not drawn; one crossing it is cut there.
int DrawText(TDotMatrix& matrix, TFontSize size, std::string_view text, int x, int y, bool bold);

} // namespace velmora
