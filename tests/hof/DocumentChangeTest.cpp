// What the workspace announces: one record per change, with what changed,
// the selection, undo and redo, and whether the file differs from the saved
// state (the history's clean step).

#include "hof/HofWorkspace.h"

#include "../support/ChangeRecorder.h"
#include "../support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using TKind = TDocumentChange::TKind;

const std::string kFile = "[addterminus]\r\n001\r\nZoo\r\nI1\r\nZoo\r\nMarkt\r\n6\r\n7\r\nI2\r\n\r\n"
                          "[addterminus]\r\n002\r\nHbf\r\nJ1\r\nHbf\r\nRing\r\n6\r\n7\r\nJ2\r\n";

using TRecorder = testing::TChangeRecorder;

class DocumentChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::WriteBytes(folder / "a.hof", kFile);
        workspace.Subscribe(&recorder);
        workspace.Load(folder / "a.hof");
        const TDocumentChange loaded = recorder.Only();
        EXPECT_EQ(loaded.kind, TKind::Loaded);
        EXPECT_EQ(loaded.selected, -1);
        EXPECT_FALSE(loaded.modified || loaded.canUndo || loaded.canRedo);
    }
    void Type(const std::string& name)
    {
        workspace.Edit([&](TEntryEditor& editor) { editor.SetFieldText(TEditField::Name, name); });
    }

    testing::TempFolder folder;
    THofWorkspace workspace;
    TRecorder recorder;
};

TEST_F(DocumentChange, EachOperationIsAnnouncedOnceWithWhatItDid)
{
    workspace.Select(1);
    TDocumentChange change = recorder.Only();
    EXPECT_EQ(change.kind, TKind::Selected);
    EXPECT_EQ(change.selected, 1);
    EXPECT_FALSE(change.ChangesBytes());

    // The very first keystroke after a load can be undone at once.
    Type("Hbf2");
    change = recorder.Only();
    EXPECT_EQ(change.kind, TKind::Edited);
    EXPECT_EQ(change.entry, 1);
    EXPECT_TRUE(change.canUndo);
    EXPECT_TRUE(change.modified);

    // A tick is one record, however many lines its handlers write.
    workspace.Edit([](TEntryEditor& editor) { editor.SetFlag(TFlag::Tram, true); });
    EXPECT_EQ(recorder.Only().kind, TKind::Edited);
    // An action that writes nothing is no change.
    workspace.Edit([](TEntryEditor& editor) { editor.FieldClick(); });
    EXPECT_TRUE(recorder.changes.empty());

    struct TCase {
        const char* what;
        std::int32_t (THofWorkspace::*op)(std::int32_t);
        std::int32_t on;
        TKind kind;
        std::int32_t entry;
        std::int32_t selected;
    };
    const TCase cases[] = {
        {"new after 0", &THofWorkspace::NewEntry, 0, TKind::Inserted, 1, 1},
        {"duplicate 1", &THofWorkspace::Duplicate, 1, TKind::Inserted, 2, 2},
        {"delete 0", &THofWorkspace::Delete, 0, TKind::Removed, 0, 0},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ((workspace.*c.op)(c.on), c.selected) << c.what;
        change = recorder.Only();
        EXPECT_EQ(change.kind, c.kind) << c.what;
        EXPECT_EQ(change.entry, c.entry) << c.what;
        EXPECT_EQ(change.selected, c.selected) << c.what;
        EXPECT_EQ(workspace.Selected(), c.selected) << c.what;
        EXPECT_TRUE(change.canUndo && !change.canRedo) << c.what;
    }

    // Undo of the delete brings entry 0 back and selects it; undo of a
    // keystroke names the entry it changed.
    workspace.Undo();
    change = recorder.Only();
    EXPECT_EQ(change.kind, TKind::Inserted);
    EXPECT_EQ(change.entry, 0);
    EXPECT_TRUE(change.canRedo);
    workspace.Undo();
    workspace.Undo();
    recorder.changes.clear();
    workspace.Undo(); // the tick
    change = recorder.Only();
    EXPECT_EQ(change.kind, TKind::Edited);
    EXPECT_EQ(change.entry, 1);
    EXPECT_EQ(change.selected, 1);
}

