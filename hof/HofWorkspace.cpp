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
    // The file is read, checked and indexed before anything changes, so a
    // refused load - even one that runs out of memory - leaves the former
    // document, its list, its history and the editor as they were.
    TLineList lines;
    THofIndex index;
    TCodePage codePage = TCodePage::Western1252;
    try {
        try {
            std::string bytes = ReadWholeFile(file, reader);
            CheckLoadableText(bytes, file);
            codePage = DetectCodePage(bytes);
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
    History.Clear();
    LoadedFile = file;
    CodePage = codePage;
    Document.Lines = std::move(lines);
    Index = std::move(index);
    SaveEnabled = true;
}

void THofWorkspace::Select(std::int32_t entry)
{
    if (entry < 0 || entry >= Index.Count()) {
        Editor.ClearSelection();
        return;
    }
    try {
        Editor.ListBox1Click(entry);
    } catch (const EStringListError&) {
        // A block cut off by the end of the file: shown, never written.
    }
}

std::int32_t THofWorkspace::NewEntry(std::int32_t selected)
{
    History.BreakTyping();
    return Done(InsertNewEntry(Document.Lines, Index, selected));
}

std::int32_t THofWorkspace::Duplicate(std::int32_t entry)
{
    History.BreakTyping();
    return Done(DuplicateEntry(Document.Lines, Index, entry));
}

std::int32_t THofWorkspace::Delete(std::int32_t entry)
{
    History.BreakTyping();
    return Done(DeleteEntry(Document.Lines, Index, entry));
}

std::int32_t THofWorkspace::Done(THistoryStep step)
{
    const std::int32_t entry = step.selectOnRedo;
    Note(step, true);
    History.Push(std::move(step));
    Select(entry);
    return entry;
}

void THofWorkspace::Note(const THistoryStep& step, bool forwards)
{
    using TKind = TListChange::TKind;
    listChange_ = TListChange{};
    if (!step.index)
        return;
    const TIndexChange& change = *step.index;
    const bool inserted = forwards ? change.inserted.has_value() : change.removed.has_value();
    const bool removed = forwards ? change.removed.has_value() : change.inserted.has_value();
    if (change.rebuild || inserted == removed)
        listChange_ = TListChange{TKind::Rebuilt, -1};
    else
        listChange_ = TListChange{inserted ? TKind::Inserted : TKind::Removed, change.entry};
}

std::int32_t THofWorkspace::Apply(const THistoryStep& step, bool forwards)
{
    ApplyStep(Document.Lines, Index, step, forwards);
    Note(step, forwards);
    const std::int32_t entry = forwards ? step.selectOnRedo : step.selectOnUndo;
    Select(entry);
    return entry;
}

std::int32_t THofWorkspace::Undo()
{
    const THistoryStep* step = History.TakeUndo();
    return step ? Apply(*step, false) : -1;
}

std::int32_t THofWorkspace::Redo()
{
    const THistoryStep* step = History.TakeRedo();
    return step ? Apply(*step, true) : -1;
}

TEntryRefusal THofWorkspace::WhyNoNewEntry(std::int32_t selected) const
{
    return velmora::WhyNoNewEntry(Document.Lines, Index, selected);
}

TEntryRefusal THofWorkspace::WhyNoDuplicate(std::int32_t entry) const
{
    return velmora::WhyNoDuplicate(Document.Lines, Index, entry);
}

TEntryRefusal THofWorkspace::WhyNoDelete(std::int32_t entry) const
{
    return velmora::WhyNoDelete(Document.Lines, Index, entry);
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
