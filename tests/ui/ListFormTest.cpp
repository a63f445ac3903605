// Destinations in the list form through the main window: the list holds
// blocks and rows in file order, a row fills the same fields, an edit writes
// only its row's columns, and what a row cannot take is visibly refused:
// tabs, locked fields, boxes and buttons, with the note in place of the
// warning.

#include "ui/windows/EntryPanel.h"
#include "ui/windows/MainUNIT.h"
#include "ui/widgets/Style.h"

#include "UiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using namespace velmora;
using namespace velmora::uitest;

namespace {

// A block, a legend row, then a list whose header carries trailing tabs:
// a row with {ALLEX}, a full row with extra columns and trailing tabs, a row
// with an empty name and one without a name column.
const std::vector<QByteArray> kListLines = {
    "[name]",
    "Liste",
    "stringcount_terminus",
    "9",
    "[addterminus]", // 4: entry 0
    "100",
    "Blockziel",
    "BLOCK",
    "Block*B",
    "Zwei",
    "-",
    "-",
    "IBIS2 Block",
    "\tCode\tName\tIBIS",
    "[addterminus_list]\t\t",
    "{ALLEX}\t000\tLeerfahrt\tLEER\t\t\t\t\tLeer2",                      // 15: entry 1
    "\t010\tHauptbahnhof\tHBF\tHbf*B\tZoo*T\tx6\tx7\tIBIS2 Hbf\tx9\t\t", // 16: entry 2
    "\t011\t\tOHNE",                                                     // 17: entry 3
    "\t012",                                                             // 18: entry 4
    "[end]",
};

QByteArray JoinCrLf(const std::vector<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

const QString kEdits[] = {QStringLiteral("Edit2"), QStringLiteral("Edit3"), QStringLiteral("Edit4"),
                          QStringLiteral("Edit5"), QStringLiteral("Edit6"), QStringLiteral("Edit7")};
const char* const kFlagBoxes[] = {"nichtEinsteigen", "fett1",     "fett2", "invertiert",
                                  "strassenbahn",    "flughafen", "kaffee"};
const char* const kSymbolButtons[] = {"m_1", "u_1", "s_1", "m_2", "u_2", "s_2"};

QLineEdit* Edit(const QString& name)
{
    return Control<QLineEdit>(FrmMain, qPrintable(name));
}

std::string DocumentLine(int position)
{
    return FrmMain->Workspace.Document.Lines.LineAt(position);
}

std::vector<std::string> DocumentLines()
{
    const std::int32_t count = FrmMain->Workspace.Document.Lines.LineCount();
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
        lines.push_back(DocumentLine(i));
    return lines;
}

std::vector<std::string> ToStrings(const std::vector<QByteArray>& lines)
{
    std::vector<std::string> result;
    result.reserve(lines.size());
    for (const QByteArray& line : lines)
        result.push_back(line.toStdString());
    return result;
}

QListWidget* List()
{
    return Control<QListWidget>(FrmMain, "ListBox1");
}

QLabel* Note()
{
    return Control<QLabel>(FrmMain, "ConflictNote");
}

// Which of the six fields are read-only, which boxes and symbol buttons
// are disabled, as a string of 0 and 1 in the order of the tables above. A
// read-only field has a grey ground, an editable one none: "?" where the
// look and the state differ.
QString ReadOnlyFields()
{
    QString result;
    for (const QString& name : kEdits) {
        const QLineEdit* edit = Edit(name);
        const bool grey = edit->palette().color(QPalette::Base) == kReadOnlyGround;
        result += edit->isReadOnly() != grey ? u'?' : edit->isReadOnly() ? u'1' : u'0';
    }
    return result;
}

QString DisabledBoxes()
{
    QString result;
    for (const char* name : kFlagBoxes)
        result += Control(FrmMain, name)->isEnabled() ? u'0' : u'1';
    return result;
}

QString DisabledButtons()
{
    QString result;
    for (const char* name : kSymbolButtons)
        result += Control(FrmMain, name)->isEnabled() ? u'0' : u'1';
    return result;
}

// The note's text, wrapped, fits into its place beside the pictogram box.
bool NoteFits()
{
    const QLabel* note = Note();
    return QFontMetrics(note->font())
               .boundingRect(QRect(0, 0, note->width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, note->text())
               .height() <= note->height();
}

bool WarningShown()
{
    return Control(FrmMain, "Label17")->isVisibleTo(FrmMain);
}

void Paste(QLineEdit* edit, const QString& text)
{
    edit->end(false);
    QApplication::clipboard()->setText(text);
    edit->paste();
}

class ListFixture : public TSampleFixture {
public:
    explicit ListFixture(const QByteArray& sample = JoinCrLf(kListLines)) : TSampleFixture(sample) { LoadSample(); }
};

} // namespace

class ListFormTest : public QObject {
    Q_OBJECT
private slots:
    void ListShowsBlocksAndRowsInFileOrder();
    void SelectionFillsFieldsAndFlags_data();
    void SelectionFillsFieldsAndFlags();
    void TypingWritesOnlyTheRowsColumn();
    void TabRefusedInListRowsOnly_data();
    void TabRefusedInListRowsOnly();
    void NoBoardingTogglesAllex_data();
    void NoBoardingTogglesAllex();
    void LockedPartsAreShownLocked_data();
    void LockedPartsAreShownLocked();
    void ConflictAndLocksFollowTheEditor();
};

void ListFormTest::ListShowsBlocksAndRowsInFileOrder()
{
    ListFixture fixture;
    QStringList items;
    for (int i = 0; i < List()->count(); ++i)
        items << List()->item(i)->text();
    QCOMPARE(items, (QStringList{QStringLiteral("Blockziel"), QStringLiteral("Leerfahrt"),
                                 QStringLiteral("Hauptbahnhof"), QString(), QString()}));
}

void ListFormTest::SelectionFillsFieldsAndFlags_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("fields"); // Edit2 .. Edit7
    QTest::addColumn<QString>("flags");      // in the order of kFlagBoxes

    QTest::newRow("block") << 0 << QStringList{"Blockziel", "100", "BLOCK", "IBIS2 Block", "Block", "Zwei"}
                           << QStringLiteral("0100000");
    QTest::newRow("row with {ALLEX}") << 1 << QStringList{"Leerfahrt", "000", "LEER", "Leer2", "", ""}
                                      << QStringLiteral("1000000");
    QTest::newRow("row with codes") << 2 << QStringList{"Hauptbahnhof", "010", "HBF", "IBIS2 Hbf", "Hbf", "Zoo"}
                                    << QStringLiteral("0100100");
    QTest::newRow("empty name") << 3 << QStringList{"", "011", "OHNE", "", "", ""} << QStringLiteral("0000000");
    QTest::newRow("no name column") << 4 << QStringList{"", "012", "", "", "", ""} << QStringLiteral("0000000");
}

void ListFormTest::SelectionFillsFieldsAndFlags()
{
    QFETCH(int, row);
    QFETCH(QStringList, fields);
    QFETCH(QString, flags);

    ListFixture fixture;
    // Another entry first: nothing of it may stay behind.
    SelectRow(row == 2 ? 1 : 2);
    SelectRow(row);
    QStringList shown;
    for (const QString& name : kEdits)
        shown << Edit(name)->text();
    QCOMPARE(shown, fields);
    QString ticked;
    for (const char* name : kFlagBoxes)
        ticked += Control<QCheckBox>(FrmMain, name)->isChecked() ? u'1' : u'0';
    QCOMPARE(ticked, flags);
    // Nothing is locked in these entries, and selecting writes nothing.
    QCOMPARE(ReadOnlyFields() + DisabledBoxes() + DisabledButtons(), QString(19, u'0'));
    QVERIFY(WarningShown());
    QVERIFY(!Note()->isVisibleTo(FrmMain));
    QVERIFY(DocumentLines() == ToStrings(kListLines));
}

void ListFormTest::TypingWritesOnlyTheRowsColumn()
{
    ListFixture fixture;
    SelectRow(2);
    TypeText(Edit(QStringLiteral("Edit2")), QStringLiteral(" Süd"));
    std::vector<QByteArray> expected = kListLines;
    expected[16] = "\t010\tHauptbahnhof S\xFC"
                   "d\tHBF\tHbf*B\tZoo*T\tx6\tx7\tIBIS2 Hbf\tx9\t\t";
    QVERIFY(DocumentLines() == ToStrings(expected));

    // A row without a name column gains just the tab it needs.
    SelectRow(4);
    TypeText(Edit(QStringLiteral("Edit2")), QStringLiteral("Neu"));
    expected[18] = "\t012\tNeu";
    QVERIFY(DocumentLines() == ToStrings(expected));

    fixture.windows.desktop.Answer(fixture.folder.filePath(QStringLiteral("neu")));
    Click(FrmMain, "Button5");
    QCOMPARE(ReadFileBytes(fixture.folder.filePath(QStringLiteral("neu.hof"))), JoinCrLf(expected));
}

void ListFormTest::TabRefusedInListRowsOnly_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("pasted"); // else inserted as a typed text is
    QTest::addColumn<int>("line");    // the entry's line of Edit4
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("list row, pasted") << 2 << true << 16 << QByteArray(kListLines[16]);
    QTest::newRow("list row, typed") << 2 << false << 16 << QByteArray(kListLines[16]);
    QTest::newRow("block, pasted") << 0 << true << 7 << QByteArray("BLOCK\tx");
    QTest::newRow("block, typed") << 0 << false << 7 << QByteArray("BLOCK\tx");
}

