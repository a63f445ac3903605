// The main window and the saved state: the mark near step 3, the question
// before unsaved changes go (closing, step 1, Strg+O, a drop) with each of
// its answers, Strg+S, and the places where the window once showed what the
// document did not hold.

#include "UiTestSupport.h"

#include "ui/windows/MainUNIT.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace velmora;
using namespace velmora::uitest;

namespace {

const QByteArray kSample = CrLfLines({"[addterminus]", "010", "Hauptbahnhof", "HBF", "Hbf", "Zoo", "", "", "I2", "",
                                      "[addterminus]", "011", "Rathaus", "RATHAUS", "Rathaus", "", "", "", "I2"});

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
    return Control<QLabel>(FrmMain, "UnsavedMark")->isVisibleTo(FrmMain);
}

class Fixture : public TSampleFixture {
public:
    Fixture() : TSampleFixture(kSample)
    {
        samplePath = folder.filePath(QStringLiteral("ziele.hof"));
        WriteFileBytes(samplePath, kSample);
        LoadSample();
        FrmMain->activateWindow();
        if (!QTest::qWaitForWindowActive(FrmMain))
            qWarning("the main window did not become active");
    }
    TFakeDesktop& Desktop() { return windows.desktop; }
    // One unsaved change: a letter typed into the first destination's name.
    void TypeALetter()
    {
        SelectRow(0);
        TypeText(Control(FrmMain, "Edit2"), QStringLiteral("x"));
    }
    QString Other()
    {
        const QString path = folder.filePath(QStringLiteral("andere.hof"));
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
    void SaveAgainGoesToTheFileSavedLast();
    void TheFirstChangeAfterALoadCanBeUndoneAndANewChangeEndsRedo();
    void ASecondLoadLeavesNoFormerEntryInTheFields();
    void ASearchThatHidesTheSelectionClearsIt();
    void SearchKeysReachTheList();
};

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
    fixture.Desktop().Answer(fixture.folder.filePath(QStringLiteral("neu")));
    Click(FrmMain, "Button5");
    QVERIFY(!MarkShown());
    // The window titles stay as they are.
    QCOMPARE(FrmMain->windowTitle(), QStringLiteral("Velmora"));
}

using TWayOut = std::function<void(Fixture&)>;
Q_DECLARE_METATYPE(TWayOut)
Q_DECLARE_METATYPE(TUnsavedAnswer)

void UnsavedChangesTest::EachWayOutAsksAndEachAnswerDoesWhatItSays_data()
{
    QTest::addColumn<TWayOut>("wayOut");
    QTest::addColumn<bool>("closes"); // the window closes, or another file loads
    QTest::addColumn<TUnsavedAnswer>("answer");
    QTest::addColumn<bool>("saveDialogAnswered"); // for "Speichern": the save dialog's answer or a cancel
    QTest::addColumn<bool>("goesOn");

    const TWayOut close = [](Fixture&) { FrmMain->close(); };
    // The open dialog's answer is queued by the test, before the save
    // dialog's.
    const TWayOut open = [](Fixture&) { Click(FrmMain, "Button4"); };
    const TWayOut ctrlO = [](Fixture&) { QTest::keyClick(FrmMain, Qt::Key_O, Qt::ControlModifier); };
    const TWayOut drop = [](Fixture& f) { FrmMain->FormDropFile(f.Other()); };
    const struct {
        const char* name;
        TWayOut way;
        bool closes;
    } ways[] = {{"close", close, true}, {"step 1", open, false}, {"Strg+O", ctrlO, false}, {"drop", drop, false}};
    for (const auto& way : ways) {
        QTest::addRow("%s, Abbrechen", way.name) << way.way << way.closes << TUnsavedAnswer::Cancel << false << false;
        QTest::addRow("%s, Verwerfen", way.name) << way.way << way.closes << TUnsavedAnswer::Discard << false << true;
        QTest::addRow("%s, Speichern", way.name) << way.way << way.closes << TUnsavedAnswer::Save << true << true;
        QTest::addRow("%s, Speichern cancelled", way.name)
            << way.way << way.closes << TUnsavedAnswer::Save << false << false;
    }
}

