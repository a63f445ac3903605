/*
 * Narrows the destination list as the user types and keeps the workspace's selection in step with
 * what is in view. Each text change runs SearchChange, which filters first and then checks the
 * selected row against the result. Rows are hidden, not removed, so a row number stays equal to
 * the workspace's entry number. Down and Enter are caught by the event filter before the field
 * sees them.
 */
#include "ui/windows/SearchField.h"

#include "ui/system/HandlerGuard.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Style.h"
#include "ui/windows/DestinationList.h"

#include "hof/HofWorkspace.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace velmora {

TSearchField::TSearchField(QWidget* window, QListWidget* list, TDestinationList& destinations, THofWorkspace& workspace)
    : QObject(window), list_(list), destinations_(destinations), workspace_(workspace)
{
    edit_ = MakeEdit(window, QStringLiteral("SearchEdit"), 150, 630, 253, 22, false);
    edit_->setFont(ArialFont(11));
    edit_->setPlaceholderText(QStringLiteral("Suchen (Strg+F)"));
    edit_->setToolTip(QStringLiteral("Nur die Ziele zeigen, deren Name oder Code den Text enthält (Esc leert)"));
    edit_->setClearButtonEnabled(true);
    connect(edit_, &QLineEdit::textChanged, this, Guarded([this] { SearchChange(edit_->text()); }));
    auto* find = new QAction(window);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    find->setShortcutContext(Qt::WindowShortcut);
    window->addAction(find);
    connect(find, &QAction::triggered, this, [this] {
        edit_->setFocus(Qt::ShortcutFocusReason);
        edit_->selectAll();
    });
    auto* clear = new QAction(edit_);
    clear->setShortcut(QKeySequence(Qt::Key_Escape));
    // Works only while the field has the focus. Emptying it emits textChanged, so SearchChange
    // runs again with an empty text.
    clear->setShortcutContext(Qt::WidgetShortcut);
    edit_->addAction(clear);
    connect(clear, &QAction::triggered, edit_, &QLineEdit::clear);
    edit_->installEventFilter(this);
}

void TSearchField::SearchChange(const QString& text)
{
    destinations_.Filter(text);
    const std::int32_t selected = workspace_.Selected();
    // Selected() can be -1, or lie past the end of the list; neither has a row to look at.
    if (selected < 0 || selected >= list_->count())
        return;
    if (list_->isRowHidden(selected))
        workspace_.Select(-1);
    else
        list_->scrollToItem(list_->item(selected));
}

// With rows 0 and 1 hidden and row 2 in view the result is 2.
int TSearchField::FirstShownRow() const
{
    for (int row = 0; row < list_->count(); ++row) {
        if (!list_->isRowHidden(row))
            return row;
    }
    return -1;
}

bool TSearchField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edit_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Down && key != Qt::Key_Return && key != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    RunGuarded([this, key] {
        const int row = FirstShownRow();
        if (row < 0)
            return;
        if (key == Qt::Key_Down) {
            // Into the list; the arrow keys go on from the first row shown.
            list_->setFocus(Qt::TabFocusReason);
            // NoUpdate moves the current row but leaves the selection as it is; Enter below
            // selects the row.
            list_->setCurrentRow(row, QItemSelectionModel::NoUpdate);
            return;
        }
        // Enter: the first row shown, as a click selects it.
        list_->setCurrentRow(row);
    });
    // The key is used up even when no row is in view.
    return true;
}

} // namespace velmora
