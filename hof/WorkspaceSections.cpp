// The workspace's operations on bus stops and trips: each one step of the
// one history, with the stop or trip to select after it and after its undo.

#include "HofWorkspace.h"

#include "StopOps.h"
#include "TripOps.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace velmora {
namespace {

// -1 stands for "nothing selected". An index out of range becomes -1 rather than the nearest item,
// and with a count of 0 every index does.
std::int32_t Within(std::int32_t item, std::int32_t count)
{
    return item >= 0 && item < count ? item : -1;
}

// Changes the step in place and returns the same step, so that the call can be nested inside
// AtPositions or std::move.
THistoryStep& Selecting(THistoryStep& step, TSubject subject, std::int32_t onUndo, std::int32_t onRedo)
{
    step.subject = subject;
    step.selectOnUndo = onUndo;
    step.selectOnRedo = onRedo;
    return step;
}

// The positions are places within a trip's stop list; SelectAfterStep reads them only for steps on
// trips.
THistoryStep& AtPositions(THistoryStep& step, std::int32_t onUndo, std::int32_t onRedo)
{
    step.positionOnUndo = onUndo;
    step.positionOnRedo = onRedo;
    return step;
}

} // namespace

// To be called once the counts are those after a step, since an index that was valid before may
// now lie past the end. A position within a trip means nothing without the trip and goes with it.
void THofWorkspace::KeepSectionSelectionValid()
{
    selectedStop_ = Within(selectedStop_, StopCount());
    selectedTrip_ = Within(selectedTrip_, TripCount());
    if (selectedTrip_ < 0)
        selectedTripStop_ = -1;
}

void THofWorkspace::FollowMovedLines(const THistoryStep& step)
{
    // The destination stays selected; its fields read its lines again where
    // the step moved them. (A selection breaks a typing run: only then.)
    if (step.index && (step.index->rebuild || step.index->lineDelta != 0))
        SelectQuietly(Selected());
}

// Serves both directions: forwards after doing or redoing a step, otherwise after undoing it. A
// step on any other subject leaves the stop and trip selection as it was, apart from the range
// check at the end.
void THofWorkspace::SelectAfterStep(const THistoryStep& step, bool forwards)
{
    const std::int32_t item = forwards ? step.selectOnRedo : step.selectOnUndo;
    if (step.subject == TSubject::Stop) {
        selectedStop_ = item;
    } else if (step.subject == TSubject::Trip) {
        selectedTrip_ = item;
        selectedTripStop_ = forwards ? step.positionOnRedo : step.positionOnUndo;
    }
    KeepSectionSelectionValid();
}

// The common end of every operation here: records the step, moves the selection, then announces.
// With a typingField the step may join the current typing run; without one it stands alone.
// Returns the selection the step asked for, even when nothing changed and the real selection was
// left alone.
std::int32_t THofWorkspace::DoneInSections(THistoryStep step, std::optional<int> typingField)
{
    // Read now, because the step is moved into the history below.
    const std::int32_t selected = step.selectOnRedo;
    // A step that changed no byte is no step: nothing to announce.
    if (step.changes.empty())
        return selected;
    if (typingField) {
        // Typing continues its run until a pause or another field.
        History.PushTyping(std::move(step), *typingField);
    } else {
        History.BreakTyping();
        History.Push(std::move(step));
    }
    // The local step has been moved from, so everything after this works on the history's own
    // entry. The announcement comes last, so that its receivers find the new selection in place.
    const THistoryStep* done = History.LastDone();
    FollowMovedLines(*done);
    SelectAfterStep(*done, true);
    AnnounceStep(*done, true, selected);
    return selected;
}

// Selecting is not a step and leaves the history alone. An index out of range clears the
// selection, and that is announced too.
void THofWorkspace::SelectStop(std::int32_t stop)
{
    selectedStop_ = Within(stop, StopCount());
    Announce(TDocumentChange::TKind::Selected, -1, TSubject::Stop);
}

