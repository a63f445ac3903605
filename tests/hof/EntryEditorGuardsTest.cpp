// What keeps the editor's changes out of the document: failed selections,
// blocks that overlap another block, and a newly loaded file.

#include "EditorFixture.h"

#include "hof/Errors.h"
#include "hof/HofWorkspace.h"

#include "../support/TempFolder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::Block;
using testing::Concat;
using testing::EditorTest;
using testing::Lines;

// After a failed selection nothing the user does reaches the document.
void ExpectEditsWriteNothing(TEntryEditor& editor, const TLineList& lines, testing::RecordingView& view)
{
    const Lines before = testing::LinesOf(lines);
    // The count catches a write-back that puts the same text in place again, which comparing the
    // lines would miss.
    const int writes = view.WriteBacks;
    editor.SetFieldText(TEditField::Name, "typed");
    editor.SetFlag(TFlag::Bold1, true);
    // Asks for the opposite of the present state, because a failed selection can leave this flag
    // either way.
    editor.SetFlag(TFlag::NoBoarding, !editor.Flag(TFlag::NoBoarding));
    editor.m_2Click();
    // A click into a field writes the block of an armed editor even when no text has changed, so
    // it needs the same guard as typing.
    editor.FieldClick();
    EXPECT_EQ(testing::LinesOf(lines), before);
    EXPECT_EQ(view.WriteBacks, writes);
}

TEST_F(EditorTest, SelectingNoEntryFailsAndLeavesTheEditorEmptyAndDisarmed)
{
    // Every field and several flags are filled from this entry first, so that anything left over
    // after the failed selection shows up below.
    Open(Block("[addterminus_allexit]", "1", "Zoo", "I1", "Zoo*B*I", "Markt*B*T", "I2"));
    editor.ListBox1Click(0);
    ASSERT_TRUE(editor.Flag(TFlag::NoBoarding));

    try {
        editor.ListBox1Click(-1);
        // FAIL leaves the test at once, so the checks below run only after the expected exception.
        FAIL() << "no failure";
    } catch (const EStringListError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (-1)");
    }
    for (const TEditField field : {TEditField::Name, TEditField::Code, TEditField::Ibis1, TEditField::Ibis2,
                                   TEditField::Matrix1, TEditField::Matrix2})
        EXPECT_EQ(editor.FieldText(field), "");
    EXPECT_EQ(editor.MatrixFlags(), TMatrixFlags{});
    for (const TSuffix suffix : {TSuffix::Line1Bold, TSuffix::Line1Inverted, TSuffix::Line2Bold, TSuffix::Line2Symbol})
        EXPECT_EQ(editor.Suffix(suffix), "");
    // This flag is the exception to the clearing: it still holds the tick that the header of entry
    // 0 gave it.
    EXPECT_TRUE(editor.Flag(TFlag::NoBoarding));
    EXPECT_EQ(editor.SelectedHeaderPosition(), "0");
    EXPECT_FALSE(editor.IsArmed());
    ExpectEditsWriteNothing(editor, document.Lines, view);
}

TEST_F(EditorTest, CutOffLastBlockFillsThreeFieldsAndIsNeverWritten)
{
    // The second block ends after its matrix line 2: line h+8 is missing.
    const Lines file = Concat({Block("[addterminus_allexit]", "1", "Zoo", "I1", "Zoo*B", "*T", "I2"),
                               {"[addterminus]", "2", "Cut", "J1", "Hbf*I", "Markt*F", "six"}});
    Open(file);
    // A header is enough to be counted as an entry, even when its block is cut off.
    ASSERT_EQ(index.Count(), 2);
    editor.ListBox1Click(0);

    EXPECT_THROW(editor.ListBox1Click(1), EStringListError);
    EXPECT_EQ(editor.FieldText(TEditField::Name), "Cut");
    EXPECT_EQ(editor.FieldText(TEditField::Code), "2");
    EXPECT_EQ(editor.FieldText(TEditField::Ibis1), "J1");
    EXPECT_EQ(editor.FieldText(TEditField::Ibis2), "");
    EXPECT_EQ(editor.FieldText(TEditField::Matrix1), "");
    EXPECT_EQ(editor.FieldText(TEditField::Matrix2), "");
    EXPECT_EQ(editor.MatrixFlags(), TMatrixFlags{});
    EXPECT_TRUE(editor.Flag(TFlag::NoBoarding)); // kept from the entry before
    EXPECT_FALSE(editor.IsArmed());
    ExpectEditsWriteNothing(editor, document.Lines, view);
    EXPECT_EQ(DocumentLines(), file);
}

