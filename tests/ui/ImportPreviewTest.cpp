// "Fahrplan einlesen..." in "Haltestellen und Fahrten": the folder chosen,
// the preview of what the map's timetable adds and what could not be read,
// all ticked and nothing changed while it is open; "Übernehmen" adds the
// ticked part as one step of the history, Esc and "Abbrechen" add nothing.

#include "UiTestSupport.h"

#include "ui/windows/ImportPreview.h"
#include "ui/windows/MainUNIT.h"
#include "ui/windows/StopsTripsWindow.h"
#include "ui/windows/TimetableReading.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <string>

using namespace velmora;
using namespace velmora::uitest;

namespace {

// The map folder that the tests read, its path set by the build. QStringLiteral takes nothing but
// a string literal, so the macro has to expand to one.
const QString kMap = QStringLiteral(VELMORA_IMPORT_MAP);

// Looked up afresh by object name on every call; findChild gives null if the main window has no
// such child. The callers use the result unchecked, so a Fixture has to have opened the window
// first.
TStopsTripsWindow* Window()
{
    return FrmMain->findChild<TStopsTripsWindow*>(QStringLiteral("StopsTripsWindow"));
}

// The whole text of the open document as raw bytes, so comparisons also cover line ends and
// single-byte umlauts.
std::string Document()
{
    return FrmMain->Workspace.Document.Lines.Text();
}

// Takes the length from the array instead of stopping at a zero byte, so a file compares in full
// with Document().
std::string Bytes(const QByteArray& bytes)
{
    return bytes.toStdString();
}

// The rows of a group of the preview: their texts and whether they are ticked.
QStringList Rows(const QTreeWidgetItem* group)
{
    QStringList rows;
    for (int row = 0; row < group->childCount(); ++row) {
        const QTreeWidgetItem* item = group->child(row);
        // Only a full tick gives "[x] "; a partly checked item would read as "[ ] " like an
        // unticked one.
        rows << (item->checkState(0) == Qt::Checked ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + item->text(0);
    }
    return rows;
}

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

// Counts the places where part begins. The search resumes one character after the last hit, so
// overlapping hits count too: "aa" is found twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A new file (Strg+N's button), "Haltestellen und Fahrten" opened.
class Fixture {
public:
    Fixture()
    {
        windows.FinishIntro();
        Click(FrmMain, "NewFileButton");
        Click(FrmMain, "StopsTripsButton");
        // Taken last, once the new file exists and the window is open: the baseline that tests
        // compare with after a cancel or an undo.
        created = Document();
    }
    // "Fahrplan einlesen..." with the folder answered; the preview shown.
    TImportPreview* OpenPreview(const QString& folder)
    {
        // The answer has to be queued before the click, because the chooser takes it while the
        // click is being handled. The result is null when the click ends without a preview, which
        // some tests expect.
        windows.desktop.Answer(folder);
        Click(Window(), "ImportTimetableButton");
        return Window()->findChild<TImportPreview*>(QStringLiteral("ImportPreview"));
    }

    TAppWindows windows;
    std::string created;
};

} // namespace

// Each test builds its own Fixture, opens the preview through it and compares the document's bytes
// with the fixture's baseline. Being local to the test, the fixture is gone before cleanup() runs,
// even when a failed check returns early.
class ImportPreviewTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { RemoveSettingsFolder(); }
    void ThePreviewListsEverythingTickedAndChangesNothing();
    void EscapeAndCancelChangeNothing();
    void EverythingTickedIsWhatTheCommandWrites();
    void APartialTickAddsOnlyTheTickedOnesAsOneStep();
    void NoFolderChosenOrNoTimetableShowsNoPreview();
    void ALargeMapShowsItsProgressAndEscapeStopsIt();
};

