#include "HofWorkspace.h"

#include "Errors.h"
#include "FileAccess.h"
#include "GermanTexts.h"
#include "HofSave.h"
#include "LineSplit.h"
#include "LoadCheck.h"
#include "NewFile.h"

#include <new>
#include <vector>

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
    std::vector<std::int32_t> keywordLines;
    THofIndex index;
    TCodePage codePage = TCodePage::Western1252;
    try {
        try {
            // The lines and the code page's votes are counted chunk by
            // chunk while the file is read, as long as each chunk is still
            // in the processor's cache: a pass over the whole file afterwards
            // costs as much as reading it.
            TLineCounter counter;
            std::int64_t votes = 0;
            const TChunkReader counting = [&](char* buffer, std::size_t size, const TRawRead& raw) {
                const std::size_t got = reader(buffer, size, raw);
                counter.Add(std::string_view(buffer, got));
                votes += CodePageVotes(std::string_view(buffer, got));
                return got;
            };
            std::string bytes = ReadWholeFile(file, counting);
            const TLineCount count = counter.Count();
            // Only a NUL makes a text unloadable.
            if (count.nul)
                CheckLoadableText(bytes, file);
            codePage = CodePageOfVotes(votes);
            // The lines the index scan looks at are noted while the text is
            // split, so that it reads only those.
            lines.SetText(std::move(bytes), count, kKeywordFirstBytes, keywordLines);
        } catch (const EFileRefused&) {
            throw;
        } catch (const EFOpenError& failure) {
            // Only a file that is not there loads as an empty one, without a
            // message. One that is there but cannot be read would otherwise
            // cost the open work for nothing.
            if (!file.empty() && !MeansNoSuchFile(failure.Code())) {
                TLoadRefusal refusal{TLoadRefusal::TWhy::Unreadable, file};
                refusal.code = failure.Code();
                throw EFileRefused(refusal);
            }
        }
        index.Build(lines, keywordLines);
    } catch (const std::bad_alloc&) {
        throw EFileRefused(TLoadRefusal{TLoadRefusal::TWhy::OutOfMemory, file});
    }
    // The former document's entry leaves the fields before the new document
    // comes: nothing typed afterwards can reach either of them.
    Editor.Disarm();
    Editor.ClearSelection();
    History.Clear();
    LoadedFile = file;
    CodePage = codePage;
    Document.Lines = std::move(lines);
    Index = std::move(index);
    SaveEnabled = true;
    lastSaved_.clear();
    selectedStop_ = -1;
    selectedTrip_ = -1;
    selectedTripStop_ = -1;
    Announce(TDocumentChange::TKind::Loaded, -1);
}

void THofWorkspace::SetCodePage(TCodePage page)
{
    if (page == CodePage)
        return;
    CodePage = page;
    Announce(TDocumentChange::TKind::Recoded, -1);
}

void THofWorkspace::NewFile()
{
    TLineList lines = NewFileLines();
    THofIndex index;
    index.Build(lines);
    Editor.Disarm();
    Editor.ClearSelection();
    History.Clear();
    History.MarkNeverSaved();
    LoadedFile = std::string(kNewFileName) + ".hof";
    KeptSaveName = LoadedFile;
    CodePage = TCodePage::Western1252;
    Document.Lines = std::move(lines);
    Index = std::move(index);
    SaveEnabled = true;
    lastSaved_.clear();
    Announce(TDocumentChange::TKind::Loaded, -1);
}

std::int32_t THofWorkspace::Perform(const std::function<THistoryStep(TLineList&, THofIndex&)>& operation)
{
    History.BreakTyping();
    const std::int32_t selected = Selected();
    THistoryStep step = operation(Document.Lines, Index);
    if (step.changes.empty())
        return selected;
    step.selectOnUndo = selected;
    return Done(std::move(step));
}

namespace {

std::string SaveFailureText(std::error_code code)
{
    if (!code)
        return {};
    return texts::WhySaveFailed(ProblemOf(code), SystemErrorText(code));
}

} // namespace

void THofWorkspace::Unsubscribe(TDocumentObserver* observer)
{
    std::erase(observers_, observer);
}

