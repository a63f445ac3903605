#pragma once
// Lets the window's undo and redo shortcuts win over an entry field's own
// undo: the document's history is the one undo, so that the field and the
// file never disagree about what Ctrl+Z took back.

#include <QObject>

namespace velmora {

class TUndoKeys : public QObject {
public:
    using QObject::QObject;

    // Whether the key is one of undo (Ctrl+Z) and redo (Ctrl+Y, Ctrl+Shift+Z).
    static bool IsUndoOrRedo(const QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace velmora
