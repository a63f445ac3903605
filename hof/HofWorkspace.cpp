#include "HofWorkspace.h"

#include "Errors.h"
#include "FileAccess.h"
#include "GermanTexts.h"
#include "HofSave.h"
#include "LoadCheck.h"

#include <new>

namespace velmora {

void THofWorkspace::Load(const std::filesystem::path& file)
{
    Load(file, ReadChunkFromFile);
}

void THofWorkspace::Load(const std::filesystem::path& file, const TChunkReader& reader)
{
    // The file is read and checked before anything changes, so a refused
    // load leaves the former document, its list and the editor as they were.
    TLineList lines;
    THofIndex index;
    try {
        try {
            std::string bytes = ReadWholeFile(file, reader);
            CheckLoadableText(bytes, file);
            lines.SetText(std::move(bytes));
        } catch (const EFileRefused&) {
            throw;
        } catch (const EFOpenError& failure) {
            // Only a file that is not there loads as an empty one, without a
            // message. One that is there but cannot be read would otherwise
            // cost the open work for nothing.
            if (!file.empty() && !MeansNoSuchFile(failure.Code()))
                throw EFileRefused(texts::Unreadable(file, ReadFailureReason(failure.Code())));
        }
        index.Build(lines);
    } catch (const std::bad_alloc&) {
        throw EFileRefused(texts::TooLargeForMemory(file));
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
