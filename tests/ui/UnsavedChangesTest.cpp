// The main window and the saved state: the mark near step 3, the question
// before unsaved changes go (closing, step 1, Strg+O, a drop) with each of
// its answers, Strg+S, and the places where the window once showed what the
// document did not hold.

#include "UiTestSupport.h"

#include "hof/NewFile.h"
#include "ui/windows/MainUNIT.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace velmora;
using namespace velmora::uitest;

namespace {

const QByteArray kSample = CrLfLines({"[addterminus]", "010", "Hauptbahnhof", "HBF", "Hbf", "Zoo", "", "", "I2", "",
                                      "[addterminus]", "011", "Rathaus", "RATHAUS", "Rathaus", "", "", "", "I2"});

// The question names the file without its folder, so it holds for any temporary path.
const QString kQuestion = QStringLiteral("Die Änderungen an „ziele.hof“ sind nicht gespeichert.");

QListWidget* List()
{
    return Control<QListWidget>(FrmMain, "ListBox1");
}

bool Enabled(const char* name)
{
    return Control<QWidget>(FrmMain, name)->isEnabled();
}

bool MarkShown()
{
    // isVisibleTo asks whether the label would show if the main window did, so the result depends
    // on the label's own state and not on the window being on screen.
    return Control<QLabel>(FrmMain, "UnsavedMark")->isVisibleTo(FrmMain);
}

// Each test makes its own Fixture, so it starts from freshly built windows with the sample loaded,
// nothing selected by the test and nothing changed.
class Fixture : public TSampleFixture {
public:
    Fixture() : TSampleFixture(kSample)
    {
        samplePath = folder.filePath(QStringLiteral("ziele.hof"));
        WriteFileBytes(samplePath, kSample);
        LoadSample();
        // Shortcuts such as Strg+O fire only in an active window, so the tests wait for it here. A
        // timeout only warns, as the tests that send no shortcuts can do without.
        FrmMain->activateWindow();
        if (!QTest::qWaitForWindowActive(FrmMain))
            qWarning("the main window did not become active");
    }
    TFakeDesktop& Desktop() { return windows.desktop; }
    // One unsaved change: a letter typed into the first destination's name.
    void TypeALetter()
    {
        // The row comes first because the fields show the selected destination and are disabled
        // without one. The name then reads "Hauptbahnhofx".
        SelectRow(0);
        TypeText(Control(FrmMain, "Edit2"), QStringLiteral("x"));
    }
    // Writes a second file with a single destination, so a test can tell by file name, row count
    // or field text which document is loaded.
    QString Other()
    {
        QString path = folder.filePath(QStringLiteral("andere.hof"));
        WriteFileBytes(path, CrLfLines({"[addterminus]", "099", "Anderswo", "", "", "", "", "", ""}));
        return path;
    }
};

} // namespace

class UnsavedChangesTest : public QObject {
    Q_OBJECT
private slots:
    void TheMarkFollowsTheSavedState();
    void EachWayOutAsksAndEachAnswerDoesWhatItSays_data();
    void EachWayOutAsksAndEachAnswerDoesWhatItSays();
    void NothingIsAskedWithoutUnsavedChanges();
    void ANewFileIsTheTemplateUnsavedUntilItsFirstSaveAsksForAName();
    void SaveAgainGoesToTheFileSavedLast();
    void TheFirstChangeAfterALoadCanBeUndoneAndANewChangeEndsRedo();
    void ASecondLoadLeavesNoFormerEntryInTheFields();
    void ASearchThatHidesTheSelectionClearsIt();
    void SearchKeysReachTheList();
};

