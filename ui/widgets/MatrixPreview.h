#pragma once
// The front display of the bus as the selected destination would show it:
// a dark housing with the display's dots, lit or dark, as the dot model lays
// them out. A line too long for the display is cut at the right edge there;
// the preview marks it with a red bar beside that line and a note below.
// The widget only paints: what is lit comes from LayoutDisplay.

#include "matrix/MatrixLayout.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

class QLabel;

namespace velmora {

class TMatrixPreview : public QWidget {
    Q_OBJECT
public:
    explicit TMatrixPreview(QWidget* parent = nullptr);

    void SetDisplay(TMatrixDisplay display);
    const TMatrixDisplay& Display() const { return display_; }

    // Where the widget paints the centre of dot (x, y) of the display.
    QPointF DotCentre(int x, int y) const;
    // The area of the overflow bar beside a line, in widget coordinates.
    QRectF OverflowBar(const TLineLayout& line) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintOverflowBars(QPainter& painter) const;
    // The dot field and a line's overflow bar in the layout's 96-dpi pixels,
    // as the preview paints them.
    QRectF DotField() const;
    QRectF LayoutOverflowBar(const TLineLayout& line) const;
    void FitToDisplay();

    TMatrixDisplay display_;
    // The dots as last drawn; null when the display has changed since.
    QImage field_;
    QLabel* note_ = nullptr;
};

// The note below the display: which lines are too long, or empty when all
// fit.
QString OverflowNoteText(const TMatrixDisplay& display);

} // namespace velmora
