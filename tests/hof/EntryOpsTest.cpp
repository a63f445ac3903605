// New, duplicate and delete of destinations in both forms, with undo and
// redo: each case runs the operation, undoes it and redoes it, and holds the
// index against a fresh scan of the document after every step.

#include "hof/EntryExtent.h"
#include "hof/HofWorkspace.h"

#include "../support/IndexOracle.h"
#include "../support/Lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::LinesOf;
using Lines = std::vector<std::string>;

// Builds small files as vectors of lines, loads them into a workspace without touching the disk,
// and compares the whole text after an edit with an expected vector. Input and expected files come
// from the same builders, so they differ only where the operation should act. An edit goes through
// the workspace, and the tests then check document, index, editor selection and history side by
// side. Loading clears the history, so CanUndo speaks only of what the test itself did. Two
// further tests check the block extent and the line list on their own.
const std::string kGuide = "................";

// Joins the parts in order and adds nothing between them, so an empty line between two blocks has
// to be passed as a part of its own, {""}.
Lines Concat(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A block whose strings are named after it, with or without a width guide.
Lines BlockOf(const std::string& code, const std::string& name, int strings = 6, bool guide = true,
              const std::string& header = "[addterminus]")
{
    // Header, code and name sit at offsets 0 to 2 and the strings start at offset 3. With six
    // strings the last one is at offset 8 and the guide at offset 9, ten lines in total.
    Lines block{header, code, name};
    for (int i = 0; i < strings; ++i)
        block.push_back(name + " " + std::to_string(i));
    if (guide)
        block.push_back(kGuide);
    return block;
}

// What "Neues Ziel" inserts: a block with empty strings.
Lines NewBlock(const std::string& code, int strings = 6, bool guide = true)
{
    // The empty first line belongs to the inserted text: it separates the new block from the one
    // before it, so cases add no {""} in front of a NewBlock.
    Lines block{"", "[addterminus]", code, "Neues Ziel"};
    // Growing the vector appends empty strings: with six strings it goes from 4 to 10 lines, and
    // the guide makes it 11.
    block.resize(block.size() + static_cast<std::size_t>(strings));
    if (guide)
        block.push_back(kGuide);
    return block;
}

Lines Head(int strings)
{
    return {"stringcount_terminus", std::to_string(strings), ""};
}

Lines ListOf(const Lines& rows, bool closed = true)
{
    Lines list{"x", "[addterminus_list]\t"};
    list.insert(list.end(), rows.begin(), rows.end());
    if (closed)
        list.push_back("[end]");
    return list;
}

// Puts the lines straight into the document, so the order matters: the index is built from the
// finished lines, and the history is emptied last so that the case's operation is its first step.
void Load(THofWorkspace& workspace, const Lines& file)
{
    workspace.Document.Lines.RemoveAll();
    for (const std::string& line : file)
        workspace.Document.Lines.Append(line);
    workspace.Index.Build(workspace.Document.Lines);
    workspace.History.Clear();
}

// The index a fresh scan gives, and the names the workspace shows. Typed
// names reach the document but not the names as listed, so those are
// compared on request.
void ExpectIndexAsScanned(const THofWorkspace& workspace, bool names = true)
{
    // Qualified because this function has the same name as the shared one. Only the comparison of
    // the listed names is switched by the argument; EntryName below is compared in either case,
    // since it has to follow typed names too.
    testing::ExpectIndexAsScanned(workspace.Document.Lines, workspace.Index, {.rowStates = true, .names = names});
    THofIndex scanned;
    scanned.Build(workspace.Document.Lines);
    // Bounded by both counts, so that an index of the wrong length is not read past its end.
    for (std::int32_t k = 0; k < scanned.Count() && k < workspace.Index.Count(); ++k)
        EXPECT_EQ(workspace.EntryName(k), scanned.NameAt(k)) << "entry " << k;
}

// Lets a table row name its operation as data; RunOp turns it into the call.
enum class TOp { New, Duplicate, Delete };

// The two entry numbers serve twice: entry is passed to the operation and is what Undo must
// return, selected is what the operation returns and what Redo must return.
struct TOpCase {
    const char* name;
    Lines file;
    TOp op;
    std::int32_t entry; // selected entry; -1 for none
    Lines expected;
    std::int32_t selected; // afterwards
};

// Passes on the workspace's own result, the entry selected afterwards. A refusal leaves as an
// exception, which the refusal test catches.
std::int32_t RunOp(THofWorkspace& workspace, TOp op, std::int32_t entry)
{
    switch (op) {
    case TOp::New: return workspace.NewEntry(entry);
    case TOp::Duplicate: return workspace.Duplicate(entry);
    case TOp::Delete: return workspace.Delete(entry);
    }
    // Reached only by a value outside the enum. It is not -1, because -1 is a valid result meaning
    // that no entry is selected.
    return -2;
}

// The expected code is the largest one in the file plus one, padded to the width of the entry
// worked on. In the rows the largest is 008, so a new row after 007 gets 009, while one after the
// last row, whose code is 1, gets 9.
TEST(EntryOps, EachFormAndPlaceComesOutAsWrittenByHandAndUndoesByteForByte)
{
    const Lines zoo = BlockOf("10", "Zoo");
    // The other header form, placed in the middle, so that entries are found and edited across
    // both kinds.
    const Lines hbf = BlockOf("11", "Hbf", 6, true, "[addterminus_allexit]");
    const Lines ring = BlockOf("12", "Ring");
    // Codes 10, 11 and 12, so the next is 13. Blocks are parted by one empty line and none follows
    // the last. Deleting the first block therefore takes the empty line after it, while deleting
    // the last leaves the one before it standing at the end of the file.
    const Lines three = Concat({Head(6), zoo, {""}, hbf, {""}, ring});
    // Neither a string count nor guides: a new block here must get six strings and no guide.
    const Lines bare = Concat({BlockOf("10", "Zoo", 6, false), {""}, BlockOf("11", "Hbf", 6, false)});
    // The count in the head agrees with the blocks, and a new block must take its 25 strings from
    // it.
    const Lines wide = Concat({Head(25), BlockOf("10", "Zoo", 25), {""}, BlockOf("11", "Hbf", 25)});
    // Three-digit codes with a zero in front: 011 is the largest, so the next is written 012 and
    // not 12.
    const Lines zeros = Concat({BlockOf("010", "Zoo"), {""}, BlockOf("011", "Hbf")});
    // Rows differ in code width, in the {ALLEX} prefix and in their trailing columns, one ending
    // in two tabs, so a copy that rebuilt the row instead of changing just its code would be
    // noticed.
    const Lines rows = ListOf({"\t007\tZoo\tZ1", "{ALLEX}\t008\tHbf\t\t", "\t1\tRing"});

    // clang-format off
    const std::vector<TOpCase> cases = {
        {"new after the first block: the next free code above it, its width guide",
         three, TOp::New, 0, Concat({Head(6), zoo, NewBlock("13"), {""}, hbf, {""}, ring}), 1},
        {"new after the middle block", three, TOp::New, 1,
         Concat({Head(6), zoo, {""}, hbf, NewBlock("13"), {""}, ring}), 2},
        {"new with nothing selected: after the last block, above the largest code", three, TOp::New, -1,
         Concat({three, NewBlock("13")}), 3},
        {"new after a block without a width guide", bare, TOp::New, 0,
         Concat({BlockOf("10", "Zoo", 6, false), NewBlock("12", 6, false), {""}, BlockOf("11", "Hbf", 6, false)}), 1},
        {"new with 25 strings", wide, TOp::New, 1, Concat({wide, NewBlock("12", 25)}), 2},
        {"new keeps leading zeros", zeros, TOp::New, 0,
         Concat({BlockOf("010", "Zoo"), NewBlock("012"), {""}, BlockOf("011", "Hbf")}), 1},
        {"new in a file without destinations: a block at its end", Lines{"[name]", "Berlin"}, TOp::New, -1,
         Concat({{"[name]", "Berlin"}, NewBlock("1", 6, false)}), 0},
        {"new after a row", rows, TOp::New, 0,
         ListOf({"\t007\tZoo\tZ1", "\t009\tNeues Ziel", "{ALLEX}\t008\tHbf\t\t", "\t1\tRing"}), 1},
        {"new after the last row with nothing selected", rows, TOp::New, -1,
         ListOf({"\t007\tZoo\tZ1", "{ALLEX}\t008\tHbf\t\t", "\t1\tRing", "\t9\tNeues Ziel"}), 3},

        {"duplicate the first block: an empty line, then the copy", three, TOp::Duplicate, 0,
         Concat({Head(6), zoo, {""}, BlockOf("13", "Zoo"), {""}, hbf, {""}, ring}), 1},
        {"duplicate the last block", three, TOp::Duplicate, 2,
         Concat({three, {""}, BlockOf("13", "Ring")}), 3},
        {"duplicate a block with 25 strings", wide, TOp::Duplicate, 0,
         Concat({Head(25), BlockOf("10", "Zoo", 25), {""}, BlockOf("12", "Zoo", 25), {""}, BlockOf("11", "Hbf", 25)}), 1},
        {"duplicate keeps leading zeros", zeros, TOp::Duplicate, 1,
         Concat({zeros, {""}, BlockOf("012", "Hbf")}), 2},
        {"duplicate a row: every other column byte for byte", rows, TOp::Duplicate, 1,
         ListOf({"\t007\tZoo\tZ1", "{ALLEX}\t008\tHbf\t\t", "{ALLEX}\t009\tHbf\t\t", "\t1\tRing"}), 2},

        {"delete the first block and the empty line after it", three, TOp::Delete, 0,
         Concat({Head(6), hbf, {""}, ring}), 0},
        {"delete the middle block", three, TOp::Delete, 1, Concat({Head(6), zoo, {""}, ring}), 1},
        {"delete the last block: the one before is selected", three, TOp::Delete, 2,
         Concat({Head(6), zoo, {""}, hbf, {""}}), 1},
        {"delete a block with 25 strings", wide, TOp::Delete, 0, Concat({Head(25), BlockOf("11", "Hbf", 25)}), 0},
        {"delete the middle row", rows, TOp::Delete, 1, ListOf({"\t007\tZoo\tZ1", "\t1\tRing"}), 1},
        {"delete the only row: the list stays, empty", ListOf({"\t1\tZoo"}), TOp::Delete, 0, ListOf({}), -1},
    };
    // clang-format on
    for (const TOpCase& c : cases) {
        SCOPED_TRACE(c.name);
        THofWorkspace workspace;
        Load(workspace, c.file);
        const std::int32_t selected = RunOp(workspace, c.op, c.entry);
        EXPECT_EQ(LinesOf(workspace.Document.Lines), c.expected);
        EXPECT_EQ(selected, c.selected);
        // The returned number and the editor's own selection must agree, as the following field
        // edits go to the editor's entry.
        EXPECT_EQ(workspace.Editor.SelectedEntry(), c.selected);
        ExpectIndexAsScanned(workspace);
        // Deleting the only row leaves entry -1, which has no name to look up, so the name field
        // is compared only after operations that produce an entry.
        if (c.op != TOp::Delete) {
            EXPECT_EQ(workspace.Editor.FieldText(TEditField::Name), workspace.EntryName(selected));
        }

        // Undo brings back the selection from before the operation. For a new entry made with
        // nothing selected that is -1, the same value as for an empty history, so the comparison
        // of the lines is what proves the undo.
        EXPECT_EQ(workspace.Undo(), c.entry);
        EXPECT_EQ(LinesOf(workspace.Document.Lines), c.file);
        ExpectIndexAsScanned(workspace);
        // However many lines it touched, one operation is one step, so a single undo uses up the
        // history.
        EXPECT_FALSE(workspace.CanUndo());
        EXPECT_EQ(workspace.Redo(), c.selected);
        EXPECT_EQ(LinesOf(workspace.Document.Lines), c.expected);
        ExpectIndexAsScanned(workspace);
    }
}

TEST(EntryOps, NewEntryIsNamedAndSelectedWithEmptyFields)
{
    THofWorkspace workspace;
    // The strings of this block are "Zoo 0" to "Zoo 5", none empty, so text left over from it
    // would show in the new entry's fields.
    Load(workspace, Concat({BlockOf("10", "Zoo")}));
    // Stops the test on failure, because the checks below read the fields of the new entry. Its
    // code 11 follows from 10, the only one in the file.
    ASSERT_EQ(workspace.NewEntry(0), 1);
    const TEntryEditor& editor = workspace.Editor;
    EXPECT_TRUE(editor.IsArmed());
    EXPECT_EQ(editor.FieldText(TEditField::Name), "Neues Ziel");
    EXPECT_EQ(editor.FieldText(TEditField::Code), "11");
    for (const TEditField field : {TEditField::Ibis1, TEditField::Ibis2, TEditField::Matrix1, TEditField::Matrix2})
        EXPECT_EQ(editor.FieldText(field), "");
    EXPECT_FALSE(editor.Flag(TFlag::NoBoarding));
}

// Asks for the reason first and then tries the operation anyway: the question and the exception
// must give the same answer, and neither may change the document or the history.
TEST(EntryOps, WhatMayNotBeWrittenIsRefusedAndLeftAlone)
{
    struct TRefusedCase {
        const char* name;
        Lines file;
        TOp op;
        std::int32_t entry;
        TEntryRefusal why;
    };
    const Lines overlap = {"[addterminus]", "1", "A", "a", "b", "[addterminus]", "2", "B", "c", "d", "e", "f", "g"};
    const Lines open = {"[addterminus_list]", "\t1\tZoo", "[addterminus]", "2", "B", "a", "b", "c", "d", "e", "f"};
    // clang-format off
    const std::vector<TRefusedCase> cases = {
        {"duplicate an overlapping block", overlap, TOp::Duplicate, 0, TEntryRefusal::Overlap},
        {"delete the block it overlaps", overlap, TOp::Delete, 1, TEntryRefusal::Overlap},
        {"new after an overlapping block", overlap, TOp::New, 0, TEntryRefusal::Overlap},
        {"delete a row of a list without [end]", open, TOp::Delete, 0, TEntryRefusal::ListNotClosed},
        {"new into a list without [end]", open, TOp::New, 0, TEntryRefusal::ListNotClosed},
        {"duplicate a row whose code is no number", ListOf({"\tA1\tZoo"}), TOp::Duplicate, 0,
         TEntryRefusal::CodeNotNumeric},
        {"delete a row whose code is no number", ListOf({"\tA1\tZoo"}), TOp::Delete, 0, TEntryRefusal::CodeNotNumeric},
        {"duplicate a block cut off by the end", {"[addterminus]", "1", "Zoo", "a"}, TOp::Duplicate, 0,
         TEntryRefusal::CutOff},
        {"delete with nothing selected", BlockOf("1", "Zoo"), TOp::Delete, -1, TEntryRefusal::NoEntry},
        // A damaged count would make a new block of millions of empty lines.
        {"new block where the file asks for 2 147 483 647 strings",
         {"stringcount_terminus", "2147483647", "[addterminus]", "1", "Zoo", "a", "b", "c", "d", "e", "f"},
         TOp::New, 0, TEntryRefusal::TooManyStrings},
        {"new block in a file without destinations asking for 99 999 999 999",
         {"stringcount_terminus", "99999999999"}, TOp::New, -1, TEntryRefusal::TooManyStrings},
    };
    // clang-format on
    for (const TRefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        THofWorkspace workspace;
        Load(workspace, c.file);
        const TEntryRefusal why = c.op == TOp::New         ? workspace.WhyNoNewEntry(c.entry)
                                  : c.op == TOp::Duplicate ? workspace.WhyNoDuplicate(c.entry)
                                                           : workspace.WhyNoDelete(c.entry);
        EXPECT_EQ(why, c.why);
        try {
            RunOp(workspace, c.op, c.entry);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop body, so the checks on the lines below still run.
            ADD_FAILURE() << "not refused";
        } catch (const EEntryRefused& error) {
            EXPECT_EQ(error.Why(), c.why);
            EXPECT_NE(std::string(error.what()), "");
        }
        EXPECT_EQ(LinesOf(workspace.Document.Lines), c.file);
        // A refused operation must not leave a step behind, or the user's next undo would appear
        // to do nothing.
        EXPECT_FALSE(workspace.CanUndo());
    }
    // A row whose code is no number may still be followed by a new one.
    THofWorkspace workspace;
    Load(workspace, ListOf({"\tA1\tZoo"}));
    // A1 gives no number to count on from, so the new row starts at 1.
    EXPECT_EQ(workspace.NewEntry(0), 1);
    EXPECT_EQ(LinesOf(workspace.Document.Lines), ListOf({"\tA1\tZoo", "\t1\tNeues Ziel"}));
}

TEST(EntryExtent, BlockRunsThroughItsStringsAndGuideButNeverIntoAHeader)
{
    struct TExtentCase {
        const char* name;
        Lines file;
        std::optional<std::int32_t> stringCount;
        TLineRange extent;
    };
    // Header, code, name and six strings fill offsets 0 to 8, so whatever a case appends starts at
    // offset 9. With a count of 8 the strings reach offset 10, which is why "[S" at offset 9 is
    // still taken.
    const Lines strings = {"[addterminus]", "1", "A", "s", "s", "s", "s", "s", "s"};
    // clang-format off
    const std::vector<TExtentCase> cases = {
        {"strings, guide, stop at the empty line", Concat({strings, {kGuide, "more", "", "x"}}), 6, {0, 11}},
        {"stop at a line starting with [", Concat({strings, {kGuide, "[name]", "x"}}), std::nullopt, {0, 10}},
        {"a count below six still takes offsets 0 to 8", Concat({strings, {""}}), 3, {0, 9}},
        {"the end of the file ends it", {"[addterminus]", "1", "A", "s"}, 6, {0, 4}},
        {"strings beyond offset 8 may start with [", Concat({strings, {"[S", "x", kGuide, ""}}), 8, {0, 12}},
        {"but stop before the next header", Concat({strings, {"s", "[addterminus]", "2", "B"}}), 25, {0, 10}},
    };
    // clang-format on
    for (const TExtentCase& c : cases) {
        SCOPED_TRACE(c.name);
        TLineList lines;
        for (const std::string& line : c.file)
            lines.Append(line);
        EXPECT_EQ(BlockExtent(lines, 0, c.stringCount), c.extent);
    }
}

// Keeps a copy of the whole text after each expected step, so states[i] is the file after i steps
// and states[0] the file as loaded. Undo and redo then walk this list in both directions.
TEST(EntryOps, UndoAndRedoWalkThroughFieldAndStructuralStepsByteForByte)
{
    THofWorkspace workspace;
    // Entry 0 is the block and entry 1 the row; the new block made later pushes the row to 2.
    const Lines file = Concat({BlockOf("10", "Zoo"), {""}, ListOf({"\t1\tHbf\tH1"})});
    Load(workspace, file);
    TEntryEditor& editor = workspace.Editor;
    std::vector<Lines> states{file};
    const auto snapshot = [&] { states.push_back(LinesOf(workspace.Document.Lines)); };

    // Field edits go to the selected entry, so one has to be chosen before typing.
    editor.ListBox1Click(0);
    editor.SetFieldText(TEditField::Name, "Zo"); // one run of typing ...
    editor.SetFieldText(TEditField::Name, "Z");
    editor.SetFieldText(TEditField::Name, "Zx");
    snapshot();
    editor.SetFieldText(TEditField::Code, "7"); // ... another field starts a new step
    snapshot();
    // Without this the edit below would join the step before it, since both change the same field.
    workspace.BreakTyping();
    editor.SetFieldText(TEditField::Code, "77"); // so does a pause
    snapshot();
    editor.SetFlag(TFlag::Bold1, true); // each tick
    snapshot();
    editor.m_2Click(); // each symbol button
    snapshot();
    EXPECT_EQ(workspace.NewEntry(0), 1);
    snapshot();
    // NewEntry has selected the new block, entry 1, so the name goes there and not to Zoo.
    editor.SetFieldText(TEditField::Name, "Ost");
    snapshot();
    EXPECT_EQ(workspace.Duplicate(2), 3); // the row
    snapshot();
    // Applies to the copy, entry 3, which Duplicate has just selected.
    editor.SetFlag(TFlag::NoBoarding, true);
    snapshot();
    EXPECT_EQ(workspace.Delete(0), 0);
    snapshot();
    // Ten steps plus the loaded file. An assertion that stops the test, because the loop below
    // indexes a list of exactly ten expected selections.
    ASSERT_EQ(states.size(), 11u);
    EXPECT_EQ(workspace.History.StepCount(), 10u);
    EXPECT_EQ(workspace.Document.Lines.LineAt(0), "[addterminus]");
    EXPECT_EQ(workspace.Document.Lines.LineAt(2), "Ost");

    // Back to the load, one step at a time, each step selecting its entry.
    const std::vector<std::int32_t> selectedOnUndo = {0, 3, 2, 1, 0, 0, 0, 0, 0, 0};
    // At i = 10 the delete is undone, which selects entry 0 and gives states[9]; next come the
    // tick on entry 3, the copy made from 2, the name typed in 1, the insertion after 0 and the
    // five edits of entry 0.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        SCOPED_TRACE("undo to state " + std::to_string(i - 1));
        EXPECT_EQ(workspace.Undo(), selectedOnUndo[states.size() - 1 - i]);
        EXPECT_EQ(LinesOf(workspace.Document.Lines), states[i - 1]);
        ExpectIndexAsScanned(workspace, false);
    }
    EXPECT_FALSE(workspace.CanUndo());
    // With nothing left to undo the call is harmless and reports no entry.
    EXPECT_EQ(workspace.Undo(), -1);
    // The fields show the entry as the document has it again.
    EXPECT_EQ(editor.FieldText(TEditField::Name), "Zoo");
    EXPECT_EQ(editor.FieldText(TEditField::Code), "10");

    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE("redo to state " + std::to_string(i));
        workspace.Redo();
        EXPECT_EQ(LinesOf(workspace.Document.Lines), states[i]);
    }
    EXPECT_FALSE(workspace.CanRedo());

    // A change after an undo drops what could be redone.
    workspace.Undo();
    // The undo above has brought back the deleted block and selected it, so this types into entry
    // 0 and the delete can no longer be redone.
    editor.SetFieldText(TEditField::Name, "Neu");
    EXPECT_FALSE(workspace.CanRedo());
}

