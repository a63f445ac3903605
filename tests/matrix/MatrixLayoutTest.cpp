/*
 * Checks how LayoutDisplay turns two destination texts and a set of flags into the dots of the
 * display. Most tests compare the reported font, position and width of a line with values worked
 * out here, then draw the same text with DrawText at the reported place and compare the dots. The
 * second step shows that the reported layout is the one really drawn. The expected widths come
 * from TextWidth, so these tests build on the font being right. Unless a test passes another size,
 * the display is 128 columns by 16 rows.
 */
#include "matrix/MatrixLayout.h"
#include "matrix/Pictograms.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// The dots at (left, top) show the glyph, dark dots included.
::testing::AssertionResult Shows(const TDotMatrix& dots, const TGlyph& glyph, int left, int top)
{
    // The search stops at the first dot that differs and names it in the glyph's own coordinates.
    // A glyph without columns or rows would pass unseen, so callers have to know that theirs has a
    // size.
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            if (dots.Lit(left + x, top + y) != glyph.Lit(x, y))
                return ::testing::AssertionFailure()
                       << "dot " << x << "," << y << " of the glyph at " << left << "," << top;
    return ::testing::AssertionSuccess();
}

// What the line's text alone draws where the layout put it.
TDotMatrix LineAlone(const TMatrixDisplay& display, const TLineLayout& line, std::string_view text)
{
    TDotMatrix dots(display.dots.Width(), display.dots.Height());
    // ShownText lets callers pass a text as they gave it to the layout: "  Betriebsfahrt" is drawn
    // from line.left without its padding.
    DrawText(dots, line.font, ShownText(text), line.left, line.top, line.bold);
    return dots;
}

// Counts over all rows in the columns from up to but not including to, so (127, 128) means the
// last column alone.
int LitInColumns(const TDotMatrix& dots, int from, int to)
{
    int count = 0;
    for (int y = 0; y < dots.Height(); ++y)
        for (int x = from; x < to; ++x)
            count += dots.Lit(x, y) ? 1 : 0;
    return count;
}

TMatrixFlags WithSymbol(TSymbol symbol)
{
    TMatrixFlags flags;
    flags.symbol = symbol;
    return flags;
}

TEST(MatrixLayout, NoSelectedEntryShowsADarkDisplay)
{
    const TMatrixDisplay display = DarkDisplay();
    EXPECT_EQ(display.dots.Width(), 128);
    EXPECT_EQ(display.dots.Height(), 16);
    EXPECT_EQ(display.dots.LitCount(), 0);
    // Nothing lit is not enough: the lines must also be reported as not shown, and no overflow may
    // be signalled.
    EXPECT_FALSE(display.line1.shown || display.line2.shown || display.Overflow());
    // So does a destination whose lines hold nothing but blanks.
    EXPECT_EQ(LayoutDisplay("    ", "", TMatrixFlags{}).dots, display.dots);
}

TEST(MatrixLayout, TwoLinesStandCentredInTheirHalves)
{
    const TMatrixDisplay display = LayoutDisplay("Am Markt", "  Zoo  ", TMatrixFlags{});
    const int width1 = TextWidth(TFontSize::Small, "Am Markt", false);
    const int width2 = TextWidth(TFontSize::Small, "Zoo", false); // the padding is left out
    EXPECT_EQ(display.line1.font, TFontSize::Small);
    EXPECT_EQ(display.line2.font, TFontSize::Small);
    EXPECT_EQ(display.line1.width, width1);
    EXPECT_EQ(display.line2.width, width2);
    // The division rounds down, so an odd remainder leaves the extra column on the right: a width
    // of 11 would give left 58 and 59 dark columns after it.
    EXPECT_EQ(display.line1.left, (128 - width1) / 2);
    EXPECT_EQ(display.line2.left, (128 - width2) / 2);
    EXPECT_EQ(display.line1.top, 0);
    // The small font has 7 rows, so the lines take rows 0 to 6 and 9 to 15, with two dark rows
    // between them.
    EXPECT_EQ(display.line2.top, 9);
    EXPECT_FALSE(display.Overflow());
    EXPECT_TRUE(Shows(display.dots, GlyphFor(TFontSize::Small, 'A'), display.line1.left, 0));
    EXPECT_TRUE(Shows(display.dots, GlyphFor(TFontSize::Small, 'Z'), display.line2.left, 9));

    // The expected picture is built from both texts on one matrix. Comparing whole matrices also
    // catches stray dots outside the lines.
    TDotMatrix both = LineAlone(display, display.line1, "Am Markt");
    DrawText(both, TFontSize::Small, "Zoo", display.line2.left, 9, false);
    EXPECT_EQ(display.dots, both); // nothing else is lit
}

