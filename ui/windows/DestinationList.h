#pragma once
// The list of step 2 over the workspace: one row per destination, in file
// order, each showing the destination's name as the document has it now.
// Row k is always entry k of the index; the search hides rows, it never
// takes them out, so a row number means the same to the list and the model.
// It follows the workspace's announcements: rows come and go with the
// entries, a name typed shows in its row, the selection moves with the
// workspace's.

#include "hof/HofWorkspace.h"

#include <QString>

class QListWidget;

namespace velmora {

class TDestinationList : public TDocumentObserver {
public:
    TDestinationList(QListWidget* list, THofWorkspace& workspace);
    ~TDestinationList() override;
    TDestinationList(const TDestinationList&) = delete;
    TDestinationList& operator=(const TDestinationList&) = delete;

    void DocumentChanged(const TDocumentChange& change) override;

    // Every row anew; nothing selected.
    void Fill();
    // The row of the entry shows its name as the document has it now.
    void RefreshName(int entry);
    // Selects the entry's row without running the list's handlers, shows
    // it even where the search hides it, and scrolls to it; -1 selects
    // nothing.
    void ShowSelected(int entry);
    // Hides the rows whose name and code do not hold the text (case does
    // not matter); an empty text shows all.
    void Filter(const QString& text);
    const QString& FilterText() const { return filter_; }

private:
    bool Matches(int entry) const;
    void AddRow(int row, int entry);

    QListWidget* list_;
    THofWorkspace& workspace_;
    QString filter_;
};

} // namespace velmora
