#pragma once
// Making, copying and deleting destinations, undo and redo: the buttons left
// of the list, their keys and the list's context menu. They act on the
// selected destination, which is always one the list shows, and follow the
// workspace's announcements to be enabled as the selection and the history
// allow.

#include "hof/DocumentChange.h"

#include <QObject>

class QAction;
class QListWidget;
class QPushButton;
class QWidget;

namespace velmora {

class TEntryPanel;
class THofWorkspace;

class TEntryActions : public QObject, public TDocumentObserver {
    Q_OBJECT
public:
    TEntryActions(QWidget* window, QListWidget* list, THofWorkspace& workspace, TEntryPanel& panel);
    ~TEntryActions() override;
    TEntryActions(const TEntryActions&) = delete;
    TEntryActions& operator=(const TEntryActions&) = delete;

    void NewEntryClick();
    void DuplicateClick();
    void DeleteClick();
    void UndoClick();
    void RedoClick();

    // In the window's keyboard order.
    QList<QWidget*> TabOrder() const;

    void DocumentChanged(const TDocumentChange& change) override;

private:
    void Update(bool canUndo, bool canRedo);

    THofWorkspace& workspace_;
    TEntryPanel& panel_;
    QPushButton* newEntryButton_ = nullptr;
    QPushButton* duplicateButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* undoButton_ = nullptr;
    QPushButton* redoButton_ = nullptr;
    QAction* newEntryAction_ = nullptr;
    QAction* duplicateAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
};

} // namespace velmora
