// The main window over the model: the open dialog and Load, selection and
// edits through the widgets, the save dialog, the mended faults, the credit
// line's hover colour, and a whole round trip through the fake dialogs.

#include "ui/windows/EinstellungenUNIT.h"
#include "ui/windows/MainUNIT.h"

#include "UiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
using namespace velmora::uitest;

namespace {

// Both dialogs are checked against this same text, the open one in
// OpenDialogStartsInTheOpenFolderOfTheMoment and the save one in SaveDialogAndMessages, so a
// changed filter has to be changed here once.
const QString kHofFilter = QStringLiteral(".hof Dateien für OMSI (*.hof)");

// Two destinations and a bus stop, with LF line ends as some editors leave
// them. Entry 1's name holds "ü" (0xFC), its matrix line 1 "µ" (0xB5).
const QByteArray kSample = "[info]\n"
                           "[addterminus]\n" // 1
                           "001\n"
                           "Hauptbahnhof\n"
                           "Hbf IBIS1\n"
                           "*BHbf*I\n"
                           "Zoo*T\n"
                           "x6\n"
                           "x7\n"
                           "IBIS2 Hbf\n"
                           "[addterminus_allexit]\n" // 10
                           "002\n"
                           "S\xFC"
                           "dfriedhof\n"
                           "Friedhof\n"
                           "M\xB5nster\n"
                           "*F\n"
                           "y6\n"
                           "y7\n"
                           "IBIS2 Friedhof\n"
                           "[addbusstop]\n"
                           "a\nb\nc\nd\ne\nf\n"
                           "Ende\n";

QString FieldText(const char* name)
{
    return Control<QLineEdit>(FrmMain, name)->text();
}

// Works for the symbol flags as well as for the text style flags, since all of them are QCheckBox
// widgets found by object name.
bool Checked(const char* name)
{
    return Control<QCheckBox>(FrmMain, name)->isChecked();
}

std::string DocumentLine(int position)
{
    return FrmMain->Workspace.Document.Lines.LineAt(position);
}

QListWidget* List()
{
    return Control<QListWidget>(FrmMain, "ListBox1");
}

// Hands kSample to the base as the content of the sample file. A test that needs other content
// overwrites fixture.samplePath before it calls LoadSample, as the overlap and cut-off tests do.
class MainWindowFixture : public TSampleFixture {
public:
    MainWindowFixture() : TSampleFixture(kSample) {}
};

} // namespace

// Qt Test runs the private slots one after another. Each test creates its own windows as a local
// object, TAppWindows or MainWindowFixture, and reaches them through FrmMain and FrmEinstellungen
// while that object lives. Dialogs go to a fake desktop: an answer must be queued with Answer
// before the click that opens the dialog, and a dialog without a queued answer counts as
// cancelled. The desktop also records dialogs, messages and opened addresses, which the tests read
// afterwards.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void StartsEmpty();
    void OpenDialogStartsInTheOpenFolderOfTheMoment();
    void LoadListsTheDestinations();
    void SelectionByMouseAndKeyboardFillsFieldsAndFlags();
    void EditsWriteTheBlockBack();
    void SymbolButtonsAppend();
    void CancelledOpenKeepsTheLoadedDocument();
    void CancelledFirstOpenLoadsNothingButOpensStepThree();
    void RefusedLoadSaysWhyAndKeepsTheDocument();
    void SaveDialogAndMessages();
    void CancelledSaveWritesNothing();
    void PastedLinesAndCharactersWithoutByte();
    void OverlappingEntryIsLocked();
    void FailedSelectionEndsInErrorReport();
    void CreditLineHoverColour();
    void RoundTripThroughTheWindow();
};

void MainWindowTest::StartsEmpty()
{
    TAppWindows windows;
    windows.FinishIntro();
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"})
        QCOMPARE(FieldText(name), QString());
    for (const char* name : {"nichtEinsteigen", "fett1", "fett2", "invertiert", "strassenbahn", "flughafen", "kaffee"})
        QVERIFY(!Checked(name));
    QCOMPARE(List()->count(), 0);
    // Button5 opens the save dialog. It stays disabled until an open dialog has been through, even
    // a cancelled one, as CancelledFirstOpenLoadsNothingButOpensStepThree shows.
    QVERIFY(!Control(FrmMain, "Button5")->isEnabled());
    QVERIFY(Control<QLineEdit>(FrmMain, "Edit1")->isReadOnly());
    QVERIFY(Control<QLineEdit>(FrmMain, "Edit8")->isReadOnly());
}

