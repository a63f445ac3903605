/*
 * Works out where a pictogram and up to two text lines go on the display, and draws them on
 * request. PlanDisplay makes every decision about the lines, and LayoutDisplay draws from that
 * plan, so a check and the preview agree on overflow. Both trim the texts with ShownText, and the
 * plan's widths hold only for the trimmed text.
 */
#include "MatrixLayout.h"

#include "Pictograms.h"

#include <algorithm>

namespace velmora {
namespace {

// Fits the line into the room: centred when it fits, else from the room's
// left edge with the overflow marked.
void PlaceLine(TLineLayout& line, std::string_view text, const TMatrixDisplay& display)
{
    // The line's font and bold and the display's text room must be set by now. A text of 61 dots
    // in 128 starts at 67 / 2 = 33; the odd dot goes to the right.
    line.width = TextWidth(line.font, text, line.bold);
    line.overflow = line.width > display.textRoom;
    line.left = display.textLeft + (line.overflow ? 0 : (display.textRoom - line.width) / 2);
}

} // namespace

std::string_view ShownText(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // A text of blanks alone becomes empty, which the layout takes as a line not shown.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TMatrixDisplay DarkDisplay(TDisplaySize size)
{
    TMatrixDisplay display;
    display.dots = TDotMatrix(size.width, size.height);
    // Taken from the matrix, where a negative size has already become 0.
    display.textRoom = display.dots.Width();
    return display;
}

TMatrixDisplay PlanDisplay(std::string_view text1, std::string_view text2, const TMatrixFlags& flags, TDisplaySize size)
{
    TMatrixDisplay display;
    // As the dot matrix takes them: a negative size is none.
    const int width = std::max(size.width, 0);
    const int height = std::max(size.height, 0);

    const TGlyph& pictogram = RoutePictogram(flags.symbol);
    if (pictogram.width > 0)
        display.textLeft = std::min(width, pictogram.width + kPictogramGap);
    display.textRoom = width - display.textLeft;

    const std::string_view shown1 = ShownText(text1);
    const std::string_view shown2 = ShownText(text2);
    display.line1.shown = !shown1.empty();
    display.line1.bold = flags.boldLine1;
    display.line2.shown = !shown2.empty();
    display.line2.bold = flags.boldLine2;

    if (display.line1.shown && display.line2.shown) {
        // Each line in its half, line 1 at the top of the upper half and
        // line 2 at the bottom of the lower one: the gap stays in the middle.
        const int margin = std::max(0, (height / 2 - kSmallFontHeight) / 2);
        // At 16 rows the margin is 0 and the lines start at rows 0 and 9, with rows 7 and 8 dark
        // between them; at 24 rows it is 2.
        display.line1.top = margin;
        display.line2.top = height - kSmallFontHeight - margin;
        PlaceLine(display.line1, shown1, display);
        PlaceLine(display.line2, shown2, display);
    } else if (display.line1.shown || display.line2.shown) {
        TLineLayout& line = display.line1.shown ? display.line1 : display.line2;
        const std::string_view text = display.line1.shown ? shown1 : shown2;
        line.font = TFontSize::Tall;
        // The font is settled before the line is placed, as its top and width depend on it. At 16
        // rows the tall font starts at row 1, the small one at row 4.
        if (height < kTallFontHeight || TextWidth(TFontSize::Tall, text, line.bold) > display.textRoom)
            line.font = TFontSize::Small;
        line.top = (height - FontHeight(line.font)) / 2;
        PlaceLine(line, text, display);
    }
    return display;
}

TMatrixDisplay LayoutDisplay(std::string_view text1, std::string_view text2, const TMatrixFlags& flags,
                             TDisplaySize size)
{
    TMatrixDisplay display = PlanDisplay(text1, text2, flags, size);
    // The plan leaves the matrix empty, so it gets its size here, before any drawing.
    display.dots = TDotMatrix(size.width, size.height);
    const TGlyph& pictogram = RoutePictogram(flags.symbol);
    if (pictogram.width > 0)
        DrawGlyph(display.dots, pictogram, 0, (size.height - pictogram.height) / 2, false);

    if (display.line1.shown)
        DrawText(display.dots, display.line1.font, ShownText(text1), display.line1.left, display.line1.top,
                 display.line1.bold);
    if (display.line2.shown)
        DrawText(display.dots, display.line2.font, ShownText(text2), display.line2.left, display.line2.top,
                 display.line2.bold);
    // Has to come last: inverting flips the background together with all that was drawn.
    if (flags.inverted)
        display.dots.Invert();
    return display;
}

} // namespace velmora
