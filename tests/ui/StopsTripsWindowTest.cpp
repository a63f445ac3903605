// "Haltestellen und Fahrten": opened beside a usable main window, both tabs
// listing, editing, making and removing what the file holds, the one history
// shared with the main window, and the findings window's fixes, each one
// step with the findings following at once.

#include "UiTestSupport.h"

#include "ui/windows/MainUNIT.h"
#include "ui/windows/StopsTripsWindow.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace velmora;
using namespace velmora::uitest;

namespace {

// Two destinations; stops as blocks of five strings and as a row; trip 100
// names "Marktt" (meant: "Markt"), trip 200 goes to a code no destination
// has and lists one name beyond its count, trip 300 names "Wiese", which
// is like no stop, and "Marktt" again.
const QByteArray kSample = CrLfLines({"stringcount_terminus",
                                      "6",
                                      "stringcount_busstop",
                                      "5",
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
                                      "20",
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
                                      "ZOO",
                                      "Zoo",
                                      "Tierpark",
                                      "Zoo Tierpark",
                                      "Z5",
                                      "",
                                      "[addbusstop]",
                                      "Markt",
                                      "MARKT",
                                      "Markt",
                                      "",
                                      "Markt",
                                      "M5",
                                      "",
                                      "[addbusstop_list]",
                                      "Ring\tRING\tRing\t\tRing",
                                      "[end]",
                                      "",
                                      "[infosystem_trip]",
                                      "100",
                                      "Hin",
                                      "10",
                                      "Linie 1",
                                      "[infosystem_busstop_list]",
                                      "3",
                                      "Zoo",
                                      "Marktt",
                                      "Ring",
                                      "",
                                      "[infosystem_trip]",
                                      "200",
                                      "Zur\xfc\x63k",
                                      "30",
                                      "Linie 1",
                                      "[infosystem_busstop_list]",
                                      "1",
                                      "Ring",
                                      "Zoo",
                                      "",
                                      "[infosystem_trip]",
                                      "300",
                                      "Rund",
                                      "20",
                                      "Linie 2",
                                      "[infosystem_busstop_list]",
                                      "3",
                                      "Ring",
                                      "Wiese",
                                      "Marktt",
                                      ""});

TStopsTripsWindow* Window()
{
    return FrmMain->findChild<TStopsTripsWindow*>(QStringLiteral("StopsTripsWindow"));
}

template <class T = QWidget> T* In(const char* name)
{
    return Control<T>(Window(), name);
}

QStringList Rows(const QListWidget* list)
{
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) {
        if (!list->isRowHidden(row))
            rows << list->item(row)->text();
    }
    return rows;
}

std::string Document()
{
    return FrmMain->Workspace.Document.Lines.Text();
}

void ClickRow(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

// The sample loaded, the window open on its stops, active.
class Fixture : public TSampleFixture {
public:
    Fixture() : TSampleFixture(kSample)
    {
        LoadSample();
        loaded = Document();
        Click(FrmMain, "StopsTripsButton");
        Window()->activateWindow();
        if (!QTest::qWaitForWindowActive(Window()))
            qWarning("the window did not become active");
    }
    void ShowTab(int tab) const { In<QTabWidget>("StopsTripsTabs")->setCurrentIndex(tab); }
    std::string loaded;
};

// A line of the sample replaced, as the expected document.
std::string With(const std::string& document, const std::string& from, const std::string& to)
{
    std::string changed = document;
    const std::size_t at = changed.find(from);
    if (at == std::string::npos)
        qFatal("no %s in the document", from.c_str());
    return changed.replace(at, from.size(), to);
}

QTreeWidget* FindingsList()
{
    return Control<QTreeWidget>(FrmMain, "FindingsList");
}

// The finding whose text holds the words, made current.
QTreeWidgetItem* ChooseFinding(const QString& words)
{
    QTreeWidget* list = FindingsList();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(2).contains(words)) {
            list->setCurrentItem(list->topLevelItem(i));
            return list->topLevelItem(i);
        }
    }
    qFatal("no finding with %s", qPrintable(words));
}

} // namespace

class StopsTripsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void OpensBesideAUsableMainWindowWithTwoTabs();
    void StopsAreListedSearchedAndEditedFieldByField();
    void StopsAreMadeCopiedDeletedAndRenamedEverywhere();
    void TripsAreEditedWithTheDestinationNamed();
    void TheWayBackOfATripIsACopyReversedWithAnotherDestination();
    void ATripsStopListIsEditedByKey();
    void WhatTheFileCannotTakeIsReadOnlyWithANote();
    void OneHistoryForBothWindowsSelectingWhereTheChangeWasMade();
    void FindingsSelectWhatTheyAreAbout();
    void FindingsAreMendedInOneStepEach();
};

void StopsTripsWindowTest::OpensBesideAUsableMainWindowWithTwoTabs()
{
    Fixture fixture;
    QVERIFY(Window()->isVisible());
    QVERIFY(FrmMain->isEnabled());
    QCOMPARE(Window()->windowTitle(), QStringLiteral("Haltestellen und Fahrten"));
    auto* tabs = In<QTabWidget>("StopsTripsTabs");
    QCOMPARE(tabs->tabText(0), QStringLiteral("Haltestellen"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Fahrten"));
    // The button's text fits it.
    auto* button = Control<QPushButton>(FrmMain, "StopsTripsButton");
    QCOMPARE(button->text(), QStringLiteral("Haltestellen und Fahrten"));
    QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
             qPrintable(QString::number(button->fontMetrics().horizontalAdvance(button->text()))));

    // Strg+Tab switches, and the list of the tab shown has the focus.
    QCOMPARE(QApplication::focusWidget(), In("StopList"));
    QTest::keyClick(In("StopList"), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), In("TripList"));
    QTest::keyClick(In("TripList"), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 0);

    // Hidden, Strg+H in the main window brings it back.
    Window()->hide();
    FrmMain->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), FrmMain);
    QTest::keyClick(FrmMain, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(Window()->isVisible());
}

void StopsTripsWindowTest::StopsAreListedSearchedAndEditedFieldByField()
{
    Fixture fixture;
    auto* list = In<QListWidget>("StopList");
    // Blocks and rows together, in file order.
    QCOMPARE(Rows(list), (QStringList{"Zoo", "Markt", "Ring"}));
    ClickRow(list, 0);
    QCOMPARE(In<QLineEdit>("StopField0")->text(), QStringLiteral("Zoo"));
    const QStringList labels{"IBIS", "Innenanzeige Zeile 1", "Innenanzeige Zeile 2", "Voller Name", "Text 5"};
    const QStringList texts{"ZOO", "Zoo", "Tierpark", "Zoo Tierpark", "Z5"};
    for (int string = 1; string <= 5; ++string) {
        const QByteArray name = "StopField" + QByteArray::number(string);
        QCOMPARE(In<QLabel>(name + "Label")->text(), labels[string - 1]);
        QCOMPARE(In<QLineEdit>(name.constData())->text(), texts[string - 1]);
    }
    QCOMPARE(In<QLabel>("StopTripsLabel")->text(), QStringLiteral("In 2 Fahrten:"));
    QCOMPARE(Rows(In<QListWidget>("StopTrips")), (QStringList{"100", "200"}));

    // Typing goes into the file at once: only this stop's line.
    auto* ibis = In<QLineEdit>("StopField1");
    ibis->selectAll();
    TypeText(ibis, QStringLiteral("TIERPARK"));
    QCOMPARE(Document(), With(fixture.loaded, "\r\nZOO\r\n", "\r\nTIERPARK\r\n"));
    // A row changes only the field's column.
    ClickRow(list, 2);
    QCOMPARE(In<QLabel>("StopTripsLabel")->text(), QStringLiteral("In 3 Fahrten:"));
    auto* full = In<QLineEdit>("StopField4");
    full->end(false);
    TypeText(full, QStringLiteral(" Süd"));
    QVERIFY(Document().find("Ring\tRING\tRing\t\tRing S\xfc"
                            "d\r\n") != std::string::npos);

    // The search: identifier or IBIS text, any case; Esc empties it.
    auto* search = In<QLineEdit>("StopSearch");
    QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), search);
    TypeText(search, QStringLiteral("tier"));
    QCOMPARE(Rows(list), (QStringList{"Zoo"}));
    // The selected stop hidden: nothing is selected.
    QCOMPARE(FrmMain->Workspace.SelectedStop(), -1);
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(FrmMain->Workspace.SelectedStop(), 0);
    QTest::keyClick(search, Qt::Key_Escape);
    QCOMPARE(Rows(list), (QStringList{"Zoo", "Markt", "Ring"}));
}