// Follows the mark through a change, its undo, its redo and a save. The undo must bring back the
// saved state itself, not merely count as one more change.
void UnsavedChangesTest::TheMarkFollowsTheSavedState()
{
    Fixture fixture;
    QVERIFY(!MarkShown());
    fixture.TypeALetter();
    QVERIFY(MarkShown());
    Click(FrmMain, "UndoButton");
    QVERIFY(!MarkShown());
    Click(FrmMain, "RedoButton");
    QVERIFY(MarkShown());
    // The name is given without an extension, and the save must still succeed for the mark to go.
    fixture.Desktop().Answer(fixture.folder.filePath(QStringLiteral("neu")));
    Click(FrmMain, "Button5");
    QVERIFY(!MarkShown());
    // The window titles stay as they are.
    QCOMPARE(FrmMain->windowTitle(), QStringLiteral("Velmora"));
}

// The ways out of a document: the window's close, step 1's button, Strg+O,
// a dropped file, "Neue Datei" and Strg+N.
enum class TWayOut { Close, Open, CtrlO, Drop, NewFile, CtrlN };
// Declares both enums to Qt's meta-type system, which carries them from the table's columns to
// QFETCH.
Q_DECLARE_METATYPE(TWayOut)
Q_DECLARE_METATYPE(TUnsavedAnswer)

void UnsavedChangesTest::EachWayOutAsksAndEachAnswerDoesWhatItSays_data()
{
    // The values of a row are streamed in the order of these columns, and QFETCH finds them by the
    // column's name.
    QTest::addColumn<TWayOut>("wayOut");
    QTest::addColumn<TUnsavedAnswer>("answer");
    QTest::addColumn<bool>("saveDialogAnswered"); // for "Speichern": the save dialog's answer or a cancel
    QTest::addColumn<bool>("goesOn");
    const struct {
        const char* name;
        TWayOut way;
    } ways[] = {{"close", TWayOut::Close}, {"step 1", TWayOut::Open},        {"Strg+O", TWayOut::CtrlO},
                {"drop", TWayOut::Drop},   {"Neue Datei", TWayOut::NewFile}, {"Strg+N", TWayOut::CtrlN}};
    // Four rows for each of the six ways make 24 cases. Only Discard and a completed save let the
    // action go on; a save dialog that is cancelled must stop it just as Cancel does.
    for (const auto& way : ways) {
        QTest::addRow("%s, Abbrechen", way.name) << way.way << TUnsavedAnswer::Cancel << false << false;
        QTest::addRow("%s, Verwerfen", way.name) << way.way << TUnsavedAnswer::Discard << false << true;
        QTest::addRow("%s, Speichern", way.name) << way.way << TUnsavedAnswer::Save << true << true;
        QTest::addRow("%s, Speichern cancelled", way.name) << way.way << TUnsavedAnswer::Save << false << false;
    }
}

