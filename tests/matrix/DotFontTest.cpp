/*
 * Checks the dot font by drawing short texts into a TDotMatrix and comparing the result with
 * pictures written as rows of '#' and '.'. Render makes the actual picture and Art the expected
 * one, so the two must agree in size as well as in dots. Other tests read the glyphs directly
 * through GlyphFor, HasOwnGlyph and BoxGlyph, and pin down what stands in for a character that has
 * no glyph of its own. A character is one byte here, so those outside ASCII are written as hex
 * escapes.
 */
#include "matrix/DotFont.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace velmora {
namespace {

TDotMatrix Render(TFontSize size, std::string_view text, bool bold = false)
{
    // The matrix is exactly as large as the text claims to be: "e." in the small font gives 5 + 1
    // + 1 = 7 columns by 7 rows. A wrong TextWidth therefore shows up as a picture of the wrong
    // size.
    TDotMatrix matrix(TextWidth(size, text, bold), FontHeight(size));
    DrawText(matrix, size, text, 0, 0, bold);
    return matrix;
}

std::string Art(std::initializer_list<const char*> rows)
{
    std::string art;
    // The last row gets a line break too, because the strings are compared whole with what ToText
    // returns.
    for (const char* row : rows)
        art += std::string(row) + '\n';
    return art;
}

// Every character a destination is written with.
constexpr std::string_view kDestinationCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                                    "\xC4\xD6\xDC\xE4\xF6\xFC\xDF.,-/()+&':";

TEST(DotFont, LettersShowTheirDots)
{
    struct Case {
        TFontSize size;
        const char* text;
        std::string art;
    };
    const Case cases[] = {
        {TFontSize::Small, "H", Art({"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"})},
        // The descender folds into the seven rows.
        {TFontSize::Small, "g", Art({".....", ".....", ".####", "#...#", ".####", "....#", ".###."})},
        {TFontSize::Small, "\xDC", // Ü
         Art({".#.#.", ".....", "#...#", "#...#", "#...#", "#...#", ".###."})},
        {TFontSize::Small, "e.", Art({".......", ".......", ".###...", "#...#..", "#####..", "#......", ".###..#"})},
        {TFontSize::Tall, "T",
         Art({"########", "########", "...##...", "...##...", "...##...", "...##...", "...##...", "...##...",
              "...##...", "...##...", "...##...", "...##...", "...##...", "...##..."})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToText(Render(c.size, c.text)), c.art);
    }
}

TEST(DotFont, EveryDestinationCharacterHasItsOwnGlyphInBothSizes)
{
    for (TFontSize size : {TFontSize::Small, TFontSize::Tall}) {
        for (char c : kDestinationCharacters) {
            SCOPED_TRACE(std::string("character ") + c + (size == TFontSize::Tall ? " tall" : " small"));
            const TGlyph& glyph = GlyphFor(size, c);
            EXPECT_TRUE(HasOwnGlyph(size, c));
            EXPECT_EQ(glyph.height, FontHeight(size));
            // A glyph of its own must also differ from the box, or the character would look like
            // an unknown one on the display.
            EXPECT_NE(glyph, BoxGlyph(size));
            bool lit = false;
            for (int x = 0; x < glyph.width; ++x)
                lit = lit || glyph.columns[static_cast<std::size_t>(x)] != 0;
            EXPECT_TRUE(lit);
        }
        // The blank is checked apart from the loop, since the demand for at least one lit dot does
        // not suit it. It still needs a width, or words would run together.
        EXPECT_TRUE(HasOwnGlyph(size, ' '));
        EXPECT_GT(GlyphFor(size, ' ').width, 0);
    }
}

// Each group is compared pair by pair, so "O0o" gives O/0, O/o and 0/o. The literals "\xC4" "A"
// and "\xDF" "B" must stay split: a hex escape takes in every hex digit that follows, so "\xC4A"
// would be read as one character.
TEST(DotFont, LookAlikesStayApart)
{
    // Kept on one line: the formatter gives every piece of a split literal a line of its own.
    // clang-format off
    const char* groups[] = {"O0o", "Il1", "\xC4" "A", "\xDF" "B", "5S", "8B", "2Z", ",.", ":;"};
    // clang-format on
    for (TFontSize size : {TFontSize::Small, TFontSize::Tall})
        for (std::string_view group : groups)
            for (std::size_t i = 0; i < group.size(); ++i)
                for (std::size_t j = i + 1; j < group.size(); ++j) {
                    SCOPED_TRACE(std::string(1, group[i]) + " / " + group[j]);
                    EXPECT_NE(GlyphFor(size, group[i]), GlyphFor(size, group[j]));
                }
}

TEST(DotFont, AccentedLettersWithoutAGlyphShowTheirBaseLetter)
{
    const std::pair<char, char> cases[] = {
        {'\xE9', 'e'}, {'\xC0', 'A'}, {'\xE7', 'c'}, {'\xF1', 'n'},
        {'\x8A', 'S'}, {'\xFF', 'y'}, {'\xD8', 'O'}, {'\xA0', ' '}, // no-break space
    };
    for (TFontSize size : {TFontSize::Small, TFontSize::Tall})
        for (const auto& [accented, base] : cases) {
            SCOPED_TRACE(std::string(1, base));
            // Both checks are needed: the equality alone would also hold if the font had a
            // separate but identical glyph, and this one shows that the base letter is a
            // substitute.
            EXPECT_FALSE(HasOwnGlyph(size, accented));
            EXPECT_EQ(GlyphFor(size, accented), GlyphFor(size, base));
        }
}

TEST(DotFont, ACharacterWithoutAGlyphShowsASmallBox)
{
    EXPECT_EQ(ToText(Render(TFontSize::Small, "\x80")), // the euro sign
              Art({"....", "####", "#..#", "#..#", "#..#", "####", "...."}));
    for (TFontSize size : {TFontSize::Small, TFontSize::Tall})
        for (char c : {'\x80', '\x01', '\t', '\x8D', '\xA4'}) {
            // The step through unsigned char makes the trace show 128 for '\x80', where a signed
            // char would give -128.
            SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c)));
            EXPECT_FALSE(HasOwnGlyph(size, c));
            EXPECT_EQ(GlyphFor(size, c), BoxGlyph(size));
        }
    // Smaller than a letter, so that it does not pass for one.
    EXPECT_LT(BoxGlyph(TFontSize::Tall).width, GlyphFor(TFontSize::Tall, 'H').width);
}

