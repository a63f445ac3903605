/*
 * Detects a paint through an event filter that sets a flag, while Wait runs the event loop until
 * it is set. The widget must outlive the watch, whose destructor still uses it.
 */
#include "PaintWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

namespace velmora::uibench {

TPaintWatch::TPaintWatch(QWidget* widget) : widget_(widget)
{
    widget_->installEventFilter(this);
}

TPaintWatch::~TPaintWatch()
{
    widget_->removeEventFilter(this);
}

bool TPaintWatch::Wait()
{
    QElapsedTimer waited;
    waited.start();
    while (!painted_ && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return painted_;
}

bool TPaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_ && event->type() == QEvent::Paint)
        painted_ = true;
    // False passes the event on, so the widget still paints.
    return false;
}

bool WaitForPaint(QWidget* widget)
{
    return TPaintWatch(widget).Wait();
}

} // namespace velmora::uibench
