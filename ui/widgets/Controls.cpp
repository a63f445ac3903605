#include "ui/widgets/Controls.h"

#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/LayoutScale.h"
#include "ui/widgets/Style.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace velmora {
namespace {

QPixmap LoadPicture(const QString& resource)
{
    // On a display scaled above 100 % the picture drawn at twice the size
    // stays sharp where the plain one would be blown up; below 100 % it is
    // made smaller from the larger one, which keeps its fine lines.
    if (qApp->devicePixelRatio() > 1.0 || LayoutScale() < 1.0) {
        QString twice = resource;
        twice.insert(twice.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        QPixmap pixmap(twice);
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return QPixmap(resource);
}

} // namespace

TClickLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font, int x, int y,
                       int width, int height)
{
    auto* label = new TClickLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    if (width < 0) {
        label->adjustSize();
        label->move(Px(QPoint(x, y)));
    } else {
        // The sizes were measured for Windows' Arial; a text that comes out
        // wider with the fonts at hand (or at a scale whose font size is
        // rounded up) is not cut off.
        const QSize fit = label->sizeHint();
        const QRect place = Px(QRect(x, y, width, height));
        label->setGeometry(place.x(), place.y(), std::max(place.width(), fit.width()),
                           std::max(place.height(), fit.height()));
    }
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

TClickLabel* MakeRightLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font, int right,
                            int y)
{
    TClickLabel* label = MakeLabel(parent, name, text, font, 0, y);
    label->move(Px(right) - label->width(), label->y());
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}

TClickLabel* MakePicture(QWidget* parent, const QString& name, const QString& resource, int x, int y, int width,
                         int height, bool stretched)
{
    auto* picture = new TClickLabel(parent);
    picture->setObjectName(name);
    QPixmap pixmap = LoadPicture(resource);
    if (LayoutScale() != 1.0 && !stretched) {
        // Its own size at the scale in use, drawn one to one.
        const QSize size = Px((pixmap.deviceIndependentSize()).toSize());
        pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(1.0);
    }
    picture->setPixmap(pixmap);
    picture->setScaledContents(stretched);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setGeometry(Px(QRect(x, y, width, height)));
    return picture;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int width, int height)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setGeometry(Px(QRect(x, y, width, height)));
    return button;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& name, int x, int y, int width, int height, bool readOnly)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(readOnly);
    // A destination line has no length limit.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setGeometry(Px(QRect(x, y, width, height)));
    return edit;
}

std::vector<QPushButton*> MakeButtonPanel(QWidget* window, int top, int width,
                                          std::initializer_list<TPanelButton> buttons)
{
    auto* panel = new QFrame(window);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(Px(QRect(-6, top, width, 49)));
    PaintWhite(panel);
    std::vector<QPushButton*> made;
    made.reserve(buttons.size());
    for (const TPanelButton& button : buttons)
        made.push_back(
            MakeButton(panel, QString::fromLatin1(button.name), button.caption, button.left, 6, button.width, 31));
    return made;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& text, int x, int y, int width, int height)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setStyle(BoxStyle());
    box->setGeometry(Px(QRect(x, y, width, height)));
    return box;
}

void FitTextWidth(QLabel* label, int layoutWidth)
{
    const int width = Px(layoutWidth);
    const QString text = label->text();
    QFont font = label->font();
    if (QFontMetricsF(font).horizontalAdvance(text) <= width || text.size() < 2)
        return;
    // Spacing is added after every character, in place of any spacing the
    // font had; a little more than the excess keeps rounding from pushing
    // the last pixel out.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    const qreal spacing = -(natural - width + 1.0) / static_cast<qreal>(text.size());
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    label->setFont(font);
}

void ChainTabOrder(std::initializer_list<QWidget*> order)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace velmora
