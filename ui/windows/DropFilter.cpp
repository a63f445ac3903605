#include "ui/windows/DropFilter.h"

#include "ui/system/DroppedFile.h"
#include "ui/system/HandlerGuard.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <utility>

namespace velmora {

TDropFilter::TDropFilter(QWidget* window, std::function<void(const QString&)> onDrop)
    : QObject(window), window_(window), onDrop_(std::move(onDrop))
{
    window_->setAcceptDrops(true);
    window_->installEventFilter(this);
}

void TDropFilter::Watch(QWidget* field)
{
    field->installEventFilter(this);
}

bool TDropFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    // A field keeps drags of text; the window answers every drag.
    if (watched != window_ && !drop->mimeData()->hasUrls())
        return QObject::eventFilter(watched, event);
    if (type == QEvent::Drop)
        Drop(drop);
    else
        AnswerDrag(static_cast<QDragMoveEvent*>(event));
    return true;
}

std::optional<QString> TDropFilter::AcceptedDrop(const QDropEvent* event) const
{
    // A disabled window takes no input, drops included; nor does one behind
    // a dialog. The file is only read: a drag that cannot copy could only
    // move it away.
    if (!window_->isEnabled() || QApplication::activeModalWidget() || !(event->possibleActions() & Qt::CopyAction))
        return std::nullopt;
    return DroppedHofFile(event->mimeData());
}

void TDropFilter::AnswerDrag(QDragMoveEvent* event) const
{
    if (AcceptedDrop(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TDropFilter::Drop(QDropEvent* event) const
{
    const std::optional<QString> file = AcceptedDrop(event);
    if (!file) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    RunGuarded([this, &file] { onDrop_(*file); });
}

} // namespace velmora
