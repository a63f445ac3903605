/*
 * Shows the trips and the fields of the selected one, and writes what is typed there to the
 * workspace at each edit. The workspace owns the data and the selection; the tab subscribes to it
 * and redraws from it in DocumentChanged, so its own edits and those made elsewhere are shown the
 * same way. ShowTrip is the centre of this: it fills the fields, the destination's name and the
 * stop list, and UpdateActions then decides what the buttons may do. Completer choices are read
 * only when their field gets the focus.
 */
#include "ui/windows/TripsTab.h"

#include "ui/system/HandlerGuard.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/FieldText.h"
#include "ui/widgets/FieldValidator.h"
#include "ui/widgets/RefusalNote.h"
#include "ui/widgets/Style.h"
#include "ui/windows/DestinationChoices.h"
#include "ui/windows/SectionActions.h"
#include "ui/windows/SectionList.h"
#include "ui/windows/TripStopList.h"

#include "hof/HofWorkspace.h"
#include "hof/TripOps.h"

#include <QCompleter>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <functional>

namespace velmora {
namespace {

constexpr int kFieldLeft = 408;
// ShowTrip goes through the fields in this order, which is also the order of the reasons in the
// note.
constexpr TTripField kFields[] = {TTripField::Code, TTripField::Name, TTripField::Destination, TTripField::Line};

// The four fields must have the values 1 to 4 to reach the slots 0 to 3 of fields_. A value of 0
// would wrap round to the largest std::size_t.
std::size_t At(TTripField field)
{
    return static_cast<std::size_t>(field) - 1;
}

// The completer reads the destinations when the user goes into "Ziel": not
// at every keystroke in the main window.
class TReadOnFocus : public QObject {
public:
    TReadOnFocus(QObject* parent, std::function<void()> read) : QObject(parent), read_(std::move(read)) {}

protected:
    // The choices are read before the field handles the focus, and the event is then passed on, or
    // the field would not react to getting the focus.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            RunGuarded(read_);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> read_;
};

} // namespace

// Builds the widgets, then subscribes, then shows the current state.
TTripsTab::TTripsTab(QWidget* parent, THofWorkspace& workspace) : QWidget(parent), workspace_(workspace)
{
    setObjectName(QStringLiteral("TripsTab"));
    list_ = new TSectionList(this, workspace, TSubject::Trip, [this](std::int32_t trip) { return RowTexts(trip); });
    List()->setGeometry(8, 8, 240, 370);
    list_->Search()->setGeometry(8, 384, 240, 22);
    refusalNote_ = new TRefusalNote(this);

    struct TFieldPlace {
        TTripField field;
        const char* name;
        QString label;
        int top;
        int width;
    };
    const TFieldPlace places[] = {
        {TTripField::Code, "TripCode", QStringLiteral("Routennummer (IBIS)"), 8, 160},
        {TTripField::Name, "TripName", QStringLiteral("Bezeichnung"), 36, 334},
        {TTripField::Destination, "TripDestination", QStringLiteral("Ziel"), 64, 80},
        {TTripField::Line, "TripLine", QStringLiteral("Linie"), 92, 160},
    };
    for (const TFieldPlace& place : places) {
        fields_[At(place.field)] = MakeSectionField(this, QString::fromLatin1(place.name), place.label, place.top,
                                                    kFieldLeft, place.width, refusalNote_, workspace_.CodePage);
        const TTripField field = place.field;
        // textEdited comes only from the user's typing, not from setText, so filling the fields in
        // ShowTrip does not come back as an edit. The field is captured by value because the table
        // is gone once the constructor returns.
        connect(fields_[At(field)].edit, &QLineEdit::textEdited, this, Guarded([this, field] { TakeField(field); }));
    }
    destinationName_ =
        MakeLabel(this, QStringLiteral("TripDestinationName"), QString(), ArialFont(13), 496, 67, 246, 18);

    choices_ = new TDestinationChoices(this);
    completer_ = new QCompleter(choices_, this);
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    QLineEdit* destination = FieldEdit(TTripField::Destination);
    destination->setCompleter(completer_);
    destination->installEventFilter(new TReadOnFocus(this, [this] { choices_->Read(workspace_); }));
    // A choice puts its code into the field: written as typing is.
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& code) {
        RunGuarded([this, code] {
            // setText does not emit textEdited, so without the call after it the chosen code would
            // stand in the field but not in the document.
            FieldEdit(TTripField::Destination)->setText(code);
            TakeField(TTripField::Destination);
        });
    });
    note_ = MakeReadOnlyNote(this, QStringLiteral("TripNote"), 594, 284, 148, 110);
    stops_ = new TTripStopList(this, workspace_);

    // Einfg in the trip list makes a trip, in the stop list a stop name.
    actions_ = new TSectionActions(
        this, List(),
        {"Trip", QStringLiteral("Neue Fahrt"), QStringLiteral("Eine neue Fahrt nach der gewählten einfügen (Einfg)"),
         QStringLiteral("Die gewählte Fahrt mit der nächsten freien Routennummer kopieren (Strg+D)"),
         QStringLiteral("Die gewählte Fahrt löschen (Entf in der Liste)")},
        TInsertKey::InList, [this] { NewClick(); }, [this] { DuplicateClick(); }, [this] { DeleteClick(); });

    // Subscribed only now, when every widget DocumentChanged touches exists. Refresh then shows
    // what the workspace held before the subscription.
    workspace_.Subscribe(this);
    Refresh();
}

