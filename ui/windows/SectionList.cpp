/*
 * Keeps a list widget and its search in step with the workspace, for stops or for trips. A
 * selection made in the list goes to the workspace, and announcements come back through
 * DocumentChanged, which updates rows and selection with the list's signals blocked so that the
 * circle ends there. Row numbers serve directly as item numbers, so the search only hides rows and
 * nothing may sort or drop them. The selection that counts is the workspace's, not the widget's.
 */
#include "ui/windows/SectionList.h"

#include "ui/system/HandlerGuard.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Style.h"

#include "hof/HofWorkspace.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace velmora {
namespace {

// Down goes from the search into the list at the first row shown, Enter
// selects that row.
class TSearchKeys : public QObject {
public:
    TSearchKeys(QObject* parent, QListWidget* list) : QObject(parent), list_(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Down && key != Qt::Key_Return && key != Qt::Key_Enter)
            return QObject::eventFilter(watched, event);
        // With an empty list, or with every row hidden, row ends at count() and nothing is
        // selected, but the key is still consumed.
        RunGuarded([this, key] {
            int row = 0;
            while (row < list_->count() && list_->isRowHidden(row))
                ++row;
            if (row == list_->count())
                return;
            if (key == Qt::Key_Down) {
                list_->setFocus(Qt::TabFocusReason);
                // NoUpdate makes the row current without selecting it, so entering the list does
                // not yet change the workspace's selection. Enter takes the other branch, which
                // selects and so reaches the workspace.
                list_->setCurrentRow(row, QItemSelectionModel::NoUpdate);
            } else {
                list_->setCurrentRow(row);
            }
        });
        return true;
    }

private:
    QListWidget* list_;
};

} // namespace

