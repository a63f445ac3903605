// The window rule: the main window is disabled exactly while the settings or
// the info window is open, however the user moves between them.

#include "ui/windows/EinstellungenUNIT.h"
#include "ui/windows/InfoUNIT.h"
#include "ui/windows/MainUNIT.h"
#include "ui/system/WebLinks.h"

#include "UiTestSupport.h"

#include <QDir>
#include <QScreen>
#include <QTest>

#include <algorithm>

using namespace velmora;
using namespace velmora::uitest;

namespace {

// "main", "settings" or "info" for the one window the user can work in.
QString WorkingWindow()
{
    // The settings are asked first, so with both windows open this says "settings". Callers have
    // to check separately that the two are not open together.
    if (FrmEinstellungen->isVisible())
        return QStringLiteral("settings");
    if (FrmInfo->isVisible())
        return QStringLiteral("info");
    return QStringLiteral("main");
}

} // namespace

// Each test builds its own TAppWindows, and its destructor removes the ns folder, so a folder made
// for one test or table row is gone before the next.
class WindowRuleTest : public QObject {
    Q_OBJECT
private slots:
    void ButtonsHandOver_data();
    void ButtonsHandOver();
    void SaveFailureKeepsSettingsOpen();
    void ClosedByWindowSystem();
    void SecondaryWindowsHaveNoTitleBarButtons();
    void SecondaryWindowsReappearWhereTheyWere();
};

void WindowRuleTest::ButtonsHandOver_data()
{
    // Each step is "window.Control"; after every step exactly one window is
    // usable, and the main window is disabled while a secondary one shows.
    QTest::addColumn<QStringList>("steps");
    // Must be as long as steps, because both lists are read with the same index.
    QTest::addColumn<QStringList>("windowAfterEachStep");
    QTest::addColumn<int>("helpPagesOpened");

    QTest::newRow("settings, cancel") << QStringList{"main.Button1", "settings.Button7"}
                                      << QStringList{"settings", "main"} << 0;
    QTest::newRow("settings, store") << QStringList{"main.Button1", "settings.Button6"}
                                     << QStringList{"settings", "main"} << 0;
    QTest::newRow("info, close") << QStringList{"main.Button2", "info.Button6"} << QStringList{"info", "main"} << 0;
    QTest::newRow("info tile picture") << QStringList{"main.Image8", "info.Button6"} << QStringList{"info", "main"}
                                       << 0;
    QTest::newRow("info tile caption") << QStringList{"main.Label26", "info.Button6"} << QStringList{"info", "main"}
                                       << 0;
    // The settings and info windows hand over to each other directly: Button1 opens the settings,
    // Button2 there swaps to info, Button2 in info swaps back, and Button7 returns to the main
    // window.
    QTest::newRow("settings, info, settings, cancel")
        << QStringList{"main.Button1", "settings.Button2", "info.Button2", "settings.Button7"}
        << QStringList{"settings", "info", "settings", "main"} << 0;
    QTest::newRow("settings, info, close") << QStringList{"main.Button1", "settings.Button2", "info.Button6"}
                                           << QStringList{"settings", "info", "main"} << 0;
    // Button3 opens a help page and leaves its window open, so the expected window repeats. It is
    // pressed once in each window, hence 2 pages.
    QTest::newRow("help keeps the secondary window")
        << QStringList{"main.Button1", "settings.Button3", "settings.Button2", "info.Button3", "info.Button6"}
        << QStringList{"settings", "settings", "info", "info", "main"} << 2;
}

// Plays the steps of a row one by one and checks the whole rule after each, so a state that is
// wrong only in between is caught as well.
void WindowRuleTest::ButtonsHandOver()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, windowAfterEachStep);
    QFETCH(int, helpPagesOpened);

    QDir().mkpath(SettingsFolder()); // "store" needs the ns folder
    TAppWindows windows;
    windows.FinishIntro();
    for (int i = 0; i < steps.size(); ++i) {
        // "settings.Button7" splits into the name WindowNamed knows and the object name of the
        // control.
        const QStringList parts = steps[i].split(u'.');
        Click(WindowNamed(parts[0]), qPrintable(parts[1]));
        const QString expected = windowAfterEachStep[i];
        QCOMPARE(WorkingWindow(), expected);
        QCOMPARE(FrmMain->isEnabled(), expected == QLatin1String("main"));
        // WorkingWindow stops at the first open window, so two at once would escape it; this check
        // catches them.
        QVERIFY(!(FrmEinstellungen->isVisible() && FrmInfo->isVisible()));
        QVERIFY(FrmMain->isVisible());
    }
    QCOMPARE(windows.desktop.urls.size(), helpPagesOpened);
    for (const QString& url : windows.desktop.urls)
        QCOMPARE(url, WebAddress(TWebLink::Help));
    // A failed save of the settings shows a message, so for the "store" row this also proves that
    // the file could be written.
    QVERIFY(windows.desktop.messages.empty());
}

