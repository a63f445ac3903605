// Random sequences of new, duplicate, delete, typing, ticks, symbol buttons,
// undo and redo over real destination files (the folder of
// VELMORA_REAL_DATA). Every insert and delete must add or take away exactly
// one destination's lines and leave every other line as it was; undoing
// everything must save what a save right after the load saves, and redoing
// it all the edited state again.

#include "HistoryRounds.h"
#include "../support/IndexOracle.h"
#include "../support/RealFiles.h"
#include "../support/TempFolder.h"
#include "hof/EntryExtent.h"
#include "hof/HofFormat.h"
#include "hof/HofWorkspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ExpectIndexAsScanned;
using testing::ReadBytes;
using testing::TempFolder;
using Lines = std::vector<std::string>;

// Returns a copy, so the lines from before an edit can still be compared after the document has
// changed.
Lines Snapshot(const TLineList& list)
{
    return list.LinesAt(0, list.LineCount());
}

using testing::HofFilesBelow;

// The document must be before with the lines [first, first + count) of
// after inserted (or, swapped, removed).
void ExpectOnlyRangeInserted(const Lines& before, const Lines& after, std::int32_t first, std::int32_t count)
{
    ASSERT_EQ(after.size(), before.size() + static_cast<std::size_t>(count));
    const auto at = static_cast<std::ptrdiff_t>(first);
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + at, after.begin())) << "a line before the range changed";
    EXPECT_TRUE(std::equal(before.begin() + at, before.end(), after.begin() + at + count))
        << "a line after the range changed";
}

// The range a new or copied entry took: its extent, and for a block the
// empty line before it.
TLineRange InsertedRange(const THofWorkspace& workspace, std::int32_t entry)
{
    TLineRange range = EntryExtent(workspace.Document.Lines, workspace.Index, entry);
    if (workspace.Index.PlaceAt(entry).form == TEntryForm::Block) {
        EXPECT_EQ(workspace.Document.Lines.LineAt(range.first - 1), "") << "no empty line before the block";
        --range.first;
        ++range.count;
    }
    return range;
}

// Totals over all files and rounds. An edit is one call of Type or Tick that found the editor
// armed, however many keys it played.
struct TCounts {
    int structural = 0;
    int refused = 0;
    int edits = 0;
    int undos = 0;
    int redos = 0;
};

// Plays random steps on a workspace it does not own and keeps its own record of which entry should
// be selected. The seed fixes the sequence, so a failing round can be played again from the seed
// in its trace, given the same standard library and the same files.
class TRandomSession {
public:
    TRandomSession(THofWorkspace& workspace, unsigned seed)
        : workspace_(workspace), random_(seed), selected_(workspace.Editor.SelectedEntry())
    {
    }

