#pragma once
// The history of changes to the document, for undo and redo. A step is a
// list of line changes (lines removed and inserted at a position), what an
// insert or delete of an entry did to the index, and the entry to select
// once the step is undone or redone. Undo applies the changes backwards, so
// the document comes back byte for byte.

#include "DocumentChange.h"
#include "HofDocument.h"
#include "HofIndex.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct TLineChange {
    std::int32_t position = 0;
    std::vector<std::string> removed;
    std::vector<std::string> inserted;
    bool operator==(const TLineChange&) const = default;
};

// A bus stop or a trip inserted or removed, and the trip whose stop list is
// read again once the lines are in place (its count or names changed).
struct TSectionChange {
    std::int32_t stop = -1;
    std::optional<TBusStop> removedStop;
    std::optional<TBusStop> insertedStop;
    std::int32_t trip = -1;
    std::optional<TTripWithStops> removedTrip;
    std::optional<TTripWithStops> insertedTrip;
    std::int32_t rereadTrip = -1;
};

// An entry inserted into or removed from the list: the index follows it
// without a new scan (or, where the file's structure around the change
// could read differently, with one).
struct TIndexChange {
    std::int32_t entry = -1;
    std::int32_t line = 0;      // where the lines were inserted or removed
    std::int32_t lineDelta = 0; // lines inserted less lines removed
    std::optional<TListedEntry> removed;
    std::optional<TListedEntry> inserted;
    // What the change does to bus stops and trips.
    std::optional<TSectionChange> sections;
    bool rebuild = false;
};

struct THistoryStep {
    std::vector<TLineChange> changes;
    std::optional<TIndexChange> index;
    // What the step changed: a destination, a bus stop or a trip. Undo and
    // redo select the entry of that kind where the change was made.
    TSubject subject = TSubject::Destination;
    std::int32_t selectOnUndo = -1;
    std::int32_t selectOnRedo = -1;
    // For a trip: the name to select in its stop list; -1: none.
    std::int32_t positionOnUndo = -1;
    std::int32_t positionOnRedo = -1;
};

// What started a step of the editor. A run of typing into one field of one
// entry is one step; everything else is a step of its own.
enum class TStepKind { Typing, Other };

class THistory {
public:
    // Empties the history; the document as it is now counts as saved.
    void Clear();
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    std::size_t StepCount() const { return steps_.size(); }

    // --- The saved state ---
    // The document as it is now is what the disk holds (a save). The next
    // keystroke starts a step of its own, so undo can come back to here.
    void MarkClean();
    // Whether the document differs from the state last loaded or saved: undo
    // back to that state makes it unmodified again. A saved state whose steps
    // were dropped by a new change can never be reached again.
    bool IsModified() const { return !cleanAt_ || *cleanAt_ != done_; }
    // No state of the document has been on the disk (a new file): it counts
    // as modified until a save, undo or not.
    void MarkNeverSaved() { cleanAt_.reset(); }

    // --- Steps of the entry editor ---
    // field and entry tell typing runs apart: the same field of the same
    // entry continues the run, unless BreakTyping came in between.
    void BeginEdit(TStepKind kind, int field, std::int32_t entry);
    // A line the write-back replaced. Outside BeginEdit .. EndEdit it is a
    // step of its own.
    // Copies only what the step does not hold yet: a keystroke costs no
    // allocation once its line is in the step.
    void RecordReplace(std::int32_t position, std::string_view before, std::string_view after);
    void EndEdit();
    // The next keystroke starts a new step: a pause in typing, a load, any
    // step that is not typing.
    void BreakTyping() { typingKey_.reset(); }

    // A step already applied to the document (an insert or a delete). The
    // steps that could be redone are dropped.
    void Push(THistoryStep step);
    // A keystroke into a field of a bus stop or a trip, already applied: it
    // continues the last step when that is a run of typing into the same
    // field of the same stop or trip, as the editor's typing does. A step
    // that changed no line is no step.
    void PushTyping(THistoryStep step, int field);

    // The step to apply backwards (undo) or forwards (redo); null when there
    // is none. Valid until the history next changes.
    const THistoryStep* TakeUndo();
    const THistoryStep* TakeRedo();
    // The step undo would take; null when there is none.
    const THistoryStep* LastDone() const { return done_ > 0 ? &steps_[done_ - 1] : nullptr; }

private:
    struct TTypingKey {
        TSubject subject;
        int field;
        std::int32_t entry;
        bool operator==(const TTypingKey&) const = default;
    };
    void Commit(THistoryStep step);

    std::vector<THistoryStep> steps_;
    std::size_t done_ = 0; // steps_[0 .. done_) are done
    // The done count at which the document was last loaded or saved; none
    // once the steps that led there were dropped.
    std::optional<std::size_t> cleanAt_ = 0;
    // The edit being recorded; into the last step when it continues a run.
    std::optional<THistoryStep> pending_;
    bool continuesRun_ = false;
    std::optional<TTypingKey> pendingKey_;
    // The last step is a typing run that the next keystroke may continue.
    std::optional<TTypingKey> typingKey_;
};

// Applies a step to the document and the index: forwards (redo) or
// backwards (undo).
void ApplyStep(TLineList& lines, THofIndex& index, const THistoryStep& step, bool forwards);

} // namespace velmora
