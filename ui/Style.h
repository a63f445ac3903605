#pragma once
// The look shared by all windows: white ground, Arial, the accent colour
// and grey.

#include <QColor>
#include <QFont>

class QStyle;
class QWidget;

namespace velmora {

inline const QColor kAccentColour(24, 151, 188); // 1897BC
inline const QColor kGreyColour(128, 128, 128);

// Arial at a character height in pixels.
QFont ArialFont(int pixels, bool bold = false);
// The step numbers of the main window.
QFont ArialBlackFont(int pixels);

// The text colour of an enabled widget; disabled, it is drawn greyed as
// any other.
void SetTextColour(QWidget* widget, const QColor& colour);
// The system's window-text colour, as a window without own colours has it.
QColor WindowTextColour();
// White ground, drawn by the widget itself.
void PaintWhite(QWidget* widget);
// The style of the check boxes and group boxes: a check box's square fits
// its 13 px height, and a group box is a frame on its parent's white ground
// without a fill of its own.
QStyle* BoxStyle();
// A top-level window of fixed client size, white, Arial 13 px, centred on
// the screen.
void SetUpWindow(QWidget* window, int width, int height);

} // namespace velmora