void MainWindowTest::OpenDialogStartsInTheOpenFolderOfTheMoment()
{
    // Written before the fixture creates the windows, so that they start with this folder. The
    // byte 0xFC must come back as "ü" in the folder the dialog receives.
    WriteSettingsFile("C:\\Bus\\Ziele f\xFCr K318", "D:\\Out");
    MainWindowFixture fixture;
    TFakeDesktop& desktop = fixture.windows.desktop;

    fixture.LoadSample();
    QCOMPARE(desktop.dialogs.size(), std::size_t(1));
    QCOMPARE(desktop.dialogs[0].kind, QStringLiteral("open"));
    QCOMPARE(desktop.dialogs[0].title, QStringLiteral("Lade die original .hof Datei!"));
    QCOMPARE(desktop.dialogs[0].filter, kHofFilter);
    QCOMPARE(desktop.dialogs[0].folder, QStringLiteral("C:\\Bus\\Ziele für K318"));
    QCOMPARE(desktop.dialogs[0].name, QString());

    // A folder chosen in the settings window and left with "Abbrechen"
    // applies at once; the dialog offers the file chosen last.
    Click(FrmMain, "Button1");
    // This answer is meant for the folder dialog behind Button4 of the settings window. The later
    // click on Button4 of the main window finds no answer left and is therefore cancelled, but its
    // request is recorded all the same, and that is what the checks below read.
    desktop.Answer(fixture.folder.path());
    Click(FrmEinstellungen, "Button4");
    Click(FrmEinstellungen, "Button7");
    Click(FrmMain, "Button4");
    QCOMPARE(desktop.dialogs.back().kind, QStringLiteral("open"));
    QCOMPARE(desktop.dialogs.back().folder, QDir::toNativeSeparators(fixture.folder.path()));
    QCOMPARE(desktop.dialogs.back().name, QDir::toNativeSeparators(fixture.samplePath));
}

// Checks what a load alone changes: the path field, the list and the save button. The list holds
// two rows although kSample has three blocks, because the bus stop is not a destination.
void MainWindowTest::LoadListsTheDestinations()
{
    MainWindowFixture fixture;
    fixture.LoadSample();
    QCOMPARE(FieldText("Edit1"), QDir::toNativeSeparators(fixture.samplePath));
    QCOMPARE(List()->count(), 2);
    QCOMPARE(List()->item(0)->text(), QStringLiteral("Hauptbahnhof"));
    QCOMPARE(List()->item(1)->text(), QStringLiteral("Südfriedhof"));
    QVERIFY(List()->selectedItems().isEmpty());
    QVERIFY(Control(FrmMain, "Button5")->isEnabled());
    // A load does not touch the fields.
    QCOMPARE(FieldText("Edit2"), QString());
}

