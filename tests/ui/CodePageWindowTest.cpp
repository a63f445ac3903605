// The code page in the main window: a Czech file comes up in Windows-1250,
// the user may switch it, and the fields, the list and the findings follow
// while the file keeps every byte. Letters the code page has no byte for
// are left out with a note that names them.

#include "UiTestSupport.h"

#include "ui/windows/MainUNIT.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace velmora;
using namespace velmora::uitest;

namespace {

// Windows-1250: "Přístav" with the code "Ř1" (no number: a finding that
// quotes it), "Nádraží" with the code 2; the bus stop "Přístav" and a trip
// that calls there.
const QByteArray kCzech = CrLfLines({"[addterminus]",
                                     "\xD8\x31",
                                     "P\xF8\xEDstav",
                                     "P\xD8\xCDSTAV",
                                     "P\xF8\xEDstav",
                                     "\xD8\x65ka",
                                     "",
                                     "",
                                     "",
                                     "",
                                     "[addterminus]",
                                     "2",
                                     "N\xE1\x64ra\x9E\xED",
                                     "N\xC1\x44RA\x8E\xCD",
                                     "N\xE1\x64ra\x9E\xED",
                                     "",
                                     "",
                                     "",
                                     "",
                                     "",
                                     "[addbusstop]",
                                     "P\xF8\xEDstav",
                                     "P\xD8\xCDSTAV",
                                     "P\xF8\xEDstav",
                                     "",
                                     "P\xF8\xEDstav",
                                     "",
                                     "[infosystem_trip]",
                                     "1",
                                     "Trasa",
                                     "2",
                                     "1",
                                     "[infosystem_busstop_list]",
                                     "1",
                                     "P\xF8\xEDstav"});

QComboBox* CodePageBox()
{
    return Control<QComboBox>(FrmMain, "CodePageBox");
}

// Qt sends activated() only for a choice made by the user, not for setCurrentIndex(), so the
// signal is emitted by hand after the row is set. Row 0 is Windows-1252.
void ChooseCodePage(int row)
{
    CodePageBox()->setCurrentIndex(row);
    emit CodePageBox()->activated(row);
}

// The row must exist, as item() gives null outside the list. Rows hidden by the search still
// count.
QString ListRow(int row)
{
    return Control<QListWidget>(FrmMain, "ListBox1")->item(row)->text();
}

// Clicks the check button before reading, so the window exists when its list is looked up. Every
// call clicks again, also each round of a QTRY check. The third column holds the text of a
// finding.
QString FindingTexts()
{
    Click(FrmMain, "CheckButton");
    auto* list = FrmMain->findChild<QTreeWidget*>(QStringLiteral("FindingsList"));
    QString texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts += list->topLevelItem(i)->text(2) + u'\n';
    return texts;
}

// The answer must be laid ready before the click, because the save dialog asks for it while the
// click is handled. What comes back is read from the disk, not from the document in memory.
QByteArray Saved(TSampleFixture& fixture)
{
    const QString target = fixture.folder.filePath(QStringLiteral("neu.hof"));
    fixture.windows.desktop.Answer(target);
    Click(FrmMain, "Button5");
    return ReadFileBytes(target);
}

// The note stays in place as a control while hidden, so a test has to ask for isVisible() and not
// only for its text.
QLabel* Note()
{
    return Control<QLabel>(FrmMain, "RefusalNote");
}

} // namespace

// Qt Test runs each private slot as a test of its own. Each one builds its own TSampleFixture and
// loads the file anew, so none relies on what another left behind.
class CodePageWindowTest : public QObject {
    Q_OBJECT
private slots:
    void CzechFileShownInItsCodePageAndSwitched();
    void TypedLettersBecomeTheCodePagesBytes();
    void LettersWithoutByteAreNamed();
    void TheStopsAndTripsWindowFollowsASwitch();
};

