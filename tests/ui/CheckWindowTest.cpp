// The file check in the main window: the count beside step 3 follows every
// change, its window lists the findings without taking the main window's
// place, and a double-click selects the destination a finding is about.

#include "UiTestSupport.h"

#include "ui/windows/FindingsWindow.h"
#include "ui/windows/MainUNIT.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>

using namespace velmora;
using namespace velmora::uitest;

namespace {

// Two destinations with the same code (a note) and a trip to a code that no
// destination has (an error), with a bus stop for its stop list.
const QByteArray kSample = CrLfLines({"stringcount_terminus",
                                      "6",
                                      "",
                                      "[addterminus]",
                                      "10",
                                      "Hauptbahnhof",
                                      "HBF",
                                      "Hbf",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "[addterminus]",
                                      "10",
                                      "Rathaus",
                                      "RATHAUS",
                                      "Rathaus",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "[addbusstop]",
                                      "Zoo",
                                      "a",
                                      "b",
                                      "c",
                                      "d",
                                      "e",
                                      "",
                                      "[infosystem_trip]",
                                      "1",
                                      "Fahrt",
                                      "30",
                                      "Linie 1",
                                      "[infosystem_busstop_list]",
                                      "1",
                                      "Zoo",
                                      ""});

QPushButton* CheckButton()
{
    return Control<QPushButton>(FrmMain, "CheckButton");
}

QWidget* Findings()
{
    return FrmMain->findChild<TFindingsWindow*>(QStringLiteral("FindingsWindow"));
}

QStringList Rows()
{
    auto* list = Control<QTreeWidget>(Findings(), "FindingsList");
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        rows << item->text(0) + " " + item->text(1);
    }
    return rows;
}

} // namespace

class CheckWindowTest : public QObject {
    Q_OBJECT
private slots:
    void CountFollowsTheDocument();
    void FindingsWindowListsAndSelects();
    void HeadingsSortAndEscapeCloses();
    void OpensBesideTheMainWindowClearOfStepThree();
    void AMapChosenThereAddsItsFindingsWhileTheWindowIsOpen();
};

void CheckWindowTest::CountFollowsTheDocument()
{
    TSampleFixture fixture(kSample);
    QVERIFY(!CheckButton()->isEnabled());
    fixture.LoadSample();
    QTRY_COMPARE(CheckButton()->text(), QStringLiteral("1 Fehler, 1 Hinweis"));
    QVERIFY(CheckButton()->isEnabled());

    // The second code made 30: no duplicate, and the trip finds its
    // destination.
    SelectRow(1);
    auto* code = Control<QLineEdit>(FrmMain, "Edit3");
    code->selectAll();
    TypeText(code, QStringLiteral("30"));
    QTRY_COMPARE(CheckButton()->text(), QStringLiteral("Prüfung: nichts gefunden"));

    // Undone, the findings come back; a deleted destination takes its
    // finding along.
    Click(FrmMain, "UndoButton");
    QTRY_COMPARE(CheckButton()->text(), QStringLiteral("1 Fehler, 1 Hinweis"));
    Click(FrmMain, "DeleteButton");
    QTRY_COMPARE(CheckButton()->text(), QStringLiteral("1 Fehler, 0 Hinweise"));
}

void CheckWindowTest::FindingsWindowListsAndSelects()
{
    TSampleFixture fixture(kSample);
    fixture.LoadSample();
    Click(FrmMain, "CheckButton");
    QVERIFY(Findings()->isVisible());
    // It is no hand-over window: the main window stays usable.
    QVERIFY(FrmMain->isEnabled());
    // Fehler first, then Hinweise, each by line.
    QCOMPARE(Rows(), (QStringList{"Fehler 35", "Hinweis 15"}));

    auto* list = Control<QTreeWidget>(Findings(), "FindingsList");
    QTreeWidgetItem* duplicate = list->topLevelItem(1);
    QVERIFY(duplicate->text(2).contains(QStringLiteral("Zeile 5")));
    list->setCurrentItem(duplicate);
    emit list->itemDoubleClicked(duplicate, 0);
    auto* destinations = Control<QListWidget>(FrmMain, "ListBox1");
    QCOMPARE(destinations->currentRow(), 1);
    QCOMPARE(Control<QLineEdit>(FrmMain, "Edit2")->text(), QStringLiteral("Rathaus"));

    // A finding about no destination selects nothing else.
    list->setCurrentItem(list->topLevelItem(0));
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    QCOMPARE(destinations->currentRow(), 1);

    // The open window follows an edit.
    Click(FrmMain, "DeleteButton");
    QTRY_COMPARE(Rows(), (QStringList{"Fehler 25"}));
}