TEST(MatrixLayout, ASingleLineTakesTheTallFontFromEitherField)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "Betriebsfahrt"},
        {"Betriebsfahrt", ""},
        {"                ", "  Betriebsfahrt"}, // padded lines count as empty
    };
    const int width = TextWidth(TFontSize::Tall, "Betriebsfahrt", false);
    for (const auto& [text1, text2] : cases) {
        SCOPED_TRACE(std::string(text1) + "|" + text2);
        const TMatrixDisplay display = LayoutDisplay(text1, text2, TMatrixFlags{});
        // Looking at the first character is enough for this table, because a first text that
        // begins with a blank here holds nothing else.
        const bool first = *text1 != ' ' && *text1 != '\0';
        const TLineLayout& line = first ? display.line1 : display.line2;
        EXPECT_TRUE(line.shown);
        EXPECT_FALSE((first ? display.line2 : display.line1).shown);
        EXPECT_EQ(line.font, TFontSize::Tall);
        // The tall font has 14 rows, and (16 - 14) / 2 = 1 leaves one dark row above and one
        // below.
        EXPECT_EQ(line.top, 1);
        EXPECT_EQ(line.width, width);
        EXPECT_EQ(line.left, (128 - width) / 2);
        EXPECT_FALSE(line.overflow);
        EXPECT_EQ(display.dots, LineAlone(display, line, first ? text1 : text2));
    }
}

TEST(MatrixLayout, ASingleLineTooWideForTheTallFontTakesTheSmallOne)
{
    const TMatrixDisplay display = LayoutDisplay("", "DEUTSCHLANDHALLE", TMatrixFlags{});
    // Makes sure the example still serves its purpose: if the tall font became narrower and the
    // text fitted, the checks below would no longer test the fallback.
    ASSERT_GT(TextWidth(TFontSize::Tall, "DEUTSCHLANDHALLE", false), 128);
    EXPECT_EQ(display.line2.font, TFontSize::Small);
    EXPECT_EQ(display.line2.top, 4); // centred in the height
    EXPECT_FALSE(display.line2.overflow);
    EXPECT_EQ(display.dots, LineAlone(display, display.line2, "DEUTSCHLANDHALLE"));
}

TEST(MatrixLayout, BoldWidensOnlyItsOwnLine)
{
    TMatrixFlags flags;
    flags.boldLine2 = true;
    const TMatrixDisplay display = LayoutDisplay("Hayna", "Sportplatz", flags);
    EXPECT_FALSE(display.line1.bold);
    EXPECT_EQ(display.line1.width, TextWidth(TFontSize::Small, "Hayna", false));
    EXPECT_TRUE(display.line2.bold);
    // "Sportplatz" has ten letters and bold adds one column to each.
    EXPECT_EQ(display.line2.width, TextWidth(TFontSize::Small, "Sportplatz", false) + 10);

    TDotMatrix expected = LineAlone(display, display.line1, "Hayna");
    DrawText(expected, TFontSize::Small, "Sportplatz", display.line2.left, display.line2.top, true);
    EXPECT_EQ(display.dots, expected);

    // A single bold line stays tall while it fits.
    flags.boldLine1 = true;
    // Both bold flags are set by now, but the second text is empty, so only the first line has
    // anything to widen.
    const TMatrixDisplay single = LayoutDisplay("Schulbus", "", flags);
    EXPECT_EQ(single.line1.font, TFontSize::Tall);
    EXPECT_EQ(single.line1.width, TextWidth(TFontSize::Tall, "Schulbus", true));
}

TEST(MatrixLayout, InvertedFlipsEveryDotOfTheDisplay)
{
    struct Case {
        const char* text1;
        const char* text2;
        TSymbol symbol;
    };
    const Case cases[] = {
        {"", "", TSymbol::None},
        {"", "Sonderfahrt", TSymbol::None},
        {"Delitzsch", "Flugplatz", TSymbol::Airport},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text1) + "|" + c.text2);
        TMatrixFlags flags = WithSymbol(c.symbol);
        // The normal picture has to be made before flags.inverted is set, since the same flags
        // object serves both layouts.
        TDotMatrix expected = LayoutDisplay(c.text1, c.text2, flags).dots;
        expected.Invert();
        flags.inverted = true;
        const TMatrixDisplay inverted = LayoutDisplay(c.text1, c.text2, flags);
        EXPECT_EQ(inverted.dots, expected);
        // Guards against a comparison of two wrong pictures: text lights few dots, so its inverse
        // must light more than 1024 of the 2048. With both texts empty all of them are lit.
        EXPECT_GT(inverted.dots.LitCount(), 128 * 16 / 2);
    }
}

