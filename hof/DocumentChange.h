#pragma once
// What the workspace tells its views after each change: one record per
// change, whatever made it (a keystroke, a tick, new, copy, delete, undo,
// redo, a load, a save, a selection). Views follow the record; none asks the
// model again what an action did.

#include <cstdint>

namespace velmora {

// The kinds of entry a file holds: destinations (the index's entries), bus
// stops (Sections().Stops()) and trips (Sections().Trips()).
enum class TSubject { Destination, Stop, Trip };

struct TDocumentChange {
    enum class TKind {
        Loaded,   // a new document: every entry to be read anew
        Saved,    // a save was tried: the file on disk (and SavedFile) may differ now
        Edited,   // texts of one entry changed; no entry came or went
        Inserted, // one entry came, at entry
        Removed,  // one entry went, from entry
        Rebuilt,  // the entries may have changed in any way
        Selected, // only the selection moved; the file is as it was
        Recoded,  // the texts are shown in another code page; no byte changed
    };
    TKind kind = TKind::Selected;
    // Which kind of entry changed (or, for Selected, whose selection moved).
    TSubject subject = TSubject::Destination;
    // The entry of that kind edited, inserted or removed; -1 where the kind
    // names none (or a change that reached several trips).
    std::int32_t entry = -1;
    // The destination selected after the change; -1: none.
    std::int32_t selected = -1;
    // The bus stop and the trip selected after it, and the name selected in
    // that trip's stop list; -1: none.
    std::int32_t selectedStop = -1;
    std::int32_t selectedTrip = -1;
    std::int32_t selectedTripStop = -1;
    bool canUndo = false;
    bool canRedo = false;
    // The document differs from what was last loaded or saved.
    bool modified = false;

    // Whether the bytes of the document may have changed.
    bool ChangesBytes() const { return kind != TKind::Saved && kind != TKind::Selected && kind != TKind::Recoded; }
    // Whether entries of this kind came, went or were read anew, so that a
    // list of them must follow.
    bool ChangesEntries(TSubject of = TSubject::Destination) const
    {
        return kind == TKind::Loaded || kind == TKind::Rebuilt ||
               (subject == of && (kind == TKind::Inserted || kind == TKind::Removed));
    }
};

// A view of the workspace. It is told every change once, after the model
// has finished it.
class TDocumentObserver {
public:
    virtual ~TDocumentObserver() = default;
    virtual void DocumentChanged(const TDocumentChange& change) = 0;
};

} // namespace velmora