void StopsTripsWindowTest::StopsAreMadeCopiedDeletedAndRenamedEverywhere()
{
    Fixture fixture;
    auto* list = In<QListWidget>("StopList");
    ClickRow(list, 1);
    Press(list, Qt::Key_Insert);
    QCOMPARE(Rows(list), (QStringList{"Zoo", "Markt", "Neue Haltestelle", "Ring"}));
    QCOMPARE(list->currentRow(), 2);
    // Its identifier is selected in "Kennung": typing replaces it.
    auto* identifier = In<QLineEdit>("StopField0");
    QCOMPARE(QApplication::focusWidget(), identifier);
    TypeText(identifier, QStringLiteral("Wiese"));
    QCOMPARE(Rows(list), (QStringList{"Zoo", "Markt", "Wiese", "Ring"}));
    QTest::keyClick(identifier, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(Rows(list), (QStringList{"Zoo", "Markt", "Wiese", "Wiese 2", "Ring"}));
    Press(list, Qt::Key_Delete);
    QCOMPARE(Rows(list), (QStringList{"Zoo", "Markt", "Wiese", "Ring"}));
    QCOMPARE(list->currentRow(), 3);

    // Überall umbenennen: the stop and every trip's reference, one step.
    const std::string before = Document();
    fixture.windows.desktop.Answer(QStringLiteral("Ringstraße"));
    QTest::keyClick(list, Qt::Key_F2);
    QCOMPARE(fixture.windows.desktop.textQuestions.size(), std::size_t(1));
    QCOMPARE(fixture.windows.desktop.textQuestions[0].title, QStringLiteral("Überall umbenennen"));
    QCOMPARE(fixture.windows.desktop.textQuestions[0].name, QStringLiteral("Ring"));
    std::string renamed = before;
    for (std::size_t at = renamed.find("Ring"); at != std::string::npos; at = renamed.find("Ring", at + 1)) {
        // "RING" and the texts of the row stay; the identifier and the names go.
        const bool name = renamed.compare(at - 2, 2, "\r\n") == 0;
        if (name)
            renamed.replace(at, 4,
                            "Ringstra\xdf"
                            "e");
    }
    QCOMPARE(Document(), renamed);
    QCOMPARE(Rows(list).last(), QStringLiteral("Ringstraße"));
    FrmMain->Workspace.Undo();
    QCOMPARE(Document(), before);

    // A name another stop has is refused with the reason.
    fixture.windows.desktop.Answer(QStringLiteral("Zoo"));
    Click(Window(), "RenameButton");
    QCOMPARE(fixture.windows.desktop.messages.back().title, QStringLiteral("Nicht umbenannt"));
    QCOMPARE(Document(), before);
}

void StopsTripsWindowTest::TripsAreEditedWithTheDestinationNamed()
{
    Fixture fixture;
    fixture.ShowTab(1);
    auto* list = In<QListWidget>("TripList");
    QCOMPARE(Rows(list), (QStringList{"100  Hin", "200  Zurück", "300  Rund"}));
    ClickRow(list, 0);
    QCOMPARE(In<QLineEdit>("TripCode")->text(), QStringLiteral("100"));
    QCOMPARE(In<QLineEdit>("TripName")->text(), QStringLiteral("Hin"));
    QCOMPARE(In<QLineEdit>("TripLine")->text(), QStringLiteral("Linie 1"));
    auto* destination = In<QLineEdit>("TripDestination");
    auto* name = In<QLabel>("TripDestinationName");
    QCOMPARE(destination->text(), QStringLiteral("10"));
    QCOMPARE(name->text(), QStringLiteral("Hauptbahnhof"));

    // A code no destination has, in red; the completer offers code and name.
    destination->setFocus();
    destination->selectAll();
    TypeText(destination, QStringLiteral("3"));
    QCOMPARE(name->text(), QStringLiteral("kein Ziel mit diesem Code"));
    QCOMPARE(name->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    QCompleter* completer = destination->completer();
    QCOMPARE(completer->model()->index(1, 0).data(Qt::DisplayRole).toString(), QStringLiteral("20 – Rathaus"));
    destination->selectAll();
    TypeText(destination, QStringLiteral("2"));
    QCOMPARE(completer->currentCompletion(), QStringLiteral("20"));
    emit completer->activated(QStringLiteral("20"));
    QCOMPARE(destination->text(), QStringLiteral("20"));
    QCOMPARE(name->text(), QStringLiteral("Rathaus"));
    // Typing and the choice: one step back to the loaded file.
    QCOMPARE(Document(), With(fixture.loaded, "100\r\nHin\r\n10\r\n", "100\r\nHin\r\n20\r\n"));
    FrmMain->Workspace.Undo();
    QCOMPARE(Document(), fixture.loaded);

    // The destination renamed in the main window: the name beside follows.
    SelectRow(0);
    auto* mainName = Control<QLineEdit>(FrmMain, "Edit2");
    mainName->end(false);
    TypeText(mainName, QStringLiteral(" Ost"));
    QCOMPARE(name->text(), QStringLiteral("Hauptbahnhof Ost"));

    // A new trip: the next free route code, "Neue Fahrt", its destination
    // and line, no stops; the text selected.
    ClickRow(list, 1);
    Press(list, Qt::Key_Insert);
    QCOMPARE(Rows(list), (QStringList{"100  Hin", "200  Zurück", "201  Neue Fahrt", "300  Rund"}));
    QCOMPARE(QApplication::focusWidget(), In("TripName"));
    QCOMPARE(In<QLineEdit>("TripDestination")->text(), QStringLiteral("30"));
    QCOMPARE(In<QListWidget>("TripStops")->count(), 0);
    Press(list, Qt::Key_Delete);
    QCOMPARE(Rows(list), (QStringList{"100  Hin", "200  Zurück", "300  Rund"}));
}

void StopsTripsWindowTest::TheWayBackOfATripIsACopyReversedWithAnotherDestination()
{
    Fixture fixture;
    fixture.ShowTab(1);
    auto* list = In<QListWidget>("TripList");
    ClickRow(list, 2);
    QTest::keyClick(list, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_R, Qt::ControlModifier);
    auto* destination = In<QLineEdit>("TripDestination");
    destination->setFocus();
    destination->selectAll();
    TypeText(destination, QStringLiteral("10"));
    QCOMPARE(Rows(list).last(), QStringLiteral("301  Rund"));
    const std::string trip300 =
        "[infosystem_trip]\r\n300\r\nRund\r\n20\r\nLinie 2\r\n[infosystem_busstop_list]\r\n3\r\n"
        "Ring\r\nWiese\r\nMarktt\r\n";
    const std::string back =
        "\r\n[infosystem_trip]\r\n301\r\nRund\r\n10\r\nLinie 2\r\n[infosystem_busstop_list]\r\n3\r\n"
        "Marktt\r\nWiese\r\nRing\r\n";
    QCOMPARE(Document(), With(fixture.loaded, trip300, trip300 + back));
    // Three steps: the copy, the order, the destination typed.
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(destination, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Document(), fixture.loaded);
}

void StopsTripsWindowTest::ATripsStopListIsEditedByKey()
{
    Fixture fixture;
    fixture.ShowTab(1);
    ClickRow(In<QListWidget>("TripList"), 2);
    auto* names = In<QListWidget>("TripStops");
    QCOMPARE(Rows(names), (QStringList{"Ring", "Wiese", "Marktt"}));
    ClickRow(names, 0);
    // Einfg: the field under the list, with every stop to complete; Enter
    // puts the name after the selected one, and the count follows.
    Press(names, Qt::Key_Insert);
    auto* entry = In<QLineEdit>("TripStopEntry");
    QCOMPARE(QApplication::focusWidget(), entry);
    QCOMPARE(entry->completer()->model()->rowCount(), 3);
    TypeText(entry, QStringLiteral("Zoo"));
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(Rows(names), (QStringList{"Ring", "Zoo", "Wiese", "Marktt"}));
    QCOMPARE(names->currentRow(), 1);
    QVERIFY(Document().find("[infosystem_busstop_list]\r\n4\r\nRing\r\nZoo\r\nWiese\r\nMarktt\r\n") !=
            std::string::npos);
    Press(names, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(Rows(names), (QStringList{"Zoo", "Ring", "Wiese", "Marktt"}));
    QCOMPARE(names->currentRow(), 0);
    Press(names, Qt::Key_Down, Qt::AltModifier);
    Press(names, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(Rows(names), (QStringList{"Ring", "Wiese", "Zoo", "Marktt"}));
    Press(names, Qt::Key_Delete);
    QCOMPARE(Rows(names), (QStringList{"Ring", "Wiese", "Marktt"}));
    QCOMPARE(names->currentRow(), 2);
    Click(Window(), "ReverseButton");
    QCOMPARE(Rows(names), (QStringList{"Marktt", "Wiese", "Ring"}));
    // Each was one step: back through all six to the loaded file.
    for (int step = 0; step < 6; ++step)
        FrmMain->Workspace.Undo();
    QCOMPARE(Document(), fixture.loaded);
}

void StopsTripsWindowTest::WhatTheFileCannotTakeIsReadOnlyWithANote()
{
    // A stop list without [end]; a trip whose count is off.
    const QByteArray open = CrLfLines({"[addbusstop_list]", "Ring\tRING", "[infosystem_trip]", "1", "F", "10", "L",
                                       "[infosystem_busstop_list]", "3", "Ring", ""});
    TSampleFixture fixture(open);
    fixture.LoadSample();
    Click(FrmMain, "StopsTripsButton");
    ClickRow(In<QListWidget>("StopList"), 0);
    QVERIFY(In<QLineEdit>("StopField0")->isReadOnly());
    QVERIFY(!In<QPushButton>("DeleteStopButton")->isEnabled());
    QVERIFY(!In<QPushButton>("RenameButton")->isEnabled());
    QVERIFY(In<QLabel>("StopNote")->isVisibleTo(Window()));
    QVERIFY(In<QLabel>("StopNote")->text().contains(QStringLiteral("[end]")));

    In<QTabWidget>("StopsTripsTabs")->setCurrentIndex(1);
    ClickRow(In<QListWidget>("TripList"), 0);
    QVERIFY(!In<QLineEdit>("TripStopEntry")->isEnabled());
    QVERIFY(!In<QPushButton>("ReverseButton")->isEnabled());
    QVERIFY(In<QLabel>("TripStopsNote")->text().contains(QStringLiteral("Anzahl berichtigen")));
    // The trip's own fields stay editable.
    QVERIFY(!In<QLineEdit>("TripName")->isReadOnly());
}

void StopsTripsWindowTest::OneHistoryForBothWindowsSelectingWhereTheChangeWasMade()
{
    Fixture fixture;
    auto* stops = In<QListWidget>("StopList");
    ClickRow(stops, 1);
    auto* identifier = In<QLineEdit>("StopField0");
    identifier->end(false);
    TypeText(identifier, QStringLiteral("platz"));
    const std::string typed = Document();
    // In the main window a destination is edited; then another stop selected.
    SelectRow(1);
    Click(FrmMain, "DuplicateButton");
    ClickRow(stops, 0);

    // Strg+Z here takes back the main window's copy; again, the typing,
    // selecting the stop where it was typed.
    QTest::keyClick(stops, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Document(), typed);
    QCOMPARE(Control<QListWidget>(FrmMain, "ListBox1")->count(), 2);
    QTest::keyClick(identifier, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Document(), fixture.loaded);
    QCOMPARE(stops->currentRow(), 1);
    QCOMPARE(identifier->text(), QStringLiteral("Markt"));

    // Strg+Y in the main window repeats it, and the stop shows it.
    FrmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FrmMain));
    QTest::keyClick(FrmMain, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Document(), typed);
    QCOMPARE(identifier->text(), QStringLiteral("Marktplatz"));
    QCOMPARE(Rows(stops)[1], QStringLiteral("Marktplatz"));

    // A trip changed from here, undone from the main window: the tab of
    // the trip shows, with the trip selected.
    Window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window()));
    In<QTabWidget>("StopsTripsTabs")->setCurrentIndex(1);
    ClickRow(In<QListWidget>("TripList"), 2);
    QTest::keyClick(In("TripList"), Qt::Key_Delete);
    In<QTabWidget>("StopsTripsTabs")->setCurrentIndex(0);
    Click(FrmMain, "UndoButton");
    QCOMPARE(In<QTabWidget>("StopsTripsTabs")->currentIndex(), 1);
    QCOMPARE(In<QListWidget>("TripList")->currentRow(), 2);
    QCOMPARE(Document(), typed);
}