TSectionList::TSectionList(QWidget* tab, THofWorkspace& workspace, TSubject subject,
                           std::function<QStringList(std::int32_t)> rowTexts)
    : QObject(tab), workspace_(workspace), subject_(subject), rowTexts_(std::move(rowTexts))
{
    const bool stops = subject == TSubject::Stop;
    list_ = new QListWidget(tab);
    list_->setObjectName(stops ? QStringLiteral("StopList") : QStringLiteral("TripList"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    // Only a starting layout: the owning tab may move the list and the search, as the stops tab
    // does.
    list_->setGeometry(8, 8, 240, 396);
    search_ =
        MakeEdit(tab, stops ? QStringLiteral("StopSearch") : QStringLiteral("TripSearch"), 8, 410, 240, 22, false);
    search_->setFont(ArialFont(11));
    search_->setPlaceholderText(QStringLiteral("Suchen (Strg+F)"));
    search_->setToolTip(stops ? QStringLiteral("Nur die Haltestellen zeigen, deren Kennung oder Text den Text enthält "
                                               "(Esc leert)")
                              : QStringLiteral("Nur die Fahrten zeigen, deren Routennummer oder Bezeichnung den Text "
                                               "enthält (Esc leert)"));
    search_->setClearButtonEnabled(true);
    search_->installEventFilter(new TSearchKeys(this, list_));
    // textChanged also fires when the program changes the text, which textEdited does not, so
    // clearing with Esc brings the hidden rows back.
    connect(search_, &QLineEdit::textChanged, this, Guarded([this] { Filter(); }));

    // Strg+F in the tab shown, Esc in the field.
    auto* find = new QAction(tab);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    tab->addAction(find);
    connect(find, &QAction::triggered, this, [this] {
        search_->setFocus(Qt::ShortcutFocusReason);
        search_->selectAll();
    });
    auto* clear = new QAction(search_);
    clear->setShortcut(QKeySequence(Qt::Key_Escape));
    // Works only while the search itself has the focus, which leaves Esc free everywhere else in
    // the window.
    clear->setShortcutContext(Qt::WidgetShortcut);
    search_->addAction(clear);
    connect(clear, &QAction::triggered, search_, &QLineEdit::clear);

    connect(list_, &QListWidget::itemSelectionChanged, this, Guarded([this] {
                const QList<QListWidgetItem*> selected = list_->selectedItems();
                // An emptied selection is not passed on. Where the search hides the selected row,
                // Filter clears the workspace's selection itself.
                if (selected.isEmpty())
                    return;
                const int row = list_->row(selected.constFirst());
                if (subject_ == TSubject::Stop)
                    workspace_.SelectStop(row);
                else
                    workspace_.SelectTrip(row);
            }));
    workspace_.Subscribe(this);
}

TSectionList::~TSectionList()
{
    workspace_.Unsubscribe(this);
}

std::int32_t TSectionList::Count() const
{
    return subject_ == TSubject::Stop ? workspace_.StopCount() : workspace_.TripCount();
}

std::int32_t TSectionList::Selected() const
{
    return subject_ == TSubject::Stop ? workspace_.SelectedStop() : workspace_.SelectedTrip();
}

// Inserting at item pushes the later rows down by one, which keeps row k equal to item k. The
// workspace must already hold the new item, as its texts are read here. The row can be hidden only
// once it is in the list.
void TSectionList::AddRow(std::int32_t item)
{
    auto* row = new QListWidgetItem(rowTexts_(item).value(0));
    row->setSizeHint(QSize(0, 16));
    list_->insertItem(item, row);
    if (!search_->text().isEmpty())
        list_->setRowHidden(item, !Matches(item));
}

void TSectionList::Fill()
{
    // Without the blocker, clearing and refilling would report selection changes, and the
    // workspace would be told to select rows of a half-filled list.
    const QSignalBlocker blocker(list_);
    list_->clear();
    for (std::int32_t item = 0; item < Count(); ++item)
        AddRow(item);
    ShowSelected(Selected());
}

// Changes only the text, not whether the row is hidden: a row being edited stays visible even when
// its new text no longer matches the search.
void TSectionList::RefreshRow(std::int32_t item)
{
    if (item < 0 || item >= list_->count())
        return;
    const QString text = rowTexts_(item).value(0);
    if (list_->item(item)->text() != text)
        list_->item(item)->setText(text);
}

void TSectionList::ShowSelected(std::int32_t item)
{
    const QSignalBlocker blocker(list_);
    if (item < 0 || item >= list_->count()) {
        list_->setCurrentRow(-1);
        list_->clearSelection();
        return;
    }
    // A stop or trip selected elsewhere shows even where the search hides it.
    list_->setRowHidden(item, false);
    // A row can be current without being selected, as after Down from the search, so both are
    // tested. When both hold already, the list is left alone.
    if (list_->currentRow() != item || !list_->item(item)->isSelected())
        list_->setCurrentRow(item);
    list_->scrollToItem(list_->item(item));
}

void TSectionList::DocumentChanged(const TDocumentChange& change)
{
    using TKind = TDocumentChange::TKind;
    // These kinds can touch any row, so the list is refilled whatever subject the change names.
    if (change.kind == TKind::Loaded || change.kind == TKind::Rebuilt || change.kind == TKind::Recoded) {
        Fill();
        return;
    }
    if (change.subject == subject_) {
        const QSignalBlocker blocker(list_);
        if (change.kind == TKind::Inserted)
            AddRow(change.entry);
        else if (change.kind == TKind::Removed)
            delete list_->takeItem(change.entry);
        else if (change.kind == TKind::Edited)
            RefreshRow(change.entry);
    }
    // Runs for changes to other subjects too, since the workspace's selection may have moved
    // without a row changing here.
    if (change.kind != TKind::Saved)
        ShowSelected(Selected());
}

bool TSectionList::Matches(std::int32_t item) const
{
    const QString text = search_->text();
    if (text.isEmpty())
        return true;
    for (const QString& part : rowTexts_(item)) {
        if (part.contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void TSectionList::Filter()
{
    // Painting is held back so that the list is redrawn once, not after each row.
    list_->setUpdatesEnabled(false);
    for (int row = 0; row < list_->count(); ++row)
        list_->setRowHidden(row, !Matches(row));
    list_->setUpdatesEnabled(true);
    // No action works on a stop or trip the user cannot see.
    const std::int32_t selected = Selected();
    if (selected >= 0 && selected < list_->count() && list_->isRowHidden(selected)) {
        if (subject_ == TSubject::Stop)
            workspace_.SelectStop(-1);
        else
            workspace_.SelectTrip(-1);
    }
}

} // namespace velmora
