// Making, copying and deleting destinations from the main window, undo and
// redo from buttons, keys and the list's context menu, the list following
// the document, and the search.

#include "UiTestSupport.h"

#include "ui/windows/MainUNIT.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace velmora;
using namespace velmora::uitest;

namespace {

// Three destination blocks with a width guide, and a bus stop.
const QByteArray kSample = CrLfLines({"stringcount_terminus",
                                      "6",
                                      "",
                                      "[addterminus]",
                                      "010",
                                      "Hauptbahnhof",
                                      "HBF",
                                      "Hbf*B",
                                      "Zoo",
                                      "",
                                      "",
                                      "I2",
                                      "................",
                                      "",
                                      "[addterminus]",
                                      "011",
                                      "Rathaus",
                                      "RATHAUS",
                                      "Rathaus",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "................",
                                      "",
                                      "[addterminus]",
                                      "020",
                                      "Bahnhof S\xFC\x64",
                                      "BF SUED",
                                      "Bf S\xFC\x64",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "................",
                                      "",
                                      "[addbusstop]",
                                      "Halt",
                                      "a",
                                      "b",
                                      "c",
                                      "d",
                                      "e",
                                      "f"});

QListWidget* List()
{
    return Control<QListWidget>(FrmMain, "ListBox1");
}

QLineEdit* Field(const char* name)
{
    return Control<QLineEdit>(FrmMain, name);
}

// The names the list shows; with shownOnly, those the search leaves.
QStringList Names(bool shownOnly = false)
{
    QStringList names;
    for (int row = 0; row < List()->count(); ++row) {
        if (!shownOnly || !List()->isRowHidden(row))
            names << List()->item(row)->text();
    }
    return names;
}

QStringList VisibleNames()
{
    return Names(true);
}

std::string Document()
{
    return FrmMain->Workspace.Document.Lines.Text();
}

bool Enabled(const char* name)
{
    return Control<QPushButton>(FrmMain, name)->isEnabled();
}

class Fixture : public TSampleFixture {
public:
    Fixture() : TSampleFixture(kSample)
    {
        LoadSample();
        loaded = Document();
        // The window's shortcuts work in the active window only.
        FrmMain->activateWindow();
        if (!QTest::qWaitForWindowActive(FrmMain))
            qWarning("the main window did not become active");
        // Every keystroke of a test is one run of typing unless it says so.
        FrmMain->SetTypingPause(1'000'000);
    }
    std::string loaded;
};

} // namespace

class EntryActionsTest : public QObject {
    Q_OBJECT
private slots:
    void ButtonsMakeCopyAndDeleteAndUndoTakesThemBack();
    void KeysDoWhatTheButtonsDo();
    void UndoInAFieldTakesBackTheTypingRunOfTheDocument();
    void ContextMenuOffersTheActions();
    void SearchFiltersByNameOrCodeAndKeepsWhatItCreates();
    void NothingLoadedOrNothingSelected();
};

