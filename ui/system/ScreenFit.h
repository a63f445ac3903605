#pragma once
// Every window of the program inside the available area of its screen. The
// layout is drawn in pixels at 96 dpi and scaled as a whole: where the main
// window at the system's scale does not fit the area a screen leaves free
// (1920 x 1080 at 150 %, 1366 x 768 at 125 %), every window is drawn at the
// largest scale at or below the system's at which it does, so each control
// keeps its place and size relative to the others.

#include <QRect>
#include <QSize>

#include <memory>

class QApplication;

namespace velmora {

// The main window with its frame at 96 dpi: the client area and an
// allowance for a title bar and borders as Windows 10 draws them.
inline constexpr QSize kMainWindowFrame96{1065 + 16, 813 + 39};
inline constexpr QSize kFrameAllowance96{16, 39};

// The scale at which a window of frame96 fits available (device pixels):
// the system's scale where it fits there, else the largest twentieth below
// it that fits, but not below one to one (the system's, where that is
// lower). Where even one to one does not fit, the window stands at the
// area's top, its title bar and steps in reach.
double FittingScale(QSize available, double systemScale, QSize frame96 = kMainWindowFrame96);

// The top-left corner of a frame of that size, centred in the area and
// moved into it where it would stand out (a larger frame keeps the area's
// top-left corner, so that its title bar can be reached).
QPoint CentredInside(const QRect& area, QSize frame);
// The top-left corner moved just so far that a frame of that size lies in
// the area (or at its top-left corner, where it is larger).
QPoint KeptInside(const QRect& area, QPoint topLeft, QSize frame);

// Where a helper window goes beside the main window's frame: right of it,
// else left, else below, else above, wherever the area has room for it
// whole; with no such room, over the main window but clear of keepClear
// (a part of the main window, in screen coordinates) and within the area.
QRect PlaceBeside(const QRect& mainFrame, const QRect& keepClear, QSize frame, const QRect& area);

// The application, at the scale that fits the primary screen: made once,
// and made anew at the fitting scale where the system's does not fit.
std::unique_ptr<QApplication> MakeFittingApplication(int& argc, char** argv);

} // namespace velmora
