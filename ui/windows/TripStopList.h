#pragma once
// The stops of the selected trip in "Fahrten", one name a row as the stop
// list holds them: Einfg goes to the field under them, whose completer
// offers every stop identifier and whose Enter puts the name after the
// selected one; Entf removes the selected name, Alt+Up and Alt+Down move
// it, "Umkehren" (Strg+R) reverses the order. Each is one step; the count
// line is written by the model. A stop list the file cannot take an edit of
// safely is shown read-only with a red note.

#include "hof/DocumentChange.h"

#include <QObject>
#include <QStringList>

class QAction;
class QCompleter;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStringListModel;
class QWidget;

namespace velmora {

class TFieldValidator;
class THofWorkspace;

class TTripStopList : public QObject {
    Q_OBJECT
public:
    TTripStopList(QWidget* tab, THofWorkspace& workspace);

    QListWidget* List() const { return names_; }
    QLineEdit* Entry() const { return entry_; }
    void InsertClick();
    void RemoveClick();
    void MoveClick(bool up);
    void ReverseClick();
    // The selected trip's names and selection as the document has them.
    void Show();
    // The stops came or went: the completer reads them again when needed.
    void StopsChanged() { stopsStale_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Editable() const;

    THofWorkspace& workspace_;
    QLabel* heading_ = nullptr;
    QListWidget* names_ = nullptr;
    QLineEdit* entry_ = nullptr;
    TFieldValidator* validator_ = nullptr;
    QCompleter* completer_ = nullptr;
    QStringListModel* identifiers_ = nullptr;
    bool stopsStale_ = true;
    QLabel* note_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* upButton_ = nullptr;
    QPushButton* downButton_ = nullptr;
    QPushButton* reverseButton_ = nullptr;
    QAction* insertAction_ = nullptr;
    QAction* removeAction_ = nullptr;
    QAction* upAction_ = nullptr;
    QAction* downAction_ = nullptr;
    QAction* reverseAction_ = nullptr;
};

} // namespace velmora
