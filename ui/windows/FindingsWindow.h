#pragma once
// The findings of the file check in a window of their own: severity, line
// and text, Fehler before Hinweise and each by line (a click on a column
// heading sorts by that column). It does not take the main window's place: both
// stay usable while it is open, and it follows every change of the
// document. A double-click on a finding chooses it: a destination is
// selected in the main window, a stop or trip in "Haltestellen und
// Fahrten". A finding the program can mend offers its fix as a button and
// in the context menu. "Karte wählen..." asks for a map whose timetable the
// file is checked against too, for as long as the window is open.

#include "check/FileCheck.h"

#include <QWidget>

#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmora {

// What a finding can be mended with.
enum class TFindingFix { Replace, ReplaceEverywhere, CreateStop, CorrectCount };
inline constexpr int kFindingFixCount = 4;

// Whether the finding can be mended so.
bool Offers(const TFinding& finding, TFindingFix fix);

class TFindingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit TFindingsWindow(QWidget* parent);

    void ShowFindings(const std::vector<TFinding>& findings);
    // Shows the window beside the main window where the screen has room,
    // never over keepClear (a part of the main window, in its coordinates).
    void ShowBeside(const QWidget& main, const QRect& keepClear);
    // The map the findings come from as well, under the summary; an empty
    // text for none.
    void ShowMap(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

signals:
    // The user chose this finding (its place in the findings shown last),
    // or asked for its fix.
    void findingChosen(int finding);
    void fixChosen(int finding, int fix);
    // "Karte wählen..." was pressed.
    void mapRequested();
    // The window was closed (not minimised): the map is no longer wanted.
    void closed();

private:
    void ItemChosen(QTreeWidgetItem* item);
    // The finding of the current row; -1 for none.
    int CurrentFinding() const;
    void UpdateFixes();
    void Fix(TFindingFix fix);

    QLabel* summary_ = nullptr;
    QLabel* map_ = nullptr;
    QWidget* mapButton_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QWidget* closeButton_ = nullptr;
    std::vector<TFinding> findings_;
    QPushButton* fixButtons_[kFindingFixCount] = {};
    QAction* fixActions_[kFindingFixCount] = {};
};

} // namespace velmora
