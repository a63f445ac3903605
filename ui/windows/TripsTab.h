#pragma once
// The tab "Fahrten": the trips in file order with the search, new, copy and
// delete, and the selected trip's fields: "Routennummer (IBIS)",
// "Bezeichnung", "Ziel" (beside it the destination's name, or in red that no
// destination has the code; a completer offers "code – name" of every
// destination) and "Linie"; below them its stops (TTripStopList). It
// follows every change the workspace announces.

#include "hof/DocumentChange.h"
#include "hof/StopTripIndex.h"
#include "ui/windows/SectionFields.h"

#include <QWidget>

#include <array>

class QCompleter;
class QLabel;
class QListWidget;

namespace velmora {

class TDestinationChoices;
class THofWorkspace;
class TRefusalNote;
class TSectionActions;
class TSectionList;
class TTripStopList;

class TTripsTab : public QWidget, public TDocumentObserver {
    Q_OBJECT
public:
    TTripsTab(QWidget* parent, THofWorkspace& workspace);
    ~TTripsTab() override;
    TTripsTab(const TTripsTab&) = delete;
    TTripsTab& operator=(const TTripsTab&) = delete;

    QListWidget* List() const;
    QLineEdit* FieldEdit(TTripField field) const;
    TTripStopList& Stops() const { return *stops_; }
    void NewClick();
    void DuplicateClick();
    void DeleteClick();

    void DocumentChanged(const TDocumentChange& change) override;

private:
    // Everything shown anew.
    void Refresh();
    QStringList RowTexts(std::int32_t trip) const;
    void TakeField(TTripField field);
    void ShowTrip();
    void ShowDestinationName();
    void UpdateActions();

    THofWorkspace& workspace_;
    TSectionList* list_ = nullptr;
    TRefusalNote* refusalNote_ = nullptr;
    std::array<TSectionField, 4> fields_; // Code, Name, Destination, Line
    QLabel* destinationName_ = nullptr;
    QLabel* note_ = nullptr;
    QCompleter* completer_ = nullptr;
    TDestinationChoices* choices_ = nullptr;
    TTripStopList* stops_ = nullptr;
    TSectionActions* actions_ = nullptr;
    TTypingPause pause_;
};

} // namespace velmora