void ImportPreviewTest::ThePreviewListsEverythingTickedAndChangesNothing()
{
    Fixture fixture;
    TImportPreview* preview = fixture.OpenPreview(kMap);
    QVERIFY(preview != nullptr);
    const TDialogRequest& chooser = fixture.windows.desktop.dialogs.back();
    QCOMPARE(chooser.kind, QStringLiteral("folder"));
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->windowModality(), Qt::ApplicationModal);
    QCOMPARE(preview->windowTitle(), QStringLiteral("Fahrplan einlesen"));

    const QTreeWidget* additions = preview->Additions();
    // The order of the groups matters beyond this test: others reach the stops as group 1 and the
    // trips as group 2 by index.
    QCOMPARE(additions->topLevelItemCount(), 3);
    QCOMPARE(additions->topLevelItem(0)->text(0), QStringLiteral("Ziele (2)"));
    QCOMPARE(additions->topLevelItem(1)->text(0), QStringLiteral("Haltestellen (4)"));
    QCOMPARE(additions->topLevelItem(2)->text(0), QStringLiteral("Fahrten (2)"));
    QCOMPARE(Rows(additions->topLevelItem(0)), QStringList({QStringLiteral("[x] Ziel „Bärenplatz“ mit dem Code 1"),
                                                            QStringLiteral("[x] Ziel „Hauptbahnhof“ mit dem Code 2")}));
    QCOMPARE(Rows(additions->topLevelItem(1)),
             QStringList(
                 {QStringLiteral("[x] Haltestelle „Hauptbahnhof“"), QStringLiteral("[x] Haltestelle „Grüner Weg“"),
                  QStringLiteral("[x] Haltestelle „Bärenplatz“"), QStringLiteral("[x] Haltestelle „Große Straße“")}));
    QCOMPARE(
        Rows(additions->topLevelItem(2)),
        QStringList(
            {QStringLiteral("[x] Fahrt 101 „Hauptbahnhof  >>  Bärenplatz“ aus 1_hin.ttp mit 3 Haltestellen"),
             QStringLiteral("[x] Fahrt 102 „Bärenplatz  >>  Hauptbahnhof“ aus 1_zurueck.ttp mit 3 Haltestellen")}));
    // The stop ID that Busstops.cfg does not name, by file and line.
    const QStringList unreadable = Items(preview->Unreadable());
    // A failed QCOMPARE leaves the test, so this also guards the access to unreadable[0] below.
    QCOMPARE(unreadable.size(), 1);
    QVERIFY2(unreadable[0].contains(QStringLiteral("1_hin.ttp:14: ")) && unreadable[0].contains(QStringLiteral("999")),
             qPrintable(unreadable[0]));
    // Nothing has changed yet.
    QCOMPARE(Document(), fixture.created);
    // Creating the file leaves no step to undo either, so a step found later can only come from
    // the import.
    QVERIFY(!FrmMain->Workspace.CanUndo());
    QVERIFY(Control<QPushButton>(preview, "ImportApplyButton")->isEnabled());
    QCOMPARE(Control<QPushButton>(preview, "ImportApplyButton")->text(), QStringLiteral("Übernehmen"));
    QCOMPARE(Control<QPushButton>(preview, "ImportCancelButton")->text(), QStringLiteral("Abbrechen"));
}

void ImportPreviewTest::EscapeAndCancelChangeNothing()
{
    Fixture fixture;
    // A QPointer turns null when the dialog is deleted, which is how the test sees it go; a plain
    // pointer would dangle.
    QPointer<TImportPreview> preview = fixture.OpenPreview(kMap);
    QVERIFY(!preview.isNull());
    // The key goes to the tree, which has the preview as its window, so Esc must also work from
    // inside the list.
    QTest::keyClick(preview->Additions(), Qt::Key_Escape);
    // Waits with events running, as the deletion may come later than the key press. It must be
    // over before the next OpenPreview, whose search by name could otherwise find the old dialog.
    QTRY_VERIFY(preview.isNull());
    QCOMPARE(Document(), fixture.created);
    QVERIFY(!FrmMain->Workspace.CanUndo());

    preview = fixture.OpenPreview(kMap);
    QVERIFY(!preview.isNull());
    Click(preview, "ImportCancelButton");
    QTRY_VERIFY(preview.isNull());
    QCOMPARE(Document(), fixture.created);
    QVERIFY(!FrmMain->Workspace.CanUndo());
}

