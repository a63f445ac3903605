#pragma once
// The findings of the file check in a window of their own: severity, line
// and text, in file order. It does not take the main window's place: both
// stay usable while it is open, and it follows every change of the
// document. A double-click on a finding about a destination selects that
// destination in the main window.

#include "check/FileCheck.h"

#include <QWidget>

#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmora {

class TFindingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit TFindingsWindow(QWidget* parent);

    void ShowFindings(const std::vector<TFinding>& findings);

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    // The user chose the finding about this destination (its entry in the
    // index).
    void entryChosen(int entry);

private:
    void ItemChosen(QTreeWidgetItem* item);

    QLabel* summary_ = nullptr;
    QTreeWidget* list_ = nullptr;
};

} // namespace velmora
