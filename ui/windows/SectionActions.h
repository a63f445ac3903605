#pragma once
// The three actions under a tab's list of "Haltestellen und Fahrten": new,
// duplicate and delete, each a button and a key (Einfg, Strg+D, Entf in the
// list) and in the list's context menu. A handler runs only while its action
// is enabled, inside the guard.

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QListWidget;
class QPushButton;
class QWidget;

namespace velmora {

struct TSectionActionTexts {
    // The buttons' object names come of it: "New<kind>Button", ...
    const char* kind;
    QString newCaption;
    QString newTip;
    QString duplicateTip;
    QString deleteTip;
};

// Where Einfg makes a new entry: anywhere in the tab, or only in the list
// (where the tab gives Einfg another meaning elsewhere).
enum class TInsertKey { InTab, InList };

class TSectionActions : public QObject {
    Q_OBJECT
public:
    TSectionActions(QWidget* tab, QListWidget* list, const TSectionActionTexts& texts, TInsertKey insertKey,
                    std::function<void()> onNew, std::function<void()> onDuplicate, std::function<void()> onDelete);

    void SetEnabled(bool canNew, bool canDuplicate, bool canDelete);
    bool CanNew() const;
    bool CanDuplicate() const;
    bool CanDelete() const;
    // Further actions of the context menu, after a separator.
    void AddToMenu(QAction* action) { menuExtras_.push_back(action); }

private:
    QPushButton* newButton_ = nullptr;
    QPushButton* duplicateButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QAction* newAction_ = nullptr;
    QAction* duplicateAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    std::vector<QAction*> menuExtras_;
};

} // namespace velmora
