#pragma once
// The list of one tab of "Haltestellen und Fahrten": a row per bus stop (or
// per trip) in file order, row k always stop (trip) k of the index, with the
// search field under it that hides the rows whose texts do not hold what was
// typed. It follows the workspace's announcements for its subject: rows come
// and go, a typed text shows in its row, the selection moves with the
// workspace's. A click selects through the workspace.

#include "hof/DocumentChange.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLineEdit;
class QListWidget;
class QWidget;

namespace velmora {

class THofWorkspace;

class TSectionList : public QObject, public TDocumentObserver {
    Q_OBJECT
public:
    // rowTexts gives the texts of item k: the first is shown, the search
    // looks into all of them.
    TSectionList(QWidget* tab, THofWorkspace& workspace, TSubject subject,
                 std::function<QStringList(std::int32_t)> rowTexts);
    ~TSectionList() override;
    TSectionList(const TSectionList&) = delete;
    TSectionList& operator=(const TSectionList&) = delete;

    QListWidget* List() const { return list_; }
    QLineEdit* Search() const { return search_; }
    // The selected stop or trip as the workspace has it.
    std::int32_t Selected() const;
    // Every row anew (a load, a rebuild, another code page).
    void Fill();

    void DocumentChanged(const TDocumentChange& change) override;

private:
    void AddRow(std::int32_t item);
    void RefreshRow(std::int32_t item);
    void ShowSelected(std::int32_t item);
    bool Matches(std::int32_t item) const;
    // Hides the rows the search's text is not in.
    void Filter();
    std::int32_t Count() const;

    THofWorkspace& workspace_;
    TSubject subject_;
    std::function<QStringList(std::int32_t)> rowTexts_;
    QListWidget* list_ = nullptr;
    QLineEdit* search_ = nullptr;
};

} // namespace velmora
