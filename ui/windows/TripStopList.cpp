/*
 * Shows the stop names of the trip selected in the workspace and turns clicks and keys into edits
 * of it. The workspace holds the names and both selections; the click handlers change only the
 * workspace, and the rows follow when the owner calls Show. Show also sets which buttons are
 * enabled, and the handlers for removing, moving and reversing rely on that state. The completer's
 * identifiers are read separately: StopsChanged marks them stale, and the next focus on the entry
 * field reads them again.
 */
#include "ui/windows/TripStopList.h"

#include "ui/system/HandlerGuard.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/FieldText.h"
#include "ui/widgets/FieldValidator.h"
#include "ui/widgets/Style.h"
#include "ui/windows/SectionFields.h"

#include "hof/HofWorkspace.h"
#include "hof/TripOps.h"

#include <QAction>
#include <QCompleter>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>

#include <functional>
#include <tuple>

namespace velmora {

// The widgets are children of the tab and this object is too, so Qt deletes them together. Nothing
// is filled in here: the list stays empty and the buttons keep their initial state until the first
// Show.
TTripStopList::TTripStopList(QWidget* tab, THofWorkspace& workspace) : QObject(tab), workspace_(workspace)
{
    heading_ = MakeLabel(tab, QStringLiteral("TripStopsLabel"), QStringLiteral("Haltestellen der Fahrt:"),
                         ArialFont(13), 256, 124, 330, 18);
    SetTextColour(heading_, kAccentColour);
    names_ = new QListWidget(tab);
    names_->setObjectName(QStringLiteral("TripStops"));
    names_->setSelectionMode(QAbstractItemView::SingleSelection);
    names_->setUniformItemSizes(true);
    names_->setGeometry(256, 144, 330, 228);
    entry_ = MakeEdit(tab, QStringLiteral("TripStopEntry"), 256, 378, 330, 22, false);
    entry_->setFont(ArialFont(11));
    entry_->setPlaceholderText(QStringLiteral("Haltestelle einfügen (Einfg, Enter übernimmt)"));
    validator_ = new TFieldValidator(entry_);
    entry_->setValidator(validator_);
    identifiers_ = new QStringListModel(this);
    completer_ = new QCompleter(identifiers_, this);
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    completer_->setFilterMode(Qt::MatchContains);
    entry_->setCompleter(completer_);
    entry_->installEventFilter(this);
    note_ = MakeReadOnlyNote(tab, QStringLiteral("TripStopsNote"), 256, 404, 486, 52);

    // The first two members point at the class's own pointers, so that the loop can store the
    // button and action it makes. Button and action share one handler, so click and key do the
    // same.
    struct TButton {
        QPushButton** button;
        QAction** action;
        const char* name;
        QString caption;
        QString tip;
        int top;
        QKeySequence key;
        std::function<void()> handler;
    };
    const TButton buttons[] = {
        {&removeButton_, &removeAction_, "RemoveTripStopButton", QStringLiteral("Entfernen"),
         QStringLiteral("Die gewählte Haltestelle aus der Fahrt nehmen (Entf)"), 144, QKeySequence(Qt::Key_Delete),
         [this] { RemoveClick(); }},
        {&upButton_, &upAction_, "UpTripStopButton", QStringLiteral("Nach oben"),
         QStringLiteral("Die gewählte Haltestelle eins nach oben (Alt+↑)"), 172, QKeySequence(Qt::ALT | Qt::Key_Up),
         [this] { MoveClick(true); }},
        {&downButton_, &downAction_, "DownTripStopButton", QStringLiteral("Nach unten"),
         QStringLiteral("Die gewählte Haltestelle eins nach unten (Alt+↓)"), 200, QKeySequence(Qt::ALT | Qt::Key_Down),
         [this] { MoveClick(false); }},
        {&reverseButton_, &reverseAction_, "ReverseButton", QStringLiteral("Umkehren"),
         QStringLiteral("Die Reihenfolge der Haltestellen umkehren (Strg+R)"), 244, QKeySequence(Qt::CTRL | Qt::Key_R),
         [this] { ReverseClick(); }},
    };
    for (const TButton& b : buttons) {
        *b.button = MakeButton(tab, QString::fromLatin1(b.name), b.caption, 594, b.top, 148, 24);
        (*b.button)->setFont(ArialFont(13));
        (*b.button)->setToolTip(b.tip);
        *b.action = new QAction(b.caption, tab);
        (*b.action)->setShortcut(b.key);
        connect(*b.button, &QPushButton::clicked, this, Guarded(b.handler));
        connect(*b.action, &QAction::triggered, this, Guarded(b.handler));
    }
    // Entf and the moves act in the list; Strg+R anywhere in the tab.
    for (QAction* action : {removeAction_, upAction_, downAction_}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        names_->addAction(action);
    }
    reverseAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    tab->addAction(reverseAction_);
    insertAction_ = new QAction(QStringLiteral("Haltestelle einfügen"), tab);
    insertAction_->setShortcut(QKeySequence(Qt::Key_Insert));
    insertAction_->setShortcutContext(Qt::WidgetShortcut);
    names_->addAction(insertAction_);
    connect(insertAction_, &QAction::triggered, this, Guarded([this] {
                entry_->setFocus(Qt::ShortcutFocusReason);
                entry_->selectAll();
            }));
    connect(entry_, &QLineEdit::returnPressed, this, Guarded([this] { InsertClick(); }));
    // A row the user picks becomes the workspace's selected stop. An emptied selection is not
    // passed on, so the workspace keeps its last position.
    connect(names_, &QListWidget::itemSelectionChanged, this, Guarded([this] {
                const QList<QListWidgetItem*> selected = names_->selectedItems();
                if (!selected.isEmpty())
                    workspace_.SelectTrip(workspace_.SelectedTrip(), names_->row(selected.constFirst()));
            }));
}

// Works only while the identifiers are stale, and the event goes on to the field in either case.
// The flag is cleared last: if reading fails halfway, it stays set and the next focus tries again.
bool TTripStopList::eventFilter(QObject* watched, QEvent* event)
{
    // The completer offers the stops of the file as it is when it opens.
    if (watched == entry_ && event->type() == QEvent::FocusIn && stopsStale_) {
        RunGuarded([this] {
            QStringList identifiers;
            const TStopTripIndex& sections = workspace_.Index.Sections();
            for (std::int32_t stop = 0; stop < workspace_.StopCount(); ++stop)
                identifiers << FieldToQString(std::string(sections.IdentifierAt(workspace_.Document.Lines, stop)),
                                              workspace_.CodePage);
            // Stops may share an identifier, which would otherwise stand in the popup several
            // times.
            identifiers.removeDuplicates();
            identifiers_->setStringList(identifiers);
            stopsStale_ = false;
        });
    }
    return QObject::eventFilter(watched, event);
}

bool TTripStopList::Editable() const
{
    return WhyNoStopListEdit(workspace_.Document.Lines, workspace_.Index, workspace_.SelectedTrip()) ==
           TEntryRefusal::None;
}

// Brings rows, selection, buttons and note in line with the workspace. It may be called at any
// time, also with no trip selected, which gives an empty, disabled list of edits.
void TTripStopList::Show()
{
    const std::int32_t trip = workspace_.SelectedTrip();
    QStringList shown;
    if (trip >= 0) {
        for (const std::string& name : TripStopNames(workspace_.Document.Lines, workspace_.Index, trip))
            shown << FieldToQString(name, workspace_.CodePage);
    }
    // Clearing, filling and selecting would otherwise emit itemSelectionChanged, whose handler
    // writes a position back to the workspace in the middle of the update.
    const QSignalBlocker blocker(names_);
    QStringList listed;
    for (int row = 0; row < names_->count(); ++row)
        listed << names_->item(row)->text();
    // The rows are replaced only if a name differs. When just the selection moved, the items stay
    // and the list does not jump.
    if (listed != shown) {
        names_->clear();
        names_->addItems(shown);
    }
    const std::int32_t position = workspace_.SelectedTripStop();
    if (position >= 0 && position < names_->count()) {
        names_->setCurrentRow(position);
        names_->scrollToItem(names_->item(position));
    } else {
        // No stop is selected, or the position lies beyond the rows: no row may stay marked, since
        // the buttons below are then disabled.
        names_->setCurrentRow(-1);
        names_->clearSelection();
    }

    const TEntryRefusal why = WhyNoStopListEdit(workspace_.Document.Lines, workspace_.Index, trip);
    const bool editable = why == TEntryRefusal::None;
    const bool chosen = editable && position >= 0 && position < names_->count();
    entry_->setEnabled(editable);
    // The code page can change with the file, so the validator gets it at each showing, not once
    // in the constructor.
    validator_->SetCodePage(workspace_.CodePage);
    insertAction_->setEnabled(editable);
    // With three names, position 0 enables "Entfernen" and "Nach unten" but not "Nach oben"; at
    // position 2, 2 + 1 < 3 fails and "Nach unten" goes off. "Umkehren" needs no selection, only
    // two names or more. Button and action get the same state, or the key would still work with
    // the button grey.
    for (auto [button, action, enabled] :
         {std::tuple{removeButton_, removeAction_, chosen}, std::tuple{upButton_, upAction_, chosen && position > 0},
          std::tuple{downButton_, downAction_, chosen && position + 1 < names_->count()},
          std::tuple{reverseButton_, reverseAction_, editable && names_->count() > 1}}) {
        button->setEnabled(enabled);
        action->setEnabled(enabled);
    }
    // With no trip there is nothing to refuse, so the note stays without a reason.
    ShowReasons(note_,
                trip < 0 || editable ? QStringList() : QStringList{QString::fromUtf8(EEntryRefused(why).what())});
}

// Enter reaches this without a button whose state could be asked, so it checks the trip, the text
// and Editable itself.
void TTripStopList::InsertClick()
{
    const std::int32_t trip = workspace_.SelectedTrip();
    const QString text = entry_->text().trimmed();
    if (trip < 0 || text.isEmpty() || !Editable())
        return;
    // If the text has no form in the file's code page, nothing is inserted and the text stays in
    // the field to be corrected.
    const std::optional<std::string> name = FieldFromQString(text, workspace_.CodePage);
    if (!name)
        return;
    // After the selected name; with none selected, at the end.
    const std::int32_t position = workspace_.SelectedTripStop();
    // Position 1 puts the name behind the second row. With none selected, four rows give 3, the
    // last one, and an empty list gives -1.
    const std::int32_t after = position >= 0 ? position : names_->count() - 1;
    workspace_.InsertTripStop(trip, after, *name);
    // Cleared only after the insertion has returned, so a failure there leaves the typed name in
    // place.
    entry_->clear();
}

// The button's state stands for the whole check: Show enables it only for an editable list with a
// valid position. A call from elsewhere is held to the same rule.
void TTripStopList::RemoveClick()
{
    if (removeButton_->isEnabled())
        workspace_.RemoveTripStop(workspace_.SelectedTrip(), workspace_.SelectedTripStop());
}

// The first name cannot go up nor the last one down, because Show has disabled the button of that
// direction.
void TTripStopList::MoveClick(bool up)
{
    if ((up ? upButton_ : downButton_)->isEnabled())
        workspace_.MoveTripStop(workspace_.SelectedTrip(), workspace_.SelectedTripStop(), up);
}

// Acts on the whole trip, so the selected position is not passed.
void TTripStopList::ReverseClick()
{
    if (reverseButton_->isEnabled())
        workspace_.ReverseTripStops(workspace_.SelectedTrip());
}

} // namespace velmora
