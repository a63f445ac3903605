/*
 * Runs the program's start in timed steps, with one application object held here and three global
 * pointers to its windows. StartUpWindows creates them, waits for the intro's paint, drives the
 * fade by calling the timer handler directly, then times the last tick and the main window's paint
 * apart.
 */
#include "BenchStartup.h"

#include "PaintWait.h"

#include "ui/windows/IntroUNIT.h"
#include "ui/windows/MainUNIT.h"
#include "ui/windows/VelmoraApp.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <memory>

namespace velmora::uibench {

TSpan TStartupTimes::Added() const
{
    TSpan sum = create;
    sum += introPaint;
    sum += handOver;
    sum += mainPaint;
    return sum;
}

TStartupTimes& TStartupTimes::operator+=(const TStartupTimes& other)
{
    create += other.create;
    introPaint += other.introPaint;
    handOver += other.handOver;
    mainPaint += other.mainPaint;
    // A single start that was not shown marks the whole sum as not shown.
    shown = shown && other.shown;
    return *this;
}

TFrmIntro* FrmIntro = nullptr;
TFrmMain* FrmMain = nullptr;
TFrmEinstellungen* FrmEinstellungen = nullptr;

namespace {
std::unique_ptr<TVelmoraApp> app;
} // namespace

void CreateAppWindows()
{
    app = std::make_unique<TVelmoraApp>();
    FrmIntro = app->Intro();
    FrmMain = app->Main();
    FrmEinstellungen = app->SettingsWindow();
}

void DestroyAppWindows()
{
    // Cleared first, so that nothing running during the teardown reaches a window through them.
    FrmIntro = nullptr;
    FrmMain = nullptr;
    FrmEinstellungen = nullptr;
    app.reset();
}

TStartupTimes StartUpWindows()
{
    TStartupTimes times;
    {
        const TStopwatch watch;
        CreateAppWindows();
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/app_icon.png")));
        times.create = watch.Elapsed();
    }
    {
        const TStopwatch watch;
        times.shown = WaitForPaint(FrmIntro);
        times.introPaint = watch.Elapsed();
    }

    // Stops once the opacity is at 250, leaving the next tick to the timed block below.
    while (FrmIntro->Opacity() < 250)
        FrmIntro->Timer1Timer();

    TPaintWatch mainShown(FrmMain);
    {
        const TStopwatch watch;
        FrmIntro->Timer1Timer();
        times.handOver = watch.Elapsed();
    }
    {
        const TStopwatch watch;
        // Wait comes first, so it runs even if the intro never painted. A timer still active means
        // the fade has not ended.
        times.shown = mainShown.Wait() && times.shown && !FrmIntro->Timer1()->isActive();
        times.mainPaint = watch.Elapsed();
    }
    return times;
}

} // namespace velmora::uibench
