#pragma once
// The dots of the destination display drawn as LEDs: round amber dots with
// a faint halo where lit, dim dots where dark, on a black field.
//
// Drawing two thousand antialiased circles takes milliseconds, too slow for
// every keystroke; the field is put together from pictures drawn once: the
// whole field with every dot dark, and one lit dot for each quarter-pixel
// offset at which a dot centre can fall.

#include "matrix/DotMatrix.h"

#include <QColor>
#include <QImage>

namespace velmora {

// Pixels from one dot centre to the next: the 128 dots of the display take
// 288 pixels, what the room beside step 1 of the main window allows. The
// dots falling between whole pixels give the field its grain.
inline constexpr double kDotPitch = 2.25;

inline const QColor kDotFieldColour(10, 10, 10);

// The field at the device pixel ratio given: ceil(width * pitch) by
// ceil(height * pitch) logical pixels. Dot (x, y) has its centre at
// ((x + 0.5) * pitch, (y + 0.5) * pitch).
QImage RenderDotField(const TDotMatrix& dots, qreal devicePixelRatio);

} // namespace velmora
