#include "ui/windows/DestinationList.h"

#include "ui/widgets/LayoutScale.h"
#include "ui/widgets/FieldText.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace velmora {

void TDestinationList::AddRow(int row, int entry)
{
    // Each item is complete before it joins the list: an item made with the
    // list as parent looks itself up in the whole list while its text is
    // set, which makes a fill of 100 000 names take seconds.
    auto* item = new QListWidgetItem(FieldToQString(workspace_.EntryName(entry), workspace_.CodePage));
    item->setSizeHint(QSize(0, Px(16)));
    list_->insertItem(row, item);
    if (!filter_.isEmpty())
        list_->setRowHidden(row, !Matches(entry));
}

void TDestinationList::Fill()
{
    const QSignalBlocker blocker(list_);
    list_->clear();
    for (std::int32_t entry = 0; entry < workspace_.Index.Count(); ++entry)
        AddRow(entry, entry);
    list_->setCurrentRow(-1);
}

TDestinationList::TDestinationList(QListWidget* list, THofWorkspace& workspace) : list_(list), workspace_(workspace)
{
    workspace_.Subscribe(this);
}

TDestinationList::~TDestinationList()
{
    workspace_.Unsubscribe(this);
}

void TDestinationList::DocumentChanged(const TDocumentChange& change)
{
    using TKind = TDocumentChange::TKind;
    // Bus stops and trips come and go without a row here; a rebuild reads
    // every entry anew whatever made it.
    const bool own = change.subject == TSubject::Destination || change.kind == TKind::Rebuilt;
    if (own) {
        const QSignalBlocker blocker(list_);
        switch (change.kind) {
        case TKind::Loaded:
        case TKind::Rebuilt: Fill(); break;
        case TKind::Inserted: AddRow(change.entry, change.entry); break;
        case TKind::Removed: delete list_->takeItem(change.entry); break;
        case TKind::Edited: RefreshName(change.entry); break;
        case TKind::Recoded:
            for (int entry = 0; entry < list_->count(); ++entry)
                RefreshName(entry);
            Filter(filter_);
            break;
        case TKind::Saved:
        case TKind::Selected: break;
        }
    }
    // Typing keeps the row where it is; everything else may have moved the
    // selection, which the list then shows.
    if ((change.kind == TKind::Edited || !own) && list_->currentRow() == change.selected)
        return;
    if (change.kind != TKind::Saved)
        ShowSelected(change.selected);
}

void TDestinationList::RefreshName(int entry)
{
    if (entry < 0 || entry >= list_->count())
        return;
    const QString name = FieldToQString(workspace_.EntryName(entry), workspace_.CodePage);
    QListWidgetItem* item = list_->item(entry);
    if (item->text() == name)
        return;
    {
        // A changed row would make the list lay out all its rows again (a
        // tenth of a second at every keystroke in a file of 100 000
        // destinations); the rows are of one height, so repainting this one
        // is enough.
        const QSignalBlocker quiet(list_->model());
        item->setText(name);
    }
    list_->viewport()->update(list_->visualItemRect(item));
}

void TDestinationList::ShowSelected(int entry)
{
    const QSignalBlocker blocker(list_);
    if (entry < 0 || entry >= list_->count()) {
        list_->setCurrentRow(-1);
        list_->clearSelection();
        return;
    }
    list_->setRowHidden(entry, false);
    list_->setCurrentRow(entry);
    list_->scrollToItem(list_->item(entry));
}

bool TDestinationList::Matches(int entry) const
{
    if (filter_.isEmpty())
        return true;
    const std::string_view code = workspace_.Index.CurrentCode(workspace_.Document.Lines, entry);
    return FieldToQString(workspace_.EntryName(entry), workspace_.CodePage).contains(filter_, Qt::CaseInsensitive) ||
           FieldToQString(std::string(code), workspace_.CodePage).contains(filter_, Qt::CaseInsensitive);
}

void TDestinationList::Filter(const QString& text)
{
    filter_ = text;
    list_->setUpdatesEnabled(false);
    for (int row = 0; row < list_->count(); ++row)
        list_->setRowHidden(row, !Matches(row));
    list_->setUpdatesEnabled(true);
}

} // namespace velmora