// Prepares the answers, takes one way out with a change pending, and then checks three things: the
// question asked, the file written, and whether the window went on or stayed as it was. For "step
// 1, Speichern" the open dialog gets andere.hof, the question gets Save, the save dialog gets
// "gesichert", and andere.hof ends up loaded.
void UnsavedChangesTest::EachWayOutAsksAndEachAnswerDoesWhatItSays()
{
    QFETCH(TWayOut, wayOut);
    QFETCH(TUnsavedAnswer, answer);
    QFETCH(bool, saveDialogAnswered);
    QFETCH(bool, goesOn);

    Fixture fixture;
    fixture.TypeALetter();
    // Taken before the way out, this text is the measure both for the saved file and for a
    // document that must not have changed.
    const std::string edited = FrmMain->Workspace.Document.Lines.Text();
    const QString saved = fixture.folder.filePath(QStringLiteral("gesichert"));
    const QString other = fixture.Other();
    // All answers are set before the action, because the dialogs run inside the call that takes
    // the way out.
    fixture.Desktop().AnswerUnsaved(answer);
    if (wayOut == TWayOut::Open || wayOut == TWayOut::CtrlO)
        fixture.Desktop().Answer(other); // the open dialog comes first
    // The save dialog's answer is added after the open dialog's, in the order in which the two
    // dialogs come up. A nullopt stands for a cancelled dialog.
    if (answer == TUnsavedAnswer::Save) {
        // No file was saved yet: "Speichern" opens step 3's dialog first.
        fixture.Desktop().Answer(saveDialogAnswered ? std::optional<QString>(saved) : std::nullopt);
    }
    switch (wayOut) {
    case TWayOut::Close: FrmMain->close(); break;
    case TWayOut::Open: Click(FrmMain, "Button4"); break;
    case TWayOut::CtrlO: QTest::keyClick(FrmMain, Qt::Key_O, Qt::ControlModifier); break;
    // The drop handler is called with the path directly, so no drag events have to be made up.
    case TWayOut::Drop: FrmMain->FormDropFile(other); break;
    case TWayOut::NewFile: Click(FrmMain, "NewFileButton"); break;
    case TWayOut::CtrlN: QTest::keyClick(FrmMain, Qt::Key_N, Qt::ControlModifier); break;
    }

    // Comparing the whole list also proves that the question came exactly once.
    QCOMPARE(fixture.Desktop().unsavedQuestions, QStringList{kQuestion});
    if (answer == TUnsavedAnswer::Save) {
        // Checked first because back() on an empty container is undefined.
        QVERIFY(!fixture.Desktop().dialogs.empty());
        QCOMPARE(fixture.Desktop().dialogs.back().kind, QStringLiteral("save"));
        // The window adds the extension: "gesichert" must be on disk as gesichert.hof after a
        // save, and must be absent after a cancel.
        QCOMPARE(QFile::exists(saved + QStringLiteral(".hof")), saveDialogAnswered);
        if (saveDialogAnswered)
            QCOMPARE(ReadFileBytes(saved + QStringLiteral(".hof")).toStdString(), edited);
    }
    // Closing leaves the loaded document alone, so the window's visibility tells the outcome; the
    // other ways are judged by the name of the file now loaded.
    if (wayOut == TWayOut::Close) {
        QCOMPARE(FrmMain->isVisible(), !goesOn);
    } else {
        const bool newFile = wayOut == TWayOut::NewFile || wayOut == TWayOut::CtrlN;
        // Before the way out the name is ziele.hof, so either expected name can only come from the
        // action having gone on.
        const bool replaced =
            FrmMain->Workspace.LoadedFile.filename() == (newFile ? "Neue Zieldatei.hof" : "andere.hof");
        QCOMPARE(replaced, goesOn);
    }
    if (!goesOn) {
        // Everything as it was: the edit, the selection, the mark.
        QCOMPARE(FrmMain->Workspace.Document.Lines.Text(), edited);
        // The field is checked as well as the document, since a refused way out must not reload or
        // clear what the user sees.
        QCOMPARE(Control<QLineEdit>(FrmMain, "Edit2")->text(), QStringLiteral("Hauptbahnhofx"));
        QVERIFY(MarkShown());
    }
}

void UnsavedChangesTest::NothingIsAskedWithoutUnsavedChanges()
{
    Fixture fixture;
    // A change undone is no unsaved change.
    fixture.TypeALetter();
    // The undo returns to the loaded state, so both the drop and the close that follow must pass
    // without a question. The list is checked once at the end and covers both.
    Click(FrmMain, "UndoButton");
    FrmMain->FormDropFile(fixture.Other());
    QCOMPARE(FrmMain->Workspace.LoadedFile.filename(), std::filesystem::path("andere.hof"));
    FrmMain->close();
    QVERIFY(!FrmMain->isVisible());
    QVERIFY(fixture.Desktop().unsavedQuestions.isEmpty());
}