void THofWorkspace::Announce(TDocumentChange::TKind kind, std::int32_t entry, TSubject subject)
{
    TDocumentChange change;
    change.kind = kind;
    change.subject = subject;
    change.entry = entry;
    change.selected = Editor.SelectedEntry();
    change.selectedStop = selectedStop_;
    change.selectedTrip = selectedTrip_;
    change.selectedTripStop = selectedTripStop_;
    change.canUndo = History.CanUndo();
    change.canRedo = History.CanRedo();
    change.modified = History.IsModified();
    // A copy: an observer may subscribe or leave while it is told.
    const std::vector<TDocumentObserver*> observers = observers_;
    for (TDocumentObserver* observer : observers)
        observer->DocumentChanged(change);
}

void THofWorkspace::Select(std::int32_t entry)
{
    // A selection that fails (a block cut off by the end of the file) goes
    // on to the error report; what it left selected is announced all the same.
    try {
        if (entry < 0 || entry >= Index.Count())
            Editor.ClearSelection();
        else
            Editor.ListBox1Click(entry);
    } catch (...) {
        Announce(TDocumentChange::TKind::Selected, -1);
        throw;
    }
    Announce(TDocumentChange::TKind::Selected, -1);
}

void THofWorkspace::SelectQuietly(std::int32_t entry)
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
    History.Push(std::move(step));
    SelectQuietly(entry);
    KeepSectionSelectionValid();
    // The step now lies in the history, which may have dropped the steps it
    // could redo: it is read from there.
    const THistoryStep* done = History.LastDone();
    AnnounceStep(*done, true, entry);
    return entry;
}

void THofWorkspace::AnnounceStep(const THistoryStep& step, bool forwards, std::int32_t selected)
{
    using TKind = TDocumentChange::TKind;
    if (!step.index) {
        // Texts of one entry: the one the step selects.
        Announce(TKind::Edited, selected, step.subject);
        return;
    }
    const TIndexChange& change = *step.index;
    if (step.subject != TSubject::Destination) {
        const TSectionChange none;
        const TSectionChange& sections = change.sections ? *change.sections : none;
        const bool isStop = step.subject == TSubject::Stop;
        const bool came = isStop ? (forwards ? sections.insertedStop : sections.removedStop).has_value()
                                 : (forwards ? sections.insertedTrip : sections.removedTrip).has_value();
        const bool went = isStop ? (forwards ? sections.removedStop : sections.insertedStop).has_value()
                                 : (forwards ? sections.removedTrip : sections.insertedTrip).has_value();
        if (change.rebuild || (came && went))
            Announce(TKind::Rebuilt, -1, step.subject);
        else if (came || went)
            Announce(came ? TKind::Inserted : TKind::Removed, isStop ? sections.stop : sections.trip, step.subject);
        else
            Announce(TKind::Edited, selected, step.subject);
        return;
    }
    const bool inserted = forwards ? change.inserted.has_value() : change.removed.has_value();
    const bool removed = forwards ? change.removed.has_value() : change.inserted.has_value();
    if (change.rebuild || inserted == removed)
        Announce(TKind::Rebuilt, -1);
    else
        Announce(inserted ? TKind::Inserted : TKind::Removed, change.entry);
}

std::int32_t THofWorkspace::Apply(const THistoryStep& step, bool forwards)
{
    ApplyStep(Document.Lines, Index, step, forwards);
    const std::int32_t entry = forwards ? step.selectOnRedo : step.selectOnUndo;
    if (step.subject == TSubject::Destination) {
        SelectQuietly(entry);
        KeepSectionSelectionValid();
    } else {
        FollowMovedLines(step);
        SelectAfterStep(step, forwards);
    }
    AnnounceStep(step, forwards, entry);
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
    SaveFailure.clear();
    bool saved = false;
    try {
        Document.Lines.WriteToFile(SavedFile, writer);
        saved = true;
    } catch (const EFCreateError& failure) {
        SaveFailure = SaveFailureText(failure.Code());
    } catch (const EWriteError& failure) {
        SaveFailure = SaveFailureText(failure.Code());
    } catch (const std::bad_alloc&) {
        SaveFailure = texts::OutOfMemoryWhileSaving();
    } catch (const std::exception&) {
        // Whatever stopped the write, the disk has not confirmed it.
        SaveFailure.clear();
    }
    if (saved) {
        History.MarkClean();
        lastSaved_ = SavedFile;
    }
    Announce(TDocumentChange::TKind::Saved, -1);
    return saved;
}

} // namespace velmora