void EntryActionsTest::ButtonsMakeCopyAndDeleteAndUndoTakesThemBack()
{
    Fixture fixture;
    SelectRow(0);
    QVERIFY(!Enabled("UndoButton"));

    Click(FrmMain, "NewEntryButton");
    QCOMPARE(Names(), (QStringList{"Hauptbahnhof", "Neues Ziel", "Rathaus", "Bahnhof Süd"}));
    QCOMPARE(List()->currentRow(), 1);
    // The next free code above 010 with its digits; the name to be typed over.
    QCOMPARE(Field("Edit3")->text(), QStringLiteral("012"));
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("Neues Ziel"));
    QCOMPARE(QApplication::focusWidget(), Field("Edit2"));
    QCOMPARE(Field("Edit2")->selectedText(), QStringLiteral("Neues Ziel"));
    TypeText(Field("Edit2"), QStringLiteral("Messe"));
    QCOMPARE(List()->item(1)->text(), QStringLiteral("Messe"));
    const std::string withNew = Document();

    Click(FrmMain, "DuplicateButton");
    QCOMPARE(Names(), (QStringList{"Hauptbahnhof", "Messe", "Messe", "Rathaus", "Bahnhof Süd"}));
    QCOMPARE(List()->currentRow(), 2);
    QCOMPARE(Field("Edit3")->text(), QStringLiteral("013"));

    SelectRow(0);
    Click(FrmMain, "DeleteButton");
    QCOMPARE(Names(), (QStringList{"Messe", "Messe", "Rathaus", "Bahnhof Süd"}));
    // The destination now in its place is selected and shown.
    QCOMPARE(List()->currentRow(), 0);
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("Messe"));
    const std::string edited = Document();

    // Undo, step by step, back to the loaded bytes; each step selects what
    // it changed.
    Click(FrmMain, "UndoButton"); // the delete
    QCOMPARE(List()->currentRow(), 0);
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("Hauptbahnhof"));
    Click(FrmMain, "UndoButton"); // the copy
    QCOMPARE(Document(), withNew);
    Click(FrmMain, "UndoButton"); // the typing
    QCOMPARE(List()->item(1)->text(), QStringLiteral("Neues Ziel"));
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("Neues Ziel"));
    Click(FrmMain, "UndoButton"); // the new destination
    QCOMPARE(Document(), fixture.loaded);
    QCOMPARE(Names(), (QStringList{"Hauptbahnhof", "Rathaus", "Bahnhof Süd"}));
    QVERIFY(!Enabled("UndoButton"));

    for (int step = 0; step < 4; ++step)
        Click(FrmMain, "RedoButton");
    QCOMPARE(Document(), edited);
    QCOMPARE(Names(), (QStringList{"Messe", "Messe", "Rathaus", "Bahnhof Süd"}));
    QVERIFY(!Enabled("RedoButton"));
}

