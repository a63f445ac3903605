/*
 * Offers new, duplicate, delete, undo and redo for destinations, each as a button and as an action
 * that serves the shortcut and the list's context menu. Both ways lead to the same click handler,
 * which passes the request to the workspace. The workspace's announcements come back through
 * DocumentChanged to Update, which decides anew what is possible. The enabled state of the buttons
 * is what the handlers go by, so it has to be current.
 */
#include "ui/windows/EntryActions.h"

#include "ui/system/HandlerGuard.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Style.h"
#include "ui/windows/EntryPanel.h"
#include "ui/windows/UndoKeys.h"

#include "hof/HofWorkspace.h"

#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <iterator>
#include <utility>

namespace velmora {

TEntryActions::TEntryActions(QWidget* window, QListWidget* list, THofWorkspace& workspace, TEntryPanel& panel)
    : QObject(window), workspace_(workspace), panel_(panel)
{
    // Left of the list, below the step number: room the original form
    // leaves free.
    struct TActionButton {
        // Points at the members to fill, so that one loop can create all five pairs and store
        // them.
        QPushButton** button;
        QAction** action;
        const char* name;
        QString caption;
        QString tip;
        int top;
        void (TEntryActions::*handler)();
    };
    const TActionButton buttons[] = {
        {&newEntryButton_, &newEntryAction_, "NewEntryButton", QStringLiteral("Neues Ziel"),
         QStringLiteral("Ein neues Ziel nach dem gewählten einfügen (Einfg)"), 440, &TEntryActions::NewEntryClick},
        {&duplicateButton_, &duplicateAction_, "DuplicateButton", QStringLiteral("Duplizieren"),
         QStringLiteral("Das gewählte Ziel kopieren (Strg+D)"), 468, &TEntryActions::DuplicateClick},
        {&deleteButton_, &deleteAction_, "DeleteButton", QStringLiteral("Löschen"),
         QStringLiteral("Das gewählte Ziel löschen (Entf in der Liste)"), 496, &TEntryActions::DeleteClick},
        {&undoButton_, &undoAction_, "UndoButton", QStringLiteral("Rückgängig"),
         QStringLiteral("Die letzte Änderung zurücknehmen (Strg+Z)"), 540, &TEntryActions::UndoClick},
        {&redoButton_, &redoAction_, "RedoButton", QStringLiteral("Wiederholen"),
         QStringLiteral("Die zurückgenommene Änderung wiederholen (Strg+Y)"), 568, &TEntryActions::RedoClick},
    };
    for (const TActionButton& b : buttons) {
        *b.button = MakeButton(window, QString::fromLatin1(b.name), b.caption, 14, b.top, 126, 24);
        (*b.button)->setFont(ArialFont(13));
        (*b.button)->setToolTip(b.tip);
        *b.action = new QAction(b.caption, window);
        (*b.action)->setToolTip(b.tip);
        // Copied out of the table so that the lambdas hold the member pointer itself; buttons[] is
        // a local and gone once the constructor returns.
        const auto handler = b.handler;
        connect(*b.button, &QPushButton::clicked, this, Guarded([this, handler] { (this->*handler)(); }));
        connect(*b.action, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
    }
    newEntryAction_->setShortcut(QKeySequence(Qt::Key_Insert));
    duplicateAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* action : {newEntryAction_, duplicateAction_, undoAction_, redoAction_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    // Entf deletes a destination only from the list: in a field it deletes
    // a character.
    deleteAction_->setShortcut(QKeySequence(Qt::Key_Delete));
    deleteAction_->setShortcutContext(Qt::WidgetShortcut);
    // Added to the list and not to the window, because a WidgetShortcut answers only while the
    // widget that has the action holds the focus.
    list->addAction(deleteAction_);

    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu lives on the stack and exec returns once it is closed. It does not own the actions,
    // so they outlast it. The cursor position is used since exec wants global coordinates, while
    // the signal carries a point relative to the list.
    connect(list, &QWidget::customContextMenuRequested, this, Guarded([this, window] {
                QMenu menu(window);
                menu.addActions({newEntryAction_, duplicateAction_, deleteAction_});
                menu.addSeparator();
                menu.addActions({undoAction_, redoAction_});
                menu.exec(QCursor::pos());
            }));

    // The document's history is the one undo, also in the entry fields.
    auto* undoKeys = new TUndoKeys(this);
    // A QLineEdit has an undo history of its own, hence the filter on each field. The panel's
    // fields must exist before this object is made.
    for (int field = 0; field < kEditFieldCount; ++field)
        panel_.FieldEdit(static_cast<TEditField>(field))->installEventFilter(undoKeys);

    workspace_.Subscribe(this);
    // No announcement has arrived yet, so undo and redo start disabled; the other three are worked
    // out from the workspace.
    Update(false, false);
}

TEntryActions::~TEntryActions()
{
    // The workspace must outlive this object, which still calls it here.
    workspace_.Unsubscribe(this);
}

QList<QWidget*> TEntryActions::TabOrder() const
{
    return {newEntryButton_, duplicateButton_, deleteButton_, undoButton_, redoButton_};
}

void TEntryActions::NewEntryClick()
{
    if (!newEntryButton_->isEnabled())
        return;
    // Comes before the focus and selectAll, which are meant for the new entry's name and not for
    // the one shown until now.
    workspace_.NewEntry(workspace_.Selected());
    // Typing replaces the new name at once.
    QLineEdit* name = panel_.FieldEdit(TEditField::Name);
    name->setFocus(Qt::OtherFocusReason);
    name->selectAll();
}

void TEntryActions::DuplicateClick()
{
    if (duplicateButton_->isEnabled())
        workspace_.Duplicate(workspace_.Selected());
}

void TEntryActions::DeleteClick()
{
    if (deleteButton_->isEnabled())
        workspace_.Delete(workspace_.Selected());
}

void TEntryActions::UndoClick()
{
    if (undoButton_->isEnabled())
        workspace_.Undo();
}

void TEntryActions::RedoClick()
{
    if (redoButton_->isEnabled())
        workspace_.Redo();
}

// Runs for every kind of change, a mere selection included, because what may be copied or deleted
// depends on the selected entry.
void TEntryActions::DocumentChanged(const TDocumentChange& change)
{
    Update(change.canUndo, change.canRedo);
}

void TEntryActions::Update(bool canUndo, bool canRedo)
{
    const std::int32_t selected = workspace_.Selected();
    // SaveEnabled serves as the sign that a file is loaded. While it is false, the && below leaves
    // the workspace's refusal checks uncalled.
    const bool loaded = workspace_.SaveEnabled;
    const bool canNew = loaded && workspace_.WhyNoNewEntry(selected) == TEntryRefusal::None;
    const bool canDuplicate = loaded && workspace_.WhyNoDuplicate(selected) == TEntryRefusal::None;
    const bool canDelete = loaded && workspace_.WhyNoDelete(selected) == TEntryRefusal::None;
    const std::pair<QPushButton*, QAction*> controls[] = {{newEntryButton_, newEntryAction_},
                                                          {duplicateButton_, duplicateAction_},
                                                          {deleteButton_, deleteAction_},
                                                          {undoButton_, undoAction_},
                                                          {redoButton_, redoAction_}};
    // Paired with controls by index, so both must keep one order: index 3 is canUndo and sets
    // undoButton_ and undoAction_. Button and action are switched together, or a shortcut could
    // stay live beside a grey button.
    const bool enabled[] = {canNew, canDuplicate, canDelete, canUndo, canRedo};
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        controls[i].first->setEnabled(enabled[i]);
        controls[i].second->setEnabled(enabled[i]);
    }
}

} // namespace velmora
