#include "HofWorkspace.h"

#include "Errors.h"
#include "FileAccess.h"
#include "HofSave.h"
#include "LoadCheck.h"

#include <new>

namespace velmora {

void THofWorkspace::Load(const std::filesystem::path& file)
{
    // The file is read and checked before anything changes, so a refused
    // load leaves the former document, its list and the editor as they were.
    TLineList lines;
    THofIndex index;
    try {
        try {
            std::string bytes = ReadWholeFile(file);
            CheckLoadableText(bytes, file);
            lines.SetText(std::move(bytes));
        } catch (const EFileRefused&) {
            throw;
        } catch (const EFOpenError&) {
            // An unreadable file loads as an empty one, without a message.
        }
        index.Build(lines);
    } catch (const std::bad_alloc&) {
        throw EFileRefused("Die Datei \xE2\x80\x9E" + PathForMessage(file) +
                           "\xE2\x80\x9C ist zu gro\xC3\x9F f\xC3\xBCr den freien Arbeitsspeicher und wird nicht "
                           "geladen.");
    }
    Editor.Disarm();
    LoadedFile = file;
    Document.Lines = std::move(lines);
    Index = std::move(index);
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
    } catch (const std::exception&) {
        // Also a lack of memory: whatever stopped the write, the disk has
        // not confirmed it.
        return false;
    }
    return true;
}

} // namespace velmora