void StopsTripsWindowTest::FindingsSelectWhatTheyAreAbout()
{
    Fixture fixture;
    Window()->hide();
    Click(FrmMain, "CheckButton");
    // The misspelt name: its trip, with the name's line selected.
    QTreeWidgetItem* item = ChooseFinding(QStringLiteral("„Marktt“"));
    emit FindingsList()->itemDoubleClicked(item, 0);
    QVERIFY(Window()->isVisible());
    QCOMPARE(In<QTabWidget>("StopsTripsTabs")->currentIndex(), 1);
    QCOMPARE(In<QListWidget>("TripList")->currentRow(), 0);
    QCOMPARE(In<QListWidget>("TripStops")->currentRow(), 1);
    // The destination no destination has: its trip with "Ziel" focused.
    item = ChooseFinding(QStringLiteral("Zielcode"));
    emit FindingsList()->itemDoubleClicked(item, 0);
    QCOMPARE(In<QListWidget>("TripList")->currentRow(), 1);
    QCOMPARE(Window()->focusWidget(), In("TripDestination"));
}

void StopsTripsWindowTest::FindingsAreMendedInOneStepEach()
{
    Fixture fixture;
    Click(FrmMain, "CheckButton");
    QTreeWidget* list = FindingsList();
    QWidget* findings = list->window();
    const auto enabled = [findings](const char* name) { return Control<QPushButton>(findings, name)->isEnabled(); };
    struct TCase {
        const char* finding;
        const char* button;
        int mended; // findings gone
        std::string expected;
    };
    const std::string count = "[infosystem_busstop_list]\r\n1\r\nRing\r\nZoo\r\n";
    const std::string stops = "[addbusstop_list]\r\nRing\tRING\tRing\t\tRing\r\n[end]\r\n";
    const std::string once = With(fixture.loaded, "\r\nMarktt\r\n", "\r\nMarkt\r\n");
    const TCase cases[] = {
        {"„Marktt“", "ReplaceButton", 1, once},
        {"„Marktt“", "ReplaceEverywhereButton", 2, With(once, "\r\nMarktt\r\n", "\r\nMarkt\r\n")},
        {"nennt 1 Haltestellen", "CorrectCountButton", 1,
         With(fixture.loaded, count, "[infosystem_busstop_list]\r\n2\r\nRing\r\nZoo\r\n")},
        // After the last stop: a row of the list it ends.
        {"„Wiese“", "CreateStopButton", 1,
         With(fixture.loaded, stops, "[addbusstop_list]\r\nRing\tRING\tRing\t\tRing\r\nWiese\r\n[end]\r\n")},
    };
    for (const TCase& c : cases) {
        ChooseFinding(QString::fromUtf8(c.finding));
        // Only the fixes this finding has.
        for (const char* button :
             {"ReplaceButton", "ReplaceEverywhereButton", "CreateStopButton", "CorrectCountButton"}) {
            const std::string_view name(button);
            const bool offered =
                name == c.button || (std::string_view(c.button).starts_with("Replace") && name.starts_with("Replace"));
            QCOMPARE(enabled(button), offered);
        }
        const int before = list->topLevelItemCount();
        Click(findings, c.button);
        QCOMPARE(Document(), c.expected);
        // The findings follow at once.
        QCOMPARE(list->topLevelItemCount(), before - c.mended);
        FrmMain->Workspace.Undo();
        QCOMPARE(Document(), fixture.loaded);
        QTRY_COMPARE(list->topLevelItemCount(), before);
    }
}

QTEST_MAIN(StopsTripsWindowTest)
#include "StopsTripsWindowTest.moc"
