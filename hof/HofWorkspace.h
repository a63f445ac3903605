#pragma once
// What the main window works on: the loaded document, its index, the entry
// editor, and the texts that steps 1 and 3 show.

#include "EntryEditor.h"
#include "FileAccess.h"
#include "HofDocument.h"
#include "HofIndex.h"
#include "LineList.h"

#include <filesystem>

namespace velmora {

class THofWorkspace {
public:
    THofWorkspace() : Editor(Document, Index) {}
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
    // document there. True when the file was written; false when it could
    // not be (the former file, if any, is then unchanged). Throws nothing.
    bool Save(const std::filesystem::path& chosen);
    bool Save(const std::filesystem::path& chosen, const TChunkWriter& writer);

    THofDocument Document;
    THofIndex Index;
    TEntryEditor Editor;

    std::filesystem::path LoadedFile;   // Edit1
    bool SaveEnabled = false;           // Button5
    std::filesystem::path KeptSaveName; // initial name of the next save dialog
    std::filesystem::path SavedFile;    // Edit8
};

} // namespace velmora