void ListFormTest::TabRefusedInListRowsOnly()
{
    QFETCH(int, row);
    QFETCH(bool, pasted);
    QFETCH(int, line);
    QFETCH(QByteArray, written);

    ListFixture fixture;
    // The rule follows the selection: a list row first, then the entry.
    SelectRow(row == 0 ? 1 : 0);
    SelectRow(row);
    QLineEdit* ibis1 = Edit(QStringLiteral("Edit4"));
    const QString before = ibis1->text();
    // The field itself turns the tab away, before the model sees it.
    const QSignalSpy rejected(ibis1, &QLineEdit::inputRejected);
    if (pasted) {
        Paste(ibis1, QStringLiteral("\tx"));
    } else {
        ibis1->end(false);
        ibis1->insert(QStringLiteral("\tx"));
    }
    const bool taken = written != kListLines[static_cast<std::size_t>(line)];
    QCOMPARE(ibis1->text(), taken ? before + QStringLiteral("\tx") : before);
    QCOMPARE(rejected.count(), taken ? 0 : 1);
    QCOMPARE(DocumentLine(line), written.toStdString());
    // A text without a tab still goes in.
    if (!taken) {
        Paste(ibis1, QStringLiteral(" x"));
        QCOMPARE(DocumentLine(line),
                 std::string("\t010\tHauptbahnhof\tHBF x\tHbf*B\tZoo*T\tx6\tx7\tIBIS2 Hbf\tx9\t\t"));
    }
}

