#include "ui/widgets/Style.h"

#include "ui/system/ScreenFit.h"
#include "ui/widgets/LayoutScale.h"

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

#include <algorithm>

namespace velmora {

namespace {

// At the layout's scale: the nearest whole pixel size, for which the fonts
// are hinted, so the letters stay sharp; the advance from letter to letter
// made just so much narrower or wider that a text takes the width it takes
// at 96 dpi, times the scale, and fits where it fits there.
QFont Scaled(QFont font, int pixels)
{
    const double exact = pixels * LayoutScale();
    const int whole = std::max(1, static_cast<int>(std::lround(exact)));
    font.setPixelSize(whole);
    if (LayoutScale() != 1.0)
        font.setLetterSpacing(QFont::PercentageSpacing, 100.0 * exact / whole);
    return font;
}

} // namespace

QFont ArialFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(bold);
    return Scaled(font, pixels);
}

QFont ArialBlackFont(int pixels)
{
    QFont font(QStringLiteral("Arial Black"));
    font.setBold(true);
    return Scaled(font, pixels);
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
            return Px(13);
        // The gap to the caption shrinks with the caption.
        if (metric == PM_CheckBoxLabelSpacing)
            return Px(QProxyStyle::pixelMetric(metric, option, widget));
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
    const QSize size = Px(QSize(width, height));
    window->setFixedSize(size);
    window->setFont(ArialFont(13));
    PaintWhite(window);
    // Centred, and never partly outside the screen with its frame.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QSize frame = size + FrameAllowance();
        window->move(KeptInside(area, area.center() - QPoint(size.width() / 2, size.height() / 2), frame));
    }
}

} // namespace velmora
