/*
 * Holds the dots row by row, one byte each, and offers the operations on the whole rectangle.
 */
#include "DotMatrix.h"

#include <algorithm>

namespace velmora {

// A negative size counts as 0. The sizes are declared before dots_ and so are ready when it is
// allocated.
TDotMatrix::TDotMatrix(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      dots_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0)
{
}

void TDotMatrix::Invert()
{
    for (std::uint8_t& dot : dots_)
        dot = dot != 0 ? 0 : 1;
}

// Counting ones suffices because Set and Invert store only 0 or 1.
int TDotMatrix::LitCount() const
{
    return static_cast<int>(std::count(dots_.begin(), dots_.end(), std::uint8_t{1}));
}

std::string ToText(const TDotMatrix& matrix)
{
    std::string text;
    text.reserve((static_cast<std::size_t>(matrix.Width()) + 1) * static_cast<std::size_t>(matrix.Height()));
    for (int y = 0; y < matrix.Height(); ++y) {
        for (int x = 0; x < matrix.Width(); ++x)
            text += matrix.Lit(x, y) ? '#' : '.';
        text += '\n';
    }
    return text;
}

} // namespace velmora
