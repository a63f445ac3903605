#pragma once
// Takes a destination file dragged from the file manager onto the main
// window: the window itself and the fields it watches answer the drag, and a
// drop of one ".hof" file hands the file on. A field takes text drags as
// text still; a drag of files never lands in it as text.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QDragMoveEvent;
class QDropEvent;
class QWidget;

namespace velmora {

class TDropFilter : public QObject {
    Q_OBJECT
public:
    // Watches the window; onDrop runs under the handler guard.
    TDropFilter(QWidget* window, std::function<void(const QString&)> onDrop);
    // A field over which a dragged file is the window's, not the field's.
    void Watch(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The file a drag would load, or nothing when the window refuses it.
    std::optional<QString> AcceptedDrop(const QDropEvent* event) const;
    void AnswerDrag(QDragMoveEvent* event) const;
    void Drop(QDropEvent* event) const;

    QWidget* window_;
    std::function<void(const QString&)> onDrop_;
};

} // namespace velmora