void MainWindowTest::SelectionByMouseAndKeyboardFillsFieldsAndFlags()
{
    MainWindowFixture fixture;
    fixture.LoadSample();

    // The matrix lines are split into text and marks: "*BHbf*I" gives "Hbf" with fett1 and
    // invertiert, "Zoo*T" gives "Zoo" with strassenbahn. Here the bold mark stands before the text
    // and is still recognised.
    SelectRow(0);
    QCOMPARE(FieldText("Edit2"), QStringLiteral("Hauptbahnhof"));
    QCOMPARE(FieldText("Edit3"), QStringLiteral("001"));
    QCOMPARE(FieldText("Edit4"), QStringLiteral("Hbf IBIS1"));
    QCOMPARE(FieldText("Edit5"), QStringLiteral("IBIS2 Hbf"));
    QCOMPARE(FieldText("Edit6"), QStringLiteral("Hbf"));
    QCOMPARE(FieldText("Edit7"), QStringLiteral("Zoo"));
    QVERIFY(Checked("fett1") && Checked("invertiert") && Checked("strassenbahn"));
    QVERIFY(!Checked("fett2") && !Checked("flughafen") && !Checked("kaffee") && !Checked("nichtEinsteigen"));
    // Selecting writes nothing.
    QCOMPARE(DocumentLine(5), std::string("*BHbf*I"));

    // The key press takes the same path as a mouse selection. The second entry also proves that
    // flags of the first are cleared, and that "*F", a line of nothing but a mark, leaves Edit7
    // empty and sets flughafen. Its header [addterminus_allexit] sets nichtEinsteigen.
    QTest::keyClick(List(), Qt::Key_Down);
    QCOMPARE(FieldText("Edit2"), QStringLiteral("Südfriedhof"));
    QCOMPARE(FieldText("Edit6"), QStringLiteral("Mµnster"));
    QCOMPARE(FieldText("Edit7"), QString());
    QVERIFY(Checked("nichtEinsteigen") && Checked("flughafen"));
    QVERIFY(!Checked("fett1") && !Checked("invertiert") && !Checked("strassenbahn"));
}

void MainWindowTest::EditsWriteTheBlockBack()
{
    MainWindowFixture fixture;
    fixture.LoadSample();
    SelectRow(0);

    // A click into a field writes the block in its written form.
    QTest::mouseClick(Control(FrmMain, "Edit3"), Qt::LeftButton);
    // The document held "*BHbf*I" until the click. The written form puts the text first and the
    // marks behind it, bold before inverted, so the line changes although no value was edited.
    QCOMPARE(DocumentLine(5), std::string("Hbf*B*I"));
    QCOMPARE(DocumentLine(6), std::string("Zoo*T"));

    TypeText(Control(FrmMain, "Edit2"), QStringLiteral(" Süd"));
    // The literal is split after \xFC because a hex escape takes in every hex digit that follows,
    // and "d" is one. Joined together, the compiler would read \xFCd as a single character.
    QCOMPARE(DocumentLine(3), std::string("Hauptbahnhof S\xFC"
                                          "d"));
    // The list follows the name as typed.
    QCOMPARE(List()->item(0)->text(), QStringLiteral("Hauptbahnhof Süd"));

    // The symbols exclude one another: ticking flughafen clears strassenbahn, and the second
    // matrix line swaps *T for *F instead of carrying both.
    Click(FrmMain, "flughafen");
    QVERIFY(Checked("flughafen"));
    QVERIFY(!Checked("strassenbahn"));
    QCOMPARE(DocumentLine(6), std::string("Zoo*F"));

    Click(FrmMain, "fett2");
    Click(FrmMain, "invertiert");
    QCOMPARE(DocumentLine(5), std::string("Hbf*B"));
    QCOMPARE(DocumentLine(6), std::string("Zoo*B*F"));

    Click(FrmMain, "nichtEinsteigen");
    QCOMPARE(DocumentLine(1), std::string("[addterminus_allexit]"));
    Click(FrmMain, "nichtEinsteigen");
    QCOMPARE(DocumentLine(1), std::string("[addterminus]"));
    QCOMPARE(DocumentLine(7), std::string("x6"));
    QCOMPARE(DocumentLine(8), std::string("x7"));
}

void MainWindowTest::SymbolButtonsAppend()
{
    MainWindowFixture fixture;
    // With no entry selected only the field changes.
    Click(FrmMain, "m_1");
    QCOMPARE(FieldText("Edit6"), QStringLiteral("µ"));

    fixture.LoadSample();
    SelectRow(0);
    // The buttons append to the visible text, not to the raw line. "Hbf" becomes "Hbfµ][" in the
    // field, and the document gets the marks behind the new characters: "Hbf", 0xB5, "][", then
    // "*B*I".
    Click(FrmMain, "m_1");
    Click(FrmMain, "u_1");
    Click(FrmMain, "s_1");
    Click(FrmMain, "m_2");
    Click(FrmMain, "u_2");
    Click(FrmMain, "s_2");
    QCOMPARE(FieldText("Edit6"), QStringLiteral("Hbfµ]["));
    QCOMPARE(FieldText("Edit7"), QStringLiteral("Zooµ]["));
    QCOMPARE(DocumentLine(5), std::string("Hbf\xB5][*B*I"));
    QCOMPARE(DocumentLine(6), std::string("Zoo\xB5][*T"));
}

