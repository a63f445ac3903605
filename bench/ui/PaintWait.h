#pragma once
// A change counts as shown once the widget has painted it. The watch starts
// before the change, since some changes paint at once, within the call.

#include <QObject>

class QWidget;

namespace velmora::uibench {

class TPaintWatch : public QObject {
public:
    explicit TPaintWatch(QWidget* widget);
    ~TPaintWatch() override;
    TPaintWatch(const TPaintWatch&) = delete;
    TPaintWatch& operator=(const TPaintWatch&) = delete;

    // Processes events until the widget has had a paint event since the
    // watch began; false when none came within five seconds.
    bool Wait();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* widget_;
    bool painted_ = false;
};

// Watches from now on: for a widget that has a paint pending already.
bool WaitForPaint(QWidget* widget);

} // namespace velmora::uibench
