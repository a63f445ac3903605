#pragma once
// The check of the whole file, beside step 3: the button shows the count of
// findings and opens the findings window. The check runs again after every
// change the workspace announces, once the burst of changes is over; while
// the findings window is open, against the map chosen there as well.

#include "check/FileCheck.h"
#include "hof/DocumentChange.h"
#include "timetable/Timetable.h"

#include <QObject>

#include <optional>
#include <vector>

class QPushButton;
class QTimer;
class QWidget;

namespace velmora {

class TFindingsWindow;
class THofWorkspace;

class TCheckButton : public QObject, public TDocumentObserver {
    Q_OBJECT
public:
    TCheckButton(QWidget* window, THofWorkspace& workspace);
    ~TCheckButton() override;
    TCheckButton(const TCheckButton&) = delete;
    TCheckButton& operator=(const TCheckButton&) = delete;

    QPushButton* Button() const { return button_; }
    const std::vector<TFinding>& Findings() const { return findings_; }
    // Opens the findings, checked up to the last change, beside the main
    // window and never over step 3.
    void CheckButtonClick();
    // "Karte wählen..." in the findings window: a map folder through the
    // folder chooser, its timetable read, its findings added.
    void ChooseMap();
    // The findings' texts anew (the code page they are shown in changed).
    void Recheck() { ScheduleCheck(); }

    void DocumentChanged(const TDocumentChange& change) override;

signals:
    // A finding about this destination was chosen in the findings window.
    void entryChosen(int entry);
    // A finding about a stop or trip was chosen: the workspace selected it,
    // "Haltestellen und Fahrten" is to show it (subject: a TSubject), for a
    // trip's destination with "Ziel" focused.
    void sectionChosen(int subject, bool destinationField);

private:
    void FindingChosen(const TFinding& finding);
    // The fix as one step of the history; the findings follow at once.
    void Fix(const TFinding& finding, int fix);

    void ScheduleCheck();
    void RunCheck();

    QWidget* window_;
    THofWorkspace& workspace_;
    QPushButton* button_ = nullptr;
    TFindingsWindow* findingsWindow_ = nullptr;
    QTimer* timer_ = nullptr;
    std::vector<TFinding> findings_;
    // The map of the findings window while it is open.
    std::optional<TTimetable> map_;
};

} // namespace velmora