void MainWindowTest::CancelledOpenKeepsTheLoadedDocument()
{
    MainWindowFixture fixture;
    fixture.LoadSample();
    SelectRow(1);
    TypeText(Control(FrmMain, "Edit2"), QStringLiteral("!"));
    QCOMPARE(DocumentLine(12), std::string("S\xFC"
                                           "dfriedhof!"));

    Click(FrmMain, "Button4"); // cancelled
    // One dialog comes from LoadSample and one from the cancelled click, so the cancel happened in
    // the dialog and not because the click was ignored.
    QCOMPARE(fixture.windows.desktop.dialogs.size(), std::size_t(2));
    QCOMPARE(DocumentLine(12), std::string("S\xFC"
                                           "dfriedhof!"));
    QCOMPARE(FieldText("Edit1"), QDir::toNativeSeparators(fixture.samplePath));
    QCOMPARE(List()->count(), 2);
    QCOMPARE(List()->currentRow(), 1);
    // Still armed on the same entry.
    TypeText(Control(FrmMain, "Edit2"), QStringLiteral("?"));
    QCOMPARE(DocumentLine(12), std::string("S\xFC"
                                           "dfriedhof!?"));
}

// Differs from the cancel after a load in that there is no former document: the path stays empty
// and the document has no lines, yet Button5 is enabled and no message appears.
void MainWindowTest::CancelledFirstOpenLoadsNothingButOpensStepThree()
{
    MainWindowFixture fixture;
    Click(FrmMain, "Button4"); // cancelled
    QCOMPARE(FieldText("Edit1"), QString());
    QCOMPARE(List()->count(), 0);
    QVERIFY(Control(FrmMain, "Button5")->isEnabled());
    QCOMPARE(FrmMain->Workspace.Document.Lines.LineCount(), 0);
    QVERIFY(fixture.windows.desktop.messages.empty());
}

void MainWindowTest::RefusedLoadSaysWhyAndKeepsTheDocument()
{
    MainWindowFixture fixture;
    TFakeDesktop& desktop = fixture.windows.desktop;
    fixture.LoadSample();
    SelectRow(1);
    const QString cut = fixture.folder.filePath(QStringLiteral("cut.hof"));
    // The length is given because the array would otherwise end at the null byte. "[addterminus]"
    // and its line end take 15 bytes, "1" and its line end 3, "Zoo" 3, the null byte 1 and "rest"
    // 4, which makes 26. The null byte is in the third line, and the message counts lines from 1.
    WriteFileBytes(cut, QByteArray("[addterminus]\r\n1\r\nZoo\0rest", 26));

    desktop.Answer(cut);
    Click(FrmMain, "Button4");
    QCOMPARE(desktop.messages.size(), std::size_t(1));
    QCOMPARE(desktop.messages[0].title, QStringLiteral("Datei nicht geladen"));
    QVERIFY(desktop.messages[0].icon == TMessageIcon::Warning);
    QVERIFY(desktop.messages[0].text.contains(QStringLiteral("Zeile 3 ein Nullbyte")));
    QVERIFY(desktop.messages[0].text.contains(QDir::toNativeSeparators(cut)));
    // The former file stays loaded, listed and selected.
    QCOMPARE(FieldText("Edit1"), QDir::toNativeSeparators(fixture.samplePath));
    QCOMPARE(List()->count(), 2);
    QCOMPARE(List()->currentRow(), 1);
    TypeText(Control(FrmMain, "Edit2"), QStringLiteral("!"));
    QCOMPARE(DocumentLine(12), std::string("S\xFC"
                                           "dfriedhof!"));
}

