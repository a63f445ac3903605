/*
 * Shows the selected stop in editable fields, with the trips that name it, and turns keys and
 * buttons into workspace calls. Typing runs through TakeField into the workspace, and the
 * announcement that follows runs ShowStop and UpdateActions, which read everything back from the
 * document. The widgets therefore hold no state of their own beyond what the document says. Entry
 * k of fields_ is field k of the stop, with the identifier at 0, and the whole tab relies on that
 * numbering. The list on the left observes the workspace by itself.
 */
#include "ui/windows/StopsTab.h"

#include "ui/system/Desktop.h"
#include "ui/system/HandlerGuard.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/FieldText.h"
#include "ui/widgets/FieldValidator.h"
#include "ui/widgets/RefusalNote.h"
#include "ui/widgets/Style.h"
#include "ui/windows/SectionActions.h"
#include "ui/windows/SectionList.h"

#include "hof/HofWorkspace.h"
#include "hof/StopOps.h"
#include "hof/TripOps.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>

#include <iterator>

namespace velmora {
namespace {

// Each item in the trips list carries its trip's number under this role, because the shown code
// need not be unique.
constexpr int kTripRole = Qt::UserRole;
constexpr int kFieldLeft = 408;
constexpr int kRowHeight = 28;

// What the strings of a stop mean for this bus.
QString StringLabel(std::int32_t string)
{
    switch (string) {
    case 1: return QStringLiteral("IBIS");
    case 2: return QStringLiteral("Innenanzeige Zeile 1");
    case 3: return QStringLiteral("Innenanzeige Zeile 2");
    case 4: return QStringLiteral("Voller Name");
    default: return QStringLiteral("Text %1").arg(string);
    }
}

QString RefusalOf(TEntryRefusal why)
{
    // The exception is built only for its message and is not thrown, so a note reads the same as
    // the error would.
    return QString::fromUtf8(EEntryRefused(why).what());
}

} // namespace

TStopsTab::TStopsTab(QWidget* parent, THofWorkspace& workspace) : QWidget(parent), workspace_(workspace)
{
    setObjectName(QStringLiteral("StopsTab"));
    list_ = new TSectionList(this, workspace, TSubject::Stop, [this](std::int32_t stop) { return RowTexts(stop); });
    // Overrides the layout TSectionList gave itself: the list is 370 high instead of 396, and the
    // search moves up from 410 to 384.
    List()->setGeometry(8, 8, 240, 370);
    list_->Search()->setGeometry(8, 384, 240, 22);
    refusalNote_ = new TRefusalNote(this);

    // The identifier's field sits on the tab itself, above the scroll area, so it stays in view
    // while the strings scroll.
    fields_.push_back(MakeSectionField(this, QStringLiteral("StopField0"), QStringLiteral("Kennung"), 8, kFieldLeft,
                                       330, refusalNote_, workspace_.CodePage));
    fields_[0].edit->setToolTip(
        QStringLiteral("Ändert nur diese Haltestelle; „Überall umbenennen...“ (F2) auch die Fahrten, die sie nennen"));
    stringsArea_ = new QScrollArea(this);
    stringsArea_->setObjectName(QStringLiteral("StopStrings"));
    stringsArea_->setGeometry(256, 36, 486, 190);
    stringsArea_->setFrameShape(QFrame::NoFrame);
    strings_ = new QWidget;
    PaintWhite(strings_);
    // strings_ is made without a parent; setWidget gives it to the scroll area, which deletes it.
    stringsArea_->setWidget(strings_);
    renameButton_ = MakeButton(this, QStringLiteral("RenameButton"), QStringLiteral("Überall umbenennen..."),
                               kFieldLeft, 232, 200, 24);
    renameButton_->setToolTip(QStringLiteral("Die Haltestelle und jede Fahrt, die sie nennt, umbenennen (F2)"));
    note_ = MakeReadOnlyNote(this, QStringLiteral("StopNote"), 256, 262, 486, 40);
    tripsLabel_ = MakeLabel(this, QStringLiteral("StopTripsLabel"), QString(), ArialFont(13), 256, 306, 486, 18);
    SetTextColour(tripsLabel_, kAccentColour);
    trips_ = new QListWidget(this);
    trips_->setObjectName(QStringLiteral("StopTrips"));
    trips_->setGeometry(256, 326, 486, 132);
    trips_->setToolTip(QStringLiteral("Doppelklick wählt die Fahrt"));
    // The trip's number is read out before SelectTrip runs. ShowTrips clears this list and deletes
    // its items, so the item must not be used after the call.
    connect(trips_, &QListWidget::itemActivated, this, Guarded([this] {
                if (QListWidgetItem* item = trips_->currentItem())
                    workspace_.SelectTrip(item->data(kTripRole).toInt());
            }));

    actions_ = new TSectionActions(
        this, List(),
        {"Stop", QStringLiteral("Neue Haltestelle"),
         QStringLiteral("Eine neue Haltestelle nach der gewählten einfügen (Einfg)"),
         QStringLiteral("Die gewählte Haltestelle kopieren (Strg+D)"),
         QStringLiteral("Die gewählte Haltestelle löschen (Entf in der Liste)")},
        TInsertKey::InTab, [this] { NewClick(); }, [this] { DuplicateClick(); }, [this] { DeleteClick(); });
    renameAction_ = new QAction(QStringLiteral("Überall umbenennen..."), this);
    connect(renameButton_, &QPushButton::clicked, this, Guarded([this] { RenameEverywhereClick(); }));
    connect(renameAction_, &QAction::triggered, this, Guarded([this] { RenameEverywhereClick(); }));
    // The shortcut works only because the action is also added to the tab below. The same action
    // serves the context menu, so enabling it once covers both.
    renameAction_->setShortcut(QKeySequence(Qt::Key_F2));
    renameAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(renameAction_);
    actions_->AddToMenu(renameAction_);

    // textEdited fires for the user's input only. With textChanged, each refresh of the field
    // would be written back into the document as an edit.
    connect(fields_[0].edit, &QLineEdit::textEdited, this, Guarded([this] { TakeField(0); }));
    workspace_.Subscribe(this);
    // Comes last, as it uses the fields, the note, the trips list and the actions made above.
    Refresh();
}

TStopsTab::~TStopsTab()
{
    workspace_.Unsubscribe(this);
}

QListWidget* TStopsTab::List() const
{
    return list_->List();
}

QStringList TStopsTab::RowTexts(std::int32_t stop) const
{
    const TCodePage page = workspace_.CodePage;
    const TStopTripIndex& sections = workspace_.Index.Sections();
    // Shown: the identifier; searched: it and the IBIS text.
    QStringList texts{FieldToQString(std::string(sections.IdentifierAt(workspace_.Document.Lines, stop)), page)};
    // A file without strings per stop has no string 1 to read, so its stops are searched by
    // identifier alone.
    if (sections.BusStopStrings() >= 1)
        texts << FieldToQString(StopField(workspace_.Document.Lines, workspace_.Index, stop, 1), page);
    return texts;
}

// Adds and removes fields at the end only, so an unchanged count leaves every widget, its focus
// and its cursor alone. With 3 strings, fields_ grows to 4 entries, the last at y = 4 + 2 * 28 =
// 60, and the inner widget becomes 8 + 3 * 28 = 92 high. From 7 strings on it is 204 or more,
// higher than the area's 190, and scrolls.
void TStopsTab::MakeFields(std::int32_t strings)
{
    // A file whose count is damaged gets no more fields than a window can
    // hold; the lines beyond pass through as they are.
    constexpr std::int32_t kMostFields = 64;
    strings = std::min(strings, kMostFields);
    const auto wanted = static_cast<std::size_t>(strings) + 1;
    while (fields_.size() > wanted) {
        delete fields_.back().label;
        delete fields_.back().edit;
        fields_.pop_back();
    }
    while (fields_.size() < wanted) {
        const auto string = static_cast<std::int32_t>(fields_.size());
        TSectionField field =
            MakeSectionField(strings_, QStringLiteral("StopField%1").arg(string), StringLabel(string),
                             4 + (string - 1) * kRowHeight, 152, 310, refusalNote_, workspace_.CodePage);
        // The handler keeps the index, not a pointer into fields_, since push_back can move the
        // vector's elements. The index stays right because fields come and go at the end only.
        const std::size_t at = fields_.size();
        connect(field.edit, &QLineEdit::textEdited, this, Guarded([this, at] { TakeField(at); }));
        // A widget added to a parent that is already shown stays hidden until it is shown itself.
        field.label->show();
        field.edit->show();
        fields_.push_back(field);
    }
    strings_->resize(470, 8 + strings * kRowHeight);
}

void TStopsTab::Refresh()
{
    list_->Fill();
    ShowStop();
    UpdateActions();
}

void TStopsTab::DocumentChanged(const TDocumentChange& change)
{
    using TKind = TDocumentChange::TKind;
    // A destination's edits, its coming and going and a save leave every
    // stop and trip as it reads.
    if (change.kind == TKind::Saved || (change.subject == TSubject::Destination && change.kind != TKind::Loaded &&
                                        change.kind != TKind::Rebuilt && change.kind != TKind::Recoded))
        return;
    // The list is not touched here, as it receives the same announcement itself.
    ShowStop();
    UpdateActions();
}

void TStopsTab::TakeField(std::size_t field)
{
    const std::int32_t stop = workspace_.SelectedStop();
    if (stop < 0)
        return;
    const std::optional<std::string> bytes = FieldFromQString(fields_[field].edit->text(), workspace_.CodePage);
    // A text that cannot be turned into the code page's bytes leaves the document as it was.
    if (!bytes)
        return;
    // Must come before the edit: after a pause it closes the old undo step, so that this change
    // begins the new one.
    pause_.Keystroke(workspace_);
    workspace_.SetStopField(stop, static_cast<std::int32_t>(field), *bytes);
}

void TStopsTab::ShowStop()
{
    // The number of fields must fit the document before the loop, which walks fields_ and asks the
    // stop for each number in it.
    MakeFields(workspace_.Index.Sections().BusStopStrings());
    const std::int32_t stop = workspace_.SelectedStop();
    const TLineList& lines = workspace_.Document.Lines;
    QStringList reasons;
    for (std::size_t field = 0; field < fields_.size(); ++field) {
        QLineEdit* edit = fields_[field].edit;
        // Before the text: the validator keeps only what its code page has.
        fields_[field].validator->SetCodePage(workspace_.CodePage);
        // With no stop selected, each field is emptied, made read-only and disabled, and reasons
        // stays empty, which hides the note.
        if (stop < 0) {
            ShowFieldText(edit, QString());
            SetFieldReadOnly(edit, true);
            edit->setEnabled(false);
            continue;
        }
        const auto number = static_cast<std::int32_t>(field);
        edit->setEnabled(true);
        ShowFieldText(edit, FieldToQString(StopField(lines, workspace_.Index, stop, number), workspace_.CodePage));
        // Asked for each field separately, since one field of a stop can be closed to edits while
        // another is open.
        const TEntryRefusal why = WhyNoStopEdit(workspace_.Index, stop, number, std::string_view());
        SetFieldReadOnly(edit, why != TEntryRefusal::None);
        if (why != TEntryRefusal::None)
            reasons << RefusalOf(why);
        // Set anew on each showing, because the form belongs to the stop and not to the file: the
        // next stop selected may have another one.
        const bool row = workspace_.Index.Sections().Stops()[static_cast<std::size_t>(stop)].form == TStopForm::ListRow;
        fields_[field].validator->SetTabsRefused(row);
    }
    ShowReasons(note_, reasons);
    ShowTrips(stop < 0 ? std::string() : std::string(workspace_.Index.Sections().IdentifierAt(lines, stop)));
}

// An empty identifier, from no selection or from a stop without a name, skips the search and hides
// the label. A named stop that no trip uses still shows "In 0 Fahrten:".
void TStopsTab::ShowTrips(const std::string& identifier)
{
    trips_->clear();
    const TLineList& lines = workspace_.Document.Lines;
    const TStopTripIndex& sections = workspace_.Index.Sections();
    const std::vector<std::int32_t> naming =
        identifier.empty() ? std::vector<std::int32_t>{} : TripsNaming(lines, workspace_.Index, identifier);
    for (const std::int32_t trip : naming) {
        auto* item = new QListWidgetItem(FieldToQString(
            std::string(Trimmed(sections.TripField(lines, trip, TTripField::Code))), workspace_.CodePage));
        item->setData(kTripRole, trip);
        trips_->addItem(item);
    }
    const auto count = static_cast<int>(naming.size());
    tripsLabel_->setText(count == 1 ? QStringLiteral("In 1 Fahrt:") : QStringLiteral("In %1 Fahrten:").arg(count));
    tripsLabel_->setVisible(!identifier.empty());
}

// Renaming needs a selected stop whose identifier may be edited. The other three leave the case of
// no selection to their own checks, which are given stop as it is, -1 included.
void TStopsTab::UpdateActions()
{
    const std::int32_t stop = workspace_.SelectedStop();
    const bool loaded = workspace_.SaveEnabled;
    const bool canRename = stop >= 0 && WhyNoStopEdit(workspace_.Index, stop, 0, {}) == TEntryRefusal::None;
    actions_->SetEnabled(loaded && WhyNoNewStop(workspace_.Index, stop) == TEntryRefusal::None,
                         loaded && WhyNoStopDuplicate(workspace_.Index, stop) == TEntryRefusal::None,
                         loaded && WhyNoStopDelete(workspace_.Index, stop) == TEntryRefusal::None);
    renameButton_->setEnabled(canRename);
    renameAction_->setEnabled(canRename);
}

void TStopsTab::NewClick()
{
    if (!actions_->CanNew())
        return;
    // The focus calls below act on the new stop only if the workspace has selected and announced
    // it before NewStop returns.
    workspace_.NewStop(workspace_.SelectedStop());
    // Typing replaces the new identifier at once.
    fields_[0].edit->setFocus(Qt::OtherFocusReason);
    fields_[0].edit->selectAll();
}

void TStopsTab::DuplicateClick()
{
    if (actions_->CanDuplicate())
        workspace_.DuplicateStop(workspace_.SelectedStop());
}

void TStopsTab::DeleteClick()
{
    if (actions_->CanDelete())
        workspace_.DeleteStop(workspace_.SelectedStop());
}

void TStopsTab::RenameEverywhereClick()
{
    const std::int32_t stop = workspace_.SelectedStop();
    // The method is public, so it repeats the test that the button and F2 already obey.
    if (!renameButton_->isEnabled() || stop < 0)
        return;
    const QString old = FieldToQString(
        std::string(workspace_.Index.Sections().IdentifierAt(workspace_.Document.Lines, stop)), workspace_.CodePage);
    const std::optional<QString> answer = Desktop().AskText(
        QStringLiteral("Überall umbenennen"),
        QStringLiteral("Neue Kennung für „%1“, in der Haltestelle und in jeder Fahrt:").arg(old), old);
    // No answer means the dialog was cancelled; an unchanged one would rename nothing.
    if (!answer || *answer == old)
        return;
    // simplified() cuts the outer spaces and joins inner runs of them: "  Markt   Nord " becomes
    // "Markt Nord".
    const std::optional<std::string> bytes = FieldFromQString(answer->simplified(), workspace_.CodePage);
    TEntryRefusal why = TEntryRefusal::None;
    if (bytes)
        why = WhyNoRename(workspace_.Document.Lines, workspace_.Index, stop, *bytes);
    if (!bytes || why != TEntryRefusal::None) {
        // There are two ways to fail: without bytes, why is still None and the note names the
        // characters; with bytes, the refusal gives the reason.
        const QString reason = bytes ? RefusalOf(why) : NotInCodePageNote(*answer, workspace_.CodePage);
        Desktop().MessageBox(reason, QStringLiteral("Nicht umbenannt"), TMessageIcon::Warning);
        return;
    }
    workspace_.RenameStopEverywhere(stop, *bytes);
}

} // namespace velmora