// The workspace must outlive the tab, and must forget it here, or its next announcement would call
// a destroyed object.
TTripsTab::~TTripsTab()
{
    workspace_.Unsubscribe(this);
}

QListWidget* TTripsTab::List() const
{
    return list_->List();
}

QLineEdit* TTripsTab::FieldEdit(TTripField field) const
{
    return fields_[At(field)].edit;
}

// A trip with the code 76 and the name Bahnhof gives "76  Bahnhof", "76" and "Bahnhof". The order
// matters: the first text is the one shown.
QStringList TTripsTab::RowTexts(std::int32_t trip) const
{
    const TStopTripIndex& sections = workspace_.Index.Sections();
    const TLineList& lines = workspace_.Document.Lines;
    const QString code =
        FieldToQString(std::string(Trimmed(sections.TripField(lines, trip, TTripField::Code))), workspace_.CodePage);
    const QString name =
        FieldToQString(std::string(Trimmed(sections.TripField(lines, trip, TTripField::Name))), workspace_.CodePage);
    // Shown: the route code and the text; searched: each.
    return {code + QStringLiteral("  ") + name, code, name};
}

void TTripsTab::Refresh()
{
    list_->Fill();
    stops_->StopsChanged();
    ShowTrip();
    UpdateActions();
}

// Redraws no more than the change calls for. Marking the stop identifiers as stale comes before
// the early return for destinations, so no kind of change can skip it. Loading, rebuilding and
// recoding touch everything and go on to the full redraw, whatever their subject.
void TTripsTab::DocumentChanged(const TDocumentChange& change)
{
    using TKind = TDocumentChange::TKind;
    if (change.kind == TKind::Saved)
        return;
    if (change.ChangesEntries(TSubject::Stop) || (change.subject == TSubject::Stop && change.kind == TKind::Edited) ||
        change.kind == TKind::Recoded)
        stops_->StopsChanged();
    // A destination's edits change only the name beside "Ziel".
    if (change.subject == TSubject::Destination && change.kind != TKind::Loaded && change.kind != TKind::Rebuilt &&
        change.kind != TKind::Recoded) {
        if (change.ChangesBytes())
            ShowDestinationName();
        return;
    }
    ShowTrip();
    UpdateActions();
}

// Writes one field of the selected trip at each edit. With no trip, or with text that the code
// page cannot take, the document stays as it is. The text is not trimmed, so blanks typed at
// either end reach the workspace.
void TTripsTab::TakeField(TTripField field)
{
    const std::int32_t trip = workspace_.SelectedTrip();
    if (trip < 0)
        return;
    const std::optional<std::string> bytes = FieldFromQString(FieldEdit(field)->text(), workspace_.CodePage);
    if (!bytes)
        return;
    pause_.Keystroke(workspace_);
    workspace_.SetTripField(trip, field, *bytes);
}

