#pragma once
// A rectangle of dots, each lit or dark: what the destination display shows.

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class TDotMatrix {
public:
    TDotMatrix() = default;
    TDotMatrix(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Dots outside the matrix are dark.
    bool Lit(int x, int y) const { return Inside(x, y) && dots_[Index(x, y)] != 0; }
    // Dots outside the matrix are ignored, so drawing is cut at the edges.
    void Set(int x, int y, bool lit = true)
    {
        if (Inside(x, y))
            dots_[Index(x, y)] = lit ? 1 : 0;
    }
    // Every dot flipped: lit becomes dark and dark becomes lit.
    void Invert();
    int LitCount() const;

    bool operator==(const TDotMatrix&) const = default;

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> dots_;
};

// Rows from top to bottom, each ended by '\n': '#' for a lit dot, '.' for a
// dark one. For tests and for looking at a display in a terminal.
std::string ToText(const TDotMatrix& matrix);

} // namespace velmora
