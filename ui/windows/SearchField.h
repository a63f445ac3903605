#pragma once
// "Suchen" under the list: shows only the destinations whose name or code
// holds the text. Strg+F goes to it, Esc empties it, Down goes into the list
// at the first row shown, Enter selects that row. A search that hides the
// selected destination clears the selection, so that no action ever works on
// a destination the user cannot see.

#include <QObject>

class QLineEdit;
class QListWidget;
class QWidget;

namespace velmora {

class TDestinationList;
class THofWorkspace;

class TSearchField : public QObject {
    Q_OBJECT
public:
    TSearchField(QWidget* window, QListWidget* list, TDestinationList& destinations, THofWorkspace& workspace);

    QLineEdit* Edit() const { return edit_; }
    void SearchChange(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The first row the search leaves in view; -1 when it hides all.
    int FirstShownRow() const;

    QListWidget* list_;
    TDestinationList& destinations_;
    THofWorkspace& workspace_;
    QLineEdit* edit_ = nullptr;
};

} // namespace velmora