void ImportPreviewTest::EverythingTickedIsWhatTheCommandWrites()
{
    Fixture fixture;
    // Checks the starting point first: if the new file differed from the template, the comparison
    // with the expected file would fail for a reason outside the import.
    QCOMPARE(fixture.created, Bytes(ReadFileBytes(QStringLiteral(VELMORA_IMPORT_TEMPLATE))));
    QPointer<TImportPreview> preview = fixture.OpenPreview(kMap);
    QVERIFY(!preview.isNull());
    Click(preview, "ImportApplyButton");
    QTRY_VERIFY(preview.isNull());
    QCOMPARE(Document(), Bytes(ReadFileBytes(QStringLiteral(VELMORA_IMPORT_EXPECTED))));
    QVERIFY(FrmMain->Workspace.IsModified());
    // One step: one undo takes all of it back.
    FrmMain->Workspace.Undo();
    QCOMPARE(Document(), fixture.created);
    QVERIFY(!FrmMain->Workspace.CanUndo());

    // Read again after a redo, the same map adds nothing.
    FrmMain->Workspace.Redo();
    preview = fixture.OpenPreview(kMap);
    QVERIFY(!preview.isNull());
    for (int group = 0; group < 3; ++group)
        QCOMPARE(preview->Additions()->topLevelItem(group)->childCount(), 0);
    // With all three groups present but empty there is nothing to tick, so there is nothing to
    // apply.
    QVERIFY(!Control<QPushButton>(preview, "ImportApplyButton")->isEnabled());
    Click(preview, "ImportCancelButton");
    QTRY_VERIFY(preview.isNull());
}

void ImportPreviewTest::APartialTickAddsOnlyTheTickedOnesAsOneStep()
{
    Fixture fixture;
    QPointer<TImportPreview> preview = fixture.OpenPreview(kMap);
    QVERIFY(!preview.isNull());
    // "Große Straße" and the trip back, which alone names it, left out.
    preview->Additions()->topLevelItem(1)->child(3)->setCheckState(0, Qt::Unchecked);
    preview->Additions()->topLevelItem(2)->child(1)->setCheckState(0, Qt::Unchecked);
    // The group's own tick follows its rows: three of the four stops are still ticked.
    QCOMPARE(preview->Additions()->topLevelItem(1)->checkState(0), Qt::PartiallyChecked);
    Click(preview, "ImportApplyButton");
    QTRY_VERIFY(preview.isNull());

    const std::string document = Document();
    // The expected counts are the preview's rows less the unticked ones: 2 destinations, 4 - 1 = 3
    // stops and 2 - 1 = 1 trip.
    QCOMPARE(Count(document, "[addterminus]\r\n"), std::size_t(2));
    QCOMPARE(Count(document, "[addbusstop]\r\n"), std::size_t(3));
    QCOMPARE(Count(document, "[infosystem_trip]\r\n"), std::size_t(1));
    // The literal is split after \xDF because a hex escape runs on over every hex digit, and the
    // "e" that follows would be taken into it.
    QCOMPARE(Count(document, "Gro\xDF"
                             "e Stra\xDF"
                             "e"),
             std::size_t(0));
    // Searched as one unbroken block, so the order of the lines counts as well. The 3 after the
    // list's tag matches the three stop names below it.
    QCOMPARE(Count(document, "[infosystem_trip]\r\n101\r\nHauptbahnhof  >>  B\xE4"
                             "renplatz\r\n1\r\n1\r\n[infosystem_busstop_list]\r\n3\r\nHauptbahnhof\r\nGr\xFC"
                             "ner Weg\r\nB\xE4"
                             "renplatz\r\n"),
             std::size_t(1));
    // The window's lists follow.
    const auto* stops = Control<QListWidget>(Window(), "StopList");
    QCOMPARE(stops->count(), 3);
    // Only the first ten characters, the length of "Grüner Weg", are compared; the rest of the row
    // is left open.
    QCOMPARE(stops->item(1)->text().left(10), QStringLiteral("Grüner Weg"));
    FrmMain->Workspace.Undo();
    QCOMPARE(Document(), fixture.created);
    QVERIFY(!FrmMain->Workspace.CanUndo());
    // The same list widget as before the undo, so it has to be emptied in place without the window
    // being opened again.
    QCOMPARE(stops->count(), 0);
}

