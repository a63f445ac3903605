/*
 * Builds the controls for one entry and keeps them in step with the entry editor in both
 * directions. User input goes through TakeFieldText or TakeFlag into workspace_.Edit; the editor's
 * changes come back through the view callbacks, which write to the controls with their signals
 * blocked so that they do not count as input. SelectionStarted and SelectionFinished bracket a
 * selection, and the preview is held back between them. ShowLocks alone decides what can be
 * edited, from the conflict line, the locks and greyed_. The control arrays are indexed by enum
 * value, so the builders must fill them before the editor gets its view.
 */
#include "ui/windows/EntryPanel.h"

#include "ui/widgets/LayoutScale.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/FieldText.h"
#include "ui/widgets/FieldValidator.h"
#include "ui/widgets/MatrixPreview.h"
#include "ui/widgets/RefusalNote.h"
#include "ui/widgets/Style.h"

#include "hof/GermanTexts.h"
#include "hof/HofWorkspace.h"
#include "matrix/MatrixLayout.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>

namespace velmora {
namespace {

// Turns an enum value into its place in the control arrays. SetCodePage casts such an index back
// to TEditField, so the enumerators have to run from zero without gaps.
template <class E> std::size_t At(E value)
{
    return static_cast<std::size_t>(value);
}

// The note in the bold font of the window, or smaller where a long note
// would not fit into its place.
void ShowNote(QLabel* label, const QString& text)
{
    QFont font = ArialFont(13, true);
    // Tries 13, 12, 11 and 10 pixels and stops at the first size that fits. A text that fits at
    // none of them is shown at 10.
    for (int pixels = 13; pixels > 9; --pixels) {
        font = ArialFont(pixels, true);
        // The rectangle has the label's width but practically no limit in height, so word wrap
        // yields the height the text needs at this size.
        const QRect needed =
            QFontMetrics(font).boundingRect(QRect(0, 0, label->width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, text);
        if (needed.height() <= label->height())
            break;
    }
    label->setFont(font);
    label->setText(text);
}

} // namespace

// The builders run first because the event filter loop and the view callbacks use the pointers
// they store.
TEntryPanel::TEntryPanel(QWidget* window, THofWorkspace& workspace)
    : QObject(window), workspace_(workspace), editor_(workspace.Editor)
{
    BuildEntryBox(window);
    BuildPictogramBox(window);
    BuildPreview(window);
    // Above every other control of the window.
    refusalNote_ = new TRefusalNote(window);
    for (QLineEdit* edit : fieldEdits_)
        edit->installEventFilter(this);
    // Comes last: from here on the editor may call back, and the callbacks reach into the field,
    // box and button arrays, the conflict note and the preview.
    editor_.SetView(this);
}

// Takes the panel out of the editor, which would otherwise keep a pointer to a destroyed view.
// editor_ is a reference obtained from the workspace, so the workspace has to outlive the panel.
TEntryPanel::~TEntryPanel()
{
    editor_.SetView(nullptr);
}

void TEntryPanel::BuildEntryBox(QWidget* window)
{
    auto* groupBox1 = new QGroupBox(window);
    groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    groupBox1->setGeometry(Px(QRect(420, 360, 511, 295)));
    auto* groupBox2 = new QGroupBox(groupBox1);
    groupBox2->setObjectName(QStringLiteral("GroupBox2"));
    // A child of groupBox1, so the position counts from that box: (0, 42) here is (420, 402) in
    // the window, before scaling.
    groupBox2->setGeometry(Px(QRect(0, 42, 475, 97)));
    for (QGroupBox* box : {groupBox1, groupBox2}) {
        box->setStyle(BoxStyle());
        PaintWhite(box);
    }

    const QFont labelFont = ArialFont(13);
    const QFont fieldFont = ArialFont(11);
    auto fieldLabel = [&](QWidget* parent, const QString& name, const QString& text, int top) {
        SetTextColour(MakeRightLabel(parent, name, text, labelFont, 118, top), kAccentColour);
    };
    // Makes one field with its validator and stores both under the same index, which lets
    // SetCodePage and ShowLocks walk the two arrays side by side.
    auto field = [&](QWidget* parent, const QString& name, TEditField which, int top) {
        QLineEdit* edit = MakeEdit(parent, name, 126, top, 211, 22, false);
        edit->setFont(fieldFont);
        SetTextColour(edit, kAccentColour);
        auto* validator = new TFieldValidator(edit);
        // The handler reads page_ through the panel when it is called, so a note after SetCodePage
        // names the page then in use. The captured edit is the one the note appears under.
        validator->SetRefusalHandler([this, edit](const QString& refused) {
            if (refused.isEmpty())
                return;
            refusalNote_->ShowUnder(edit, QString::fromStdString(texts::NotInCodePage(refused.toStdString(), page_)));
        });
        validators_[At(which)] = validator;
        edit->setValidator(validator);
        fieldEdits_[At(which)] = edit;
    };
    // Makes a check box and files it under its flag, where FlagBox and ShowLocks look it up.
    auto option = [&](const QString& name, const QString& text, int x, int y, int width, TFlag which, bool bold,
                      QWidget* parent) {
        QCheckBox* box = MakeCheckBox(parent, name, text, x, y, width, 13);
        box->setFont(ArialFont(13, bold));
        SetTextColour(box, kGreyColour);
        flagBoxes_[At(which)] = box;
    };
    // A matrix line: its field, "Fett" and the buttons that append "µ", "]"
    // and "[" (m_, u_, s_ with the line's number).
    auto matrixLine = [&](int line, const QString& labelName, const QString& editName, TEditField which, TFlag bold,
                          int top) {
        const QString number = QString::number(line);
        fieldLabel(groupBox1, labelName, QStringLiteral("Zeile %1 der Matrix:").arg(number), top);
        field(groupBox1, editName, which, top);
        option(QStringLiteral("fett") + number, QStringLiteral("Fett"), 342, top + 4, 55, bold, true, groupBox1);
        const std::size_t first = static_cast<std::size_t>(line - 1) * 3;
        const char* const symbols[] = {"m_", "u_", "s_"};
        const QString captions[] = {QStringLiteral("+ µ"), QStringLiteral("+ ]"), QStringLiteral("+ [")};
        for (std::size_t i = 0; i < 3; ++i)
            symbolButtons_[first + i] = MakeButton(groupBox1, QLatin1String(symbols[i]) + number, captions[i],
                                                   396 + 36 * static_cast<int>(i), top, 31, 19);
    };

    fieldLabel(groupBox1, QStringLiteral("Label13"), QStringLiteral("Name des Ziels:"), 18);
    field(groupBox1, QStringLiteral("Edit2"), TEditField::Name, 18);
    // Made without the option helper, so this box keeps the font and colour that MakeCheckBox
    // gives it.
    flagBoxes_[At(TFlag::NoBoarding)] = MakeCheckBox(groupBox1, QStringLiteral("nichtEinsteigen"),
                                                     QStringLiteral("Nicht einsteigen"), 342, 22, 121, 13);

    fieldLabel(groupBox2, QStringLiteral("Label15"), QStringLiteral("Zielcode (IBIS):"), 12);
    field(groupBox2, QStringLiteral("Edit3"), TEditField::Code, 12);
    fieldLabel(groupBox2, QStringLiteral("Label21"), QStringLiteral("Zielanzeige (IBIS1):"), 42);
    field(groupBox2, QStringLiteral("Edit4"), TEditField::Ibis1, 42);
    fieldLabel(groupBox2, QStringLiteral("Label22"), QStringLiteral("Zielanzeige (IBIS2):"), 69);
    field(groupBox2, QStringLiteral("Edit5"), TEditField::Ibis2, 69);

    matrixLine(1, QStringLiteral("Label14"), QStringLiteral("Edit6"), TEditField::Matrix1, TFlag::Bold1, 150);
    matrixLine(2, QStringLiteral("Label16"), QStringLiteral("Edit7"), TEditField::Matrix2, TFlag::Bold2, 180);

    option(QStringLiteral("invertiert"), QStringLiteral("Invertierte Schrift"), 342, 210, 121, TFlag::Inverted, false,
           groupBox1);

    const QFont warningFont = ArialFont(13);
    // Kept as members because ShowLocks hides and shows the four together, in exchange for the
    // conflict note that covers the same place.
    warningLabels_ = {
        MakeLabel(groupBox1, QStringLiteral("Label17"), QStringLiteral("Achtung:"), ArialFont(13, true), 42, 225),
        MakeLabel(groupBox1, QStringLiteral("Label18"), QStringLiteral("Der Platz auf der Matrix ist"), warningFont,
                  102, 225),
        MakeLabel(groupBox1, QStringLiteral("Label19"), QStringLiteral("zwar bei jeder Zeichensetzung anders,"),
                  warningFont, 73, 243),
        MakeLabel(groupBox1, QStringLiteral("Label20"), QStringLiteral("jedoch trotzdem begrenzt!"), warningFont, 73,
                  261),
    };
    for (QLabel* label : warningLabels_)
        SetTextColour(label, kGreyColour);

    // Stands in place of the warning while the selected entry, or some of
    // its fields, cannot be edited.
    conflictNote_ =
        MakeLabel(groupBox1, QStringLiteral("ConflictNote"), QString(), ArialFont(13, true), 12, 222, 290, 66);
    // ShowNote measures with word wrap, so the label has to wrap too or the chosen font size would
    // not match what is drawn.
    conflictNote_->setWordWrap(true);
    SetTextColour(conflictNote_, QColor(192, 0, 0));
    conflictNote_->hide();
}

// Adds the remaining flag boxes. ShowLocks walks the whole of flagBoxes_ without a null check, so
// a new flag needs its box made here or in BuildEntryBox.
void TEntryPanel::BuildPictogramBox(QWidget* window)
{
    auto* groupBox4 = new QGroupBox(window);
    groupBox4->setObjectName(QStringLiteral("GroupBox4"));
    groupBox4->setGeometry(Px(QRect(726, 590, 217, 151)));
    groupBox4->setStyle(BoxStyle());
    PaintWhite(groupBox4);

    auto option = [&](const QString& name, const QString& text, int y, TFlag which) {
        QCheckBox* box = MakeCheckBox(groupBox4, name, text, 6, y, 145, 13);
        box->setFont(ArialFont(13));
        SetTextColour(box, kGreyColour);
        flagBoxes_[At(which)] = box;
    };
    option(QStringLiteral("strassenbahn"), QStringLiteral("Straßenbahn Symbol"), 12, TFlag::Tram);
    option(QStringLiteral("flughafen"), QStringLiteral("Flughafen Symbol"), 30, TFlag::Airport);
    option(QStringLiteral("kaffee"), QStringLiteral("Kaffeetasse Symbol"), 48, TFlag::Coffee);

    const QFont legendFont = ArialFont(12);
    for (QLabel* legend : {
             MakeLabel(groupBox4, QStringLiteral("Label27"), QStringLiteral("Messe Symbol: \"µ\" an belibiger Stelle"),
                       legendFont, 7, 70),
             MakeLabel(groupBox4, QStringLiteral("Label29"), QStringLiteral("U-Bahn Symbol: \"]\" an belibiger Stelle"),
                       legendFont, 6, 94),
             MakeLabel(groupBox4, QStringLiteral("Label28"), QStringLiteral("S-Bahn Symbol: \"[\" an belibiger Stelle"),
                       legendFont, 7, 118),
         })
        SetTextColour(legend, Qt::black);
}

void TEntryPanel::BuildPreview(QWidget* window)
{
    // Beside step 1, between its button and the bus picture; it takes no
    // focus, so the keyboard order stays as it is.
    TClickLabel* heading = MakeLabel(window, QStringLiteral("LabelPreview"), QStringLiteral("Vorschau der Matrix"),
                                     ArialFont(16, true), 562, 252);
    SetTextColour(heading, kAccentColour);
    preview_ = new TMatrixPreview(window);
    preview_->move(Px(QPoint(562, 276)));
}

QLineEdit* TEntryPanel::FieldEdit(TEditField field) const
{
    return fieldEdits_[At(field)];
}

QCheckBox* TEntryPanel::FlagBox(TFlag flag) const
{
    return flagBoxes_[At(flag)];
}

bool TEntryPanel::eventFilter(QObject* watched, QEvent* event)
{
    const bool field = std::find(fieldEdits_.begin(), fieldEdits_.end(), watched) != fieldEdits_.end();
    // The filter runs before the field handles the press, so listeners of fieldClicked hear of the
    // click before the cursor moves.
    if (event->type() == QEvent::MouseButtonPress && field)
        emit fieldClicked();
    // The note on left-out characters goes with the next keystroke (which
    // may bring a note of its own) and with the field's focus.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::FocusOut) && field)
        refusalNote_->hide();
    // The base class returns false, so the field still gets every event looked at here.
    return QObject::eventFilter(watched, event);
}

// Carries the field's text into the document as one workspace edit, in the bytes of the current
// code page. A text that cannot be converted changes nothing in the document, and the field goes
// back to the editor's text.
void TEntryPanel::TakeFieldText(TEditField field)
{
    QLineEdit* edit = FieldEdit(field);
    if (const std::optional<std::string> bytes = FieldFromQString(edit->text(), page_)) {
        workspace_.Edit([&](TEntryEditor& editor) { editor.SetFieldText(field, *bytes); });
    } else {
        // The validator lets no such text through; keep the model's text.
        const QSignalBlocker blocker(edit);
        edit->setText(FieldToQString(editor_.FieldText(field), page_));
    }
}

// Only the reading of the texts changes: the editor's bytes stay as they are and are decoded anew
// with the given page.
void TEntryPanel::SetCodePage(TCodePage page)
{
    page_ = page;
    // The note speaks of characters missing from the previous page, so it no longer applies.
    refusalNote_->hide();
    for (std::size_t i = 0; i < fieldEdits_.size(); ++i) {
        // The validator learns the page before the text arrives, so text and rule belong to the
        // same page.
        validators_[i]->SetCodePage(page);
        const QSignalBlocker blocker(fieldEdits_[i]);
        fieldEdits_[i]->setText(FieldToQString(editor_.FieldText(static_cast<TEditField>(i)), page));
    }
}

// Reads the state from the box itself, so it has to be called after the box has changed, not
// before.
void TEntryPanel::TakeFlag(TFlag flag)
{
    const bool value = FlagBox(flag)->isChecked();
    workspace_.Edit([&](TEntryEditor& editor) { editor.SetFlag(flag, value); });
}

// Must be followed by SelectionFinished even when the selection fails: until then ShowPreview
// returns at once and the display keeps its last picture.
void TEntryPanel::SelectionStarted()
{
    // The selection sets the fields and flags one by one: the preview shows
    // the entry once it is complete, and stays dark when it fails halfway.
    entryShown_ = false;
    selecting_ = true;
}

void TEntryPanel::SelectionFinished(bool entryShown)
{
    // Cleared before the call to ShowPreview below, which would otherwise return without drawing.
    selecting_ = false;
    entryShown_ = entryShown;
    // greyed_ should be the opposite of entryShown, so equal values mean it is out of date. With
    // greyed_ false and no entry shown, it turns true and the controls go grey; with greyed_ false
    // and an entry shown, nothing has to change.
    if (greyed_ == entryShown) {
        // An entry came (or went): the controls take input again (or not).
        greyed_ = !entryShown;
        ShowLocks();
    }
    ShowPreview();
}

void TEntryPanel::ShowPreview()
{
    if (selecting_)
        return;
    if (!entryShown_) {
        preview_->SetDisplay(DarkDisplay());
        return;
    }
    // The lines as the write-back composes them: the display shows what the
    // file will hold.
    const TMatrixContent matrix = editor_.WrittenMatrix();
    preview_->SetDisplay(LayoutDisplay(matrix.text1, matrix.text2, matrix.flags));
}

void TEntryPanel::FieldChanged(TEditField field, const std::string& text)
{
    // Typed texts are already in their field, but not yet on the display.
    if (field == TEditField::Matrix1 || field == TEditField::Matrix2)
        ShowPreview();
    QLineEdit* edit = FieldEdit(field);
    const QString shown = FieldToQString(text, page_);
    // While the user types, the field already holds this text. Setting it again would throw the
    // cursor to the end and drop the selection.
    if (edit->text() == shown)
        return;
    const QSignalBlocker blocker(edit);
    edit->setText(shown);
}

void TEntryPanel::FlagChanged(TFlag flag, bool value)
{
    if (flag != TFlag::NoBoarding)
        ShowPreview();
    QCheckBox* box = FlagBox(flag);
    if (box->isChecked() == value)
        return;
    // Without the blocker, a value coming from the editor would be announced by the box like a
    // user's tick.
    const QSignalBlocker blocker(box);
    box->setChecked(value);
}

void TEntryPanel::WrittenBack()
{
    // A tick reaches the suffix holders only after its box has changed: the
    // write-back is when the display shows it.
    ShowPreview();
}

void TEntryPanel::ConflictChanged(std::int32_t /*conflictLine*/)
{
    ShowLocks();
}

void TEntryPanel::LocksChanged(const TEntryLocks& /*locks*/)
{
    ShowLocks();
}

// Works everything out afresh from the editor instead of tracking single changes, so it can be
// called at any time and in any order. A control is open only if no entry-wide conflict, no lock
// of its own and no greying stands against it.
void TEntryPanel::ShowLocks()
{
    const std::int32_t conflictLine = editor_.ConflictLine();
    const TEntryLocks& locks = editor_.Locks();
    const bool conflict = conflictLine >= 0;
    for (std::size_t i = 0; i < fieldEdits_.size(); ++i) {
        // A conflict or lock makes a field read-only, which still lets its text be selected and
        // copied. Only greying disables it altogether.
        SetFieldReadOnly(fieldEdits_[i], conflict || locks.fields[i]);
        fieldEdits_[i]->setEnabled(!greyed_);
        validators_[i]->SetTabsRefused(locks.tabsRefused);
    }
    for (std::size_t i = 0; i < flagBoxes_.size(); ++i)
        flagBoxes_[i]->setEnabled(!greyed_ && !conflict && !locks.flags[i]);
    // The first three buttons append to matrix line 1, the others to line 2.
    for (std::size_t i = 0; i < symbolButtons_.size(); ++i) {
        const TEditField line = i < kSymbolButtonCount / 2 ? TEditField::Matrix1 : TEditField::Matrix2;
        symbolButtons_[i]->setEnabled(!greyed_ && !conflict && !locks.Field(line));
    }

    QStringList notes;
    // The stored line counts from zero and the text from one, so 41 is reported as 42. The cast
    // comes before the addition, which therefore cannot overflow 32 bits.
    if (conflict)
        notes << QString::fromStdString(texts::OverlapsEntry(static_cast<std::int64_t>(conflictLine) + 1));
    if (!locks.note.empty())
        notes << QString::fromStdString(locks.note);
    // A conflict and a lock note can apply at once; they then share the label, the conflict first,
    // and ShowNote shrinks the font if needed.
    const QString note = notes.join(u' ');
    for (QLabel* label : warningLabels_)
        label->setVisible(note.isEmpty());
    ShowNote(conflictNote_, note);
    conflictNote_->setVisible(!note.isEmpty());
}

} // namespace velmora