TEST(MatrixLayout, APictogramStandsAtTheLeftEdgeAndTheTextsShareTheRest)
{
    for (TSymbol symbol : {TSymbol::Tram, TSymbol::Airport, TSymbol::Coffee}) {
        SCOPED_TRACE(static_cast<int>(symbol));
        const TGlyph& pictogram = RoutePictogram(symbol);
        // Without this check a pictogram with no columns would let the comparison by Shows succeed
        // without looking at a dot.
        ASSERT_GT(pictogram.width, 0);
        ASSERT_EQ(pictogram.height, 16);

        const TMatrixDisplay display = LayoutDisplay("Delitzsch", "Flugplatz", WithSymbol(symbol));
        EXPECT_TRUE(Shows(display.dots, pictogram, 0, 0));
        EXPECT_EQ(display.textLeft, pictogram.width + kPictogramGap);
        EXPECT_EQ(display.textRoom, 128 - display.textLeft);
        // The gap must stay dark in every row, or the pictogram and the text would touch.
        EXPECT_EQ(LitInColumns(display.dots, pictogram.width, display.textLeft), 0);
        // The text is centred in the room that is left, not in the whole display, so a pictogram
        // moves it to the right.
        EXPECT_EQ(display.line1.left, display.textLeft + (display.textRoom - display.line1.width) / 2);

        TDotMatrix texts = LineAlone(display, display.line1, "Delitzsch");
        DrawText(texts, TFontSize::Small, "Flugplatz", display.line2.left, display.line2.top, false);
        // Only the columns from textLeft on are compared, because the reference picture holds the
        // texts without the pictogram.
        for (int y = 0; y < 16; ++y)
            for (int x = display.textLeft; x < 128; ++x)
                ASSERT_EQ(display.dots.Lit(x, y), texts.Lit(x, y)) << x << "," << y;
    }
    // All three pairs are compared, since two inequalities would not rule out that the remaining
    // pair is alike.
    EXPECT_NE(RoutePictogram(TSymbol::Tram), RoutePictogram(TSymbol::Airport));
    EXPECT_NE(RoutePictogram(TSymbol::Airport), RoutePictogram(TSymbol::Coffee));
    EXPECT_NE(RoutePictogram(TSymbol::Coffee), RoutePictogram(TSymbol::Tram));
    EXPECT_EQ(RoutePictogram(TSymbol::None).width, 0);
}