    void Step(TCounts& counts)
    {
        // Of ten equally likely numbers, three change the structure, two type, and selecting,
        // ticking, undo, redo and BreakTyping get one each. A step that is not possible at the
        // moment does nothing.
        switch (Pick(10)) {
        case 0: Structural(0, counts); break;
        case 1: Structural(1, counts); break;
        case 2: Structural(2, counts); break;
        case 3:
            // Pick needs a count of at least 1, since with 0 its range would run from 0 to -1.
            if (workspace_.Index.Count() > 0)
                Select(Pick(workspace_.Index.Count()));
            break;
        case 4:
        case 5: Type(counts); break;
        case 6: Tick(counts); break;
        case 7:
            if (workspace_.CanUndo()) {
                // Undo and Redo return the entry that is selected afterwards, and the check at the
                // end of the step holds the editor to it.
                selected_ = workspace_.Undo();
                ++counts.undos;
            }
            break;
        case 8:
            if (workspace_.CanRedo()) {
                selected_ = workspace_.Redo();
                ++counts.redos;
            }
            break;
        default: workspace_.BreakTyping(); break;
        }
        EXPECT_EQ(workspace_.Editor.SelectedEntry(), selected_);
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    void Select(std::int32_t entry)
    {
        // Recorded before the click because the click may throw, and the entry is expected to be
        // selected even then.
        selected_ = entry;
        try {
            workspace_.Editor.ListBox1Click(entry);
        } catch (const EStringListError&) {
            // A block cut off by the end of the file.
        }
    }

    void Structural(int which, TCounts& counts)
    {
        const TLineList& lines = workspace_.Document.Lines;
        const Lines before = Snapshot(lines);
        // The workspace is asked first, with the same entry the action would get. A refusal ends
        // the step and only counts as refused.
        const TEntryRefusal why = which == 0   ? workspace_.WhyNoNewEntry(selected_)
                                  : which == 1 ? workspace_.WhyNoDuplicate(selected_)
                                               : workspace_.WhyNoDelete(selected_);
        if (why != TEntryRefusal::None) {
            ++counts.refused;
            return;
        }
        ++counts.structural;
        if (which == 2) {
            // The extent has to be read before Delete, which changes both the lines and the index
            // it is worked out from.
            TLineRange removed = EntryExtent(lines, workspace_.Index, selected_);
            const bool block = workspace_.Index.PlaceAt(selected_).form == TEntryForm::Block;
            // Deleting a block also takes one empty line after it, if there is one. The end of the
            // file is tested first so that no line beyond it is read.
            if (block && removed.End() < lines.LineCount() && lines.LineView(removed.End()).empty())
                ++removed.count;
            selected_ = workspace_.Delete(selected_);
            // The snapshots are swapped: the document before the delete must equal the one after
            // it with the removed range put back.
            ExpectOnlyRangeInserted(Snapshot(lines), before, removed.first, removed.count);
        } else {
            selected_ = which == 0 ? workspace_.NewEntry(selected_) : workspace_.Duplicate(selected_);
            const TLineRange inserted = InsertedRange(workspace_, selected_);
            ExpectOnlyRangeInserted(before, Snapshot(lines), inserted.first, inserted.count);
        }
        // Run after each structural change, so a wrong index is reported at the step that caused
        // it and not only at the end of the round.
        ExpectIndexAsScanned(workspace_);
    }

    void Type(TCounts& counts)
    {
        TEntryEditor& editor = workspace_.Editor;
        if (!editor.IsArmed())
            return;
        const auto field = static_cast<TEditField>(Pick(kEditFieldCount));
        static const std::string kKeys = "AZaz09 -.\xB5\xE4";
        for (int keys = 1 + Pick(4); keys > 0; --keys) {
            // Read again for every key, so each one builds on what the field holds after the last.
            std::string text = editor.FieldText(field);
            // About one key in four takes the last character away. The test for an empty text
            // comes first because pop_back must not be called on one.
            if (!text.empty() && Pick(4) == 0)
                text.pop_back();
            else
                text += kKeys[static_cast<std::size_t>(Pick(static_cast<int>(kKeys.size())))];
            editor.SetFieldText(field, text);
        }
        ++counts.edits;
    }

    void Tick(TCounts& counts)
    {
        TEntryEditor& editor = workspace_.Editor;
        if (!editor.IsArmed())
            return;
        switch (Pick(3)) {
        // The braces keep flag inside this case, as C++ does not allow the jump to a later label
        // to skip its initialisation.
        case 0: {
            const auto flag = static_cast<TFlag>(Pick(kFlagCount));
            editor.SetFlag(flag, !editor.Flag(flag));
            break;
        }
        case 1: editor.m_1Click(); break;
        default: editor.u_2Click(); break;
        }
        ++counts.edits;
    }

    THofWorkspace& workspace_;
    std::mt19937 random_;
    std::int32_t selected_;
};

TEST(RealFilesEditHistory, RandomEditsUndoToTheLoadedBytesAndRedoToTheEditedOnes)
{
    const char* folder = std::getenv("VELMORA_REAL_DATA");
    if (folder == nullptr || *folder == '\0')
        GTEST_SKIP() << "VELMORA_REAL_DATA is not set: no folder of real destination files to check";
    const std::vector<std::filesystem::path> files = HofFilesBelow(folder);
    // A folder that is set but holds no file is a failure, unlike an unset variable, which skips
    // the test.
    ASSERT_FALSE(files.empty()) << "no *.hof file below " << folder;

    TCounts total;
    // Three rounds of 80 steps for each file, with seeds counted up from 16: the first file gets
    // 16 to 18, the second 19 to 21.
    testing::PlayHistoryRounds<TRandomSession>(files, folder, {3, 80, 16}, total);
    std::cout << "[ history ] " << files.size() << " files: " << total.structural << " inserts and deletes, "
              << total.refused << " refused, " << total.edits << " edits, " << total.undos << " undos, " << total.redos
              << " redos\n";
    // If every insert and delete had been refused, the rounds could pass without testing one.
    EXPECT_GT(total.structural, 0);
}

} // namespace
} // namespace velmora
