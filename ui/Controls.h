#pragma once
// Builders for the controls of the windows: each gets its object name, text,
// font and place in pixels, as the windows lay them out.

#include <QFont>
#include <QString>

#include <initializer_list>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velmora {

class TClickLabel;

// A label at x, y; with width < 0 it sizes itself to its text, else it takes
// the given size or, should its text need more, the size of its text.
TClickLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font, int x, int y,
                       int width = -1, int height = -1);
// A label whose right edge stands at the given x, sized to its text.
TClickLabel* MakeRightLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font, int right,
                            int y);
// A picture from the resources, stretched to the control or at its own size.
TClickLabel* MakePicture(QWidget* parent, const QString& name, const QString& resource, int x, int y, int width,
                         int height, bool stretched);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int width, int height);
QLineEdit* MakeEdit(QWidget* parent, const QString& name, int x, int y, int width, int height, bool readOnly);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& text, int x, int y, int width, int height);

// Sets the keyboard order of the widgets as listed.
void ChainTabOrder(std::initializer_list<QWidget*> order);

} // namespace velmora
