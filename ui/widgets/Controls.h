#pragma once
// Builders for the controls of the windows: each gets its object name, text,
// font and place in pixels at 96 dpi, as the windows lay them out, and takes
// them at the layout's scale (LayoutScale.h).

#include <QFont>
#include <QString>

#include <initializer_list>
#include <vector>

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

// One button of a window's button panel: 31 px high at top 6.
struct TPanelButton {
    const char* name;
    QString caption;
    int left;
    int width;
};
// The white raised panel Panel1 whose left edge lies outside the window,
// 49 px high, holding the window's top buttons in the order given.
std::vector<QPushButton*> MakeButtonPanel(QWidget* window, int top, int width,
                                          std::initializer_list<TPanelButton> buttons);

// Narrows the letter spacing of the label's font just so far that its text
// takes at most the given width (of the 96-dpi layout); a text that fits
// keeps its font.
void FitTextWidth(QLabel* label, int layoutWidth);

// Sets the keyboard order of the widgets as listed.
void ChainTabOrder(std::initializer_list<QWidget*> order);

} // namespace velmora
