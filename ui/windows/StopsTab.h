#pragma once
// The tab "Haltestellen": the bus stops in file order with the search, new,
// copy and delete, and the selected stop's fields: "Kennung" and its
// strings. Beneath them the trips that name it ("In N Fahrten:"; a
// double-click selects the trip) and "Überall umbenennen..." (F2), which
// renames the stop and every reference to it in one step. It follows every
// change the workspace announces.

#include "hof/DocumentChange.h"
#include "ui/windows/SectionFields.h"

#include <QWidget>

#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace velmora {

class THofWorkspace;
class TRefusalNote;
class TSectionActions;
class TSectionList;

class TStopsTab : public QWidget, public TDocumentObserver {
    Q_OBJECT
public:
    TStopsTab(QWidget* parent, THofWorkspace& workspace);
    ~TStopsTab() override;
    TStopsTab(const TStopsTab&) = delete;
    TStopsTab& operator=(const TStopsTab&) = delete;

    QListWidget* List() const;
    void NewClick();
    void DuplicateClick();
    void DeleteClick();
    void RenameEverywhereClick();

    void DocumentChanged(const TDocumentChange& change) override;

private:
    // Everything shown anew.
    void Refresh();
    QStringList RowTexts(std::int32_t stop) const;
    void MakeFields(std::int32_t strings);
    void TakeField(std::size_t field);
    void ShowStop();
    void ShowTrips(const std::string& identifier);
    void UpdateActions();

    THofWorkspace& workspace_;
    TSectionList* list_ = nullptr;
    TRefusalNote* refusalNote_ = nullptr;
    QScrollArea* stringsArea_ = nullptr;
    QWidget* strings_ = nullptr;
    std::vector<TSectionField> fields_; // 0: "Kennung", then the strings
    QPushButton* renameButton_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* tripsLabel_ = nullptr;
    QListWidget* trips_ = nullptr;
    TSectionActions* actions_ = nullptr;
    QAction* renameAction_ = nullptr;
    TTypingPause pause_;
};

} // namespace velmora