TEST(DotFont, TheTallFontDrawsCharactersItLacksFromTheSmallOneAtDoubleSize)
{
    const TGlyph& small = GlyphFor(TFontSize::Small, '?');
    const TGlyph& tall = GlyphFor(TFontSize::Tall, '?');
    ASSERT_TRUE(HasOwnGlyph(TFontSize::Small, '?'));
    ASSERT_FALSE(HasOwnGlyph(TFontSize::Tall, '?'));
    // These are assertions that stop the test, because the loop below halves the tall coordinates
    // to address the small glyph and relies on the sizes being exactly double.
    ASSERT_EQ(tall.width, 2 * small.width);
    ASSERT_EQ(tall.height, kTallFontHeight);
    // Every small dot must cover a block of two by two: the tall dots (4,2), (5,2), (4,3) and
    // (5,3) all map to the small dot (2,1).
    for (int y = 0; y < tall.height; ++y)
        for (int x = 0; x < tall.width; ++x)
            EXPECT_EQ(tall.Lit(x, y), small.Lit(x / 2, y / 2)) << x << "," << y;
}

// Spacing stands between glyphs only, so "AB" is 5 + 1 + 5 = 11 and the empty text is 0. Bold adds
// a column to each glyph, which makes "AB" 6 + 1 + 6 = 13.
TEST(DotFont, TextWidthCountsGlyphsSpacingAndBold)
{
    struct Case {
        TFontSize size;
        const char* text;
        bool bold;
        int width;
    };
    // One case a line.
    // clang-format off
    const Case cases[] = {
        {TFontSize::Small, "", false, 0},
        {TFontSize::Small, "A", false, 5},
        {TFontSize::Small, "AB", false, 11},
        {TFontSize::Small, "A B", false, 14}, // a blank is two columns
        {TFontSize::Small, "Il1", false, 10}, // proportional: 3 + 2 + 3
        {TFontSize::Small, "AB", true, 13},   // one column more per glyph
        {TFontSize::Small, " ", true, 3},
        {TFontSize::Small, "[\xB5]", false, 23},
        {TFontSize::Small, "\x80", false, 4},
        {TFontSize::Tall, "AB", false, 17},
        {TFontSize::Tall, "AB", true, 19},
        {TFontSize::Tall, "Zoo", false, 24},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.bold ? " bold" : ""));
        EXPECT_EQ(TextWidth(c.size, c.text, c.bold), c.width);
        // Far wider than the widest case, so that a stroke running past the computed width lands
        // on a dot that can be checked instead of being cut off.
        TDotMatrix wide(200, FontHeight(c.size));
        EXPECT_EQ(DrawText(wide, c.size, c.text, 0, 0, c.bold), c.width);
        for (int y = 0; y < wide.Height(); ++y)
            for (int x = c.width; x < wide.Width(); ++x)
                EXPECT_FALSE(wide.Lit(x, y)) << x << "," << y;
    }
}

TEST(DotFont, BoldLightsTheDotRightOfEveryLitDot)
{
    // I and T one column wider each, still one dark column apart.
    EXPECT_EQ(
        ToText(Render(TFontSize::Small, "IT", true)),
        Art({"####.######", ".##....##..", ".##....##..", ".##....##..", ".##....##..", ".##....##..", "####...##.."}));
    // A dot already lit on the right stays lit: the stroke merges.
    EXPECT_EQ(ToText(Render(TFontSize::Small, "-", true)),
              Art({"....", "....", "....", "####", "....", "....", "...."}));
}

TEST(DotFont, DrawingIsCutAtTheEdges)
{
    TDotMatrix matrix(7, kSmallFontHeight);
    // The return value is the full width of the text, 5 + 1 + 5, although only 7 columns exist.
    // The last visible column is the left stroke of the second H.
    EXPECT_EQ(DrawText(matrix, TFontSize::Small, "HH", 0, 0, false), 11);
    EXPECT_EQ(ToText(matrix), Art({"#...#.#", "#...#.#", "#...#.#", "#####.#", "#...#.#", "#...#.#", "#...#.#"}));
    // With the origin at (-2, -3) the matrix shows columns 2 to 4 and rows 3 and 4 of the H: the
    // end of its crossbar, then its right stroke.
    TDotMatrix left(3, 2);
    DrawText(left, TFontSize::Small, "H", -2, -3, false);
    EXPECT_EQ(ToText(left), Art({"###", "..#"}));
}

} // namespace
} // namespace velmora
