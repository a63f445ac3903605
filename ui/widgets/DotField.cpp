/*
 * Builds the picture of a dot matrix by copying a cached background of dark dots and stamping a
 * ready-made lit dot over each lit position. The cache is keyed by field size and pixel ratio, so
 * repeated calls with the same three values only copy and stamp. PlaceOf and TLitDots must agree
 * on the halo radius and the number of phases, since one picks the picture the other has drawn.
 * Everything is drawn in device pixels, and the ratio is set on the image last.
 */
#include "ui/widgets/DotField.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <memory>

namespace velmora {
namespace {

constexpr double kDotSize = 0.85; // diameter, of the pitch
constexpr double kGlowSize = 1.6; // diameter of the halo, of the pitch
constexpr int kPhases = 4;        // dot centres are placed to a quarter pixel
const QColor kLitDotColour(255, 192, 64);
const QColor kDarkDotColour(42, 32, 16);
const QColor kGlowColour(255, 192, 64, 60);

// Where a dot's picture goes, in device pixels: the whole pixel of its top
// left corner and the quarter-pixel offset of its centre from there.
struct TPlace {
    int pixel;
    int phase;
};

double GlowRadius(qreal ratio)
{
    return kDotPitch * kGlowSize / 2 * ratio;
}

TPlace PlaceOf(int dot, qreal ratio)
{
    // The corner is that of the halo, not of the dot. At ratio 1 the halo radius is 1.8, so dot 0
    // has its corner at 1.125 - 1.8 = -0.675: pixel -1, remainder 0.325, phase 1.
    const double corner = (dot + 0.5) * kDotPitch * ratio - GlowRadius(ratio);
    // floor, not a cast: truncating -0.675 to 0 would leave a negative remainder and a negative
    // phase, which is no index into the pictures.
    const double whole = std::floor(corner);
    int phase = static_cast<int>(std::lround((corner - whole) * kPhases));
    int pixel = static_cast<int>(whole);
    // A remainder of 0.9 rounds to phase 4, which is phase 0 of the next pixel.
    if (phase == kPhases) {
        phase = 0;
        ++pixel;
    }
    return {pixel, phase};
}

void DrawDot(QPainter& painter, QPointF centre, qreal ratio, const QColor& colour, double size)
{
    const double radius = kDotPitch * size / 2 * ratio;
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

QImage NewImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

// One lit dot, halo included, for every offset of its centre.
class TLitDots {
public:
    explicit TLitDots(qreal ratio)
    {
        // The extra pixel takes up the phase offset: at ratio 1 the side is 4 + 1 = 5, and the
        // halo at phase 3 ends at 0.75 + 3.6 = 4.35.
        const int side = static_cast<int>(std::ceil(2 * GlowRadius(ratio))) + 1;
        for (int py = 0; py < kPhases; ++py)
            for (int px = 0; px < kPhases; ++px) {
                QImage image = NewImage(side, side);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(Qt::NoPen);
                const QPointF centre(GlowRadius(ratio) + double(px) / kPhases,
                                     GlowRadius(ratio) + double(py) / kPhases);
                // The halo goes first, so that the dot lies on top of it.
                DrawDot(painter, centre, ratio, kGlowColour, kGlowSize);
                DrawDot(painter, centre, ratio, kLitDotColour, kDotSize);
                images_[Slot(px, py)] = image;
            }
    }
    const QImage& At(int phaseX, int phaseY) const { return images_[Slot(phaseX, phaseY)]; }

private:
    static std::size_t Slot(int phaseX, int phaseY)
    {
        return static_cast<std::size_t>(phaseY) * kPhases + static_cast<std::size_t>(phaseX);
    }

    std::array<QImage, std::size_t{kPhases} * kPhases> images_;
};

QSize FieldPixels(int width, int height, qreal ratio)
{
    return QSize(static_cast<int>(std::ceil(width * kDotPitch * ratio)),
                 static_cast<int>(std::ceil(height * kDotPitch * ratio)));
}

QImage DarkField(int width, int height, qreal ratio)
{
    const QSize pixels = FieldPixels(width, height, ratio);
    QImage image = NewImage(pixels.width(), pixels.height());
    image.fill(kDotFieldColour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            DrawDot(painter, QPointF((x + 0.5) * kDotPitch * ratio, (y + 0.5) * kDotPitch * ratio), ratio,
                    kDarkDotColour, kDotSize);
    return image;
}

// The pictures of the last field size and ratio: one display, one screen.
struct TCache {
    QImage dark;
    // No matrix has a width of -1, so the first call fills the cache.
    int width = -1;
    int height = -1;
    qreal ratio = 0;
    std::unique_ptr<TLitDots> lit;
};

TCache& Cache(int width, int height, qreal ratio)
{
    static TCache cache;
    if (cache.width != width || cache.height != height || cache.ratio != ratio) {
        cache.dark = DarkField(width, height, ratio);
        cache.lit = std::make_unique<TLitDots>(ratio);
        cache.width = width;
        cache.height = height;
        cache.ratio = ratio;
    }
    return cache;
}

} // namespace

QImage RenderDotField(const TDotMatrix& dots, qreal devicePixelRatio)
{
    const TCache& cache = Cache(dots.Width(), dots.Height(), devicePixelRatio);
    // A copy of its own, so that the lit dots don't end up in the cached background.
    QImage field = cache.dark.copy();
    {
        QPainter painter(&field);
        for (int y = 0; y < dots.Height(); ++y) {
            const TPlace row = PlaceOf(y, devicePixelRatio);
            for (int x = 0; x < dots.Width(); ++x)
                if (dots.Lit(x, y)) {
                    const TPlace column = PlaceOf(x, devicePixelRatio);
                    // Halos are wider than the pitch, so neighbours overlap and blend.
                    painter.drawImage(column.pixel, row.pixel, cache.lit->At(column.phase, row.phase));
                }
        }
    }
    // Set only after painting: a painter on an image with a ratio takes logical coordinates, while
    // the places above are device pixels.
    field.setDevicePixelRatio(devicePixelRatio);
    return field;
}

} // namespace velmora
