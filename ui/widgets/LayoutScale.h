#pragma once
// The windows are laid out in pixels at 96 dpi. Above one to one Qt scales
// them as a whole; below it Qt's painting stays at one to one while the
// windows shrink, which cuts every control off. So a screen that needs them
// smaller gets them at one to one from Qt and at this scale from the layout
// itself: every place, size and font of the windows passes through here.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace velmora {

// 1 unless the screen needs the windows smaller than one to one.
double LayoutScale();
// Set before the windows are made; they keep the scale they were made at.
void SetLayoutScale(double scale);

// A length of the 96-dpi layout at the scale in use.
int Px(int pixels);
QPoint Px(QPoint point);
QSize Px(QSize size);
// Its edges at the scale in use, so that controls that touch at 96 dpi
// still touch.
QRect Px(const QRect& rect);

} // namespace velmora