void CodePageWindowTest::CzechFileShownInItsCodePageAndSwitched()
{
    TSampleFixture fixture(kCzech);
    fixture.LoadSample();
    // Nothing has been chosen yet: the code page was found from the bytes of the file on loading.
    QCOMPARE(CodePageBox()->currentText(), QStringLiteral("Mitteleuropäisch (1250)"));
    QCOMPARE(ListRow(0), QStringLiteral("Přístav"));
    QCOMPARE(ListRow(1), QStringLiteral("Nádraží"));
    SelectRow(0);
    QCOMPARE(Control<QLineEdit>(FrmMain, "Edit2")->text(), QStringLiteral("Přístav"));
    QCOMPARE(Control<QLineEdit>(FrmMain, "Edit4")->text(), QStringLiteral("PŘÍSTAV"));
    // The finding quotes the code from the file, so its text has to go through the code page as
    // well, not only the fields and the list.
    QVERIFY2(FindingTexts().contains(QStringLiteral("„Ř1“")), qPrintable(FindingTexts()));
    // The search finds what the list shows.
    auto* search = Control<QLineEdit>(FrmMain, "SearchEdit");
    // "Nádraží" has a plain "r" but no "ř", so it must be hidden: the search keeps the two letters
    // apart.
    search->setText(QStringLiteral("ř"));
    QVERIFY(!Control<QListWidget>(FrmMain, "ListBox1")->isRowHidden(0));
    QVERIFY(Control<QListWidget>(FrmMain, "ListBox1")->isRowHidden(1));
    search->clear();

    // Western: the same bytes, other letters; not a byte of the file changes.
    ChooseCodePage(0);
    // The byte F8 is "ř" in Windows-1250 and "ø" in Windows-1252, while ED is "í" in both, so only
    // one letter changes. Row 1 would prove nothing, since all bytes of "Nádraží" mean the same in
    // both.
    QCOMPARE(ListRow(0), QStringLiteral("Pøístav"));
    QCOMPARE(Control<QLineEdit>(FrmMain, "Edit2")->text(), QStringLiteral("Pøístav"));
    QCOMPARE(Control<QLineEdit>(FrmMain, "Edit3")->text(), QStringLiteral("Ø1"));
    // Polled, so that the findings have time to follow the switch.
    QTRY_VERIFY2(FindingTexts().contains(QStringLiteral("„Ø1“")), qPrintable(FindingTexts()));
    // Compared with the whole file, so a single byte converted by the switch would show.
    QCOMPARE(Saved(fixture), kCzech);

    // A German file comes up in Windows-1252 again.
    WriteFileBytes(fixture.samplePath,
                   CrLfLines({"[addterminus]", "1", "M\xFCnchen S\xFC\x64", "", "", "", "", "", ""}));
    // Moves the box away from 1252 first. Without this the check below would also pass if loading
    // left the last choice alone.
    ChooseCodePage(1);
    fixture.LoadSample();
    QCOMPARE(CodePageBox()->currentText(), QStringLiteral("Westeuropäisch (1252)"));
    QCOMPARE(ListRow(0), QStringLiteral("München Süd"));
}

void CodePageWindowTest::TypedLettersBecomeTheCodePagesBytes()
{
    TSampleFixture fixture(kCzech);
    fixture.LoadSample();
    SelectRow(1);
    auto* name = Control<QLineEdit>(FrmMain, "Edit2");
    name->selectAll();
    TypeText(name, QStringLiteral("Dřevo łąka"));
    // The list follows the typing at once, before anything is saved.
    QCOMPARE(ListRow(1), QStringLiteral("Dřevo łąka"));
    QByteArray expected = kCzech;
    // The search text runs on into the next line, "\r\nN\xC1", because the same name stands in the
    // record twice and replace() changes every match. Only the first is followed by the name in
    // capitals, so only the edited line changes. The new bytes are F8 for "ř", B3 for "ł" and B9
    // for "ą"; the literals are split where a hex digit follows an escape.
    expected.replace("N\xE1"
                     "dra\x9E\xED\r\nN\xC1",
                     "D\xF8"
                     "evo \xB3\xB9ka\r\nN\xC1");
    QCOMPARE(Saved(fixture), expected);
}

