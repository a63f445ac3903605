/*
 * Builds the New, Duplicate and Delete buttons of a tab, each paired with an action that serves
 * the shortcut and the list's context menu. Button and action run the same guarded handler, which
 * asks the button whether it is enabled. SetEnabled therefore switches both together, and the
 * Can... queries read the state back from the buttons.
 */
#include "ui/windows/SectionActions.h"

#include "ui/system/HandlerGuard.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Style.h"

#include <QAction>
#include <QCursor>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <utility>

namespace velmora {

TSectionActions::TSectionActions(QWidget* tab, QListWidget* list, const TSectionActionTexts& texts,
                                 TInsertKey insertKey, std::function<void()> onNew, std::function<void()> onDuplicate,
                                 std::function<void()> onDelete)
    : QObject(tab)
{
    // One row per button: where to store the button and its action, then name, texts, position and
    // handler. The stored pointers are set in the loop below, so the shortcuts can only be given
    // after it.
    struct TAction {
        QPushButton** button;
        QAction** action;
        const char* name;
        QString caption;
        QString tip;
        int x;
        int y;
        std::function<void()> handler;
    };
    const QString kind = QString::fromLatin1(texts.kind);
    TAction actions[] = {
        {&newButton_, &newAction_, "New", texts.newCaption, texts.newTip, 8, 412, std::move(onNew)},
        {&duplicateButton_, &duplicateAction_, "Duplicate", QStringLiteral("Duplizieren"), texts.duplicateTip, 130, 412,
         std::move(onDuplicate)},
        {&deleteButton_, &deleteAction_, "Delete", QStringLiteral("Löschen"), texts.deleteTip, 8, 440,
         std::move(onDelete)},
    };
    for (TAction& a : actions) {
        // The object name is put together from the parts: "New" with the kind "Trip" would give
        // "NewTripButton". At 118 by 24, the positions leave gaps of 4: 8 + 118 = 126 before 130,
        // and 412 + 24 = 436 before 440.
        QPushButton* button = MakeButton(tab, QString::fromLatin1(a.name) + kind + QStringLiteral("Button"), a.caption,
                                         a.x, a.y, 118, 24);
        button->setFont(ArialFont(13));
        button->setToolTip(a.tip);
        auto* action = new QAction(a.caption, tab);
        // A key or a menu may come while the button is greyed out.
        const auto run = Guarded([button, handler = std::move(a.handler)] {
            if (button->isEnabled())
                handler();
        });
        connect(button, &QPushButton::clicked, this, run);
        connect(action, &QAction::triggered, this, run);
        *a.button = button;
        *a.action = action;
    }
    newAction_->setShortcut(QKeySequence(Qt::Key_Insert));
    duplicateAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    duplicateAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    tab->addAction(duplicateAction_);
    // InTab lets Einfg work from any child of the tab; otherwise it works only while the list
    // itself has the focus.
    if (insertKey == TInsertKey::InTab) {
        newAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        tab->addAction(newAction_);
    } else {
        newAction_->setShortcutContext(Qt::WidgetShortcut);
        list->addAction(newAction_);
    }
    // Entf deletes only from the list: in a field it deletes a character.
    deleteAction_->setShortcut(QKeySequence(Qt::Key_Delete));
    deleteAction_->setShortcutContext(Qt::WidgetShortcut);
    list->addAction(deleteAction_);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, Guarded([this, tab] {
                // The menu lives only for this call; exec waits until it is closed. The actions
                // are lent to it and outlive it, and the extras are read afresh at each opening.
                QMenu menu(tab);
                menu.addActions({newAction_, duplicateAction_, deleteAction_});
                if (!menuExtras_.empty()) {
                    menu.addSeparator();
                    for (QAction* extra : menuExtras_)
                        menu.addAction(extra);
                }
                menu.exec(QCursor::pos());
            }));
}

void TSectionActions::SetEnabled(bool canNew, bool canDuplicate, bool canDelete)
{
    // The action is switched too, so that its menu entry is greyed out and its shortcut is off.
    newButton_->setEnabled(canNew);
    newAction_->setEnabled(canNew);
    duplicateButton_->setEnabled(canDuplicate);
    duplicateAction_->setEnabled(canDuplicate);
    deleteButton_->setEnabled(canDelete);
    deleteAction_->setEnabled(canDelete);
}

bool TSectionActions::CanNew() const
{
    return newButton_->isEnabled();
}

bool TSectionActions::CanDuplicate() const
{
    return duplicateButton_->isEnabled();
}

bool TSectionActions::CanDelete() const
{
    return deleteButton_->isEnabled();
}

} // namespace velmora