// Mixes replaced, inserted and removed lines, so that the order of the list has to hold whatever
// the origin of a line.
TEST(LineList, InsertAndRemoveRangesKeepEveryOtherLine)
{
    TLineList lines;
    lines.SetText("a\r\nb\r\nc\r\n");
    lines.SetLineAt(1, "B");
    lines.InsertLines(1, {"x", "y"});
    // Position 5 equals the number of lines at this point, which is allowed and appends.
    lines.InsertLines(5, {"z"});
    EXPECT_EQ(LinesOf(lines), (Lines{"a", "x", "y", "B", "c", "z"}));
    EXPECT_EQ(lines.LinesAt(2, 2), (Lines{"y", "B"}));
    lines.RemoveLines(0, 4);
    EXPECT_EQ(LinesOf(lines), (Lines{"c", "z"}));
    lines.InsertLines(0, {"q"}); // takes a freed slot
    EXPECT_EQ(lines.Text(), "q\r\nc\r\nz\r\n");
    // Three lines are left, so 3 would be the last valid position for an insertion.
    EXPECT_THROW(lines.InsertLines(4, {"w"}), EStringListError);
    EXPECT_THROW(lines.RemoveLines(2, 2), EStringListError);
    EXPECT_THROW(lines.RemoveLines(-1, 1), EStringListError);
    EXPECT_EQ(LinesOf(lines), (Lines{"q", "c", "z"}));
}

} // namespace
} // namespace velmora
