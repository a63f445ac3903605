/*
 * Builds the shared fonts and palettes and applies them to widgets; SetUpWindow combines them with
 * a fixed size and a centred position.
 */
#include "ui/Style.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace velmora {

QFont ArialFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont ArialBlackFont(int pixels)
{
    QFont font(QStringLiteral("Arial Black"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    // Starts from the widget's own palette so that roles not set here keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

QColor WindowTextColour()
{
    return QApplication::palette().color(QPalette::WindowText);
}

void PaintWhite(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    // Child widgets do not fill their background by default, so the palette colour alone would not
    // show.
    widget->setAutoFillBackground(true);
}

void SetUpWindow(QWidget* window, int width, int height)
{
    window->setFixedSize(width, height);
    window->setFont(ArialFont(13));
    PaintWhite(window);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Half the size leads from the centre to the top-left corner: a 400 by 300 window starts
        // 200 left and 150 up.
        window->move(area.center() - QPoint(width / 2, height / 2));
    }
}

} // namespace velmora