// Shows the selected trip in the fields and hands on to the destination's name and the stop list.
// It reads both index and selection anew, so it needs no knowledge of what changed.
void TTripsTab::ShowTrip()
{
    const std::int32_t trip = workspace_.SelectedTrip();
    QStringList reasons;
    for (const TTripField field : kFields) {
        QLineEdit* edit = FieldEdit(field);
        // Set before the text is shown and also with no trip selected, so that validator and
        // conversion go by the same code page.
        fields_[At(field)].validator->SetCodePage(workspace_.CodePage);
        // Without a trip the fields are emptied and locked, and the loop goes on before the
        // negative number could be used as an index.
        if (trip < 0) {
            ShowFieldText(edit, QString());
            SetFieldReadOnly(edit, true);
            edit->setEnabled(false);
            continue;
        }
        edit->setEnabled(true);
        ShowFieldText(edit, FieldToQString(std::string(workspace_.Index.Sections().TripField(workspace_.Document.Lines,
                                                                                             trip, field)),
                                           workspace_.CodePage));
        // Asked for each field by itself: one may be read-only while the others can still be
        // edited, and the note collects the reason of each.
        const TEntryRefusal why = WhyNoTripEdit(workspace_.Index, trip, field);
        SetFieldReadOnly(edit, why != TEntryRefusal::None);
        if (why != TEntryRefusal::None)
            reasons << QString::fromUtf8(EEntryRefused(why).what());
    }
    ShowReasons(note_, reasons);
    ShowDestinationName();
    // The stop list does not observe the workspace itself, so it follows changes through this
    // call.
    stops_->Show();
}

// Finds the destination by its code, as a trip holds only the code and not the name.
void TTripsTab::ShowDestinationName()
{
    const std::int32_t trip = workspace_.SelectedTrip();
    if (trip < 0) {
        destinationName_->clear();
        return;
    }
    const TLineList& lines = workspace_.Document.Lines;
    // This is a view that owns no text, so nothing in the loop may change the document.
    const std::string_view wanted =
        CodeKey(workspace_.Index.Sections().TripField(lines, trip, TTripField::Destination));
    // Both codes go through CodeKey, so they are compared in the same form. The first match ends
    // the search: if entries 2 and 5 have the same key, the name of entry 2 is shown.
    for (std::int32_t entry = 0; entry < workspace_.Index.Count(); ++entry) {
        if (CodeKey(workspace_.Index.CurrentCode(lines, entry)) == wanted) {
            destinationName_->setText(FieldToQString(workspace_.EntryName(entry), workspace_.CodePage));
            // The label is used for both outcomes, so each sets its colour; otherwise the red of a
            // missing destination would stay on a found name.
            SetTextColour(destinationName_, kAccentColour);
            return;
        }
    }
    destinationName_->setText(QStringLiteral("kein Ziel mit diesem Code"));
    SetTextColour(destinationName_, QColor(192, 0, 0));
}

// Each button needs a loaded file and no refusal for its own operation. The file is tested first,
// so without one the rules are not asked. The trip may be negative here, and the rules have to
// cope with that.
void TTripsTab::UpdateActions()
{
    const std::int32_t trip = workspace_.SelectedTrip();
    const bool loaded = workspace_.SaveEnabled;
    const TLineList& lines = workspace_.Document.Lines;
    actions_->SetEnabled(loaded && WhyNoNewTrip(workspace_.Index, trip) == TEntryRefusal::None,
                         loaded && WhyNoTripDuplicate(lines, workspace_.Index, trip) == TEntryRefusal::None,
                         loaded && WhyNoTripDelete(lines, workspace_.Index, trip) == TEntryRefusal::None);
}

// The check repeats the button's condition, because this method is public and can be called
// without the button.
void TTripsTab::NewClick()
{
    if (!actions_->CanNew())
        return;
    // The selection below marks the text the field holds when this call returns, so the new trip
    // must be shown by then.
    workspace_.NewTrip(workspace_.SelectedTrip());
    // Typing replaces the new text at once.
    QLineEdit* name = FieldEdit(TTripField::Name);
    name->setFocus(Qt::OtherFocusReason);
    name->selectAll();
}

// Allowed only as UpdateActions last decided. Unlike NewClick it leaves the focus where it is.
void TTripsTab::DuplicateClick()
{
    if (actions_->CanDuplicate())
        workspace_.DuplicateTrip(workspace_.SelectedTrip());
}

// Asks for no confirmation; the enabled state is the only condition checked here.
void TTripsTab::DeleteClick()
{
    if (actions_->CanDelete())
        workspace_.DeleteTrip(workspace_.SelectedTrip());
}

} // namespace velmora