// A failed save must cost the user nothing: one critical message names the file, the settings stay
// open, and the main window stays disabled behind them.
void WindowRuleTest::SaveFailureKeepsSettingsOpen()
{
    // No ns folder: writing the settings fails.
    TAppWindows windows;
    windows.FinishIntro();
    Click(FrmMain, "Button1");
    Click(FrmEinstellungen, "Button6");

    QCOMPARE(windows.desktop.messages.size(), std::size_t(1));
    QCOMPARE(windows.desktop.messages[0].title, QStringLiteral("Velmora"));
    QVERIFY(windows.desktop.messages[0].icon == TMessageIcon::Critical);
    QVERIFY(windows.desktop.messages[0].text.contains(QStringLiteral("settings.cfg")));
    QVERIFY(FrmEinstellungen->isVisible());
    QVERIFY(!FrmMain->isEnabled());

    // Cancel writes nothing and must still lead out after the failure.
    Click(FrmEinstellungen, "Button7");
    QVERIFY(!FrmEinstellungen->isVisible());
    QVERIFY(FrmMain->isEnabled());
}

void WindowRuleTest::ClosedByWindowSystem()
{
    TAppWindows windows;
    windows.FinishIntro();

    // The only secondary window closed: the main window comes back.
    Click(FrmMain, "Button1");
    // close() sends the same close event as the window system does, and returns true only if the
    // window accepted it.
    QVERIFY(FrmEinstellungen->close());
    QVERIFY(!FrmEinstellungen->isVisible());
    QVERIFY(FrmMain->isEnabled());

    Click(FrmMain, "Button2");
    QVERIFY(FrmInfo->close());
    QVERIFY(FrmMain->isEnabled());

    // Should both be on the screen, closing one leaves the main window
    // disabled until the other goes too.
    Click(FrmMain, "Button1");
    // Shown directly, without the button that would close the settings first, so that both windows
    // are open at once.
    FrmInfo->show();
    QVERIFY(FrmInfo->close());
    // The settings are still open, so closing info alone must not enable the main window.
    QVERIFY(!FrmMain->isEnabled());
    QVERIFY(FrmEinstellungen->close());
    QVERIFY(FrmMain->isEnabled());
}

void WindowRuleTest::SecondaryWindowsHaveNoTitleBarButtons()
{
    TAppWindows windows;
    // The casts give both entries one type; a braced list of two different pointer types would not
    // compile here. The flags can be read without running the intro.
    for (QWidget* window : {static_cast<QWidget*>(FrmEinstellungen), static_cast<QWidget*>(FrmInfo)}) {
        const Qt::WindowFlags flags = window->windowFlags();
        // This hint turns off Qt's default title bar buttons, so that just the hints set
        // explicitly count.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->windowTitle(), QString());
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }
    const Qt::WindowFlags mainFlags = FrmMain->windowFlags();
    QVERIFY(mainFlags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(mainFlags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!mainFlags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(FrmMain->windowTitle(), QStringLiteral("Velmora"));
}

void WindowRuleTest::SecondaryWindowsReappearWhereTheyWere()
{
    TAppWindows windows;
    windows.FinishIntro();
    const QRect screen = FrmMain->screen()->availableGeometry();
    for (QWidget* window : {static_cast<QWidget*>(FrmEinstellungen), static_cast<QWidget*>(FrmInfo)}) {
        // On a screen of 800 x 600 at the origin, center() is (399, 299), so a window of 400 x 200
        // would belong at (199, 199).
        const QPoint centred = screen.center() - QPoint(window->width() / 2, window->height() / 2);
        QCOMPARE(window->pos(), centred);
    }
    // Centred where it fits the screen; on a smaller one (the offscreen
    // screen is 800 x 600) at its top-left corner, never partly above or
    // left of it.
    const QPoint centred = screen.center() - QPoint(FrmMain->width() / 2, FrmMain->height() / 2);
    // A window 900 wide on that screen would start at 399 - 450 = -51; max lifts this to the
    // screen's left edge, 0.
    QCOMPARE(FrmMain->pos(), QPoint(std::max(screen.left(), centred.x()), std::max(screen.top(), centred.y())));

    Click(FrmMain, "Button1");
    // Moves the window, cancels and opens it again. Centring on each opening would lose the place
    // the user chose.
    FrmEinstellungen->move(10, 20);
    Click(FrmEinstellungen, "Button7");
    Click(FrmMain, "Button1");
    QCOMPARE(FrmEinstellungen->pos(), QPoint(10, 20));
}

QTEST_MAIN(WindowRuleTest)
#include "WindowRuleTest.moc"