void ListFormTest::NoBoardingTogglesAllex_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("toggled");

    QTest::newRow("ordinary row") << 2 << 16
                                  << QByteArray(
                                         "{ALLEX}\t010\tHauptbahnhof\tHBF\tHbf*B\tZoo*T\tx6\tx7\tIBIS2 Hbf\tx9\t\t");
    QTest::newRow("{ALLEX} row") << 1 << 15 << QByteArray("\t000\tLeerfahrt\tLEER\t\t\t\t\tLeer2");
}

void ListFormTest::NoBoardingTogglesAllex()
{
    QFETCH(int, row);
    QFETCH(int, line);
    QFETCH(QByteArray, toggled);

    ListFixture fixture;
    SelectRow(row);
    Click(FrmMain, "nichtEinsteigen");
    QCOMPARE(DocumentLine(line), toggled.toStdString());
    Click(FrmMain, "nichtEinsteigen");
    QCOMPARE(DocumentLine(line), kListLines[static_cast<std::size_t>(line)].toStdString());
}

void ListFormTest::LockedPartsAreShownLocked_data()
{
    QTest::addColumn<QByteArray>("sample");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("readOnly"); // Edit2 .. Edit7
    QTest::addColumn<QString>("disabled"); // the boxes, then the symbol buttons
    QTest::addColumn<QString>("note");     // the note begins so

    const auto list = [](const char* count, std::initializer_list<const char*> rows, bool closed = true) {
        std::vector<const char*> lines = {"stringcount_terminus", count, "[addterminus_list]"};
        lines.insert(lines.end(), rows);
        if (closed)
            lines.push_back("[end]");
        QByteArray bytes;
        for (const char* line : lines)
            bytes += QByteArray(line) + "\r\n";
        return bytes;
    };
    const char* const row = "\t010\tRing\tRING\tRing*B\tZwei\t\t\tIBIS2";
    const QString countNote = QStringLiteral("Die Datei sieht nur %1 Texte je Ziel vor (stringcount_terminus)");

    QTest::newRow("IBIS 2 beyond the string count") << list("5", {row}) << 0 << QStringLiteral("000100")
                                                    << QStringLiteral("0000000"
                                                                      "000000")
                                                    << countNote.arg(5);
    QTest::newRow("matrix line 2 beyond the string count") << list("2", {row}) << 0 << QStringLiteral("000111")
                                                           << QStringLiteral("0111111"
                                                                             "111111")
                                                           << countNote.arg(2);
    QTest::newRow("other mark in column 0")
        << list("9", {"{X}\t010\tRing"}) << 0 << QStringLiteral("000000")
        << QStringLiteral("1000000"
                          "000000")
        << QStringLiteral("Die erste Spalte dieser Zeile hält eine andere Markierung als {ALLEX}");
    QTest::newRow("other mark and matrix line 2 beyond the count (two notes)")
        << list("2", {"{X}\t010\tRing\tRING\tRing*B\tZwei"}) << 0 << QStringLiteral("000111")
        << QStringLiteral("1111111"
                          "111111")
        << QStringLiteral("Die erste Spalte dieser Zeile hält eine andere Markierung als {ALLEX}: „Nicht "
                          "einsteigen“ bleibt, wie es ist. Die Datei sieht nur 2 Texte je Ziel vor");
    QTest::newRow("list without [end]") << list("9", {row}, false) << 0 << QStringLiteral("111111")
                                        << QStringLiteral("1111111"
                                                          "111111")
                                        << QStringLiteral("Die Liste in Zeile 3 ist nicht mit [end] abgeschlossen");
    QTest::newRow("code that is no number") << list("9", {row, "\tA1\tText"}) << 1 << QStringLiteral("111111")
                                            << QStringLiteral("1111111"
                                                              "111111")
                                            << QStringLiteral("Der Zielcode dieser Zeile ist keine Zahl");
}

