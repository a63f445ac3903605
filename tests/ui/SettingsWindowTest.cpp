// The settings window: loading at start, the folder choosers, the language
// box, and storing the folders.

#include "ui/windows/EinstellungenUNIT.h"
#include "ui/windows/MainUNIT.h"

#include "UiTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
using namespace velmora::uitest;

namespace {

QString Shown(const char* name)
{
    return Control<QLineEdit>(FrmEinstellungen, name)->text();
}

// The bytes stay undecoded, so a test can check the CR LF line ends and the one-byte Windows-1252
// letters exactly as they lie on disk.
QByteArray SettingsFileBytes()
{
    return ReadFileBytes(SettingsFolder() + QStringLiteral("/settings.cfg"));
}

} // namespace

// Each test puts the settings file in the state it needs first, then builds its own TAppWindows
// and finishes the intro, because the hand-over at the end of the intro is when the file is read
// into the fields.
class SettingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void FolderChooser_data();
    void FolderChooser();
    void FolderWithoutWindows1252NameIsRefused();
    void LanguageSnapsBackToGerman();
    void StoreWritesTheFoldersAsShown();
    void CancelledVisitKeepsFolderInEffectButNotInFile();
};

void SettingsWindowTest::FolderChooser_data()
{
    // The chooser's start folder is the field's text if that names an
    // existing folder, else empty; a cancel leaves that start text.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("before"); // "<tmp>" stands for an existing folder
    QTest::addColumn<QString>("answer"); // empty: cancelled
    QTest::addColumn<QString>("startFolder");
    QTest::addColumn<QString>("after");

    const QString openTitle = QStringLiteral("Standartsuchpfad für .hof-Dateien auswählen");
    const QString saveTitle = QStringLiteral("Standartspeicherpfad für .hof-Dateien auswählen");
    // One row a line; the formatter would break between any two string literals.
    // clang-format off
    QTest::newRow("existing folder, cancel") << "Button4" << "Edit1" << openTitle << "<tmp>" << "" << "<tmp>"
                                             << "<tmp>";
    // Nothing creates "weg" inside the temporary folder, so the chooser starts with an empty
    // folder, and the cancel leaves the field empty instead of restoring the missing path.
    QTest::newRow("missing folder, cancel") << "Button4" << "Edit1" << openTitle << "<tmp>/weg" << "" << ""
                                            << "";
    QTest::newRow("empty, cancel") << "Button1" << "Edit2" << saveTitle << "" << "" << "" << "";
    QTest::newRow("chosen with trailing separator") << "Button1" << "Edit2" << saveTitle << "" << "<tmp>/"
                                                    << "" << "<tmp>";
    // The separator is the whole path here: cutting it off, as in the row above, would leave an
    // empty field.
    QTest::newRow("root keeps its separator") << "Button4" << "Edit1" << openTitle << "<tmp>" << "/" << "<tmp>"
                                              << "/";
    // clang-format on
}

void SettingsWindowTest::FolderChooser()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, title);
    QFETCH(QString, before);
    QFETCH(QString, answer);
    QFETCH(QString, startFolder);
    QFETCH(QString, after);

    QTemporaryDir folder;
    // The text is taken by value because replace changes it in place. The separators are converted
    // after the replacement, so those of the inserted path are converted too; an empty text stays
    // empty.
    auto expand = [&](QString text) {
        return QDir::toNativeSeparators(text.replace(QStringLiteral("<tmp>"), folder.path()));
    };
    const QByteArray beforeBytes = expand(before).toUtf8();
    // The first argument fills Edit1 and the second Edit2, so only the field under test starts
    // with a text.
    WriteSettingsFile(field == QLatin1String("Edit1") ? beforeBytes : QByteArray(),
                      field == QLatin1String("Edit2") ? beforeBytes : QByteArray());
    TAppWindows windows;
    windows.FinishIntro();
    Click(FrmMain, "Button1");
    // The answer has to be waiting before the click that opens the chooser. It keeps the
    // separators as Qt writes them, while the field is expected to show native ones.
    if (!answer.isEmpty())
        windows.desktop.Answer(answer.replace(QStringLiteral("<tmp>"), folder.path()));
    Click(FrmEinstellungen, qPrintable(button));

    QCOMPARE(windows.desktop.dialogs.size(), std::size_t(1));
    QCOMPARE(windows.desktop.dialogs[0].kind, QStringLiteral("folder"));
    QCOMPARE(windows.desktop.dialogs[0].title, title);
    QCOMPARE(windows.desktop.dialogs[0].folder, expand(startFolder));
    QCOMPARE(Shown(qPrintable(field)), expand(after));
    // Choosing or cancelling a folder does not end the visit: the settings window stays open and
    // the main window stays locked.
    QVERIFY(FrmEinstellungen->isVisible());
    QVERIFY(!FrmMain->isEnabled());
}

