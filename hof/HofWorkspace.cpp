#include "HofWorkspace.h"

#include "Errors.h"
#include "HofSave.h"

namespace velmora {

void THofWorkspace::Load(const std::filesystem::path& file)
{
    Editor.Disarm();
    LoadedFile = file;
    Document.Lines.RemoveAll();
    Index.Clear();
    try {
        Document.Lines.ReadFromFile(file);
    } catch (const EFOpenError&) {
        // An unreadable file loads as an empty one, without a message.
    }
    Index.Build(Document.Lines);
    SaveEnabled = true;
}

bool THofWorkspace::Save(const std::filesystem::path& chosen)
{
    return Save(chosen, WriteChunkToFile);
}

bool THofWorkspace::Save(const std::filesystem::path& chosen, const TChunkWriter& writer)
{
    KeptSaveName = velmora::KeptSaveName(chosen);
    SavedFile = SaveTarget(KeptSaveName);
    try {
        Document.Lines.WriteToFile(SavedFile, writer);
    } catch (const EVelmoraError&) {
        return false;
    }
    return true;
}

} // namespace velmora
