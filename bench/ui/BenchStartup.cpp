#include "BenchStartup.h"

#include "PaintWait.h"

#include "ui/windows/AppWindows.h"
#include "ui/windows/IntroUNIT.h"
#include "ui/windows/MainUNIT.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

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
    shown = shown && other.shown;
    return *this;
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
        times.shown = mainShown.Wait() && times.shown && !FrmIntro->Timer1()->isActive();
        times.mainPaint = watch.Elapsed();
    }
    return times;
}

} // namespace velmora::uibench