void MainWindowTest::SaveDialogAndMessages()
{
    MainWindowFixture fixture;
    TFakeDesktop& desktop = fixture.windows.desktop;
    const QByteArray saveFolder = QDir::toNativeSeparators(fixture.folder.path()).toUtf8();
    WriteSettingsFile("", saveFolder);
    // The settings file was rewritten after the windows had been created, so Button9 is clicked
    // before the save dialog is expected to start in the new folder.
    Click(FrmEinstellungen, "Button9");
    fixture.LoadSample();

    // A doubled ending is chosen on purpose. It is reduced to one, so the file written is
    // "neu.hof", and the next dialog offers the bare "neu".
    const QString chosen = fixture.folder.filePath(QStringLiteral("neu.hof.hof"));
    desktop.Answer(chosen);
    Click(FrmMain, "Button5");
    // This refers to an entry in the desktop's list of dialogs, so it is read before the second
    // save adds another one.
    const TDialogRequest& request = desktop.dialogs.back();
    QCOMPARE(request.kind, QStringLiteral("save"));
    QCOMPARE(request.title, QStringLiteral("Speicher die neue .hof Datei ab!"));
    QCOMPARE(request.filter, kHofFilter);
    QCOMPARE(request.folder, QString::fromUtf8(saveFolder));
    QCOMPARE(request.name, QString());

    const QString written = fixture.folder.filePath(QStringLiteral("neu.hof"));
    QCOMPARE(FieldText("Edit8"), QDir::toNativeSeparators(written));
    // kSample has LF line ends, and the saved file has CR LF.
    QVERIFY(ReadFileBytes(written).startsWith("[info]\r\n[addterminus]\r\n001\r\n"));
    QCOMPARE(desktop.messages.size(), std::size_t(1));
    QCOMPARE(desktop.messages[0].text, QStringLiteral("Die Datei wurde erfolgreich abgespeichert."));
    QCOMPARE(desktop.messages[0].title, QStringLiteral("Datei gespeichert"));
    QVERIFY(desktop.messages[0].icon == TMessageIcon::Information);

    // The next dialog offers the kept name; a folder that does not exist fails.
    const QString missing = fixture.folder.filePath(QStringLiteral("fehlt/ziele"));
    // The folder "fehlt" is not created by the failed save. Edit8 still shows the path that was
    // tried, with ".hof" added, so the field alone does not mean that the file exists.
    desktop.Answer(missing);
    Click(FrmMain, "Button5");
    QCOMPARE(desktop.dialogs.back().name, QDir::toNativeSeparators(fixture.folder.filePath(QStringLiteral("neu"))));
    QCOMPARE(FieldText("Edit8"), QDir::toNativeSeparators(missing + QStringLiteral(".hof")));
    QCOMPARE(desktop.messages.size(), std::size_t(2));
    // The save's sentence, and beneath it why.
    QCOMPARE(desktop.messages[1].text,
             QStringLiteral("Die Datei konnte nicht gespeichert werden.\n\nDen Ordner gibt es nicht."));
    QCOMPARE(desktop.messages[1].title, QStringLiteral("Konnte nicht speichern"));
    QVERIFY(desktop.messages[1].icon == TMessageIcon::Warning);
    QVERIFY(!QFileInfo::exists(fixture.folder.filePath(QStringLiteral("fehlt"))));
}

void MainWindowTest::CancelledSaveWritesNothing()
{
    MainWindowFixture fixture;
    fixture.LoadSample();
    // Taken after LoadSample so that the sample file is in both lists. Only file names are
    // compared, which catches a new file but not changed content.
    const QStringList before = QDir(fixture.folder.path()).entryList(QDir::Files);
    Click(FrmMain, "Button5"); // cancelled
    QCOMPARE(fixture.windows.desktop.dialogs.back().kind, QStringLiteral("save"));
    QVERIFY(fixture.windows.desktop.messages.empty());
    QCOMPARE(FieldText("Edit8"), QString());
    QCOMPARE(QDir(fixture.folder.path()).entryList(QDir::Files), before);
}

