#pragma once
// What the two tabs of "Haltestellen und Fahrten" share: a labelled field
// that takes only what a line of the file can hold in its code page (and
// says under it what it left out), the red note that says why a part is
// read-only, and the pause that ends a typing run.

#include "hof/CodePage.h"

#include <QElapsedTimer>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace velmora {

class TFieldValidator;
class THofWorkspace;
class TRefusalNote;

struct TSectionField {
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    TFieldValidator* validator = nullptr;
};

// The label right-aligned before the field, both at top; the note shows
// the characters a keystroke left out.
TSectionField MakeSectionField(QWidget* parent, const QString& name, const QString& label, int top, int fieldLeft,
                               int fieldWidth, TRefusalNote* note, const TCodePage& page);

// The note for a text with characters the code page has no byte for: which
// ones they are.
QString NotInCodePageNote(const QString& text, TCodePage page);

// Shows the text unless the field holds it already, so that typing keeps
// the cursor where it is.
void ShowFieldText(QLineEdit* edit, const QString& text);

// The red note under a part that the file cannot take an edit of safely.
QLabel* MakeReadOnlyNote(QWidget* parent, const QString& name, int x, int y, int width, int height);
// Shows the reasons, or hides the note when there are none.
void ShowReasons(QLabel* note, const QStringList& reasons);

// A keystroke after a pause of a second starts an undo step of its own, as
// in the main window.
class TTypingPause {
public:
    void Keystroke(THofWorkspace& workspace);

private:
    QElapsedTimer clock_;
};

} // namespace velmora