TEST_F(DocumentChange, ACodePageSwitchIsAnnouncedOnceAndChangesNoByteNorTheHistory)
{
    workspace.Select(1);
    recorder.changes.clear();
    const std::string before = workspace.Document.Lines.Text();
    workspace.SetCodePage(TCodePage::Central1250);
    const TDocumentChange change = recorder.Only();
    EXPECT_EQ(change.kind, TKind::Recoded);
    EXPECT_EQ(change.selected, 1);
    EXPECT_FALSE(change.ChangesBytes());
    EXPECT_FALSE(change.modified || change.canUndo);
    EXPECT_EQ(workspace.CodePage, TCodePage::Central1250);
    EXPECT_EQ(workspace.Document.Lines.Text(), before);
    // The page shown already: nothing to announce.
    workspace.SetCodePage(TCodePage::Central1250);
    EXPECT_TRUE(recorder.changes.empty());
    // A load decides the page anew.
    workspace.Load(folder / "a.hof");
    EXPECT_EQ(recorder.Only().kind, TKind::Loaded);
    EXPECT_EQ(workspace.CodePage, TCodePage::Western1252);
}

TEST_F(DocumentChange, AFreshChangeAfterUndoingEverythingLeavesNothingToRedo)
{
    workspace.Select(0);
    Type("Zoo2");
    workspace.Undo();
    recorder.changes.clear();
    Type("Zoo3");
    const TDocumentChange change = recorder.Only();
    EXPECT_TRUE(change.canUndo);
    EXPECT_FALSE(change.canRedo);
}

TEST_F(DocumentChange, TheCleanStepFollowsSavesUndoRedoAndLoads)
{
    workspace.Select(0);
    recorder.changes.clear();
    const std::filesystem::path out = folder / "out.hof";
    // Each step: what to do, then whether the document differs from the
    // state last loaded or saved.
    struct TStep {
        const char* what;
        std::function<void()> run;
        bool modified;
    };
    const TStep steps[] = {
        {"type", [&] { Type("Zoo2"); }, true},
        {"undo to the loaded state", [&] { workspace.Undo(); }, false},
        {"redo past it", [&] { workspace.Redo(); }, true},
        {"save", [&] { ASSERT_TRUE(workspace.Save(out)); }, false},
        // Typing on in the same field after the save starts a step of its own,
        // so undo comes back to what was saved.
        {"type on", [&] { Type("Zoo23"); }, true},
        {"undo to the saved state", [&] { workspace.Undo(); }, false},
        {"undo past it", [&] { workspace.Undo(); }, true},
        {"redo to it", [&] { workspace.Redo(); }, false},
        {"undo past it again", [&] { workspace.Undo(); }, true},
        // A new change drops the saved state from the redo steps: no way back.
        {"a new change", [&] { workspace.NewEntry(0); }, true},
        {"undo it", [&] { workspace.Undo(); }, true},
        {"load", [&] { workspace.Load(out); }, false},
    };
    for (const TStep& step : steps) {
        step.run();
        ASSERT_FALSE(recorder.changes.empty()) << step.what;
        EXPECT_EQ(recorder.changes.back().modified, step.modified) << step.what;
        EXPECT_EQ(workspace.IsModified(), step.modified) << step.what;
        recorder.changes.clear();
    }
    std::string saved = kFile;
    saved.replace(saved.find("Zoo"), 3, "Zoo2"); // the name; matrix line 1 "Zoo" stays
    EXPECT_EQ(testing::ReadBytes(out), saved);
}

TEST_F(DocumentChange, AFailedSaveKeepsTheDocumentModifiedAndSaysWhy)
{
    workspace.Select(0);
    Type("Zoo2");
    recorder.changes.clear();
    EXPECT_FALSE(workspace.Save(folder / "missing" / "out.hof"));
    const TDocumentChange change = recorder.Only();
    EXPECT_EQ(change.kind, TKind::Saved);
    EXPECT_TRUE(change.modified);
    EXPECT_EQ(workspace.SaveFailure, "Den Ordner gibt es nicht.");
    EXPECT_TRUE(workspace.LastSavedFile().empty());

    // A full disk: the writer reports the system's ENOSPC.
    const TChunkWriter full = [](std::FILE*, const char*, std::size_t) -> std::size_t {
        errno = ENOSPC;
        return 0;
    };
    EXPECT_FALSE(workspace.Save(folder / "out.hof", full));
    EXPECT_EQ(workspace.SaveFailure, "Kein Platz mehr auf dem Datenträger.");

    ASSERT_TRUE(workspace.Save(folder / "out.hof"));
    EXPECT_TRUE(workspace.SaveFailure.empty());
    EXPECT_EQ(workspace.LastSavedFile(), folder / "out.hof");
    // A new load forgets where the former document was saved.
    workspace.Load(folder / "a.hof");
    EXPECT_TRUE(workspace.LastSavedFile().empty());
}

} // namespace
} // namespace velmora
