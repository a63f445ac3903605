// The map of the windows that the test scripts click and look at
// (tests/support/layout.sh) against the real windows: every size and title,
// every point inside the control it names and on top there, every area,
// every pixel's colour, the titles of the dialogs and messages, and the
// lines of the settings file as the settings window stores them.

#include "ui/windows/EinstellungenUNIT.h"
#include "ui/windows/InfoUNIT.h"
#include "ui/windows/IntroUNIT.h"
#include "ui/windows/MainUNIT.h"

#include "UiTestSupport.h"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMap>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

using namespace velmora;
using namespace velmora::uitest;

namespace {

const QStringList kKinds{"screen", "window", "origin", "title", "point", "row", "area", "pixel", "bare", "setting"};

// The words of a line as the shell splits them: blanks part them, single or
// double quotes keep blanks in and may stand for an empty word.
QStringList ShellWords(const QString& line)
{
    QStringList words;
    QString word;
    bool inWord = false;
    QChar quote;
    for (const QChar character : line) {
        if (!quote.isNull()) {
            if (character == quote)
                quote = QChar();
            else
                word += character;
        } else if (character == QLatin1Char('\'') || character == QLatin1Char('"')) {
            quote = character;
            inWord = true;
        } else if (character == QLatin1Char('#') && !inWord) {
            break;
        } else if (character.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += character;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

// The map's entries of one kind, each as its words after the kind.
QList<QStringList> MapEntries(const QString& kind)
{
    QFile file(QStringLiteral(VELMORA_LAYOUT_MAP));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read the map %s", VELMORA_LAYOUT_MAP);
    QList<QStringList> entries;
    while (!file.atEnd()) {
        QStringList words = ShellWords(QString::fromUtf8(file.readLine()));
        if (!words.isEmpty() && kKinds.contains(words.first()) && words.takeFirst() == kind)
            entries << words;
    }
    return entries;
}

QSize SizeOf(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

// WxH+X+Y, as ImageMagick takes an area.
QRect AreaOf(const QString& text)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)$")).match(text);
    if (!match.hasMatch())
        return QRect();
    return QRect(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
                 match.captured(2).toInt());
}

// srgb(R,G,B), as ImageMagick writes a pixel.
QColor ColourOf(const QString& text)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^srgb\\((\\d+),(\\d+),(\\d+)\\)$")).match(text);
    return match.hasMatch() ? QColor(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
                            : QColor();
}

const QStringList kWindowNames{"intro", "main", "settings", "info", "findings", "stopstrips"};

bool IsWindowName(const QString& name)
{
    return kWindowNames.contains(name);
}

// Where the program puts a window of this size on a screen: centred.
QPoint CentredOn(const QRect& screen, const QSize& size)
{
    return screen.center() - QPoint(size.width() / 2, size.height() / 2);
}

// The window as the scripts meet it: the main window past the intro, the
// settings and the info window opened from it.
QWidget* ShownWindow(const QString& name)
{
    QWidget* window = WindowNamed(name);
    if (window == FrmEinstellungen || window == FrmInfo)
        window->show();
    if (name == QLatin1String("findings") || name == QLatin1String("stopstrips"))
        window->show();
    return window;
}

// A control on a tab shows only with its tab: that tab is brought forward.
void ShowTabOf(QWidget* window, QWidget* control)
{
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->widget(tab)->isAncestorOf(control))
                tabs->setCurrentIndex(tab);
        }
    }
}

} // namespace

class LayoutMapTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        windows_ = std::make_unique<TAppWindows>();
        windows_->FinishIntro();
    }
    void cleanup() { windows_.reset(); }
    void MapHasEveryKind();
    void Windows_data();
    void Windows();
    void WindowsStandWhereTheMapSays();
    void Points_data();
    void Points();
    void Rows();
    void Areas_data();
    void Areas();
    void Pixels_data();
    void Pixels();
    void Titles();
    void SettingsFile_data();
    void SettingsFile();

private:
    std::unique_ptr<TAppWindows> windows_;
};

void LayoutMapTest::MapHasEveryKind()
{
    // A map that reads as nothing would pass every test below.
    for (const QString& kind : kKinds)
        QVERIFY2(!MapEntries(kind).isEmpty(), qPrintable(kind));
}

void LayoutMapTest::Windows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("title");
    // A window whose title no script looks at has none in the map.
    for (const QStringList& entry : MapEntries(QStringLiteral("window"))) {
        QVERIFY(entry.size() == 2 || entry.size() == 3);
        QTest::newRow(qPrintable(entry[0])) << entry[0] << SizeOf(entry[1]) << entry.value(2, QStringLiteral("-"));
    }
}

void LayoutMapTest::Windows()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QString, title);
    QVERIFY(IsWindowName(name));
    QCOMPARE(WindowNamed(name)->size(), size);
    if (title != QLatin1String("-"))
        QCOMPARE(WindowNamed(name)->windowTitle(), title);
}

