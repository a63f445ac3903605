// Start-up: the intro's fade, the hand-over to the main window with the
// settings load, and the end of the program.

#include "ui/windows/EinstellungenUNIT.h"
#include "ui/windows/InfoUNIT.h"
#include "ui/windows/IntroUNIT.h"
#include "ui/windows/MainUNIT.h"

#include "UiTestSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

using namespace velmora;
using namespace velmora::uitest;

namespace {

// Notes, at the moment the intro window hides, whether the main window is
// already visible and which open folder the settings window holds.
class THandOverProbe : public QObject {
public:
    bool hidden = false;
    bool mainVisible = false;
    QString openFolder;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == FrmIntro && event->type() == QEvent::Hide && !hidden) {
            hidden = true;
            mainVisible = FrmMain->isVisible();
            openFolder = Control<QLineEdit>(FrmEinstellungen, "Edit1")->text();
        }
        return false;
    }
};

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void IntroIsOnScreenTransparentBeforeTheMainWindowExists();
    void FadeTakesFiftyOneTicksThenHandsOver();
    void MissingSettingsFileDoesNotStopTheHandOver();
    void DisabledMainWindowIgnoresTheWindowSystemsClose();
    void ClosingTheMainWindowEndsTheEventLoopWithZero();
};

void StartupTest::IntroIsOnScreenTransparentBeforeTheMainWindowExists()
{
    TFakeDesktop desktop;
    const TDesktopReplacement replacement(desktop);
    // The intro alone, with links that lead nowhere: it shows itself before
    // any other window is made.
    struct TNoLinks : TWindowLinks {
        void IntroFinished() override {}
        void MainClosed() override {}
        void OpenSettings() override {}
        void OpenInfo() override {}
        void SwitchToInfo() override {}
        void SwitchToSettings() override {}
        void HideAndEnableMain(QWidget*) override {}
        void EnableMainAndHide(QWidget*) override {}
        void SecondaryClosed(const QWidget*) override {}
        void ShowStopsAndTrips(TSubject, bool) override {}
        void Help() override {}
        void LoadSettings() override {}
        TSettings& Settings() override { return settings; }
        TSettings settings;
    } links;
    const std::unique_ptr<TFrmIntro> intro = std::make_unique<TFrmIntro>(links);
    QVERIFY(intro->isVisible());
    QCOMPARE(intro->windowOpacity(), 0.0);
    QCOMPARE(intro->size(), QSize(596, 441));
    QVERIFY(intro->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(intro->Timer1()->isActive());
    QCOMPARE(intro->Timer1()->interval(), 30);
}

void StartupTest::FadeTakesFiftyOneTicksThenHandsOver()
{
    WriteSettingsFile("C:\\Bus\\Ziele f\xFCr K318", "D:\\Out");
    TAppWindows windows;
    THandOverProbe probe;
    FrmIntro->installEventFilter(&probe);

    for (int tick = 1; tick <= 50; ++tick) {
        FrmIntro->Timer1Timer();
        QCOMPARE(int(FrmIntro->Opacity()), 5 * tick);
        QVERIFY(FrmIntro->Timer1()->isActive());
        QVERIFY(FrmIntro->isVisible());
        QVERIFY(!FrmMain->isVisible());
    }
    QCOMPARE(Control<QLineEdit>(FrmEinstellungen, "Edit1")->text(), QString());

    FrmIntro->Timer1Timer();
    QCOMPARE(int(FrmIntro->Opacity()), 255);
    QCOMPARE(FrmIntro->windowOpacity(), 1.0);
    QVERIFY(!FrmIntro->Timer1()->isActive());
    QVERIFY(!FrmIntro->isVisible());
    QVERIFY(FrmMain->isVisible());
    QVERIFY(FrmMain->isEnabled());
    QVERIFY(!FrmEinstellungen->isVisible());
    QVERIFY(!FrmInfo->isVisible());
    QCOMPARE(FrmMain->focusWidget(), Control(FrmMain, "Button1"));

    // Within the last tick: the main window first, the settings read, then
    // the intro gone.
    QVERIFY(probe.hidden);
    QVERIFY(probe.mainVisible);
    QCOMPARE(probe.openFolder, QStringLiteral("C:\\Bus\\Ziele für K318"));
    QCOMPARE(Control<QLineEdit>(FrmEinstellungen, "Edit2")->text(), QStringLiteral("D:\\Out"));
    // The program's folder as the system writes it: "\" on Windows.
    QCOMPARE(Control<QPushButton>(FrmEinstellungen, "Button8")->text(),
             QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/')));

    // The timer never fires again.
    QTest::qWait(100);
    QCOMPARE(int(FrmIntro->Opacity()), 255);
    QVERIFY(!FrmIntro->isVisible());
    FrmIntro->removeEventFilter(&probe);
}

void StartupTest::MissingSettingsFileDoesNotStopTheHandOver()
{
    RemoveSettingsFolder();
    TAppWindows windows;
    windows.FinishIntro();
    QVERIFY(FrmMain->isVisible());
    QVERIFY(!FrmIntro->isVisible());
    QCOMPARE(Control<QLineEdit>(FrmEinstellungen, "Edit1")->text(), QString());
    QCOMPARE(Control<QLineEdit>(FrmEinstellungen, "Edit2")->text(), QString());
    QVERIFY(windows.desktop.messages.empty());
}

void StartupTest::ClosingTheMainWindowEndsTheEventLoopWithZero()
{
    TAppWindows windows;
    windows.FinishIntro();
    QTimer::singleShot(0, FrmMain, [] { FrmMain->close(); });
    // Should the loop not end, this ends it with a code that fails the test.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    watchdog.start(5000);

    const int exitCode = QApplication::exec();
    QCOMPARE(exitCode, 0);
    QVERIFY(!FrmMain->isVisible());
    QVERIFY(!FrmIntro->isVisible());
    QVERIFY(FrmEinstellungen && FrmInfo);
    QVERIFY(windows.desktop.messages.empty());
    QVERIFY(windows.desktop.dialogs.empty());
}

void StartupTest::DisabledMainWindowIgnoresTheWindowSystemsClose()
{
    TAppWindows windows;
    windows.FinishIntro();
    Click(FrmMain, "Button1");
    QVERIFY(!FrmMain->isEnabled());

    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    // notify keeps the event spontaneous, as the window system's is.
    qApp->notify(FrmMain, &close);
    QVERIFY(!close.isAccepted());
    QVERIFY(FrmMain->isVisible());
}

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
