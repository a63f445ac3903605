#pragma once
// "Haltestellen und Fahrten": the bus stops and trips of the loaded file in
// a window of their own, beside the main window, which stays usable. Two
// tabs, "Haltestellen" and "Fahrten" (Strg+Tab switches; the list of the tab
// shown has the focus). Strg+Z, Strg+Y and Strg+Umschalt+Z act on the one
// history of the file. It follows every change the workspace announces: a
// change to a stop or trip made anywhere (a fix from the findings, undo in
// the main window) shows its tab with the stop or trip selected.
// "Fahrplan einlesen..." beside the tabs reads a map's timetable and shows
// what it would add (TImportPreview); "Übernehmen" adds the ticked part as
// one step of the history.

#include "hof/DocumentChange.h"

#include <QString>
#include <QWidget>

class QPushButton;
class QTabWidget;

namespace velmora {

class THofWorkspace;
class TStopsTab;
class TTripsTab;

class TStopsTripsWindow : public QWidget, public TDocumentObserver {
    Q_OBJECT
public:
    TStopsTripsWindow(QWidget* main, THofWorkspace& workspace);
    ~TStopsTripsWindow() override;
    TStopsTripsWindow(const TStopsTripsWindow&) = delete;
    TStopsTripsWindow& operator=(const TStopsTripsWindow&) = delete;

    // Shows the window beside the main window (where it was, once shown),
    // with the tab of that subject (Destination: the tab shown last); for a
    // trip's destination, with "Ziel" focused.
    void ShowBeside(const QWidget& main, TSubject tab, bool destinationField);
    TStopsTab& Stops() const { return *stops_; }
    TTripsTab& Trips() const { return *trips_; }
    QTabWidget* Tabs() const { return tabs_; }
    QPushButton* ImportButton() const { return importButton_; }

    void DocumentChanged(const TDocumentChange& change) override;

private:
    void ShowTab(TSubject tab);
    void FocusList();
    void ImportTimetableClick();

    THofWorkspace& workspace_;
    QTabWidget* tabs_ = nullptr;
    TStopsTab* stops_ = nullptr;
    TTripsTab* trips_ = nullptr;
    QPushButton* importButton_ = nullptr;
    // The map folder chosen last, where the chooser starts next time.
    QString mapFolder_;
};

} // namespace velmora
