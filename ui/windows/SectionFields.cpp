/*
 * Builds the labelled fields the tabs edit with and the notes that explain what they refuse.
 * Refused characters go from a field's validator through its handler to the shared note, and an
 * empty refusal hides that note again. The remaining helpers bring a widget to a given state or
 * end a typing run, so they can be called again at every change.
 */
#include "ui/windows/SectionFields.h"

#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/FieldValidator.h"
#include "ui/widgets/RefusalNote.h"
#include "ui/widgets/Style.h"

#include "hof/GermanTexts.h"
#include "hof/HofWorkspace.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace velmora {

// The handler keeps a reference to page, so the caller must pass an object that outlives the
// field, never a temporary.
TSectionField MakeSectionField(QWidget* parent, const QString& name, const QString& label, int top, int fieldLeft,
                               int fieldWidth, TRefusalNote* note, const TCodePage& page)
{
    TSectionField field;
    field.label = MakeRightLabel(parent, name + QStringLiteral("Label"), label, ArialFont(13), fieldLeft - 8, top + 3);
    SetTextColour(field.label, kAccentColour);
    field.edit = MakeEdit(parent, name, fieldLeft, top, fieldWidth, 22, false);
    field.edit->setFont(ArialFont(11));
    field.validator = new TFieldValidator(field.edit);
    QLineEdit* edit = field.edit;
    // The code page is read at each keystroke: a switch reaches the fields.
    field.validator->SetRefusalHandler([note, edit, &page](const QString& refused) {
        if (!refused.isEmpty())
            note->ShowUnder(edit, NotInCodePageNote(refused, page));
        else
            note->hide();
    });
    field.edit->setValidator(field.validator);
    return field;
}

// Goes by code points, so a character of two UTF-16 units is tested and named as one. Each refused
// character is listed once, in the order of first appearance.
QString NotInCodePageNote(const QString& text, TCodePage page)
{
    QString refused;
    for (const char32_t character : text.toUcs4()) {
        const QString one = QString::fromUcs4(&character, 1);
        if (!FromUnicode(character, page) && !refused.contains(one))
            refused += one;
    }
    return QString::fromStdString(texts::NotInCodePage(refused.toStdString(), page));
}

void ShowFieldText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

QLabel* MakeReadOnlyNote(QWidget* parent, const QString& name, int x, int y, int width, int height)
{
    QLabel* note = MakeLabel(parent, name, QString(), ArialFont(12, true), x, y, width, height);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(note, QColor(192, 0, 0));
    note->hide();
    return note;
}

void ShowReasons(QLabel* note, const QStringList& reasons)
{
    QStringList unique;
    for (const QString& reason : reasons) {
        if (!unique.contains(reason))
            unique << reason;
    }
    note->setText(unique.join(u' '));
    note->setVisible(!unique.isEmpty());
}

void TTypingPause::Keystroke(THofWorkspace& workspace)
{
    constexpr qint64 kPause = 1000;
    // The clock restarts at each key, so only the gap counts: keys at 0, 900 and 1800 ms are one
    // run, a key at 2800 ms breaks it. The first key finds the clock invalid and breaks nothing.
    if (clock_.isValid() && clock_.elapsed() >= kPause)
        workspace.BreakTyping();
    clock_.start();
}

} // namespace velmora
