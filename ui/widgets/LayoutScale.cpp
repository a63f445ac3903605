/*
 * Keeps one scale for the whole program and rounds scaled lengths to whole pixels.
 */
#include "ui/widgets/LayoutScale.h"

#include <cmath>

namespace velmora {
namespace {

double scale_ = 1.0;

} // namespace

double LayoutScale()
{
    return scale_;
}

void SetLayoutScale(double scale)
{
    scale_ = scale;
}

int Px(int pixels)
{
    return static_cast<int>(std::lround(pixels * scale_));
}

QPoint Px(QPoint point)
{
    return {Px(point.x()), Px(point.y())};
}

QSize Px(QSize size)
{
    return {Px(size.width()), Px(size.height())};
}

QRect Px(const QRect& rect)
{
    const QPoint topLeft = Px(rect.topLeft());
    // QRect's second corner is inclusive, hence the - 1. At 0.8 an edge at 13 becomes 10 for both
    // neighbours.
    return {topLeft, QPoint(Px(rect.x() + rect.width()) - 1, Px(rect.y() + rect.height()) - 1)};
}

} // namespace velmora
