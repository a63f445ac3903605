/*
 * Keeps document changes as one array of steps split by done_: steps before it are applied, those
 * from it on can be redone. Editor keystrokes arrive through BeginEdit, RecordReplace and EndEdit,
 * finished steps through Push or PushTyping, and every new step enters through Commit. TakeUndo
 * and TakeRedo only move done_ and hand out a step; the lines and the index change when that step
 * is given to ApplyStep. typingKey_ decides whether a keystroke is folded into the last step.
 */
#include "History.h"

#include <algorithm>
#include <utility>

namespace velmora {

void THistory::Clear()
{
    steps_.clear();
    done_ = 0;
    cleanAt_ = 0;
    pending_.reset();
    continuesRun_ = false;
    pendingKey_.reset();
    typingKey_.reset();
}

void THistory::BeginEdit(TStepKind kind, int field, std::int32_t entry)
{
    pendingKey_.reset();
    if (kind == TStepKind::Typing)
        pendingKey_ = TTypingKey{TSubject::Destination, field, entry};
    // A run may only grow the last step while that step is also the last one done, because
    // RecordReplace then writes straight into steps_.back() and leaves pending_ empty.
    continuesRun_ = pendingKey_ && typingKey_ == pendingKey_ && done_ == steps_.size() && done_ > 0;
    pending_ = THistoryStep{};
    pending_->selectOnUndo = entry;
    pending_->selectOnRedo = entry;
}

void THistory::RecordReplace(std::int32_t position, std::string_view before, std::string_view after)
{
    // Wraps a lone call in a step of its own; BeginEdit fills pending_, so the recursion goes one
    // level deep.
    if (!pending_) {
        BeginEdit(TStepKind::Other, -1, -1);
        RecordReplace(position, before, after);
        EndEdit();
        return;
    }
    THistoryStep& step = continuesRun_ ? steps_.back() : *pending_;
    // A line written again within the step keeps its first former text: the
    // step holds each line once, however many keystrokes it has.
    for (TLineChange& change : step.changes) {
        // Typing "A" to "AB" to "ABC" leaves removed "A" and inserted "ABC", so one undo restores
        // "A".
        if (change.position == position && change.removed.size() == 1 && change.inserted.size() == 1) {
            change.inserted.front().assign(after);
            return;
        }
    }
    step.changes.push_back(TLineChange{position, {std::string(before)}, {std::string(after)}});
}

void THistory::EndEdit()
{
    if (!pending_)
        return;
    THistoryStep step = std::move(*pending_);
    pending_.reset();
    // The changes are already in the last step, and typingKey_ stays set for the next keystroke.
    if (continuesRun_) {
        continuesRun_ = false;
        return;
    }
    // An edit that changed no byte is no step, and ends no typing run.
    if (step.changes.empty())
        return;
    Commit(std::move(step));
    // Must follow Commit, which clears typingKey_. For TStepKind::Other the pending key is empty,
    // so the step ends the run.
    typingKey_ = pendingKey_;
}

void THistory::MarkClean()
{
    // Without this, further typing would alter the last step while done_ stayed equal to cleanAt_,
    // and the document would still count as saved.
    BreakTyping();
    cleanAt_ = done_;
}

// Example: five steps, saved at 5, two undone, so done_ is 3. If cleanAt_ stayed 5, two new steps
// would bring done_ back to 5 and a different document would pass as saved.
void THistory::Commit(THistoryStep step)
{
    // The saved state lay among the steps this change drops.
    if (cleanAt_ && *cleanAt_ > done_)
        cleanAt_.reset();
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    done_ = steps_.size();
    typingKey_.reset();
}

void THistory::Push(THistoryStep step)
{
    Commit(std::move(step));
}

namespace {

// A step that only wrote lines in place, with the index following as it was.
bool OnlyRewritesLines(const THistoryStep& step)
{
    // Folding a step into a run carries over its line changes but not its index part, so a step
    // that rebuilds, shifts lines or touches sections has to stand alone.
    if (step.index && (step.index->rebuild || step.index->lineDelta != 0 || step.index->sections))
        return false;
    for (const TLineChange& change : step.changes) {
        if (change.removed.size() != 1 || change.inserted.size() != 1)
            return false;
    }
    return true;
}

} // namespace

void THistory::PushTyping(THistoryStep step, int field)
{
    if (step.changes.empty())
        return;
    // The subject is part of the key, so a stop and a trip with the same number and field never
    // share a run.
    const TTypingKey key{step.subject, field, step.selectOnRedo};
    const bool continues = typingKey_ == key && done_ == steps_.size() && done_ > 0 && OnlyRewritesLines(step) &&
                           OnlyRewritesLines(steps_.back());
    if (!continues) {
        Commit(std::move(step));
        typingKey_ = key;
        return;
    }
    // Each line once, with its first former text.
    THistoryStep& run = steps_.back();
    for (TLineChange& change : step.changes) {
        auto same = std::find_if(run.changes.begin(), run.changes.end(),
                                 [&change](const TLineChange& held) { return held.position == change.position; });
        if (same != run.changes.end())
            same->inserted = std::move(change.inserted);
        else
            run.changes.push_back(std::move(change));
    }
}

// With done_ at 3 this returns steps_[2] and leaves done_ at 2; TakeRedo then returns the same
// step and restores 3.
const THistoryStep* THistory::TakeUndo()
{
    BreakTyping();
    if (done_ == 0)
        return nullptr;
    return &steps_[--done_];
}

const THistoryStep* THistory::TakeRedo()
{
    BreakTyping();
    if (done_ == steps_.size())
        return nullptr;
    return &steps_[done_++];
}

namespace {

void ReplaceLines(TLineList& lines, std::int32_t position, const std::vector<std::string>& from,
                  const std::vector<std::string>& to)
{
    if (from.size() == to.size()) {
        // A field's write-back: the lines stay where they are.
        for (std::size_t i = 0; i < to.size(); ++i)
            lines.SetLineAt(position + static_cast<std::int32_t>(i), to[i]);
        return;
    }
    // Only the number of lines in from counts here; their text is not compared with the document.
    lines.RemoveLines(position, static_cast<std::int32_t>(from.size()));
    lines.InsertLines(position, to);
}

// Expects the lines to be in their final state already. Backwards, removed and inserted swap roles
// and the shift changes sign: 6 lines inserted shift by 6 on redo and by -6 on undo. What goes is
// taken out before the shift and what comes is put in after it, so neither is shifted.
void FollowInIndex(const TLineList& lines, THofIndex& index, const TIndexChange& change, bool forwards)
{
    if (change.rebuild) {
        index.Build(lines);
        return;
    }
    const std::optional<TListedEntry>& gone = forwards ? change.removed : change.inserted;
    const std::optional<TListedEntry>& come = forwards ? change.inserted : change.removed;
    if (gone)
        index.RemoveEntry(change.entry);
    const TSectionChange* sections = change.sections ? &*change.sections : nullptr;
    TStopTripIndex& stops = index.Sections();
    if (sections) {
        if (forwards ? sections->removedStop : sections->insertedStop)
            stops.RemoveStop(sections->stop);
        if (forwards ? sections->removedTrip : sections->insertedTrip)
            stops.RemoveTrip(sections->trip);
    }
    if (change.lineDelta != 0)
        index.ShiftLines(change.line, forwards ? change.lineDelta : -change.lineDelta);
    if (come)
        index.InsertEntry(change.entry, *come);
    if (!sections)
        return;
    const std::optional<TBusStop>& stopCome = forwards ? sections->insertedStop : sections->removedStop;
    if (stopCome)
        stops.InsertStop(sections->stop, *stopCome);
    const std::optional<TTripWithStops>& tripCome = forwards ? sections->insertedTrip : sections->removedTrip;
    if (tripCome)
        stops.InsertTrip(sections->trip, *tripCome);
    // A trip this direction removes has no stop list left to read.
    const bool tripGone = !tripCome && (forwards ? sections->removedTrip : sections->insertedTrip);
    // Comes last, once the trip list has its final numbering.
    if (sections->rereadTrip >= 0 && !tripGone)
        stops.RereadStopsOf(lines, sections->rereadTrip);
}

} // namespace

// The document must stand just before the step when going forwards, and just after it when going
// backwards, since positions are used unchecked.
void ApplyStep(TLineList& lines, THofIndex& index, const THistoryStep& step, bool forwards)
{
    if (forwards) {
        for (const TLineChange& change : step.changes)
            ReplaceLines(lines, change.position, change.removed, change.inserted);
    } else {
        // Backwards, last change first. (clang 14 cannot take the ranges of
        // libstdc++ 12, which a reversed view would need.)
        for (std::size_t i = step.changes.size(); i-- > 0;) {
            const TLineChange& change = step.changes[i];
            ReplaceLines(lines, change.position, change.inserted, change.removed);
        }
    }
    // Steps recorded through RecordReplace carry no index part and leave the index alone.
    if (step.index)
        FollowInIndex(lines, index, *step.index, forwards);
}

} // namespace velmora