void UnsavedChangesTest::EachWayOutAsksAndEachAnswerDoesWhatItSays()
{
    QFETCH(TWayOut, wayOut);
    QFETCH(bool, closes);
    QFETCH(TUnsavedAnswer, answer);
    QFETCH(bool, saveDialogAnswered);
    QFETCH(bool, goesOn);

    Fixture fixture;
    fixture.TypeALetter();
    const std::string edited = FrmMain->Workspace.Document.Lines.Text();
    const QString saved = fixture.folder.filePath(QStringLiteral("gesichert"));
    fixture.Desktop().AnswerUnsaved(answer);
    const QString way = QString::fromLatin1(QTest::currentDataTag());
    if (way.startsWith(QLatin1String("step 1")) || way.startsWith(QLatin1String("Strg+O")))
        fixture.Desktop().Answer(fixture.Other()); // the open dialog
    if (answer == TUnsavedAnswer::Save) {
        // No file was saved yet: "Speichern" opens step 3's dialog first.
        fixture.Desktop().Answer(saveDialogAnswered ? std::optional<QString>(saved) : std::nullopt);
    }
    wayOut(fixture);

    QCOMPARE(fixture.Desktop().unsavedQuestions, QStringList{kQuestion});
    if (answer == TUnsavedAnswer::Save) {
        QCOMPARE(fixture.Desktop().dialogs.back().kind, QStringLiteral("save"));
        QCOMPARE(QFile::exists(saved + QStringLiteral(".hof")), saveDialogAnswered);
        if (saveDialogAnswered)
            QCOMPARE(ReadFileBytes(saved + QStringLiteral(".hof")).toStdString(), edited);
    }
    if (closes) {
        QCOMPARE(FrmMain->isVisible(), !goesOn);
    } else {
        const bool otherLoaded = FrmMain->Workspace.LoadedFile.filename() == "andere.hof";
        QCOMPARE(otherLoaded, goesOn);
    }
    if (!goesOn) {
        // Everything as it was: the edit, the selection, the mark.
        QCOMPARE(FrmMain->Workspace.Document.Lines.Text(), edited);
        QCOMPARE(Control<QLineEdit>(FrmMain, "Edit2")->text(), QStringLiteral("Hauptbahnhofx"));
        QVERIFY(MarkShown());
    }
}

void UnsavedChangesTest::NothingIsAskedWithoutUnsavedChanges()
{
    Fixture fixture;
    // A change undone is no unsaved change.
    fixture.TypeALetter();
    Click(FrmMain, "UndoButton");
    FrmMain->FormDropFile(fixture.Other());
    QCOMPARE(FrmMain->Workspace.LoadedFile.filename(), std::filesystem::path("andere.hof"));
    FrmMain->close();
    QVERIFY(!FrmMain->isVisible());
    QVERIFY(fixture.Desktop().unsavedQuestions.isEmpty());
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
    QCOMPARE(desktop.messages.size(), std::size_t(2));
    QCOMPARE(desktop.messages.back().text, QStringLiteral("Die Datei wurde erfolgreich abgespeichert."));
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
    Click(FrmMain, "strassenbahn");
    QVERIFY(Enabled("UndoButton"));
    QTest::keyClick(FrmMain, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!Control<QCheckBox>(FrmMain, "strassenbahn")->isChecked());
    QCOMPARE(FrmMain->Workspace.Document.Lines.LineAt(5), std::string("Zoo"));
    QVERIFY(Enabled("RedoButton"));
    // A new change after undoing everything leaves nothing to redo.
    TypeText(Control(FrmMain, "Edit2"), QStringLiteral("x"));
    QVERIFY(!Enabled("RedoButton"));
    QVERIFY(Enabled("UndoButton"));
}

void UnsavedChangesTest::ASecondLoadLeavesNoFormerEntryInTheFields()
{
    Fixture fixture;
    SelectRow(1);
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
    QTest::keyClick(FrmMain, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(FrmMain->Workspace.Index.Count(), 2);
    // A selection the search leaves in view stays.
    SelectRow(0);
    TypeText(Control(FrmMain, "SearchEdit"), QStringLiteral("bahnhof"));
    QCOMPARE(FrmMain->Workspace.Selected(), 0);
}

void UnsavedChangesTest::SearchKeysReachTheList()
{
    Fixture fixture;
    auto* search = Control<QLineEdit>(FrmMain, "SearchEdit");
    search->setFocus();
    TypeText(search, QStringLiteral("rat"));
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), List());
    QCOMPARE(List()->currentRow(), 1);
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(FrmMain->Workspace.Selected(), 1);
    QCOMPARE(Control<QLineEdit>(FrmMain, "Edit2")->text(), QStringLiteral("Rathaus"));
    QTest::keyClick(search, Qt::Key_Escape);
    QCOMPARE(search->text(), QString());
}

QTEST_MAIN(UnsavedChangesTest)
#include "UnsavedChangesTest.moc"