// Any negative position becomes -1, which means the trip itself without one of its stops. Without
// a valid trip the position is dropped.
void THofWorkspace::SelectTrip(std::int32_t trip, std::int32_t position)
{
    selectedTrip_ = Within(trip, TripCount());
    selectedTripStop_ = selectedTrip_ < 0 ? -1 : std::max(position, -1);
    Announce(TDocumentChange::TKind::Selected, -1, TSubject::Trip);
}

// The new stop goes behind the selected one, or to the end when selected is negative: 2 makes stop
// 3, and -1 in a list of ten makes stop 10. The index is worked out before the insertion, while
// StopCount() is still the old count.
std::int32_t THofWorkspace::NewStop(std::int32_t selected)
{
    const std::int32_t made = selected >= 0 ? selected + 1 : StopCount();
    THistoryStep step = InsertNewStop(Document.Lines, Index, selected);
    return DoneInSections(std::move(Selecting(step, TSubject::Stop, selected, made)));
}

// Appends whatever is selected, so undo has to return to the current selection instead of to a
// neighbour of the new stop.
std::int32_t THofWorkspace::NewStopNamed(std::string_view identifier)
{
    const std::int32_t made = StopCount();
    THistoryStep step = InsertNewStop(Document.Lines, Index, -1, identifier);
    return DoneInSections(std::move(Selecting(step, TSubject::Stop, selectedStop_, made)));
}

std::int32_t THofWorkspace::DuplicateStop(std::int32_t stop)
{
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // free function.
    THistoryStep step = velmora::DuplicateStop(Document.Lines, Index, stop);
    return DoneInSections(std::move(Selecting(step, TSubject::Stop, stop, stop + 1)));
}

// Undo selects the stop again at its old index. With four stops left, deleting stop 4 selects
// min(4, 3) = 3; with none left the result is -1, no selection.
std::int32_t THofWorkspace::DeleteStop(std::int32_t stop)
{
    THistoryStep step = velmora::DeleteStop(Document.Lines, Index, stop);
    // The stop now in its place; the one before when it was the last.
    return DoneInSections(std::move(Selecting(step, TSubject::Stop, stop, std::min(stop, StopCount() - 1))));
}

// Handing the field on makes this a typing step, so that keystrokes in one field can be undone
// together.
void THofWorkspace::SetStopField(std::int32_t stop, std::int32_t field, std::string_view text)
{
    THistoryStep step = velmora::SetStopField(Document.Lines, Index, stop, field, text);
    DoneInSections(std::move(Selecting(step, TSubject::Stop, stop, stop)), field);
}

// Passes no typing field, so a rename is a step of its own, however many lines it touches.
void THofWorkspace::RenameStopEverywhere(std::int32_t stop, std::string_view identifier)
{
    THistoryStep step = velmora::RenameStopEverywhere(Document.Lines, Index, stop, identifier);
    DoneInSections(std::move(Selecting(step, TSubject::Stop, stop, stop)));
}

std::int32_t THofWorkspace::NewTrip(std::int32_t selected)
{
    // As for stops, the count must be taken before the insertion to be the index of an appended
    // trip.
    const std::int32_t made = selected >= 0 ? selected + 1 : TripCount();
    THistoryStep step = InsertNewTrip(Document.Lines, Index, selected);
    return DoneInSections(std::move(Selecting(step, TSubject::Trip, selected, made)));
}

std::int32_t THofWorkspace::DuplicateTrip(std::int32_t trip)
{
    THistoryStep step = velmora::DuplicateTrip(Document.Lines, Index, trip);
    return DoneInSections(std::move(Selecting(step, TSubject::Trip, trip, trip + 1)));
}

std::int32_t THofWorkspace::DeleteTrip(std::int32_t trip)
{
    THistoryStep step = velmora::DeleteTrip(Document.Lines, Index, trip);
    return DoneInSections(std::move(Selecting(step, TSubject::Trip, trip, std::min(trip, TripCount() - 1))));
}

