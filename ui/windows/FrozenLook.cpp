/*
 * Covers a window with a grabbed picture of itself while it is disabled. Freeze has to run while
 * the window is still enabled; the event filter drops the picture once it is enabled again.
 */
#include "ui/windows/FrozenLook.h"

#include <QEvent>
#include <QPainter>

namespace velmora {

TFrozenLook::TFrozenLook(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("FrozenLook"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    window->installEventFilter(this);
}

void TFrozenLook::Freeze()
{
    QWidget* window = parentWidget();
    // Grabbing a disabled window would show its controls greyed.
    if (!window->isEnabled())
        return;
    picture_ = window->grab();
    setGeometry(window->rect());
    raise();
    show();
}

void TFrozenLook::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), picture_);
}

bool TFrozenLook::eventFilter(QObject* watched, QEvent* event)
{
    // Enabled again, the window shows its live controls.
    if (event->type() == QEvent::EnabledChange && parentWidget()->isEnabled()) {
        hide();
        picture_ = QPixmap();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velmora
