#include "ui/windows/IntroUNIT.h"

#include "ui/widgets/LayoutScale.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/system/HandlerGuard.h"
#include "ui/windows/WindowLinks.h"
#include "ui/widgets/Style.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

namespace velmora {

TFrmIntro::TFrmIntro(TWindowLinks& links) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), links_(links)
{
    setObjectName(QStringLiteral("FrmIntro"));
    SetUpWindow(this, 596, 441);

    // Bottom to top: the bus, the accent band, the shadow over it, the texts.
    MakePicture(this, QStringLiteral("Image1"), QStringLiteral(":/assets/intro_bus.png"), -6, 44, 607, 367, true);
    auto* shape1 = new QWidget(this);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setGeometry(Px(QRect(0, 24, 601, 25)));
    QPalette band = shape1->palette();
    band.setColor(QPalette::Window, kAccentColour);
    shape1->setPalette(band);
    shape1->setAutoFillBackground(true);
    MakePicture(this, QStringLiteral("Image4"), QStringLiteral(":/assets/shadow.png"), 0, -3, 601, 27, true);

    TClickLabel* label8 =
        MakeLabel(this, QStringLiteral("Label8"), QStringLiteral("Velmora"), ArialFont(48, true), 0, 390, 595, 55);
    label8->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColour(label8, kAccentColour);
    TClickLabel* label9 = MakeRightLabel(this, QStringLiteral("Label9"), QStringLiteral("V. " VELMORA_VERSION),
                                         ArialFont(21, true), 596, 385);
    SetTextColour(label9, kGreyColour);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(30);
    connect(timer1_, &QTimer::timeout, this, Guarded([this] { Timer1Timer(); }));
    timer1_->start();

    // On the screen from the start, but fully transparent.
    setWindowOpacity(0.0);
    show();
}

void TFrmIntro::Timer1Timer()
{
    opacity_ = static_cast<std::uint8_t>(opacity_ + 5);
    setWindowOpacity(opacity_ / 255.0);
    // On X11 the new opacity reaches the compositor only with the next
    // request to the display; a repaint is one, also with the mouse still.
    update();
    if (opacity_ != 255)
        return;
    timer1_->stop();
    // The main window first: its show handler loads the settings before the
    // intro disappears.
    links_.IntroFinished();
    hide();
}

void TFrmIntro::closeEvent(QCloseEvent* event)
{
    // As the program's main window, closing the intro ends the event loop.
    event->accept();
    QCoreApplication::quit();
}

} // namespace velmora
