#pragma once
// A disabled main window looks as it did: it only takes no input. Qt would
// draw every control of a disabled window greyed; this lays a picture of
// the window, taken just before it is disabled, over it until it is enabled
// again.

#include <QPixmap>
#include <QWidget>

namespace velmora {

class TFrozenLook : public QWidget {
    Q_OBJECT
public:
    // Covers the window while it is disabled; hidden otherwise.
    explicit TFrozenLook(QWidget* window);

    // Takes the picture and shows it; call right before disabling the window.
    void Freeze();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace velmora
