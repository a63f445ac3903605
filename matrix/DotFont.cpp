/*
 * Turns string art into one table of 256 glyphs per font size, then measures and draws text from
 * these tables. Each table is completed when it is built: bytes without art get a substitute, so
 * lookups by byte need no check. TextWidth and DrawText add up the same widths and gaps, which
 * lets a layout be planned without drawing. Lookups go through Font, which builds both tables on
 * first use.
 */
#include "DotFont.h"

#include "GlyphArt.h"

#include <stdexcept>
#include <string>

namespace velmora {
namespace {

using TGlyphTable = std::array<TGlyph, 256>;

// Where char is signed, 0xE9 is -23 and would become a huge index; going through unsigned char
// gives 233.
std::size_t Slot(char c)
{
    return static_cast<unsigned char>(c);
}

[[noreturn]] void BadArt(const TArtStrip& strip, int row, const char* problem)
{
    throw std::logic_error("dot font: strip \"" + std::string(strip.chars) + "\" row " + std::to_string(row) + ": " +
                           problem);
}

// Reads the strips into the table. Faulty art is a programming error, found
// the first time the font is used.
void ReadArt(std::span<const TArtStrip> strips, int height, TGlyphTable& table, std::array<bool, 256>* own)
{
    for (const TArtStrip& strip : strips) {
        std::array<TGlyph, kMaxGlyphWidth> glyphs{};
        for (int row = 0; row < kMaxArtRows; ++row) {
            const std::string_view text = strip.rows[static_cast<std::size_t>(row)];
            // Rows below the font's height must be empty, so art for the taller font cannot slip
            // into the smaller one unnoticed.
            if (row >= height) {
                if (!text.empty())
                    BadArt(strip, row, "more rows than the font is high");
                continue;
            }
            std::size_t glyph = 0;
            int x = 0;
            for (char dot : text) {
                if (dot == ' ') {
                    // A blank closes a glyph. The first row sets each width and the later rows
                    // must repeat it, or the columns would shift against each other.
                    if (glyph >= strip.chars.size() || (row > 0 && x != glyphs[glyph].width))
                        BadArt(strip, row, "glyph widths differ from the first row");
                    glyphs[glyph].width = x;
                    ++glyph;
                    x = 0;
                    continue;
                }
                if ((dot != '#' && dot != '.') || glyph >= strip.chars.size() || x >= kMaxGlyphWidth)
                    BadArt(strip, row, "unexpected character or glyph too wide");
                if (dot == '#')
                    glyphs[glyph].columns[static_cast<std::size_t>(x)] |= static_cast<std::uint16_t>(1U << row);
                ++x;
            }
            // The last glyph has no blank behind it, so its width is checked here. For the
            // characters "ab", the row "##. #.#" stores 3 at the blank and 3 here; a trailing
            // blank would raise the count and be refused.
            if (glyph + 1 != strip.chars.size() || (row > 0 && x != glyphs[glyph].width))
                BadArt(strip, row, "glyph count or last width differs");
            glyphs[glyph].width = x;
        }
        for (std::size_t i = 0; i < strip.chars.size(); ++i) {
            glyphs[i].height = height;
            // A later strip replaces an earlier glyph for the same byte, so the order of the
            // ReadArt calls decides which one stays.
            table[Slot(strip.chars[i])] = glyphs[i];
            if (own != nullptr)
                (*own)[Slot(strip.chars[i])] = true;
        }
    }
}

// Each dot becomes a block of two by two. The small glyph may be at most 8 columns wide and 8 rows
// high, as the result has 16 columns of 16 bits.
TGlyph Doubled(const TGlyph& small)
{
    TGlyph tall;
    tall.width = small.width * 2;
    tall.height = small.height * 2;
    for (int x = 0; x < small.width; ++x) {
        std::uint16_t column = 0;
        // Row y covers rows 2y and 2y + 1: a dot in row 3 sets bits 6 and 7.
        for (int y = 0; y < small.height; ++y)
            if (small.Lit(x, y))
                column |= static_cast<std::uint16_t>(3U << (2 * y));
        const std::size_t left = 2 * static_cast<std::size_t>(x);
        tall.columns[left] = column;
        tall.columns[left + 1] = column;
    }
    return tall;
}

TGlyph Box(int width, int height, int top, int bottom)
{
    TGlyph box;
    box.width = width;
    box.height = height;
    // All bits from top to bottom, both included: for 1 and 5 it is 0x3F without bit 0, so 0x3E,
    // while edges is 0x22.
    const auto side = static_cast<std::uint16_t>(((1U << (bottom + 1)) - 1U) & ~((1U << top) - 1U));
    const auto edges = static_cast<std::uint16_t>((1U << top) | (1U << bottom));
    for (int x = 0; x < width; ++x)
        box.columns[static_cast<std::size_t>(x)] = (x == 0 || x == width - 1) ? side : edges;
    return box;
}

// The base letter of an accented Windows-1252 letter, or 0.
char BaseLetter(unsigned char c)
{
    constexpr std::string_view kUpper = "AAAAAAACEEEEIIIIDNOOOOO.OUUUUYPs"; // 0xC0-0xDF
    constexpr std::string_view kLower = "aaaaaaaceeeeiiiidnooooo.ouuuuypy"; // 0xE0-0xFF
    switch (c) {
    case 0x8A: return 'S';
    case 0x8C: return 'O';
    case 0x8E: return 'Z';
    case 0x9A: return 's';
    case 0x9C: return 'o';
    case 0x9E: return 'z';
    case 0x9F: return 'Y';
    case 0xA0: return ' ';
    default: break;
    }
    char base = 0;
    if (c >= 0xC0 && c <= 0xDF)
        base = kUpper[c - 0xC0];
    else if (c >= 0xE0)
        base = kLower[c - 0xE0];
    // The dot in the tables holds the place of the multiplication and division signs, which have
    // no base letter.
    return base == '.' ? '\0' : base;
}

// own tells drawn glyphs from substitutes, since every entry of glyphs is filled in the end.
struct TFont {
    TGlyphTable glyphs{};
    std::array<bool, 256> own{};
    TGlyph box;
};

TFont BuildFont(TFontSize size)
{
    TFont font;
    const bool tall = size == TFontSize::Tall;
    const int height = FontHeight(size);
    font.box = tall ? Box(6, height, 3, 12) : Box(4, height, 1, 5);

    // The small art is read for the tall font too, as the source of its doubled glyphs.
    TGlyphTable small{};
    std::array<bool, 256> smallOwn{};
    ReadArt(SmallFontArt(), kSmallFontHeight, small, &smallOwn);
    ReadArt(SmallSymbolArt(), kSmallFontHeight, small, &smallOwn);
    if (tall) {
        ReadArt(TallFontArt(), kTallFontHeight, font.glyphs, &font.own);
        ReadArt(TallSymbolArt(), kTallFontHeight, font.glyphs, &font.own);
    } else {
        font.glyphs = small;
        font.own = smallOwn;
    }

    for (std::size_t c = 0; c < 256; ++c) {
        if (font.own[c])
            continue;
        const char base = BaseLetter(static_cast<unsigned char>(c));
        // The order is the preference: a base letter in the right size comes before a doubled
        // small glyph, and the box is last. So "é" without tall art takes the tall "e" even if the
        // small font has its own "é". Substitutes are never marked as own, so none is copied from
        // another.
        if (base != 0 && font.own[Slot(base)])
            font.glyphs[c] = font.glyphs[Slot(base)];
        else if (tall && smallOwn[c])
            font.glyphs[c] = Doubled(small[c]);
        else
            font.glyphs[c] = font.box;
    }
    return font;
}

// Static locals are built once, even with several threads calling, and references into them stay
// valid until the program ends. If faulty art throws, the next call tries to build again.
const TFont& Font(TFontSize size)
{
    static const TFont small = BuildFont(TFontSize::Small);
    static const TFont tall = BuildFont(TFontSize::Tall);
    return size == TFontSize::Tall ? tall : small;
}

} // namespace

int FontHeight(TFontSize size)
{
    return size == TFontSize::Tall ? kTallFontHeight : kSmallFontHeight;
}

const TGlyph& GlyphFor(TFontSize size, char c)
{
    return Font(size).glyphs[Slot(c)];
}

bool HasOwnGlyph(TFontSize size, char c)
{
    return Font(size).own[Slot(c)];
}

const TGlyph& BoxGlyph(TFontSize size)
{
    return Font(size).box;
}

// Three glyphs of 4 columns take 12 + 2 = 14 dots, or 17 in bold.
int TextWidth(TFontSize size, std::string_view text, bool bold)
{
    if (text.empty())
        return 0;
    const TFont& font = Font(size);
    int width = 0;
    for (char c : text)
        width += font.glyphs[Slot(c)].width;
    const int count = static_cast<int>(text.size());
    return width + (bold ? count : 0) + kGlyphSpacing * (count - 1);
}

// Only lights dots and never darkens any, so what is already in the matrix stays visible between
// them.
void DrawGlyph(TDotMatrix& matrix, const TGlyph& glyph, int x, int y, bool bold)
{
    std::uint16_t previous = 0;
    // Runs one column past the glyph, where bold puts the dots of the last column. Without bold
    // that column is empty and skipped.
    for (int column = 0; column <= glyph.width; ++column) {
        const std::uint16_t own = column < glyph.width ? glyph.columns[static_cast<std::size_t>(column)] : 0;
        // Bold: a column also shows the dots of the column to its left.
        const std::uint16_t dots = bold ? static_cast<std::uint16_t>(own | previous) : own;
        // Keeps the glyph's own column and not the widened one, or dots would smear on to the
        // right.
        previous = own;
        if (dots == 0)
            continue;
        for (int row = 0; row < glyph.height; ++row)
            if (((dots >> row) & 1U) != 0)
                matrix.Set(x + column, y + row);
    }
}

int DrawText(TDotMatrix& matrix, TFontSize size, std::string_view text, int x, int y, bool bold)
{
    const TFont& font = Font(size);
    const int start = x;
    const int extra = bold ? 1 : 0;
    bool first = true;
    for (char c : text) {
        if (!first)
            x += kGlyphSpacing;
        first = false;
        const TGlyph& glyph = font.glyphs[Slot(c)];
        // Beyond the right edge only the drawing is skipped; x still advances, so the full width
        // is returned.
        if (x < matrix.Width())
            DrawGlyph(matrix, glyph, x, y, bold);
        x += glyph.width + extra;
    }
    return x - start;
}

} // namespace velmora