void CodePageWindowTest::LettersWithoutByteAreNamed()
{
    TSampleFixture fixture(kCzech);
    fixture.LoadSample();
    // Windows-1252 has neither "ř" nor "ł", both of which Windows-1250 could store.
    ChooseCodePage(0);
    SelectRow(1);
    auto* name = Control<QLineEdit>(FrmMain, "Edit2");
    name->setFocus();
    // The cursor goes to the end with nothing selected, so that typed text is appended and the
    // comparisons with "before" hold.
    name->end(false);
    const QString before = name->text();

    TypeText(name, QStringLiteral("ř"));
    // The letter is dropped altogether; no question mark or plain "r" takes its place.
    QCOMPARE(name->text(), before);
    QVERIFY(Note()->isVisible());
    QCOMPARE(Note()->text(), QStringLiteral("„ř“ gibt es im Zeichensatz Westeuropäisch (1252) nicht"));
    // Under the field it names, within the window.
    QVERIFY(Note()->geometry().top() >= name->mapTo(FrmMain, QPoint(0, name->height())).y());
    QVERIFY(FrmMain->rect().contains(Note()->geometry()));

    // The next keystroke takes the note away and is taken itself.
    TypeText(name, QStringLiteral("x"));
    QVERIFY(!Note()->isVisible());
    QCOMPARE(name->text(), before + u'x');

    // A pasted text keeps what it can and names the rest.
    name->insert(QStringLiteral("ř-ł-ř"));
    // From "ř-ł-ř" only the two hyphens remain, behind the "x" typed before.
    QCOMPARE(name->text(), before + QStringLiteral("x--"));
    // Each missing letter is named once, in the order of its first appearance, though "ř" was left
    // out twice.
    QCOMPARE(Note()->text(), QStringLiteral("„ř“, „ł“ gibt es im Zeichensatz Westeuropäisch (1252) nicht"));
    QVERIFY(Note()->isVisible());
    QCOMPARE(ListRow(1), before + QStringLiteral("x--"));
}

void CodePageWindowTest::TheStopsAndTripsWindowFollowsASwitch()
{
    TSampleFixture fixture(kCzech);
    fixture.LoadSample();
    Click(FrmMain, "StopsTripsButton");
    auto* window = FrmMain->findChild<QWidget*>(QStringLiteral("StopsTripsWindow"));
    // findChild() gives null when there is no such window, so this has to stop the test before the
    // pointer is used.
    QVERIFY(window != nullptr);
    auto* stops = Control<QListWidget>(window, "StopList");
    // Selected through the workspace instead of by clicks; the window has to pick up the selection
    // from there.
    FrmMain->Workspace.SelectStop(0);
    FrmMain->Workspace.SelectTrip(0);
    QCOMPARE(stops->item(0)->text(), QStringLiteral("Přístav"));
    QCOMPARE(Control<QLineEdit>(window, "StopField1")->text(), QStringLiteral("PŘÍSTAV"));
    QCOMPARE(Control<QListWidget>(window, "TripStops")->item(0)->text(), QStringLiteral("Přístav"));

    ChooseCodePage(0);
    // The window stays open during the switch and the same list is read again, so its rows must be
    // refreshed in place.
    QCOMPARE(stops->item(0)->text(), QStringLiteral("Pøístav"));
    QCOMPARE(Control<QLineEdit>(window, "StopField1")->text(), QStringLiteral("PØÍSTAV"));
    QCOMPARE(Control<QListWidget>(window, "TripStops")->item(0)->text(), QStringLiteral("Pøístav"));
    // The selection stays where it was, and no byte changed.
    QCOMPARE(FrmMain->Workspace.SelectedStop(), 0);
    QCOMPARE(FrmMain->Workspace.SelectedTrip(), 0);
    // Showing the bytes in other letters is no edit, so the document must not count as changed.
    QVERIFY(!FrmMain->Workspace.IsModified());
}

QTEST_MAIN(CodePageWindowTest)
#include "CodePageWindowTest.moc"
