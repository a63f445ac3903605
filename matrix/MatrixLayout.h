#pragma once
// The destination display as the bus shows it: the dots lit for the two
// matrix texts (without marker codes) and the marker flags of a destination.
//
// Layout:
// - A pictogram (tram, airport, coffee cup) stands at the left edge over the
//   full height; the texts share the room to its right, two dots apart.
// - Two lines: each in the 7-dot font in its half of the display.
// - One line (the other empty or only blanks, in either field): the 14-dot
//   font over the full height, as real displays show one-line destinations;
//   a text too wide for it takes the 7-dot font, centred in the height.
// - Blanks at either end of a text are left out: files pad the lines for
//   displays that do not centre, and this one centres. A text that fits is
//   centred in the room; one that does not starts at the left of the room,
//   is cut at the right edge of the display and marks its line's overflow.
// - Bold widens the lettering of its line; inverted flips every dot of the
//   display, the pictogram's included.

#include "DotFont.h"
#include "DotMatrix.h"
#include "hof/HofFormat.h"

#include <string_view>

namespace velmora {

// 128 x 16 dots: a common front display of a city bus. Sixteen rows take
// two lines of the 7-dot font, and 128 columns hold the sixteen characters
// that the files pad their lines to, beside a pictogram.
struct TDisplaySize {
    int width = 128;
    int height = 16;
    bool operator==(const TDisplaySize&) const = default;
};
inline constexpr TDisplaySize kFrontDisplay{};
inline constexpr int kPictogramGap = 2;

struct TLineLayout {
    bool shown = false; // the text holds more than blanks
    TFontSize font = TFontSize::Small;
    bool bold = false;
    int left = 0;          // column of the text's first glyph
    int top = 0;           // row of the font's top
    int width = 0;         // width in dots of the text without its outer blanks
    bool overflow = false; // wider than the room: cut at the right edge
};

struct TMatrixDisplay {
    TDotMatrix dots;
    TLineLayout line1;
    TLineLayout line2;
    int textLeft = 0; // first column of the room for the texts
    int textRoom = 0; // columns from textLeft to the right edge

    bool Overflow() const { return line1.overflow || line2.overflow; }
};

// What the preview shows while no destination is selected: all dots dark.
TMatrixDisplay DarkDisplay(TDisplaySize size = kFrontDisplay);

TMatrixDisplay LayoutDisplay(std::string_view text1, std::string_view text2, const TMatrixFlags& flags,
                             TDisplaySize size = kFrontDisplay);

// The same layout without drawing a dot: where the lines go and whether
// they overflow. The dot matrix stays empty; the file check asks this for
// every destination, so it must be cheap.
TMatrixDisplay PlanDisplay(std::string_view text1, std::string_view text2, const TMatrixFlags& flags,
                           TDisplaySize size = kFrontDisplay);

// The text without blanks at either end: what the display lays out.
std::string_view ShownText(std::string_view text);

} // namespace velmora
