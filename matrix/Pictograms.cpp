/*
 * Supplies the pictogram for a destination's symbol as a glyph, so that DrawGlyph can draw it like
 * a letter. The pictures are string art, converted to column bits on the first request and shared
 * from then on.
 */
#include "Pictograms.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace velmora {
namespace {

using TPictogramArt = std::array<std::string_view, kPictogramHeight>;

// The art is laid out by hand, one dot row a line.
// clang-format off
// A tram seen from the front: pantograph, windscreen, lamps, wheels, rail.
constexpr TPictogramArt kTram = {
    "....######....",
    "......##......",
    ".############.",
    "##############",
    "##..........##",
    "##..........##",
    "##..........##",
    "##..........##",
    "##############",
    "##############",
    "##.##....##.##",
    "##############",
    ".############.",
    "..##......##..",
    "..##......##..",
    "##############",
};

// An aeroplane seen from above, nose up.
constexpr TPictogramArt kAirport = {
    ".......##.......",
    "......####......",
    "......####......",
    "......####......",
    ".....######.....",
    "....########....",
    "..############..",
    "################",
    "####..####..####",
    "##....####....##",
    "......####......",
    "......####......",
    ".....######.....",
    "....########....",
    "...###.##.###...",
    ".......##.......",
};

// A steaming cup on a saucer.
constexpr TPictogramArt kCoffee = {
    "...#...#........",
    "....#...#.......",
    "...#...#........",
    "....#...#.......",
    "................",
    "############....",
    "##############..",
    "############..##",
    "############..##",
    "############..##",
    "##############..",
    ".##########.....",
    "..########......",
    "................",
    "################",
    ".##############.",
};
// clang-format on

TGlyph ReadPictogram(const TPictogramArt& art)
{
    // The first row sets the width and every other row must match it. Faulty art throws
    // std::logic_error, as in the fonts.
    TGlyph glyph;
    glyph.height = kPictogramHeight;
    glyph.width = static_cast<int>(art[0].size());
    // Checked before any dot is stored, because x indexes the fixed array of columns.
    if (glyph.width > kMaxGlyphWidth)
        throw std::logic_error("pictogram too wide");
    for (int y = 0; y < kPictogramHeight; ++y) {
        const std::string_view row = art[static_cast<std::size_t>(y)];
        if (static_cast<int>(row.size()) != glyph.width)
            throw std::logic_error("pictogram rows differ in width");
        // Row y becomes bit y, and sixteen rows fill the 16 bits of a column exactly. The tram's
        // first column is lit in rows 3 to 11 and 15, which makes 0x8FF8.
        for (int x = 0; x < glyph.width; ++x)
            if (row[static_cast<std::size_t>(x)] == '#')
                glyph.columns[static_cast<std::size_t>(x)] |= static_cast<std::uint16_t>(1U << y);
    }
    return glyph;
}

} // namespace

// The first call converts all pictures, whichever symbol it asks for, so a fault in one shows up
// at once. The references returned stay valid until the program ends, and callers need not copy
// the glyph.
const TGlyph& RoutePictogram(TSymbol symbol)
{
    // Its width of 0 is what the layout tests for: no pictogram, and no gap beside the text.
    static const TGlyph none{};
    static const TGlyph tram = ReadPictogram(kTram);
    static const TGlyph airport = ReadPictogram(kAirport);
    static const TGlyph coffee = ReadPictogram(kCoffee);
    // With no default case, compilers can warn when a new symbol is not handled here; until it is,
    // it gets the empty glyph.
    switch (symbol) {
    case TSymbol::Tram: return tram;
    case TSymbol::Airport: return airport;
    case TSymbol::Coffee: return coffee;
    case TSymbol::None: break;
    }
    return none;
}

} // namespace velmora