void THofWorkspace::SetTripField(std::int32_t trip, TTripField field, std::string_view text)
{
    THistoryStep step = velmora::SetTripField(Document.Lines, Index, trip, field, text);
    // Editing the selected trip keeps the stop selected within it; for another trip the known
    // position belongs elsewhere, so none is selected.
    const std::int32_t position = trip == selectedTrip_ ? selectedTripStop_ : -1;
    AtPositions(Selecting(step, TSubject::Trip, trip, trip), position, position);
    DoneInSections(std::move(step), static_cast<int>(field));
}

// The new name lands right behind the given position and is selected there; undo returns to the
// position before it. With after = -1 the selected position is 0.
void THofWorkspace::InsertTripStop(std::int32_t trip, std::int32_t after, std::string_view name)
{
    THistoryStep step = velmora::InsertTripStop(Document.Lines, Index, trip, after, name);
    AtPositions(Selecting(step, TSubject::Trip, trip, trip), after, after + 1);
    DoneInSections(std::move(step));
}

void THofWorkspace::RemoveTripStop(std::int32_t trip, std::int32_t position)
{
    // Counted before the removal, so the last position left is names - 2. Removing position 2 of
    // three selects min(2, 1) = 1; removing the only stop gives -1.
    const auto names = static_cast<std::int32_t>(TripStopNames(Document.Lines, Index, trip).size());
    THistoryStep step = velmora::RemoveTripStop(Document.Lines, Index, trip, position);
    AtPositions(Selecting(step, TSubject::Trip, trip, trip), position, std::min(position, names - 2));
    DoneInSections(std::move(step));
}

void THofWorkspace::MoveTripStop(std::int32_t trip, std::int32_t position, bool up)
{
    THistoryStep step = velmora::MoveTripStop(Document.Lines, Index, trip, position, up);
    // The selection travels with the moved stop, so repeated moves carry the same stop along.
    AtPositions(Selecting(step, TSubject::Trip, trip, trip), position, up ? position - 1 : position + 1);
    DoneInSections(std::move(step));
}

void THofWorkspace::ReverseTripStops(std::int32_t trip)
{
    const auto names = static_cast<std::int32_t>(TripStopNames(Document.Lines, Index, trip).size());
    const std::int32_t position = trip == selectedTrip_ ? selectedTripStop_ : -1;
    THistoryStep step = velmora::ReverseTripStops(Document.Lines, Index, trip);
    // The same stop stays selected at its mirrored place: of five stops, position 1 becomes 5 - 1
    // - 1 = 3. Undo goes back to 1.
    AtPositions(Selecting(step, TSubject::Trip, trip, trip), position, position < 0 ? -1 : names - 1 - position);
    DoneInSections(std::move(step));
}

// The position only serves to find the name to replace; one out of range throws before anything is
// changed. With everywhere set, -1 is passed in place of the trip.
void THofWorkspace::ReplaceStopName(std::int32_t trip, std::int32_t position, std::string_view meant, bool everywhere)
{
    const std::vector<std::string> names = TripStopNames(Document.Lines, Index, trip);
    if (position < 0 || static_cast<std::size_t>(position) >= names.size())
        throw EStringListError(position);
    // Refers into the local list, which outlives the call below, and not into the lines being
    // edited.
    const std::string& missing = names[static_cast<std::size_t>(position)];
    THistoryStep step = velmora::ReplaceStopName(Document.Lines, Index, everywhere ? -1 : trip, missing, meant);
    AtPositions(Selecting(step, TSubject::Trip, trip, trip), position, position);
    DoneInSections(std::move(step));
}

void THofWorkspace::CorrectStopCount(std::int32_t list)
{
    const std::vector<TStopList>& lists = Index.Sections().StopLists();
    // Taken before the correction, which is handed the same index that lists refers into. A list
    // number out of range gives trip -1.
    const std::int32_t trip =
        list >= 0 && static_cast<std::size_t>(list) < lists.size() ? lists[static_cast<std::size_t>(list)].trip : -1;
    THistoryStep step = velmora::CorrectStopCount(Document.Lines, Index, list);
    DoneInSections(std::move(Selecting(step, TSubject::Trip, trip, trip)));
}

} // namespace velmora