void UnsavedChangesTest::ANewFileIsTheTemplateUnsavedUntilItsFirstSaveAsksForAName()
{
    Fixture fixture;
    TFakeDesktop& desktop = fixture.Desktop();
    // Strg+N from a field: the field leaves the key to the window.
    SelectRow(0);
    QTest::keyClick(Control(FrmMain, "Edit2"), Qt::Key_N, Qt::ControlModifier);
    // The sample was loaded and not changed, so replacing it needs no question.
    QVERIFY(desktop.unsavedQuestions.isEmpty());
    QCOMPARE(FrmMain->Workspace.Document.Lines.Text(), NewFileLines().Text());
    // The template holds no destinations, which leaves no row to select and therefore an empty,
    // disabled name field.
    QCOMPARE(List()->count(), 0);
    QCOMPARE(Control<QLineEdit>(FrmMain, "Edit1")->text(), QStringLiteral("Neue Zieldatei.hof"));
    QCOMPARE(Control<QLineEdit>(FrmMain, "Edit2")->text(), QString());
    QVERIFY(!Enabled("Edit2"));
    QVERIFY(Enabled("Button5"));
    // The mark shows although nothing was typed: a new file counts as unsaved from the start.
    QVERIFY(MarkShown());

    // Never saved: giving it up asks, by its name.
    desktop.AnswerUnsaved(TUnsavedAnswer::Cancel);
    // Cancel keeps the new file in place, and the save below depends on that.
    Click(FrmMain, "NewFileButton");
    QCOMPARE(desktop.unsavedQuestions,
             QStringList{QStringLiteral("Die Änderungen an „Neue Zieldatei.hof“ sind nicht gespeichert.")});

    // The first Strg+S is step 3's dialog, offering the new file's name.
    const QString target = fixture.folder.filePath(QStringLiteral("neu"));
    desktop.Answer(target);
    QTest::keyClick(FrmMain, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(desktop.dialogs.back().kind, QStringLiteral("save"));
    QCOMPARE(desktop.dialogs.back().name, QStringLiteral("Neue Zieldatei.hof"));
    // The file goes to the name chosen in the dialog, neu.hof, and not to the one offered; its
    // bytes equal the template's text.
    QCOMPARE(ReadFileBytes(target + QStringLiteral(".hof")).toStdString(), NewFileLines().Text());
    QVERIFY(!MarkShown());
}

void UnsavedChangesTest::SaveAgainGoesToTheFileSavedLast()
{
    Fixture fixture;
    TFakeDesktop& desktop = fixture.Desktop();
    fixture.TypeALetter();
    // Before the first save, Strg+S is step 3's dialog.
    const QString target = fixture.folder.filePath(QStringLiteral("neu"));
    desktop.Answer(target);
    QTest::keyClick(FrmMain, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(desktop.dialogs.size(), std::size_t(2)); // the load's, the save's
    QCOMPARE(desktop.messages.back().title, QStringLiteral("Datei gespeichert"));

    // Then it saves there again, without a dialog, with its message.
    TypeText(Control(FrmMain, "Edit2"), QStringLiteral("y"));
    QTest::keyClick(FrmMain, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(desktop.dialogs.size(), std::size_t(2));
    // One message for each save; the load added none.
    QCOMPARE(desktop.messages.size(), std::size_t(2));
    QCOMPARE(desktop.messages.back().text, QStringLiteral("Die Datei wurde erfolgreich abgespeichert."));
    // The line end in the pattern makes sure that the name stops after "xy".
    QVERIFY(ReadFileBytes(target + QStringLiteral(".hof")).contains("Hauptbahnhofxy\r\n"));
    QVERIFY(!MarkShown());

    // A new load forgets that file: the next Strg+S asks where again.
    FrmMain->FormDropFile(fixture.samplePath);
    SelectRow(1);
    TypeText(Control(FrmMain, "Edit2"), QStringLiteral("z"));
    QTest::keyClick(FrmMain, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(desktop.dialogs.size(), std::size_t(3));
}

void UnsavedChangesTest::TheFirstChangeAfterALoadCanBeUndoneAndANewChangeEndsRedo()
{
    Fixture fixture;
    SelectRow(0);
    // A tick box is a button too, so this toggles it and makes the first change since the load,
    // with no earlier step to fall back on.
    Click(FrmMain, "strassenbahn");
    QVERIFY(Enabled("UndoButton"));
    QTest::keyClick(FrmMain, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!Control<QCheckBox>(FrmMain, "strassenbahn")->isChecked());
    QCOMPARE(FrmMain->Workspace.Document.Lines.LineAt(5), std::string("Zoo"));
    QVERIFY(Enabled("RedoButton"));
    // A new change after undoing everything leaves nothing to redo.
    TypeText(Control(FrmMain, "Edit2"), QStringLiteral("x"));
    // The undone tick must not come back on top of the new letter, so the redo step is dropped
    // while the letter itself can be undone.
    QVERIFY(!Enabled("RedoButton"));
    QVERIFY(Enabled("UndoButton"));
}

void UnsavedChangesTest::ASecondLoadLeavesNoFormerEntryInTheFields()
{
    Fixture fixture;
    SelectRow(1);
    // The second row is selected when the new file arrives, and that file has only one, so a kept
    // selection would point past its end.
    FrmMain->FormDropFile(fixture.Other());
    auto* name = Control<QLineEdit>(FrmMain, "Edit2");
    QCOMPARE(name->text(), QString());
    QVERIFY(!name->isEnabled());
    QVERIFY(!Enabled("fett1"));
    QVERIFY(!Enabled("m_1"));
    // A tick through code reaches nothing either.
    Control<QCheckBox>(FrmMain, "strassenbahn")->setChecked(true);
    QVERIFY(!FrmMain->Workspace.IsModified());
    SelectRow(0);
    QCOMPARE(name->text(), QStringLiteral("Anderswo"));
    QVERIFY(name->isEnabled());
}

// The search may hide the selected row. The selection must then go, or the buttons and shortcuts
// would act on a destination the user cannot see.
void UnsavedChangesTest::ASearchThatHidesTheSelectionClearsIt()
{
    Fixture fixture;
    SelectRow(1);
    QVERIFY(Enabled("DeleteButton"));
    TypeText(Control(FrmMain, "SearchEdit"), QStringLiteral("haupt"));
    QCOMPARE(FrmMain->Workspace.Selected(), -1);
    QVERIFY(List()->selectedItems().isEmpty());
    QVERIFY(!Enabled("DeleteButton"));
    QVERIFY(!Enabled("DuplicateButton"));
    // The shortcut is tried besides the disabled button, since it could reach the action by
    // another path; two destinations must remain.
    QTest::keyClick(FrmMain, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(FrmMain->Workspace.Index.Count(), 2);
    // A selection the search leaves in view stays.
    SelectRow(0);
    // Row 0 is "Hauptbahnhof", which the text typed in lower case must still find.
    TypeText(Control(FrmMain, "SearchEdit"), QStringLiteral("bahnhof"));
    QCOMPARE(FrmMain->Workspace.Selected(), 0);
}

// Takes the keyboard from the search field into the list and back: Down moves the focus, Return
// selects the match, Escape empties the search.
void UnsavedChangesTest::SearchKeysReachTheList()
{
    Fixture fixture;
    auto* search = Control<QLineEdit>(FrmMain, "SearchEdit");
    search->setFocus();
    TypeText(search, QStringLiteral("rat"));
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), List());
    // "rat" leaves only Rathaus in view, yet its row is still 1: filtered rows are hidden and keep
    // their numbers.
    QCOMPARE(List()->currentRow(), 1);
    // Down moved the focus to the list, so it is put back before Return is tried.
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(FrmMain->Workspace.Selected(), 1);
    QCOMPARE(Control<QLineEdit>(FrmMain, "Edit2")->text(), QStringLiteral("Rathaus"));
    QTest::keyClick(search, Qt::Key_Escape);
    QCOMPARE(search->text(), QString());
}

// Provides main() with a QApplication and runs the slots. The moc include below it is needed
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(UnsavedChangesTest)
#include "UnsavedChangesTest.moc"
