/*
 * A framed label that starts hidden and is sized, placed and raised anew each time it is shown.
 */
#include "ui/widgets/RefusalNote.h"

#include "ui/widgets/LayoutScale.h"
#include "ui/widgets/Style.h"

#include <algorithm>

namespace velmora {

TRefusalNote::TRefusalNote(QWidget* window) : QLabel(window)
{
    setObjectName(QStringLiteral("RefusalNote"));
    setFont(ArialFont(13, true));
    setWordWrap(true);
    setMargin(3);
    setStyleSheet(QStringLiteral("QLabel { color: rgb(192, 0, 0); background: rgb(255, 240, 240);"
                                 " border: 1px solid rgb(192, 0, 0); }"));
    hide();
}

void TRefusalNote::ShowUnder(QWidget* field, const QString& text)
{
    setText(text);
    // The width is fixed and the wrapped text decides the height, so the text has to be set
    // before.
    const int width = Px(330);
    resize(width, heightForWidth(width));
    // mapTo requires the note's parent to be an ancestor of the field.
    const QPoint below = field->mapTo(parentWidget(), QPoint(0, field->height() + 1));
    // Kept inside the window where the field lies near its right edge.
    move(std::min(below.x(), parentWidget()->width() - width - Px(4)), below.y());
    raise();
    show();
}

} // namespace velmora