void MainWindowTest::PastedLinesAndCharactersWithoutByte()
{
    MainWindowFixture fixture;
    fixture.LoadSample();
    SelectRow(0);
    auto* name = Control<QLineEdit>(FrmMain, "Edit2");

    name->selectAll();
    // Holds both kinds of line end. "\r\n" must give one blank, not two, because a line break left
    // in the name would shift every later line of the document by one.
    QApplication::clipboard()->setText(QStringLiteral("Zoo\r\nOst\nWest"));
    name->paste();
    QCOMPARE(name->text(), QStringLiteral("Zoo Ost West"));
    QCOMPARE(DocumentLine(3), std::string("Zoo Ost West"));

    // A character without a Windows-1252 byte is refused, typed or pasted;
    // the euro sign has one (0x80).
    TypeText(name, QStringLiteral("✓"));
    QApplication::clipboard()->setText(QStringLiteral("Ж"));
    name->paste();
    QCOMPARE(name->text(), QStringLiteral("Zoo Ost West"));
    TypeText(name, QStringLiteral("€"));
    QCOMPARE(DocumentLine(3), std::string("Zoo Ost West\x80"));
}

void MainWindowTest::OverlappingEntryIsLocked()
{
    MainWindowFixture fixture;
    // The first block's matrix line 1 is another block's header.
    WriteFileBytes(fixture.samplePath, CrLfLines({"[addterminus]", "c1", "Kurz", "i1", "[addterminus]", "c2", "Lang",
                                                  "i2", "m1", "m2", "-", "-", "i3"}));
    fixture.LoadSample();
    auto* note = Control<QLabel>(FrmMain, "ConflictNote");

    SelectRow(0);
    // isVisibleTo asks whether the label would show if the window were shown, so the answer does
    // not depend on the state of the window itself.
    QVERIFY(note->isVisibleTo(FrmMain));
    // The second header is at position 4 of the document, and the note counts from 1, hence "Zeile
    // 5".
    QCOMPARE(note->text(), QStringLiteral("Dieser Eintrag überschneidet sich mit dem Eintrag in Zeile 5 und kann "
                                          "nicht geändert werden."));
    QVERIFY(!Control(FrmMain, "Label17")->isVisibleTo(FrmMain));
    QVERIFY(Control<QLineEdit>(FrmMain, "Edit2")->isReadOnly());
    QVERIFY(!Control(FrmMain, "fett1")->isEnabled());
    QVERIFY(!Control(FrmMain, "m_1")->isEnabled());
    // In an editable entry this click writes the block back, as EditsWriteTheBlockBack shows. Here
    // that would put matrix text over the header of the second entry at position 4.
    QTest::mouseClick(Control(FrmMain, "Edit3"), Qt::LeftButton);
    QCOMPARE(DocumentLine(4), std::string("[addterminus]"));

    // The lock is one-sided. The first block reaches from 0 to 8 and so covers the header at 4,
    // while the second reaches from 4 to 12 and covers no other header, so it can be edited.
    SelectRow(1);
    QVERIFY(!note->isVisibleTo(FrmMain));
    QVERIFY(Control(FrmMain, "Label17")->isVisibleTo(FrmMain));
    QVERIFY(!Control<QLineEdit>(FrmMain, "Edit2")->isReadOnly());
    QVERIFY(Control(FrmMain, "fett1")->isEnabled());
    TypeText(Control(FrmMain, "Edit2"), QStringLiteral("er"));
    QCOMPARE(DocumentLine(6), std::string("Langer"));
}

void MainWindowTest::FailedSelectionEndsInErrorReport()
{
    MainWindowFixture fixture;
    // The last block is cut off: its line h+8 does not exist.
    WriteFileBytes(fixture.samplePath, CrLfLines({"[addterminus]", "c1", "Kurz", "i1", "m1"}));
    fixture.LoadSample();
    SelectRow(0);

    TFakeDesktop& desktop = fixture.windows.desktop;
    // The header is at 0, so the last line of the block would be at 8, and that is the index in
    // the message. Edit2 is already filled when the error strikes, which is why it shows "Kurz"
    // below although the selection failed.
    QCOMPARE(desktop.messages.size(), std::size_t(1));
    QCOMPARE(desktop.messages[0].text, QStringLiteral("List index out of bounds (8)"));
    QCOMPARE(desktop.messages[0].title, QStringLiteral("Velmora"));
    QVERIFY(desktop.messages[0].icon == TMessageIcon::Critical);
    QCOMPARE(FieldText("Edit2"), QStringLiteral("Kurz"));
    // Not armed: typing writes nothing, and the program goes on.
    TypeText(Control(FrmMain, "Edit2"), QStringLiteral("x"));
    QCOMPARE(DocumentLine(2), std::string("Kurz"));
    QVERIFY(FrmMain->isVisible());
}

