#pragma once
// The intro window: borderless, fades in over 51 ticks of Timer1 and then
// hands over to the main window. It stays the program's main window: closing
// it ends the program.

#include <QWidget>

#include <cstdint>

class QTimer;

namespace velmora {

class TWindowLinks;

class TFrmIntro : public QWidget {
    Q_OBJECT
public:
    explicit TFrmIntro(TWindowLinks& links);

    // One tick of the fade: +5 opacity; at 255 the main window takes over.
    void Timer1Timer(); // a tick of the fade: opacity up by 5; at 255 the main window takes over

    std::uint8_t Opacity() const { return opacity_; }
    QTimer* Timer1() const { return timer1_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TWindowLinks& links_;
    QTimer* timer1_ = nullptr;
    std::uint8_t opacity_ = 0; // 0 transparent, 255 opaque
};

} // namespace velmora
