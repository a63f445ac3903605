#include "ui/windows/UndoKeys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace velmora {

bool TUndoKeys::IsUndoOrRedo(const QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const QKeyCombination combination = key->keyCombination();
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers() & ~Qt::KeypadModifier;
    const Qt::Key pressed = combination.key();
    return (modifiers == Qt::ControlModifier && (pressed == Qt::Key_Z || pressed == Qt::Key_Y)) ||
           (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && pressed == Qt::Key_Z);
}

bool TUndoKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A field asks first whether it wants the key itself (ShortcutOverride)
    // and would say yes for its own undo: left unanswered, the key goes to
    // the window's shortcut. With nothing to undo, the key press itself
    // reaches the field, which must not undo on its own either.
    if (IsUndoOrRedo(event))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