void ListFormTest::LockedPartsAreShownLocked()
{
    QFETCH(QByteArray, sample);
    QFETCH(int, row);
    QFETCH(QString, readOnly);
    QFETCH(QString, disabled);
    QFETCH(QString, note);

    ListFixture fixture(sample);
    SelectRow(row);
    QCOMPARE(ReadOnlyFields(), readOnly);
    QCOMPARE(DisabledBoxes() + DisabledButtons(), disabled);
    QVERIFY(Note()->isVisibleTo(FrmMain));
    QVERIFY2(Note()->text().startsWith(note), qPrintable(Note()->text()));
    QVERIFY(NoteFits());
    QVERIFY(!WarningShown());
    // Locked fields of a row beyond the string count are shown empty.
    if (readOnly == QLatin1String("000111"))
        QCOMPARE(Edit(QStringLiteral("Edit7"))->text(), QString());

    // Nothing the user tries on a locked part reaches the file; the free
    // ones still do.
    const std::vector<std::string> before = DocumentLines();
    for (int i = 0; i < 6; ++i) {
        if (readOnly.at(i) == u'1')
            TypeText(Edit(kEdits[i]), QStringLiteral("x"));
    }
    for (int i = 0; i < 7; ++i) {
        if (disabled.at(i) == u'1')
            Click(FrmMain, kFlagBoxes[i]);
    }
    for (int i = 0; i < 6; ++i) {
        if (disabled.at(7 + i) == u'1')
            Click(FrmMain, kSymbolButtons[i]);
    }
    QVERIFY(DocumentLines() == before);
    if (readOnly.at(0) == u'0') {
        TypeText(Edit(QStringLiteral("Edit2")), QStringLiteral("x"));
        QVERIFY(DocumentLines() != before);
    }

    // A new load (the typed change given up) unlocks everything again, and
    // greys out the fields until a destination is selected.
    fixture.windows.desktop.AnswerUnsaved(TUnsavedAnswer::Discard);
    fixture.LoadSample();
    QCOMPARE(ReadOnlyFields() + DisabledBoxes() + DisabledButtons(), QString(6, u'0') + QString(13, u'1'));
    QVERIFY(!Edit(QStringLiteral("Edit2"))->isEnabled());
    QVERIFY(!Note()->isVisibleTo(FrmMain));
    QVERIFY(WarningShown());
}

