#pragma once
// The look shared by all windows: white ground, Arial, the accent colour
// and grey.

#include <QColor>
#include <QFont>

class QLineEdit;
class QStyle;
class QWidget;

namespace velmora {

inline const QColor kAccentColour(24, 151, 188); // 1897BC
inline const QColor kGreyColour(128, 128, 128);
// The ground of a field that cannot be changed.
inline const QColor kReadOnlyGround(240, 240, 240);

// Arial at a character height in pixels.
QFont ArialFont(int pixels, bool bold = false);
// The step numbers of the main window.
QFont ArialBlackFont(int pixels);

// The text colour of an enabled widget; disabled, it is drawn greyed as
// any other.
void SetTextColour(QWidget* widget, const QColor& colour);
// The system's window-text colour, as a window without own colours has it.
QColor WindowTextColour();
// Makes the field read-only or editable again; a read-only field has a
// grey ground, so that the user sees which fields take no input.
void SetFieldReadOnly(QLineEdit* edit, bool readOnly);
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
