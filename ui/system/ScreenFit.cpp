#include "ui/system/ScreenFit.h"

#include "ui/widgets/LayoutScale.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace velmora {

namespace {

// The system's scale as the application found it; 0 until then.
double systemScale_ = 0;

} // namespace

double FittingScale(QSize available, double systemScale, QSize client96)
{
    const auto fits = [&](double scale) {
        return std::ceil(client96.width() * scale) + std::ceil(kFrameAllowance96.width() * systemScale) <=
                   available.width() &&
               std::ceil(client96.height() * scale) + std::ceil(kFrameAllowance96.height() * systemScale) <=
                   available.height();
    };
    if (fits(systemScale))
        return systemScale;
    // A twentieth is fine enough to use the screen and coarse enough that
    // the same screens always get the same scale.
    const int smallest = static_cast<int>(std::lround(kSmallestScale * 20));
    for (int twentieths = static_cast<int>(std::ceil(systemScale * 20)) - 1; twentieths > smallest; --twentieths) {
        if (fits(twentieths / 20.0))
            return twentieths / 20.0;
    }
    return std::min(systemScale, kSmallestScale);
}

QSize FrameAllowance()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double drawn = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    const double system = systemScale_ > 0 ? systemScale_ : drawn;
    return {static_cast<int>(std::ceil(kFrameAllowance96.width() * system / drawn)),
            static_cast<int>(std::ceil(kFrameAllowance96.height() * system / drawn))};
}

QPoint CentredInside(const QRect& area, QSize frame)
{
    return KeptInside(
        area,
        QPoint(area.left() + (area.width() - frame.width()) / 2, area.top() + (area.height() - frame.height()) / 2),
        frame);
}

QPoint KeptInside(const QRect& area, QPoint topLeft, QSize frame)
{
    return {std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - frame.width())),
            std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - frame.height()))};
}

QRect PlaceBeside(const QRect& mainFrame, const QRect& keepClear, QSize frame, const QRect& area)
{
    const int centredY = mainFrame.top() + (mainFrame.height() - frame.height()) / 2;
    const int centredX = mainFrame.left() + (mainFrame.width() - frame.width()) / 2;
    const QRect candidates[] = {
        {QPoint(mainFrame.right() + 1, centredY), frame},
        {QPoint(mainFrame.left() - frame.width(), centredY), frame},
        {QPoint(centredX, mainFrame.bottom() + 1), frame},
        {QPoint(centredX, mainFrame.top() - frame.height()), frame},
    };
    for (std::size_t i = 0; i < std::size(candidates); ++i) {
        // Slid along the main window's edge into the area.
        QRect place = candidates[i];
        if (i < 2)
            place.moveTop(
                std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
        else
            place.moveLeft(
                std::clamp(place.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
        if (area.contains(place) && !place.intersects(mainFrame))
            return place;
    }
    // No room beside it: over the main window's part above keepClear, as
    // high as there is room for, at the right.
    const int height = std::max(1, std::min(frame.height(), keepClear.top() - area.top()));
    QRect place(QPoint(0, 0), QSize(std::min(frame.width(), area.width()), height));
    place.moveTopRight(
        QPoint(std::min(mainFrame.right(), area.right()), std::max(area.top(), keepClear.top() - height)));
    if (place.left() < area.left())
        place.moveLeft(area.left());
    return place;
}

std::unique_ptr<QApplication> MakeFittingApplication(int& argc, char** argv)
{
    auto app = std::make_unique<QApplication>(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return app;
    const double system = screen->devicePixelRatio();
    systemScale_ = system;
    const QSize available = (QSizeF(screen->availableGeometry().size()) * system).toSize();
    const double fitting = FittingScale(available, system);
    // Qt's painting does not go below one to one: there the windows shrink
    // but their contents do not, and every control is cut off. The layout
    // takes the rest of the scale itself.
    const double drawn = std::max(fitting, 1.0);
    SetLayoutScale(fitting / drawn);
    if (drawn == system)
        return app;
    // Qt takes its scale when the application is made: it is made anew at
    // the scale it draws, as a factor on the system's.
    app.reset();
    const double given =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    qputenv("QT_SCALE_FACTOR", QByteArray::number((given > 0 ? given : 1.0) * drawn / system, 'g', 6));
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace velmora