void LayoutMapTest::WindowsStandWhereTheMapSays()
{
    // The program centres the intro on the screen it has; the map gives its
    // place on the scripts' screen, and a corner no window covers there.
    const QRect here = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(FrmIntro->pos(), CentredOn(here, FrmIntro->size()));

    const QList<QStringList> screens = MapEntries(QStringLiteral("screen"));
    QCOMPARE(screens.size(), 1);
    const QRect screen(QPoint(0, 0), SizeOf(screens[0][0]));
    for (const QStringList& entry : MapEntries(QStringLiteral("origin"))) {
        QVERIFY(IsWindowName(entry[0]));
        QCOMPARE(QPoint(entry[1].toInt(), entry[2].toInt()), CentredOn(screen, WindowNamed(entry[0])->size()));
    }
    for (const QStringList& entry : MapEntries(QStringLiteral("bare"))) {
        const QPoint point(entry[1].toInt(), entry[2].toInt());
        QVERIFY2(screen.contains(point), qPrintable(entry[0]));
        for (const QString& name : kWindowNames) {
            const QSize size = WindowNamed(name)->size();
            QVERIFY2(!QRect(CentredOn(screen, size), size).contains(point), qPrintable(entry[0] + " in " + name));
        }
    }
}

void LayoutMapTest::Points_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("point");
    for (const QStringList& entry : MapEntries(QStringLiteral("point"))) {
        QVERIFY(entry.size() == 5);
        QTest::newRow(qPrintable(entry[0])) << entry[1] << entry[2] << QPoint(entry[3].toInt(), entry[4].toInt());
    }
}

void LayoutMapTest::Points()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QPoint, point);
    QVERIFY(IsWindowName(window));
    QWidget* shown = ShownWindow(window);
    QWidget* target = Control(shown, qPrintable(control));
    ShowTabOf(shown, target);
    // A pixel inside the edge, so that the point at 150 %, rounded, hits too.
    const QRect inside = target->rect().adjusted(1, 1, -1, -1);
    QVERIFY2(inside.contains(target->mapFrom(shown, point)), qPrintable(control));
    // And the control is what a click there reaches, not one lying over it.
    QWidget* hit = shown->childAt(point);
    QVERIFY2(hit && (hit == target || target->isAncestorOf(hit)), hit ? qPrintable(hit->objectName()) : "nothing");
}

void LayoutMapTest::Rows()
{
    // The sample's list, as the scripts load it.
    windows_.reset();
    TSampleFixture fixture(ReadFileBytes(QStringLiteral(VELMORA_SAMPLE)));
    fixture.LoadSample();
    const QList<QStringList> rows = MapEntries(QStringLiteral("row"));
    for (const QStringList& entry : rows) {
        QCOMPARE(entry.size(), 6);
        QVERIFY(IsWindowName(entry[1]));
        QWidget* window = WindowNamed(entry[1]);
        auto* list = Control<QListWidget>(window, qPrintable(entry[2]));
        const int row = entry[3].toInt() - 1;
        QVERIFY2(row >= 0 && row < list->count(), qPrintable(entry[0]));
        const QRect inside = list->visualItemRect(list->item(row)).adjusted(1, 1, -1, -1);
        const QPoint point(entry[4].toInt(), entry[5].toInt());
        QVERIFY2(inside.contains(list->viewport()->mapFrom(window, point)), qPrintable(entry[0]));
        QVERIFY2(list->viewport()->rect().contains(list->viewport()->mapFrom(window, point)), qPrintable(entry[0]));
    }
}

void LayoutMapTest::Areas_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("area");
    for (const QStringList& entry : MapEntries(QStringLiteral("area"))) {
        QVERIFY(entry.size() == 4);
        QTest::newRow(qPrintable(entry[0])) << entry[1] << entry[2] << AreaOf(entry[3]);
    }
}

void LayoutMapTest::Areas()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, area);
    QVERIFY(IsWindowName(window));
    QWidget* shown = ShownWindow(window);
    QWidget* content = Control(shown, qPrintable(control));
    ShowTabOf(shown, content);
    // A list shows its rows inside its frame.
    if (auto* scrollArea = qobject_cast<QAbstractScrollArea*>(content))
        content = scrollArea->viewport();
    QVERIFY(!area.isEmpty());
    const QRect shows(content->mapTo(shown, QPoint(0, 0)), content->size());
    QVERIFY2(shows.contains(area), qPrintable(QStringLiteral("%1 shows its content in %2,%3 %4x%5")
                                                  .arg(control)
                                                  .arg(shows.x())
                                                  .arg(shows.y())
                                                  .arg(shows.width())
                                                  .arg(shows.height())));
}

void LayoutMapTest::Pixels_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    for (const QStringList& entry : MapEntries(QStringLiteral("pixel"))) {
        QVERIFY(entry.size() == 5);
        QTest::newRow(qPrintable(entry[0]))
            << entry[1] << QPoint(entry[2].toInt(), entry[3].toInt()) << ColourOf(entry[4]);
    }
}