TEST_F(EditorTest, BlockOverlappingAnotherHeaderIsShownButNeverWritten)
{
    // These are the offsets of the six text fields. Offsets 6 and 7 belong to no field and have a
    // test of their own below.
    for (const std::int32_t offset : {1, 2, 3, 4, 5, 8}) {
        for (const char* header : {"[addterminus]", "[addterminus_allexit]", "[addbusstop]"}) {
            SCOPED_TRACE(std::to_string(offset) + " " + header);
            Lines file = Block("[addterminus]", "1", "Zoo", "I1", "Zoo*B", "Markt", "I2");
            file[static_cast<std::size_t>(offset)] = header;
            // Gives the inner header a full block of nine lines, so that the overlap is tested and
            // not a cut-off block. With offset 8 the file grows to 17 lines.
            file.resize(static_cast<std::size_t>(offset) + 9, "x");
            Open(file);
            view.Reset();

            editor.ListBox1Click(0);
            EXPECT_EQ(editor.ConflictLine(), offset);
            // The conflict is the last thing the view hears, after the fields have been filled.
            EXPECT_EQ(view.Events.back(), "conflict " + std::to_string(offset));
            EXPECT_FALSE(editor.IsArmed());
            // At offset 2 the header stands in the name's own line, so the name is not "Zoo"
            // there.
            if (offset != 2) {
                EXPECT_EQ(editor.FieldText(TEditField::Name), "Zoo");
            }
            ExpectEditsWriteNothing(editor, document.Lines, view);
            EXPECT_EQ(DocumentLines(), file);
        }
    }
}

TEST_F(EditorTest, HeaderAtOffsetSixOrSevenDoesNotStopTheWriteBack)
{
    for (const std::int32_t offset : {6, 7}) {
        SCOPED_TRACE(offset);
        Lines file = Block("[addterminus]", "1", "Zoo", "I1", "Zoo", "Markt", "I2");
        file[static_cast<std::size_t>(offset)] = "[addterminus_allexit]";
        file.resize(static_cast<std::size_t>(offset) + 9, "x");
        Open(file);
        // The inner header counts as a second entry although it lies within the first block.
        ASSERT_EQ(index.Count(), 2);

        editor.ListBox1Click(0);
        EXPECT_EQ(editor.ConflictLine(), -1);
        EXPECT_TRUE(editor.IsArmed());
        editor.SetFieldText(TEditField::Name, "Zoo 2");
        Lines expected = file;
        expected[2] = "Zoo 2";
        EXPECT_EQ(DocumentLines(), expected);
    }
}

TEST_F(EditorTest, FreeEntryAfterAConflictIsArmedAgain)
{
    Lines file = Concat({Block("[addterminus]", "1", "Zoo", "I1", "Zoo", "Markt", "I2"),
                         Block("[addterminus]", "2", "Hbf", "J1", "Hbf", "Ring", "J2")});
    file[3] = "[addbusstop]";
    Open(file);
    editor.ListBox1Click(0);
    ASSERT_EQ(editor.ConflictLine(), 3);
    view.Reset();

    editor.ListBox1Click(1);
    // The old conflict is withdrawn before the view hears anything about the new entry.
    EXPECT_EQ(view.Events.front(), "conflict -1");
    EXPECT_EQ(editor.ConflictLine(), -1);
    EXPECT_TRUE(editor.IsArmed());
}

TEST(EntryEditorAfterLoad, EditsDoNotReachANewlyLoadedFile)
{
    testing::TempFolder folder;
    const std::string first = "[addterminus]\r\n1\r\nZoo\r\nI1\r\nZoo\r\nMarkt\r\n6\r\n7\r\nI2\r\n";
    // Differs from the first file in its header and all its field lines, so a write-back of the
    // former entry would show in the saved bytes.
    const std::string second = "[addterminus_allexit]\r\n2\r\nHbf\r\nJ1\r\nHbf*B\r\nRing\r\n6\r\n7\r\nJ2\r\nend\r\n";
    testing::WriteBytes(folder / "first.hof", first);
    testing::WriteBytes(folder / "second.hof", second);

    THofWorkspace workspace;
    testing::RecordingView view;
    workspace.Editor.SetView(&view);
    workspace.Load(folder / "first.hof");
    workspace.Editor.ListBox1Click(0);
    ASSERT_TRUE(workspace.Editor.IsArmed());

    workspace.Load(folder / "second.hof");
    EXPECT_FALSE(workspace.Editor.IsArmed());
    // The former file's entry left the fields with the load.
    EXPECT_EQ(workspace.Editor.FieldText(TEditField::Name), "");
    EXPECT_EQ(workspace.Editor.SelectedEntry(), -1);
    ExpectEditsWriteNothing(workspace.Editor, workspace.Document.Lines, view);
    // Comparing the saved file byte for byte also covers the line ends and the line after the
    // block.
    ASSERT_TRUE(workspace.Save(folder / "out.hof"));
    EXPECT_EQ(testing::ReadBytes(folder / "out.hof"), second);

    // Once an entry of the new file is selected, edits reach it again.
    workspace.Editor.ListBox1Click(0);
    workspace.Editor.SetFieldText(TEditField::Code, "3");
    EXPECT_EQ(workspace.Document.Lines.LineAt(1), "3");
}

} // namespace
} // namespace velmora
