#pragma once
// What the main window works on: the loaded document, its index, the entry
// editor, the history, and the texts that steps 1 and 3 show. Every change
// goes through here and is announced once to the observers, as one record
// (DocumentChange.h), after it is complete.

#include "CodePage.h"
#include "DocumentChange.h"
#include "EntryEditor.h"
#include "EntryOps.h"
#include "FileAccess.h"
#include "History.h"
#include "HofDocument.h"
#include "HofIndex.h"
#include "LineList.h"
#include "StopTripIndex.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

class THofWorkspace {
public:
    THofWorkspace() : Editor(Document, Index) { Editor.SetHistory(&History); }
    THofWorkspace(const THofWorkspace&) = delete;
    THofWorkspace& operator=(const THofWorkspace&) = delete;

    // Views: told every change, in the order they subscribed. Not owned.
    void Subscribe(TDocumentObserver* observer) { observers_.push_back(observer); }
    void Unsubscribe(TDocumentObserver* observer);

    // Step 1: reads the file and lists its destinations. A file that does
    // not exist (or an empty name) leaves an empty document and list,
    // without a message. The editor is disarmed, so no edit reaches the new
    // document before a selection. A file that is there but cannot be
    // loaded whole (it may not be read, another program writes it, a read
    // fails, no regular file, too large, a NUL inside, UTF-16) fails with
    // EFileRefused, whose German message is for the user; then nothing has
    // changed. After a load no entry is selected and the fields are empty.
    // reader stands in for the system's reads in tests.
    void Load(const std::filesystem::path& file);
    void Load(const std::filesystem::path& file, const TChunkReader& reader);
    // A new file from the template (NewFile.h), as a load brings one: the
    // history starts anew, nothing is selected, Loaded is announced. It has
    // never been saved, so it counts as unsaved from the start; LoadedFile
    // and the save dialog's name are kNewFileName with ".hof", a name only.
    void NewFile();
    // Shows the texts in another code page: announced as Recoded, no step
    // of the history, no byte changed.
    void SetCodePage(TCodePage page);

    // A change that a model operation outside the workspace makes (the
    // import of a map's timetable): operation changes Document.Lines and
    // Index together and gives back the step that undoes it, or fails and
    // then changes nothing. The step goes into the history with the entry
    // selected now to come back to on undo, and is announced; a step without
    // changes is neither. Returns the entry selected afterwards.
    std::int32_t Perform(const std::function<THistoryStep(TLineList&, THofIndex&)>& operation);

    // Step 3: applies the name rule to the chosen path and writes the whole
    // document there. KeptSaveName and SavedFile are set first, so after a
    // failed save they name the file that was tried. True when the file was
    // written; false when it could not be (the former file, if any, is then
    // unchanged), with the reason in SaveFailure. Throws nothing.
    bool Save(const std::filesystem::path& chosen);
    bool Save(const std::filesystem::path& chosen, const TChunkWriter& writer);
    // The file last saved since this document was loaded; empty before.
    const std::filesystem::path& LastSavedFile() const { return lastSaved_; }
    // The document differs from what was last loaded or saved.
    bool IsModified() const { return History.IsModified(); }

    // --- The user's edits of the selected entry ---
    // Selects entry k (-1: none), as a click into the list does; a block
    // cut off by the end of the file fails with EStringListError.
    void Select(std::int32_t entry);
    std::int32_t Selected() const { return Editor.SelectedEntry(); }
    // Runs one action of the user on the editor (a keystroke, a tick, a
    // symbol button, a click into a field); what it wrote into the
    // document is announced once it is done.
    template <class TAction> void Edit(TAction&& action)
    {
        const std::uint64_t before = Editor.LinesWritten();
        std::forward<TAction>(action)(Editor);
        if (Editor.LinesWritten() != before)
            Announce(TDocumentChange::TKind::Edited, Editor.SelectedEntry());
    }

    // --- Making, copying and deleting destinations; undo and redo ---
    // Each returns the entry selected afterwards (-1: none): it is selected
    // in the editor, so its fields show it, and the change is announced. New, Duplicate and
    // Delete fail with EEntryRefused (German message) on an entry that may
    // not be changed so, and then change nothing.
    // selected: the entry the new one follows; -1 for after the last one.
    std::int32_t NewEntry(std::int32_t selected);
    std::int32_t Duplicate(std::int32_t entry);
    std::int32_t Delete(std::int32_t entry);
    // Nothing happens, and -1 comes back, when there is nothing to undo or redo.
    std::int32_t Undo();
    std::int32_t Redo();
    bool CanUndo() const { return History.CanUndo(); }
    bool CanRedo() const { return History.CanRedo(); }
    // Why the window disables a control; TEntryRefusal::None when it may act.
    TEntryRefusal WhyNoNewEntry(std::int32_t selected) const;
    TEntryRefusal WhyNoDuplicate(std::int32_t entry) const;
    TEntryRefusal WhyNoDelete(std::int32_t entry) const;
    // A pause in typing: the next keystroke starts a new undo step.
    void BreakTyping() { History.BreakTyping(); }
    // The entry's name as the document has it now, for the list.
    std::string EntryName(std::int32_t entry) const { return Index.CurrentName(Document.Lines, entry); }