TEST(MatrixLayout, ATextTooLongIsCutAtTheRightEdgeAndMarked)
{
    std::string longText;
    while (longText.size() < 200)
        longText += "Hauptbahnhof ";
    // Sixteen copies of 13 characters make 208, and cutting to 200 leaves "Haupt" at the end. The
    // text so ends in a letter and no trailing blank is left to be dropped, which the width check
    // below depends on.
    longText.resize(200);
    struct Case {
        const char* name;
        std::string text1;
        std::string text2;
        TSymbol symbol;
    };
    const Case cases[] = {
        {"two lines", longText, "Zoo", TSymbol::None},
        {"two lines beside a pictogram", longText, "Zoo", TSymbol::Tram},
        {"one line", "", longText, TSymbol::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TMatrixDisplay display = LayoutDisplay(c.text1, c.text2, WithSymbol(c.symbol));
        const bool first = !c.text1.empty();
        const TLineLayout& line = first ? display.line1 : display.line2;
        EXPECT_TRUE(display.Overflow());
        EXPECT_TRUE(line.overflow);
        EXPECT_EQ(line.font, TFontSize::Small);
        // A text wider than its room starts at the left edge of that room. Centring it would give
        // a negative margin and hide its beginning.
        EXPECT_EQ(line.left, display.textLeft);
        // The width stays that of the whole text even though part of it is cut, which is what lets
        // a caller see how far it runs over.
        EXPECT_EQ(line.width, TextWidth(TFontSize::Small, longText, false));
        EXPECT_GT(line.width, display.textRoom);
        if (first) {
            // Overflow is kept for each line: "Zoo" fits, so only the display as a whole and the
            // first line report it.
            EXPECT_FALSE(display.line2.overflow);
        }

        // The visible part is the start of the text, cut at the last column.
        TDotMatrix whole(line.left + line.width, display.dots.Height());
        DrawText(whole, TFontSize::Small, longText, line.left, line.top, false);
        // The rows are limited to this line's own, because in the cases with two lines "Zoo"
        // lights dots elsewhere that the reference does not have.
        for (int y = line.top; y < line.top + kSmallFontHeight; ++y)
            for (int x = display.textLeft; x < 128; ++x)
                ASSERT_EQ(display.dots.Lit(x, y), whole.Lit(x, y)) << x << "," << y;
        EXPECT_GT(LitInColumns(display.dots, 127, 128), 0); // "Hauptbahnhof" crosses the edge
        // The long text must not run back over the pictogram beside it.
        if (c.symbol != TSymbol::None) {
            EXPECT_TRUE(Shows(display.dots, RoutePictogram(c.symbol), 0, 0));
        }
    }
}

TEST(MatrixLayout, SymbolCharactersShowTheirSymbolWhereTheyStand)
{
    struct Case {
        char character;
        const char* base; // the letter whose place it must not take
    };
    const Case cases[] = {{'\xB5', "M"}, {'[', "S"}, {']', "U"}};
    for (const Case& c : cases) {
        for (bool twoLines : {true, false}) {
            SCOPED_TRACE(std::string(1, c.character) + (twoLines ? " two lines" : " one line"));
            const TFontSize size = twoLines ? TFontSize::Small : TFontSize::Tall;
            const TGlyph& symbol = GlyphFor(size, c.character);
            EXPECT_TRUE(HasOwnGlyph(size, c.character));
            EXPECT_NE(symbol, BoxGlyph(size));
            EXPECT_NE(symbol, GlyphFor(size, c.base[0]));
            EXPECT_EQ(symbol.height, FontHeight(size));

            const std::string text = std::string("Zoo") + c.character + "Nord";
            const TMatrixDisplay display = LayoutDisplay(text, twoLines ? "Mitte" : "", TMatrixFlags{});
            // The position below is measured in this font, so it would be meaningless if the
            // layout had chosen the other one.
            ASSERT_EQ(display.line1.font, size);
            // TextWidth counts no spacing after the last glyph, so the gap before the symbol is
            // added here. In the tall font "Zoo" is 24 columns wide and the symbol starts 25
            // columns after the line does.
            const int at = display.line1.left + TextWidth(size, "Zoo", false) + kGlyphSpacing;
            EXPECT_TRUE(Shows(display.dots, symbol, at, display.line1.top));
            EXPECT_TRUE(Shows(display.dots, GlyphFor(size, 'N'), at + symbol.width + kGlyphSpacing, display.line1.top));
        }
    }
    EXPECT_NE(GlyphFor(TFontSize::Small, '\xB5'), GlyphFor(TFontSize::Small, '['));
    EXPECT_NE(GlyphFor(TFontSize::Small, '['), GlyphFor(TFontSize::Small, ']'));
    EXPECT_NE(GlyphFor(TFontSize::Small, ']'), GlyphFor(TFontSize::Small, '\xB5'));
}

TEST(MatrixLayout, ACharacterWithoutAGlyphShowsABoxWhereItStands)
{
    const TMatrixDisplay display = LayoutDisplay("Zoo\x80", "Nord", TMatrixFlags{});
    const int at = display.line1.left + TextWidth(TFontSize::Small, "Zoo", false) + kGlyphSpacing;
    EXPECT_TRUE(Shows(display.dots, BoxGlyph(TFontSize::Small), at, display.line1.top));
    // The box counts towards the width like any glyph: the columns up to its start plus its own 4.
    EXPECT_EQ(display.line1.width, at - display.line1.left + BoxGlyph(TFontSize::Small).width);
}

TEST(MatrixLayout, OtherDisplaySizesKeepTheRules)
{
    // 24 rows: the lines keep their halves, the pictogram is centred.
    const TMatrixDisplay tall = LayoutDisplay("A", "B", WithSymbol(TSymbol::Tram), TDisplaySize{160, 24});
    // Each half has 12 rows, and (12 - 7) / 2 rounds down to 2. The second line mirrors this from
    // the bottom, 24 - 7 - 2 = 15, and the pictogram of 16 rows starts at (24 - 16) / 2 = 4.
    EXPECT_EQ(tall.line1.top, 2);
    EXPECT_EQ(tall.line2.top, 15);
    EXPECT_TRUE(Shows(tall.dots, RoutePictogram(TSymbol::Tram), 0, 4));
    // Too low for the tall font: a single line takes the small one.
    const TMatrixDisplay low = LayoutDisplay("Zoo", "", TMatrixFlags{}, TDisplaySize{60, 8});
    EXPECT_EQ(low.line1.font, TFontSize::Small);
    EXPECT_EQ(low.line1.top, 0);
}

} // namespace
} // namespace velmora
