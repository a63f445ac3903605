/*
 * Paints a dot matrix in a shaded housing, with a bar and a note for each display whose lines
 * overflow. SetDisplay stores the new display, drops the cached field image and asks for a
 * repaint; paintEvent renders the image again only when it is missing or the pixel ratio has
 * changed. Geometry is worked out in unscaled layout pixels: the painter is scaled for drawing,
 * while sizeHint, DotCentre and OverflowBar scale their results for callers.
 */
#include "ui/widgets/MatrixPreview.h"

#include "ui/widgets/DotField.h"
#include "ui/widgets/LayoutScale.h"
#include "ui/widgets/Style.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace velmora {
namespace {

// Housing around the dot field, and the room for the overflow bar in it.
constexpr int kPadding = 6;
constexpr int kNoteGap = 4;
// Room for two lines, should the note need them.
constexpr int kNoteHeight = 30;

const QColor kHousingTop(46, 46, 46);
const QColor kHousingBottom(24, 24, 24);
const QColor kOverflowColour(220, 40, 40);

int FieldWidth(const TMatrixDisplay& display)
{
    // Rounded up so that a broken last pixel still has room: 19 dots take 42.75 pixels and get 43.
    return static_cast<int>(std::ceil(display.dots.Width() * kDotPitch));
}

int FieldHeight(const TMatrixDisplay& display)
{
    return static_cast<int>(std::ceil(display.dots.Height() * kDotPitch));
}

} // namespace

QString OverflowNoteText(const TMatrixDisplay& display)
{
    // "(128 Punkte)" stays together when the note wraps.
    const QString width = QStringLiteral("(%1\u00A0Punkte)").arg(display.dots.Width());
    // Tested first, because the condition below also holds when both lines overflow.
    if (display.line1.overflow && display.line2.overflow)
        return QStringLiteral("Zeilen 1 und 2 sind zu lang für die Anzeige %1").arg(width);
    if (display.line1.overflow || display.line2.overflow)
        return QStringLiteral("Zeile %1 ist zu lang für die Anzeige %2").arg(display.line1.overflow ? 1 : 2).arg(width);
    return QString();
}

TMatrixPreview::TMatrixPreview(QWidget* parent) : QWidget(parent), display_(DarkDisplay())
{
    setObjectName(QStringLiteral("MatrixPreview"));
    // Shows, takes no input: the keyboard order of the window stays as it is.
    setFocusPolicy(Qt::NoFocus);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("PreviewNote"));
    note_->setFont(ArialFont(12, true));
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(note_, QColor(192, 0, 0));
    note_->hide();
    // Needs note_ to exist, as it places the note too.
    FitToDisplay();
}

void TMatrixPreview::FitToDisplay()
{
    // The resize comes first: the note takes its width from the widget's new width.
    resize(sizeHint());
    note_->setGeometry(0, Px(FieldHeight(display_) + 2 * kPadding + kNoteGap), width(), Px(kNoteHeight));
}

void TMatrixPreview::SetDisplay(TMatrixDisplay display)
{
    // Compared before the move below overwrites the old display.
    const bool resized =
        display.dots.Width() != display_.dots.Width() || display.dots.Height() != display_.dots.Height();
    display_ = std::move(display);
    if (resized)
        FitToDisplay();
    // Read from display_, since the parameter has been moved from.
    const QString note = OverflowNoteText(display_);
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
    // A null image tells paintEvent to render the dots anew.
    field_ = QImage();
    update();
}

QSize TMatrixPreview::sizeHint() const
{
    return Px(
        QSize(FieldWidth(display_) + 2 * kPadding, FieldHeight(display_) + 2 * kPadding + kNoteGap + kNoteHeight));
}

QRectF TMatrixPreview::DotField() const
{
    return QRectF(kPadding, kPadding, display_.dots.Width() * kDotPitch, display_.dots.Height() * kDotPitch);
}

QPointF TMatrixPreview::DotCentre(int x, int y) const
{
    const QRectF field = DotField();
    // At scale 1, dot (0, 0) lies at 6 + 1.125 = 7.125 in both directions.
    return QPointF(field.left() + (x + 0.5) * kDotPitch, field.top() + (y + 0.5) * kDotPitch) * LayoutScale();
}

QRectF TMatrixPreview::OverflowBar(const TLineLayout& line) const
{
    const QRectF bar = LayoutOverflowBar(line);
    return {bar.topLeft() * LayoutScale(), bar.size() * LayoutScale()};
}

QRectF TMatrixPreview::LayoutOverflowBar(const TLineLayout& line) const
{
    const QRectF field = DotField();
    const double top = field.top() + line.top * kDotPitch;
    const double height = FontHeight(line.font) * kDotPitch;
    // The bar sits in the right padding: of its 6 pixels, 1.5 are gap and 3 are bar, which leaves
    // 1.5 to the edge. Top and height are counted in dots and multiplied by the pitch.
    return QRectF(field.right() + 1.5, top, kPadding - 3.0, height);
}

void TMatrixPreview::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn in the layout's pixels; the dots themselves at the pixels of
    // the screen, so they stay sharp at any scale.
    painter.scale(LayoutScale(), LayoutScale());

    // The half-pixel inset puts the one-pixel outline on whole pixels at scale 1 and keeps it
    // inside the housing.
    const QRectF housing(0.5, 0.5, FieldWidth(display_) + 2 * kPadding - 1.0,
                         FieldHeight(display_) + 2 * kPadding - 1.0);
    QLinearGradient shade(housing.topLeft(), housing.bottomLeft());
    shade.setColorAt(0.0, kHousingTop);
    shade.setColorAt(1.0, kHousingBottom);
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(shade);
    painter.drawRoundedRect(housing, 4.0, 4.0);

    // The field reaches a pixel past the outer dots' halos.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDotFieldColour);
    painter.drawRect(DotField().adjusted(-1.0, -1.0, 1.0, 1.0));

    // The painter is already scaled, so the image's ratio must include the layout scale for one
    // image pixel to meet one screen pixel. At screen ratio 1 and scale 0.8, 128 dots give 231
    // image pixels, drawn 288.75 layout pixels wide, which the painter scales back to 231.
    const qreal ratio = devicePixelRatioF() * LayoutScale();
    if (field_.isNull() || field_.devicePixelRatio() != ratio)
        field_ = RenderDotField(display_.dots, ratio);
    painter.drawImage(DotField().topLeft(), field_);
    PaintOverflowBars(painter);
}

void TMatrixPreview::PaintOverflowBars(QPainter& painter) const
{
    // The painter still carries the layout scale, so the bars use LayoutOverflowBar; OverflowBar
    // would apply the scale twice.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOverflowColour);
    for (const TLineLayout* line : {&display_.line1, &display_.line2})
        if (line->overflow)
            painter.drawRoundedRect(LayoutOverflowBar(*line), 1.0, 1.0);
}

} // namespace velmora
