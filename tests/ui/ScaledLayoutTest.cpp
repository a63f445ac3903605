// The windows below one to one, as a screen too small for them gets them:
// built at a layout scale, every control stands where the 96-dpi layout
// puts it, times the scale; its font is the nearest whole pixel size; and
// every text that is whole at 96 dpi is whole at the scale too.

#include "ui/widgets/LayoutScale.h"
#include "ui/windows/MainUNIT.h"

#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>
#include <vector>

using namespace velmora;
using namespace velmora::uitest;

namespace {

struct TControl {
    QString name;
    QRect place; // in its window
    int fontPixels;
    bool textWhole;
    bool shown;
    bool label;
    bool rightAligned;
};

QString TextOf(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return QString();
}

// Whether the control shows its whole text: a label its one line or its
// wrapped lines, a button or check box its caption within its contents.
bool TextWhole(const QWidget* control)
{
    const QString text = TextOf(control);
    if (text.isEmpty())
        return true;
    const QFontMetrics metrics(control->font());
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QRect room = label->contentsRect();
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX),
                                                  label->wordWrap() ? Qt::TextWordWrap : 0, text);
        return needed.width() <= room.width() && needed.height() <= room.height() + 1;
    }
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const bool box = qobject_cast<const QCheckBox*>(control) != nullptr;
    const QRect room = button->style()->subElementRect(
        box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
    return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height() + 2;
}

// The named controls of one window, in the order they were made.
std::vector<TControl> ControlsOf(QWidget* window)
{
    std::vector<TControl> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Placed only when they are shown.
        static const QStringList placedOnShow = {QStringLiteral("FrozenLook"), QStringLiteral("RefusalNote")};
        if (widget->window() != window || widget->objectName().isEmpty() ||
            widget->objectName().startsWith(QLatin1String("qt_")) || placedOnShow.contains(widget->objectName()))
            continue;
        controls.push_back({widget->objectName(), QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()),
                            widget->font().pixelSize(), TextWhole(widget), widget->isVisibleTo(window),
                            qobject_cast<QLabel*>(widget) != nullptr,
                            qobject_cast<QLabel*>(widget) != nullptr &&
                                (qobject_cast<QLabel*>(widget)->alignment() & Qt::AlignRight)});
    }
    return controls;
}

QWidget* WindowOf(const QString& name)
{
    if (name == QLatin1String("findings"))
        return Control(FrmMain, "FindingsWindow");
    return WindowNamed(name);
}

struct TBuilt {
    QSize size;
    std::vector<TControl> controls;
};

TBuilt Build(const QString& window, double scale)
{
    SetLayoutScale(scale);
    TAppWindows windows;
    QWidget* built = WindowOf(window);
    TBuilt result{built->size(), ControlsOf(built)};
    SetLayoutScale(1.0);
    return result;
}

bool Near(int actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}

} // namespace

class ScaledLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetLayoutScale(1.0); }
    void LayoutAtTheScale_data();
    void LayoutAtTheScale();
    void PxKeepsTouchingEdges();
};

void ScaledLayoutTest::LayoutAtTheScale_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<double>("scale");
    for (const char* window : {"main", "settings", "info", "intro", "findings"})
        for (const double scale : {0.85, 0.65}) {
            const QString tag = QStringLiteral("%1 at %2").arg(QLatin1String(window)).arg(scale);
            QTest::newRow(qPrintable(tag)) << QString::fromLatin1(window) << scale;
        }
}

void ScaledLayoutTest::LayoutAtTheScale()
{
    QFETCH(QString, window);
    QFETCH(double, scale);
    const TBuilt full = Build(window, 1.0);
    const TBuilt scaled = Build(window, scale);

    QCOMPARE(scaled.size, QSize(qRound(full.size.width() * scale), qRound(full.size.height() * scale)));
    QCOMPARE(scaled.controls.size(), full.controls.size());
    QVERIFY(full.controls.size() > 3);
    for (std::size_t i = 0; i < full.controls.size(); ++i) {
        const TControl& at96 = full.controls[i];
        const TControl& now = scaled.controls[i];
        QCOMPARE(now.name, at96.name);
        const QByteArray what = now.name.toLatin1();
        // Each level of nesting rounds once; a label set to the right keeps
        // its right edge.
        const int x = now.rightAligned ? now.place.x() + now.place.width() : now.place.x();
        const int x96 = at96.rightAligned ? at96.place.x() + at96.place.width() : at96.place.x();
        QVERIFY2(Near(x, x96 * scale, 2) && Near(now.place.y(), at96.place.y() * scale, 2), what);
        // A label that fits its text may come out a little wider or higher
        // for its font's rounded size, never by more than that.
        const double slack = now.label ? 2 + 0.08 * std::max(at96.place.width(), at96.place.height()) * scale : 2;
        QVERIFY2(Near(now.place.width(), at96.place.width() * scale, slack) &&
                     Near(now.place.height(), at96.place.height() * scale, slack),
                 what + " " + QByteArray::number(now.place.width()) + "x" + QByteArray::number(now.place.height()));
        if (at96.fontPixels > 0)
            QVERIFY2(now.fontPixels == std::max(1, qRound(at96.fontPixels * scale)), what);
        if (at96.textWhole && now.shown)
            QVERIFY2(now.textWhole, what + " cuts its text off: " + QByteArray::number(now.place.width()));
    }
}

void ScaledLayoutTest::PxKeepsTouchingEdges()
{
    SetLayoutScale(0.85);
    // Two controls side by side at 96 dpi still touch, whatever the rounding.
    const QRect left = Px(QRect(13, 7, 91, 31));
    const QRect right = Px(QRect(104, 7, 73, 31));
    QCOMPARE(left.right() + 1, right.left());
    QCOMPARE(left, QRect(11, 6, 77, 26));
    QCOMPARE(Px(813), 691);
}

QTEST_MAIN(ScaledLayoutTest)
#include "ScaledLayoutTest.moc"