void LayoutMapTest::Pixels()
{
    QFETCH(QString, window);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    QVERIFY(IsWindowName(window));
    QVERIFY(colour.isValid());
    const QImage picture = ShownWindow(window)->grab().toImage();
    // The colour lies around the point too, so the point at 150 % finds it.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            QCOMPARE(picture.pixelColor(point + QPoint(dx, dy)), colour);
    }
}

void LayoutMapTest::Titles()
{
    // Each dialog and message once, as the scripts meet them.
    windows_.reset();
    TSampleFixture fixture(ReadFileBytes(QStringLiteral(VELMORA_SAMPLE)));
    TFakeDesktop& desktop = fixture.windows.desktop;
    QMap<QString, QString> shown;
    Click(FrmMain, "Button4"); // cancelled
    shown[QStringLiteral("open_dialog")] = desktop.dialogs.back().title;
    const QString cut = fixture.folder.filePath(QStringLiteral("cut.hof"));
    WriteFileBytes(cut, QByteArray("[addterminus]\r\n1\r\nZoo\0rest", 26));
    desktop.Answer(cut);
    Click(FrmMain, "Button4");
    shown[QStringLiteral("not_loaded")] = desktop.messages.back().title;
    fixture.LoadSample();
    desktop.Answer(fixture.folder.filePath(QStringLiteral("neu")));
    Click(FrmMain, "Button5");
    shown[QStringLiteral("save_dialog")] = desktop.dialogs.back().title;
    shown[QStringLiteral("saved")] = desktop.messages.back().title;
    desktop.Answer(fixture.folder.filePath(QStringLiteral("fehlt/neu")));
    Click(FrmMain, "Button5");
    shown[QStringLiteral("not_saved")] = desktop.messages.back().title;
    QCOMPARE(desktop.messages.size(), std::size_t(3));
    Click(FrmMain, "CheckButton");
    shown[QStringLiteral("findings")] = FrmMain->findChild<QWidget*>(QStringLiteral("FindingsWindow"))->windowTitle();
    // The sample's first stop renamed everywhere, the question cancelled.
    Click(FrmMain, "StopsTripsButton");
    QWidget* stops = WindowNamed(QStringLiteral("stopstrips"));
    auto* list = Control<QListWidget>(stops, "StopList");
    if (list->count() > 0) {
        list->setCurrentRow(0);
        Click(stops, "RenameButton");
        if (!desktop.textQuestions.empty())
            shown[QStringLiteral("rename_dialog")] = desktop.textQuestions.back().title;
    }
    // "Fahrplan einlesen...": the folder chooser cancelled, then the preview
    // of a map, cancelled.
    Click(stops, "ImportTimetableButton");
    shown[QStringLiteral("map_dialog")] = desktop.dialogs.back().title;
    desktop.Answer(QStringLiteral(VELMORA_IMPORT_MAP));
    Click(stops, "ImportTimetableButton");
    if (auto* preview = stops->findChild<QDialog*>(QStringLiteral("ImportPreview"))) {
        shown[QStringLiteral("import_preview")] = preview->windowTitle();
        preview->reject();
    }

    for (const QStringList& entry : MapEntries(QStringLiteral("title"))) {
        QVERIFY2(shown.contains(entry[0]), qPrintable("no way to show " + entry[0]));
        QCOMPARE(entry.size(), 2);
        QCOMPARE(entry[1], shown[entry[0]]);
    }
}

void LayoutMapTest::SettingsFile_data()
{
    QTest::addColumn<QByteArray>("openFolder");
    QTest::addColumn<QByteArray>("saveFolder");
    QTest::newRow("no folders") << QByteArray() << QByteArray();
    QTest::newRow("Windows folders") << QByteArray("D:\\Spiele\\OMSI 2") << QByteArray("C:\\Users\\Fahrer\\");
}

void LayoutMapTest::SettingsFile()
{
    QFETCH(QByteArray, openFolder);
    QFETCH(QByteArray, saveFolder);
    windows_.reset();
    WriteSettingsFile(openFolder, saveFolder);
    windows_ = std::make_unique<TAppWindows>();
    windows_->FinishIntro();
    Click(FrmMain, "Button1");
    Click(FrmEinstellungen, "Button6");

    QByteArray expected;
    for (const QStringList& entry : MapEntries(QStringLiteral("setting"))) {
        for (const QString& line : entry) {
            if (line == QLatin1String("{open}"))
                expected += openFolder;
            else if (line == QLatin1String("{save}"))
                expected += saveFolder;
            else
                expected += line.toUtf8();
            expected += "\r\n";
        }
    }
    QCOMPARE(ReadFileBytes(SettingsFolder() + QStringLiteral("/settings.cfg")), expected);
}

QTEST_MAIN(LayoutMapTest)
#include "LayoutMapTest.moc"