void CheckWindowTest::AMapChosenThereAddsItsFindingsWhileTheWindowIsOpen()
{
    TSampleFixture fixture(kSample);
    fixture.LoadSample();
    TFakeDesktop& desktop = fixture.windows.desktop;
    // A map whose one trip goes to "Flughafen" (no destination) over "Zoo"
    // and "Markt" (no bus stop).
    QDir(fixture.folder.path()).mkpath(QStringLiteral("Karte/TTData"));
    WriteFileBytes(fixture.folder.filePath(QStringLiteral("Karte/TTData/flug.ttp")),
                   CrLfLines({"[trip]", "",  "Flughafen", "7", "[station]", "3",     "0",  "Zoo", "17", "0", "0",
                              "0",      "1", "[station]", "3", "0",         "Markt", "17", "0",   "0",  "0", "1"}));
    Click(FrmMain, "CheckButton");
    QTRY_COMPARE(Rows(), (QStringList{"Fehler 35", "Hinweis 15"}));

    // A folder without a timetable: it says so, and the findings stay.
    desktop.Answer(fixture.folder.path());
    Click(Findings(), "MapButton");
    QCOMPARE(desktop.dialogs.back().kind, QStringLiteral("folder"));
    QCOMPARE(desktop.messages.back().title, QStringLiteral("Karte nicht gelesen"));
    QCOMPARE(Rows(), (QStringList{"Fehler 35", "Hinweis 15"}));

    desktop.Answer(fixture.folder.filePath(QStringLiteral("Karte")));
    Click(Findings(), "MapButton");
    QCOMPARE(Rows(), (QStringList{"Fehler 0", "Fehler 35", "Hinweis 0", "Hinweis 15"}));
    auto* list = Control<QTreeWidget>(Findings(), "FindingsList");
    QVERIFY(list->topLevelItem(0)->text(2).contains(QStringLiteral("„Flughafen“")));
    QVERIFY(list->topLevelItem(2)->text(2).contains(QStringLiteral("„Markt“")));
    QVERIFY(Control<QLabel>(Findings(), "MapLabel")->text().startsWith(QStringLiteral("Karte: ")));
    QCOMPARE(CheckButton()->text(), QStringLiteral("2 Fehler, 2 Hinweise"));
    // They stay while the document changes.
    SelectRow(1);
    Click(FrmMain, "DeleteButton");
    QTRY_COMPARE(Rows(), (QStringList{"Fehler 0", "Fehler 25", "Hinweis 0"}));

    // Closed, the window forgets the map.
    Click(Findings(), "CloseButton");
    QTRY_COMPARE(CheckButton()->text(), QStringLiteral("1 Fehler, 0 Hinweise"));
    Click(FrmMain, "CheckButton");
    QCOMPARE(Rows(), (QStringList{"Fehler 25"}));
    QCOMPARE(Control<QLabel>(Findings(), "MapLabel")->text(), QString());
}

void CheckWindowTest::HeadingsSortAndEscapeCloses()
{
    TSampleFixture fixture(kSample);
    fixture.LoadSample();
    Click(FrmMain, "CheckButton");
    auto* list = Control<QTreeWidget>(Findings(), "FindingsList");
    // The line heading: by line, and again the other way round.
    list->sortByColumn(1, Qt::AscendingOrder);
    QCOMPARE(Rows(), (QStringList{"Hinweis 15", "Fehler 35"}));
    list->sortByColumn(1, Qt::DescendingOrder);
    QCOMPARE(Rows(), (QStringList{"Fehler 35", "Hinweis 15"}));
    // The severity heading the other way round: Hinweise first.
    list->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(Rows(), (QStringList{"Hinweis 15", "Fehler 35"}));
    QVERIFY(list->header()->sectionsClickable());

    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!Findings()->isVisible());
    Click(FrmMain, "CheckButton");
    QVERIFY(Findings()->isVisible());
    QCOMPARE(Control<QPushButton>(Findings(), "CloseButton")->text(), QStringLiteral("Schließen"));
    Click(Findings(), "CloseButton");
    QVERIFY(!Findings()->isVisible());
}

void CheckWindowTest::OpensBesideTheMainWindowClearOfStepThree()
{
    TSampleFixture fixture(kSample);
    fixture.LoadSample();
    Click(FrmMain, "CheckButton");
    const QRect findings = Findings()->frameGeometry();
    const QRect area = FrmMain->screen()->availableGeometry();
    QVERIFY(area.contains(findings));
    // Step 3 with its path, its buttons and the check button.
    const QRect step3(FrmMain->mapToGlobal(QPoint(54, 654)), FrmMain->mapToGlobal(QPoint(721, 745)));
    QVERIFY2(!findings.intersects(step3), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(findings.x())
                                                         .arg(findings.y())
                                                         .arg(findings.width())
                                                         .arg(findings.height())));
}

QTEST_MAIN(CheckWindowTest)
#include "CheckWindowTest.moc"