void EntryActionsTest::KeysDoWhatTheButtonsDo()
{
    Fixture fixture;
    SelectRow(2);
    Press(List(), Qt::Key_Insert);
    QCOMPARE(Names(), (QStringList{"Hauptbahnhof", "Rathaus", "Bahnhof Süd", "Neues Ziel"}));
    QCOMPARE(Field("Edit3")->text(), QStringLiteral("021"));

    Press(List(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(List()->count(), 5);
    QCOMPARE(List()->currentRow(), 4);

    // Entf deletes a destination from the list, but a character in a field.
    Press(List(), Qt::Key_Delete);
    QCOMPARE(List()->count(), 4);
    Field("Edit2")->setCursorPosition(0);
    Press(Field("Edit2"), Qt::Key_Delete);
    QCOMPARE(List()->count(), 4);

    Press(List(), Qt::Key_Z, Qt::ControlModifier);
    Press(List(), Qt::Key_Z, Qt::ControlModifier);
    Press(List(), Qt::Key_Z, Qt::ControlModifier);
    Press(List(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Document(), fixture.loaded);
    Press(List(), Qt::Key_Y, Qt::ControlModifier);
    Press(List(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(List()->count(), 5);
}

void EntryActionsTest::UndoInAFieldTakesBackTheTypingRunOfTheDocument()
{
    Fixture fixture;
    SelectRow(1);
    TypeText(Field("Edit2"), QStringLiteral(" Nord"));
    TypeText(Field("Edit6"), QStringLiteral("!"));
    QCOMPARE(List()->item(1)->text(), QStringLiteral("Rathaus Nord"));

    // Ctrl+Z in the name field takes back the document's last step (the
    // matrix line), not the field's own last keystroke.
    Press(Field("Edit2"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Field("Edit6")->text(), QStringLiteral("Rathaus"));
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("Rathaus Nord"));
    // The five keystrokes of the name are one step.
    Press(Field("Edit2"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("Rathaus"));
    QCOMPARE(List()->item(1)->text(), QStringLiteral("Rathaus"));
    QCOMPARE(Document(), fixture.loaded);
    // With nothing left to undo, the field does not undo on its own either.
    Press(Field("Edit2"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("Rathaus"));
    Press(Field("Edit2"), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("Rathaus Nord"));

    // A pause in typing starts a new step.
    FrmMain->SetTypingPause(0);
    TypeText(Field("Edit2"), QStringLiteral("!?"));
    Press(Field("Edit2"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("Rathaus Nord!"));
}

void EntryActionsTest::ContextMenuOffersTheActions()
{
    Fixture fixture;
    SelectRow(0);
    QStringList shown;
    // The menu runs its own loop: it is read and its "Duplizieren" chosen
    // once it is up.
    QTimer::singleShot(0, [&shown] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                shown << action->text() + (action->isEnabled() ? "" : " (aus)");
        }
        menu->close();
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Duplizieren"))
                action->trigger();
        }
    });
    emit List()->customContextMenuRequested(List()->visualItemRect(List()->item(0)).center());
    QCOMPARE(shown, (QStringList{"Neues Ziel", "Duplizieren", "Löschen", "Rückgängig (aus)", "Wiederholen (aus)"}));
    QCOMPARE(Names(), (QStringList{"Hauptbahnhof", "Hauptbahnhof", "Rathaus", "Bahnhof Süd"}));
    QCOMPARE(List()->currentRow(), 1);
}

void EntryActionsTest::SearchFiltersByNameOrCodeAndKeepsWhatItCreates()
{
    Fixture fixture;
    auto* search = Control<QLineEdit>(FrmMain, "SearchEdit");
    QTest::keyClick(FrmMain, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), search);

    TypeText(search, QStringLiteral("BAHNHOF"));
    QCOMPARE(VisibleNames(), (QStringList{"Hauptbahnhof", "Bahnhof Süd"}));
    search->clear();
    TypeText(search, QStringLiteral("süd"));
    QCOMPARE(VisibleNames(), (QStringList{"Bahnhof Süd"}));
    search->clear();
    TypeText(search, QStringLiteral("01"));
    QCOMPARE(VisibleNames(), (QStringList{"Hauptbahnhof", "Rathaus"}));

    // A filtered row is edited like any other; what new creates stays in
    // view although it does not match.
    SelectRow(1);
    QCOMPARE(Field("Edit2")->text(), QStringLiteral("Rathaus"));
    Click(FrmMain, "NewEntryButton");
    QCOMPARE(List()->currentRow(), 2);
    QVERIFY(!List()->isRowHidden(2));
    QCOMPARE(VisibleNames(), (QStringList{"Hauptbahnhof", "Rathaus", "Neues Ziel"}));

    Press(search, Qt::Key_Escape);
    QCOMPARE(search->text(), QString());
    QCOMPARE(VisibleNames(), Names());
}

void EntryActionsTest::NothingLoadedOrNothingSelected()
{
    TAppWindows windows;
    windows.FinishIntro();
    for (const char* name : {"NewEntryButton", "DuplicateButton", "DeleteButton", "UndoButton", "RedoButton"})
        QVERIFY2(!Enabled(name), name);

    // Loaded, nothing selected: only a new destination, after the last one.
    Fixture fixture;
    QVERIFY(Enabled("NewEntryButton"));
    QVERIFY(!Enabled("DuplicateButton"));
    QVERIFY(!Enabled("DeleteButton"));
    Click(FrmMain, "NewEntryButton");
    QCOMPARE(List()->currentRow(), 3);
    // Above the largest code; with no code selected, without leading zeros.
    QCOMPARE(Field("Edit3")->text(), QStringLiteral("21"));

    // Deleting every destination leaves an empty list and an empty entry.
    for (int i = 0; i < 4; ++i) {
        SelectRow(0);
        Click(FrmMain, "DeleteButton");
    }
    QCOMPARE(List()->count(), 0);
    QCOMPARE(Field("Edit2")->text(), QString());
    QVERIFY(!Enabled("DeleteButton"));
}

QTEST_MAIN(EntryActionsTest)
#include "EntryActionsTest.moc"
