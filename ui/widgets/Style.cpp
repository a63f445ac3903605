#include "ui/widgets/Style.h"

#include "ui/system/ScreenFit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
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
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
}

void SetFieldReadOnly(QLineEdit* edit, bool readOnly)
{
    edit->setReadOnly(readOnly);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, readOnly ? kReadOnlyGround : QApplication::palette().color(QPalette::Base));
    edit->setPalette(palette);
}

QColor WindowTextColour()
{
    return QApplication::palette().color(QPalette::WindowText);
}

namespace {

class TBoxStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
            return 13;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // An etched line round the box: dark, with a light line inside it.
        const QRect box = option->rect.adjusted(0, 0, -1, -1);
        painter->save();
        painter->setBrush(Qt::NoBrush);
        painter->setPen(option->palette.color(QPalette::Mid));
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        painter->setPen(option->palette.color(QPalette::Light));
        painter->drawRect(box.adjusted(1, 1, 0, 0));
        painter->restore();
    }
};

} // namespace

QStyle* BoxStyle()
{
    // Made once, with the application as owner: it ends with it.
    static QPointer<QStyle> style;
    if (!style) {
        style = new TBoxStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

void PaintWhite(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetUpWindow(QWidget* window, int width, int height)
{
    window->setFixedSize(width, height);
    window->setFont(ArialFont(13));
    PaintWhite(window);
    // Centred, and never partly outside the screen with its frame.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(
            KeptInside(area, area.center() - QPoint(width / 2, height / 2), QSize(width, height) + kFrameAllowance96));
    }
}

} // namespace velmora