// Cyrillic letters have no Windows-1252 code. The old folder must survive both in the field and in
// the settings held in memory, with one warning that names the refused path.
void SettingsWindowTest::FolderWithoutWindows1252NameIsRefused()
{
    WriteSettingsFile("C:\\Alt", "");
    TAppWindows windows;
    windows.FinishIntro();
    windows.desktop.Answer(QStringLiteral("/daten/Маршруты"));
    Click(FrmEinstellungen, "Button4");

    QCOMPARE(Shown("Edit1"), QStringLiteral("C:\\Alt"));
    QCOMPARE(FrmEinstellungen->Settings().OpenFolder, std::string("C:\\Alt"));
    QCOMPARE(windows.desktop.messages.size(), std::size_t(1));
    QVERIFY(windows.desktop.messages[0].icon == TMessageIcon::Warning);
    QVERIFY(windows.desktop.messages[0].text.contains(QStringLiteral("Маршруты")));
    QVERIFY(windows.desktop.messages[0].text.contains(QStringLiteral("Ordner")));
}

void SettingsWindowTest::LanguageSnapsBackToGerman()
{
    QDir().mkpath(SettingsFolder());
    TAppWindows windows;
    windows.FinishIntro();
    auto* sprache = Control<QComboBox>(FrmEinstellungen, "sprache");
    QCOMPARE(sprache->count(), 2);
    QCOMPARE(sprache->itemText(1), QStringLiteral("EN (English) [coming soon]"));
    // The change signal runs inside this call, so the index is back at 0 when it returns and can
    // be checked without waiting for events.
    sprache->setCurrentIndex(1);
    QCOMPARE(sprache->currentIndex(), 0);
    QCOMPARE(sprache->currentText(), QStringLiteral("DE (Deutsch)"));
    Click(FrmEinstellungen, "Button6");
    QVERIFY(SettingsFileBytes().contains("[lang]\r\nDE\r\n"));
}

void SettingsWindowTest::StoreWritesTheFoldersAsShown()
{
    QTemporaryDir folder;
    const QString chosen = folder.path() + QStringLiteral("/Zielpläne");
    QDir().mkpath(chosen);
    // Only the open folder is changed below; "D:\Out" must come through the store untouched.
    WriteSettingsFile("", "D:\\Out");
    TAppWindows windows;
    windows.FinishIntro();
    Click(FrmMain, "Button1");
    windows.desktop.Answer(chosen);
    Click(FrmEinstellungen, "Button4");
    Click(FrmEinstellungen, "Button6");

    QVERIFY(!FrmEinstellungen->isVisible());
    QVERIFY(FrmMain->isEnabled());
    // Splitting at LF leaves the CR on each line, hence the "\r" in the expected values, and adds
    // an empty piece after the last LF: 25 + 1 = 26.
    const QList<QByteArray> lines = SettingsFileBytes().split('\n');
    QCOMPARE(lines.size(), 26); // 25 lines, each ended by CR LF
    QCOMPARE(lines[6], QByteArray("[OpenST]\r"));
    // The "ä" must be the single byte E4; UTF-8 would write C3 A4.
    QCOMPARE(lines[7], QDir::toNativeSeparators(folder.path() + QLatin1Char('/')).toUtf8() + "Zielpl\xE4ne\r");
    QCOMPARE(lines[10], QByteArray("D:\\Out\r"));
}

void SettingsWindowTest::CancelledVisitKeepsFolderInEffectButNotInFile()
{
    QTemporaryDir folder;
    WriteSettingsFile("C:\\Alt", "");
    TAppWindows windows;
    windows.FinishIntro();
    const QByteArray fileBefore = SettingsFileBytes();

    Click(FrmMain, "Button1");
    windows.desktop.Answer(folder.path());
    Click(FrmEinstellungen, "Button4");
    Click(FrmEinstellungen, "Button7");
    QCOMPARE(SettingsFileBytes(), fileBefore);

    // Reopening shows this run's text, not a new reading of the file.
    Click(FrmMain, "Button1");
    QCOMPARE(Shown("Edit1"), QDir::toNativeSeparators(folder.path()));
    // The main window is disabled while the settings are open, so this visit has to end before its
    // Button4 can be clicked.
    Click(FrmEinstellungen, "Button7");
    Click(FrmMain, "Button4");
    // The folder chooser from the first visit is already in the list, so the last entry is the one
    // to check.
    QCOMPARE(windows.desktop.dialogs.back().kind, QStringLiteral("open"));
    QCOMPARE(windows.desktop.dialogs.back().folder, QDir::toNativeSeparators(folder.path()));
}

QTEST_MAIN(SettingsWindowTest)
#include "SettingsWindowTest.moc"