void ListFormTest::ConflictAndLocksFollowTheEditor()
{
    // A block whose lines reach into a list is never written; the list's
    // row has IBIS 2 beyond the string count.
    ListFixture fixture(CrLfLines({"stringcount_terminus", "5", "[addterminus]", "100", "Kurz", "[addterminus_list]",
                                   "\t010\tRing\tRING\tRing\tZwei\t\t\tIBIS2", "[end]", "-", "-", "-", "-"}));
    const QString conflictNote =
        QStringLiteral("Dieser Eintrag überschneidet sich mit dem Eintrag in Zeile 6 und kann nicht geändert werden.");
    SelectRow(0);
    QCOMPARE(Note()->text(), conflictNote);
    QCOMPARE(ReadOnlyFields(), QStringLiteral("111111"));
    SelectRow(1);
    QVERIFY(Note()->text().startsWith(QStringLiteral("Die Datei sieht nur 5 Texte")));
    QCOMPARE(ReadOnlyFields(), QStringLiteral("000100"));
    SelectRow(0);
    QCOMPARE(Note()->text(), conflictNote);
    QCOMPARE(ReadOnlyFields(), QStringLiteral("111111"));

    // The editor's calls only make the panel redraw: it shows the editor's
    // conflict and locks, whatever a call passes along.
    auto* panel = FrmMain->findChild<TEntryPanel*>();
    QVERIFY(panel);
    TEntryLocks locks;
    locks.fields[static_cast<std::size_t>(TEditField::Ibis2)] = true;
    locks.note = "Gesperrt.";
    panel->LocksChanged(locks);
    panel->ConflictChanged(-1);
    QCOMPARE(Note()->text(), conflictNote);
    QCOMPARE(ReadOnlyFields() + DisabledBoxes() + DisabledButtons(), QString(19, u'1'));
    SelectRow(1);
    panel->ConflictChanged(5);
    panel->LocksChanged(TEntryLocks{});
    QVERIFY(Note()->text().startsWith(QStringLiteral("Die Datei sieht nur 5 Texte")));
    QCOMPARE(ReadOnlyFields(), QStringLiteral("000100"));
    QCOMPARE(DisabledBoxes() + DisabledButtons(), QString(13, u'0'));
}

QTEST_MAIN(ListFormTest)
#include "ListFormTest.moc"
