#pragma once
// Every window of the program inside the available area of its screen. The
// layout is drawn in pixels at 96 dpi and scaled as a whole: where the main
// window at the system's scale does not fit the area a screen leaves free
// (1920 x 1080 at 150 %, 1366 x 768 at 125 % or 100 %), every window is
// drawn at the largest scale at or below the system's at which it does, so
// each control keeps its place and size relative to the others.

#include <QRect>
#include <QSize>

#include <memory>

class QApplication;

namespace velmora {

// The main window at 96 dpi, and an allowance for the title bar and borders
// that the system draws round it (as Windows 10 does, at 96 dpi).
inline constexpr QSize kMainWindowClient96{1065, 813};
inline constexpr QSize kFrameAllowance96{16, 39};
// Below this the letters are too small to read, and the buttons' own margins,
// which the system's style keeps, leave their captions no room: a screen
// that needs less gets the main window at its top-left corner, its title
// bar in reach.
inline constexpr double kSmallestScale = 0.65;

// The scale at which a window of client96 fits available (device pixels)
// with its frame, which the system draws at its own scale: the system's
// scale where it fits there, else the largest twentieth below it that
// fits, down to kSmallestScale.
double FittingScale(QSize available, double systemScale, QSize client96 = kMainWindowClient96);

// The frame the system draws round a window, in the application's pixels:
// at the system's scale, whatever scale the windows are drawn at.
QSize FrameAllowance();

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
// and made anew at the fitting scale where the system's does not fit. Qt
// draws that scale down to one to one; a scale below that is the layout's
// own (LayoutScale.h), with Qt at one to one.
std::unique_ptr<QApplication> MakeFittingApplication(int& argc, char** argv);

} // namespace velmora