    // --- Bus stops and trips (WorkspaceSections.cpp) ---
    // Each change is one step of the one history, announced once with its
    // subject; undo and redo select the stop or trip where it was made. The
    // destination selected stays. A refused change fails with EEntryRefused
    // (German message) and changes nothing.
    void SelectStop(std::int32_t stop);
    // The trip, and the name at position in its stop list (-1: none).
    void SelectTrip(std::int32_t trip, std::int32_t position = -1);
    std::int32_t SelectedStop() const { return selectedStop_; }
    std::int32_t SelectedTrip() const { return selectedTrip_; }
    std::int32_t SelectedTripStop() const { return selectedTripStop_; }
    std::int32_t StopCount() const { return static_cast<std::int32_t>(Index.Sections().Stops().size()); }
    std::int32_t TripCount() const { return static_cast<std::int32_t>(Index.Sections().Trips().size()); }

    // New after selected (-1: after the last), copy, delete; each returns
    // the stop or trip selected afterwards.
    std::int32_t NewStop(std::int32_t selected);
    std::int32_t DuplicateStop(std::int32_t stop);
    std::int32_t DeleteStop(std::int32_t stop);
    // Field 0 the identifier, i from 1 on string i. Typing into one field of
    // one stop is one step until a pause (BreakTyping) or another field.
    void SetStopField(std::int32_t stop, std::int32_t field, std::string_view text);
    void RenameStopEverywhere(std::int32_t stop, std::string_view identifier);

    std::int32_t NewTrip(std::int32_t selected);
    std::int32_t DuplicateTrip(std::int32_t trip);
    std::int32_t DeleteTrip(std::int32_t trip);
    void SetTripField(std::int32_t trip, TTripField field, std::string_view text);
    // The trip's stop list: a name after position after (-1: first), the
    // name at position removed or moved one up or down, the order reversed.
    void InsertTripStop(std::int32_t trip, std::int32_t after, std::string_view name);
    void RemoveTripStop(std::int32_t trip, std::int32_t position);
    void MoveTripStop(std::int32_t trip, std::int32_t position, bool up);
    void ReverseTripStops(std::int32_t trip);

    // --- The check's fixes ---
    // The name at position in the trip's stop list becomes meant, in this
    // trip or (everywhere) in every trip that names it.
    void ReplaceStopName(std::int32_t trip, std::int32_t position, std::string_view meant, bool everywhere);
    // The count of stop list list (in StopLists()) written as the names
    // that follow it; the list's trip is selected.
    void CorrectStopCount(std::int32_t list);
    // A new stop with this identifier after the last one; it is selected.
    std::int32_t NewStopNamed(std::string_view identifier);

    THofDocument Document;
    THofIndex Index;
    THistory History;
    TEntryEditor Editor;

    // How the texts are shown and typed: decided by each load from the
    // file's bytes, switched by the user with SetCodePage; it never changes
    // a byte.
    TCodePage CodePage = TCodePage::Western1252;
    std::filesystem::path LoadedFile;   // Edit1
    bool SaveEnabled = false;           // Button5: a load has run (the one "file loaded" flag)
    std::filesystem::path KeptSaveName; // initial name of the next save dialog
    std::filesystem::path SavedFile;    // Edit8
    // Why the last save failed, in German; empty after a save that worked.
    std::string SaveFailure;

private:
    // A step the document has taken: into the history, its entry selected.
    std::int32_t Done(THistoryStep step);
    std::int32_t Apply(const THistoryStep& step, bool forwards);
    // Selects the entry in the editor (-1: none), without a word.
    void SelectQuietly(std::int32_t entry);
    void AnnounceStep(const THistoryStep& step, bool forwards, std::int32_t selected);
    void Announce(TDocumentChange::TKind kind, std::int32_t entry, TSubject subject = TSubject::Destination);
    // A step on a bus stop or trip: into the history, its selection made.
    // A keystroke into a field (typingField) may continue the last step.
    std::int32_t DoneInSections(THistoryStep step, std::optional<int> typingField = std::nullopt);
    // The stop and trip selection after a step: the step's own where it
    // names one of its kind, the rest kept within what the index holds.
    void SelectAfterStep(const THistoryStep& step, bool forwards);
    void KeepSectionSelectionValid();
    void FollowMovedLines(const THistoryStep& step);

    std::vector<TDocumentObserver*> observers_;
    std::filesystem::path lastSaved_;
    std::int32_t selectedStop_ = -1;
    std::int32_t selectedTrip_ = -1;
    std::int32_t selectedTripStop_ = -1;
};

} // namespace velmora