void ImportPreviewTest::NoFolderChosenOrNoTimetableShowsNoPreview()
{
    Fixture fixture;
    TFakeDesktop& desktop = fixture.windows.desktop;
    // The chooser cancelled (an empty queue cancels).
    Click(Window(), "ImportTimetableButton");
    QCOMPARE(desktop.dialogs.back().kind, QStringLiteral("folder"));
    // Searched by type without a name, so a preview under another object name would be noticed
    // too.
    QVERIFY(Window()->findChild<TImportPreview*>() == nullptr);
    QVERIFY(desktop.messages.empty());
    // A folder that holds no timetable: a message, no preview.
    QTemporaryDir empty;
    QVERIFY(fixture.OpenPreview(empty.path()) == nullptr);
    // Exactly one message, since the cancelled chooser above left none.
    QCOMPARE(desktop.messages.size(), std::size_t(1));
    QCOMPARE(desktop.messages.back().title, QStringLiteral("Fahrplan nicht gelesen"));
    QCOMPARE(desktop.messages.back().icon, TMessageIcon::Warning);
    QCOMPARE(Document(), fixture.created);
}

void ImportPreviewTest::ALargeMapShowsItsProgressAndEscapeStopsIt()
{
    Fixture fixture;
    // The fixture's first trip many times over: enough trip files for the bar.
    QTemporaryDir map;
    // The copies go straight into the temporary folder, without a TTData folder around them, so
    // the reading has to accept such a folder as well.
    const QString from = kMap + QStringLiteral("/TTData/");
    QVERIFY(QFile::copy(from + QStringLiteral("Busstops.cfg"), map.filePath(QStringLiteral("Busstops.cfg"))));
    // Ten more than the limit, so that the number of files is clearly large enough for the bar.
    const int files = static_cast<int>(kTripFilesShownInProgress) + 10;
    for (int file = 0; file < files; ++file)
        QVERIFY(QFile::copy(from + QStringLiteral("1_hin.ttp"), map.filePath(QStringLiteral("%1.ttp").arg(file))));

    // The bar, seen while the files are read; Esc pressed on it when asked.
    int maximum = -1;
    bool escape = true;
    QTimer watch;
    watch.setInterval(0);
    // OpenPreview returns only when the reading has ended, so the bar must be caught from a timer
    // that fires while events are processed during it. Both variables are captured by reference,
    // which lets the test rearm the running watcher later.
    connect(&watch, &QTimer::timeout, [&maximum, &escape] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        // The preview is application modal too; the cast turns it, like any other window, into
        // null. Once a maximum is noted, later ticks do nothing, so Esc is pressed at most once
        // per run.
        if (progress == nullptr || maximum >= 0)
            return;
        // Noted before the key press, which may close the bar, and so that a tick during the press
        // returns at the check above.
        maximum = progress->maximum();
        if (escape)
            QTest::keyClick(progress, Qt::Key_Escape);
    });
    watch.start();
    QVERIFY(fixture.OpenPreview(map.path()) == nullptr);
    // The bar counts one step per trip file; Busstops.cfg is not included.
    QCOMPARE(maximum, files);
    QVERIFY(fixture.windows.desktop.messages.empty());
    QCOMPARE(Document(), fixture.created);
    QVERIFY(!FrmMain->Workspace.CanUndo());

    // Left to run, the reading ends in the preview and the bar is gone.
    maximum = -1;
    escape = false;
    QPointer<TImportPreview> preview = fixture.OpenPreview(map.path());
    watch.stop();
    QVERIFY(!preview.isNull());
    QCOMPARE(maximum, files);
    QVERIFY(Window()->findChild<QProgressDialog*>() == nullptr);
    // Every copy holds the same trip, so its destination is listed once, however many files name
    // it.
    QCOMPARE(preview->Additions()->topLevelItem(0)->text(0), QStringLiteral("Ziele (1)"));
    Click(preview, "ImportCancelButton");
    QTRY_VERIFY(preview.isNull());
    QCOMPARE(Document(), fixture.created);
}

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc generates for it has to
// be included below, after the class.
QTEST_MAIN(ImportPreviewTest)
#include "ImportPreviewTest.moc"