void MainWindowTest::CreditLineHoverColour()
{
    TAppWindows windows;
    windows.FinishIntro();
    // The hover checks depend on mouse events, which reach the window only once it is on the
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(FrmMain));
    QLabel* credit = Control<QLabel>(FrmMain, "Label6");
    QCOMPARE(credit->text(), QStringLiteral("Entwickelt von Jonas Kerber"));
    // Reads the palette anew at each call, which lets QTRY_COMPARE repeat the question while
    // events are being handled.
    auto colour = [&] { return credit->palette().color(QPalette::WindowText); };
    const QColor normal = colour();

    // A move puts the cursor there; on Windows its mouse message comes a
    // little later, so each step waits for the widget under the cursor.
    auto moveOnto = [](QPoint point) {
        QWidget* under = FrmMain->childAt(point);
        QVERIFY(under != nullptr);
        QTest::mouseMove(FrmMain, point);
        QTRY_VERIFY(under->underMouse());
    };
    moveOnto(credit->geometry().center());
    QTRY_COMPARE(colour(), QColor(24, 151, 188));
    // Over a picture: no change.
    moveOnto(QPoint(300, 110));
    // A plain comparison is enough, since moveOnto has already waited until the picture is under
    // the cursor. The highlight goes only when the cursor reaches the bare window.
    QCOMPARE(colour(), QColor(24, 151, 188));
    // Over the bare window.
    QTest::mouseMove(FrmMain, QPoint(600, 790));
    QTRY_COMPARE(colour(), normal);

    Click(FrmMain, "Label6");
    QCOMPARE(windows.desktop.urls, QStringList{QStringLiteral("https://www.velmora-editor.de/")});
}

// Combines the edits of the other tests on the second entry and compares the whole file byte for
// byte. The first entry is never selected and must come out as it was read, with "*BHbf*I" still
// in its old order. In the second, "*F" becomes "µ*P", since m_2 fills the empty text and kaffee
// replaces flughafen, and the header loses "_allexit".
void MainWindowTest::RoundTripThroughTheWindow()
{
    MainWindowFixture fixture;
    fixture.LoadSample();
    SelectRow(1);
    TypeText(Control(FrmMain, "Edit2"), QStringLiteral(" Nord ä"));
    Click(FrmMain, "fett1");
    Click(FrmMain, "m_2");
    Click(FrmMain, "kaffee");
    Click(FrmMain, "nichtEinsteigen");
    auto* ibis2 = Control<QLineEdit>(FrmMain, "Edit5");
    // Typing replaces the selection, so the old "IBIS2 Friedhof" disappears completely instead of
    // being extended.
    ibis2->selectAll();
    TypeText(ibis2, QStringLiteral("Zentrum"));

    fixture.windows.desktop.Answer(fixture.folder.filePath(QStringLiteral("neu")));
    Click(FrmMain, "Button5");
    const QByteArray expected = "[info]\r\n"
                                "[addterminus]\r\n001\r\nHauptbahnhof\r\nHbf IBIS1\r\n*BHbf*I\r\nZoo*T\r\nx6\r\nx7\r\n"
                                "IBIS2 Hbf\r\n"
                                "[addterminus]\r\n002\r\nS\xFC"
                                "dfriedhof Nord \xE4\r\nFriedhof\r\nM\xB5nster*B\r\n"
                                "\xB5*P\r\ny6\r\ny7\r\nZentrum\r\n"
                                "[addbusstop]\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\nEnde\r\n";
    QCOMPARE(ReadFileBytes(fixture.folder.filePath(QStringLiteral("neu.hof"))), expected);
}

// Supplies a main function with a QApplication, which the widgets and the clipboard need. The
// class is declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
