#pragma once
// What the main window works on: the loaded document, its index, the entry
// editor, and the texts that steps 1 and 3 show.

#include "CodePage.h"
#include "EntryEditor.h"
#include "EntryOps.h"
#include "FileAccess.h"
#include "History.h"
#include "HofDocument.h"
#include "HofIndex.h"
#include "LineList.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace velmora {

// What the last change did to the list of destinations, for a view that
// shows the list: one entry inserted or removed, every entry to be read
// anew, or nothing but texts.
struct TListChange {
    enum class TKind { None, Inserted, Removed, Rebuilt };
    TKind kind = TKind::None;
    std::int32_t entry = -1;
};

class THofWorkspace {
public:
    THofWorkspace() : Editor(Document, Index) { Editor.SetHistory(&History); }
    THofWorkspace(const THofWorkspace&) = delete;
    THofWorkspace& operator=(const THofWorkspace&) = delete;

    // Step 1: reads the file and lists its destinations. A file that does
    // not exist (or an empty name) leaves an empty document and list,
    // without a message. The editor is disarmed, so no edit reaches the new
    // document before a selection. A file that is there but cannot be
    // loaded whole (it may not be read, another program writes it, a read
    // fails, no regular file, too large, a NUL inside, UTF-16) fails with
    // EFileRefused, whose German message is for the user; then nothing has
    // changed. reader stands in for the system's reads in tests.
    void Load(const std::filesystem::path& file);
    void Load(const std::filesystem::path& file, const TChunkReader& reader);

    // Step 3: applies the name rule to the chosen path and writes the whole
    // document there. KeptSaveName and SavedFile are set first, so after a
    // failed save they name the file that was tried. True when the file was
    // written; false when it could not be (the former file, if any, is then
    // unchanged). Throws nothing.
    bool Save(const std::filesystem::path& chosen);
    bool Save(const std::filesystem::path& chosen, const TChunkWriter& writer);

    // --- Making, copying and deleting destinations; undo and redo ---
    // Each returns the entry to select afterwards (-1: none) and has already
    // selected it in the editor, so its fields show it. New, Duplicate and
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
    // What the last NewEntry, Duplicate, Delete, Undo or Redo did to the
    // list of destinations.
    TListChange LastListChange() const { return listChange_; }
    // The entry's name as the document has it now, for the list.
    std::string EntryName(std::int32_t entry) const { return Index.CurrentName(Document.Lines, entry); }

    THofDocument Document;
    THofIndex Index;
    THistory History;
    TEntryEditor Editor;

    // How the texts are shown and typed: decided by each load from the
    // file's bytes, switched by the user; it never changes a byte.
    TCodePage CodePage = TCodePage::Western1252;
    std::filesystem::path LoadedFile;   // Edit1
    bool SaveEnabled = false;           // Button5: a load has run (the one "file loaded" flag)
    std::filesystem::path KeptSaveName; // initial name of the next save dialog
    std::filesystem::path SavedFile;    // Edit8

private:
    // A step the document has taken: into the history, its entry selected.
    std::int32_t Done(THistoryStep step);
    void Note(const THistoryStep& step, bool forwards);
    TListChange listChange_;
    std::int32_t Apply(const THistoryStep& step, bool forwards);
    // Selects the entry in the editor (-1: none).
    void Select(std::int32_t entry);
};

} // namespace velmora
