// Destinations in the list form: the scan of "[addterminus_list]" rows and
// their write-back into the columns the editor owns, on small byte-exact
// files.

#include "hof/Errors.h"
#include "hof/HofWorkspace.h"
#include "hof/ListRow.h"

#include "../support/Lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <tuple>

namespace velmora {
namespace {

using testing::LinesOf;
using Lines = std::vector<std::string>;

// Puts a CR LF behind each line, the last one included. That is the form in which the list gives
// its text, so a result of this function can be compared with Text() byte for byte.
std::string Crlf(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (const std::string_view line : lines)
        (text += line) += "\r\n";
    return text;
}

// A file head as the real files have it, with a string count of 8.
const std::string kHead = Crlf({"[global_strings]", "8", "stringcount_terminus", "8", ""});

// Loads a text as if it were a file. The editor is disarmed first, because an armed one writes at
// positions that belong to the old lines. The index is built last, since it is read from the new
// lines.
void Open(THofWorkspace& workspace, const std::string& bytes)
{
    workspace.Editor.Disarm();
    workspace.Document.Lines.SetText(bytes);
    workspace.Index.Build(workspace.Document.Lines);
}

TEST(ListRow, SplitAndJoinKeepEveryByte)
{
    // The lone tab and the trailing tabs stand for empty columns, which have to survive the round
    // trip.
    for (const std::string_view row : {"", "\t", "a", "\t5\tZoo", "{ALLEX}\t0\tEmpty\t\t\t", "x\t\t\ty"}) {
        const TListColumns columns = SplitColumns(row);
        EXPECT_EQ(JoinColumns(columns), row);
        // Two columns past the end are asked for as well. "\t5\tZoo" has the columns "", "5" and
        // "Zoo", so columns 3 and 4 must read as empty instead of failing.
        for (std::size_t k = 0; k < columns.size() + 2; ++k)
            EXPECT_EQ(ColumnOf(row, static_cast<std::int32_t>(k)), k < columns.size() ? columns[k] : "") << row;
    }
}

// Names and lines have one element for each entry, blocks and rows alike. States has one for each
// list row only, so it is shorter when a file also holds blocks.
struct ScanCase {
    const char* name;
    std::string file;
    Lines names;
    std::vector<std::int32_t> lines;
    std::vector<TRowState> states; // of the list rows, in order
};

TEST(ListFormIndex, ListsRowsBesideBlocksInFileOrder)
{
    constexpr TRowState kOk = TRowState::Editable;
    constexpr TRowState kOpen = TRowState::ListNotClosed;
    constexpr TRowState kCode = TRowState::CodeNotNumeric;
    const ScanCase cases[] = {
        {"rows, with an empty and a missing name",
         Crlf({"\tCode\tIdent\tIBIS", "[addterminus_list]", "{ALLEX}\t0\tEmpty", "\t007\t", "\t000", "[end]"}),
         {"Empty", "", ""},
         {2, 3, 4},
         {kOk, kOk, kOk}},
        {"header and end with trailing tabs and blanks",
         Crlf({"[addterminus_list]\t\t\t \t", "\t1\tA", "[end] \t", "\t2\tB"}),
         {"A"},
         {1},
         {kOk}},
        {"a block, two lists and a block in file order",
         Crlf({"[addterminus]", "1", "Zoo", "[addterminus_list]", "\t2\tHbf", "[end]", "[addterminus_list]",
               "\t3\tRing", "[end]", "[addterminus_allexit]", "4", "Markt"}),
         {"Zoo", "Hbf", "Ring", "Markt"},
         {0, 4, 7, 9},
         {kOk, kOk}},
        {"a row without a tab is no entry",
         Crlf({"[addterminus_list]", "", "Zoo", "\t1\tA", "[end]"}),
         {"A"},
         {3},
         {kOk}},
        {"codes that are no number",
         Crlf({"[addterminus_list]", "\t\tNo code", "\t 1\tBlank", "\t1a\tLetter", "\t12\tGood", "[end]"}),
         {"No code", "Blank", "Letter", "Good"},
         {1, 2, 3, 4},
         {kCode, kCode, kCode, kOk}},
        {"a list the file ends in",
         Crlf({"[addterminus_list]", "\t1\tA", "\t2\tB"}),
         {"A", "B"},
         {1, 2},
         {kOpen, kOpen}},
        {"a section inside a list ends it unclosed and is read as usual",
         Crlf({"[addterminus_list]", "\t1\tA", "[addterminus]", "2", "B", "[addterminus_list]", "\t3\tC", "[end]"}),
         {"A", "B", "C"},
         {1, 2, 6},
         {kOpen, kOk}},
        {"bus-stop lists and other headers are not lists",
         Crlf({"[addbusstop_list]", "\t1\tStop", "[end]", "[addterminus_list]x", "\t2\tX", "[addterminus_List]",
               "\t3\tY"}),
         {},
         {},
         {}},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        TLineList lines;
        lines.SetText(c.file);
        THofIndex index;
        index.Build(lines);
        // This has to be an ASSERT: the loop below reads c.lines by entry number, and a surplus
        // entry would read past its end.
        ASSERT_EQ(LinesOf(index.Names), c.names);
        std::vector<TRowState> states;
        for (std::int32_t k = 0; k < index.Count(); ++k) {
            const TEntryPlace& place = index.PlaceAt(k);
            EXPECT_EQ(index.HeaderPositionAt(k), c.lines[static_cast<std::size_t>(k)]);
            EXPECT_EQ(place.line, index.HeaderPositionAt(k));
            // The expected form is taken from the text itself. A list row is an entry only if it
            // has a tab, while the block headers in these cases have none.
            const bool isRow = std::string_view(lines.LineView(place.line)).find('\t') != std::string_view::npos;
            EXPECT_EQ(place.form == TEntryForm::ListRow, isRow) << "entry " << k;
            if (isRow)
                states.push_back(place.state);
        }
        EXPECT_EQ(states, c.states);
        // Count() is the first number that has no entry.
        EXPECT_THROW((void)index.PlaceAt(index.Count()), EStringListError);
    }
}

TEST(ListFormIndex, KnowsWhereEachListEnds)
{
    struct ListCase {
        const char* name;
        std::string file;
        // The end is the line that ended the list, be it its own [end] or the header of another
        // section; only the first counts as closed. It is -1 when the file ran out first.
        std::vector<std::tuple<std::int32_t, std::int32_t, bool>> lists; // header, end, closed
    };
    const ListCase cases[] = {
        {"closed, empty and with rows",
         Crlf({"[addterminus_list]", "[end]", "[addterminus_list] ", "\t1\tA", "[end]\t"}),
         {{0, 1, true}, {2, 4, true}}},
        {"ended by a section, then by the file",
         Crlf({"[addterminus_list]", "[addbusstop]", "Stop", "", "", "", "", "", "[addterminus_list]", "\t1\tA"}),
         {{0, 1, false}, {8, -1, false}}},
        {"no list", Crlf({"[addterminus]", "1", "Zoo"}), {}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        TLineList lines;
        lines.SetText(c.file);
        THofIndex index;
        index.Build(lines);
        std::vector<std::tuple<std::int32_t, std::int32_t, bool>> lists;
        for (const TListPlace& list : index.Lists())
            lists.emplace_back(list.header, list.end, list.closed);
        EXPECT_EQ(lists, c.lists);
    }
}

TEST(ListFormIndex, StringCountFromTheFile)
{
    // The number is expected on the line after the keyword, and blanks and tabs behind either are
    // ignored. "x6" is no number, so the scan goes on and takes 5 from the second keyword. A
    // number too large for 32 bits is held at INT32_MAX, which differs from having no count at
    // all.
    const std::pair<std::string, std::optional<std::int32_t>> cases[] = {
        {Crlf({"stringcount_terminus", "26"}), 26},
        {Crlf({"stringcount_terminus\t ", "6\t\t\t\t"}), 6},
        {Crlf({"stringcount_terminus", "x6", "stringcount_terminus", "5"}), 5},
        {Crlf({"stringcount_busstop", "9"}), std::nullopt},
        {Crlf({"stringcount_terminus"}), std::nullopt},
        {Crlf({"stringcount_terminus", "99999999999"}), INT32_MAX},
    };
    for (const auto& [file, count] : cases) {
        TLineList lines;
        lines.SetText(file);
        THofIndex index;
        index.Build(lines);
        EXPECT_EQ(index.StringCount(), count) << file;
    }
}

// One edit of one list row: the file before, the entry, what the user does
// after selecting it, and every byte of the file afterwards.
struct EditCase {
    const char* name;
    std::string before;
    // The number counts blocks and rows together: in the case with a block before the list, the
    // block is entry 0 and the row is entry 1.
    std::int32_t entry;
    std::function<void(TEntryEditor&)> edit;
    std::string after;
};

void SetText(TEntryEditor& editor, TEditField field, const std::string& text)
{
    editor.SetFieldText(field, text);
}

// The string count of 8 in kHead matters to these cases. It leaves every field free, whereas a
// count below 6 locks fields, and edits of those would be refused.
std::vector<EditCase> EditCases()
{
    const std::string picture(3000, '@');
    // Column 0 holds the {ALLEX} mark, 1 the code, 2 the name, 3 IBIS 1, 4 and 5 the matrix lines
    // and 8 IBIS 2. Columns 6 and 7 and those from 9 on belong to no field and must come back
    // unchanged, however long they are.
    const std::string wide = "\t5\tZoo\tZOO\tZoo*B\tLinie 5\tsix\tseven\tZOO 2\tnine\t" + picture + "\t\t";
    using E = TEntryEditor;
    using F = TEditField;
    // clang-format off
    return {
        {"the same texts written back change no byte",
         kHead + Crlf({"[addterminus_list]", wide, "[end]"}), 0,
         [](E& e) { SetText(e, F::Name, "Zoo"); e.FieldClick(); },
         kHead + Crlf({"[addterminus_list]", wide, "[end]"})},
        {"a middle column changes between its tabs",
         kHead + Crlf({"[addterminus_list]", wide, "[end]"}), 0,
         [](E& e) { SetText(e, F::Ibis1, "TIERPARK"); },
         kHead + Crlf({"[addterminus_list]",
                       "\t5\tZoo\tTIERPARK\tZoo*B\tLinie 5\tsix\tseven\tZOO 2\tnine\t" + picture + "\t\t", "[end]"})},
        {"IBIS 2 beside a 3000-byte column, trailing tabs kept",
         kHead + Crlf({"[addterminus_list]", wide, "[end]"}), 0,
         [](E& e) { SetText(e, F::Ibis2, ""); },
         kHead + Crlf({"[addterminus_list]",
                       "\t5\tZoo\tZOO\tZoo*B\tLinie 5\tsix\tseven\t\tnine\t" + picture + "\t\t", "[end]"})},
        {"trailing tabs after the last column stay",
         kHead + Crlf({"[addterminus_list]", "\t5\tZoo\t\t\t\t", "[end]"}), 0,
         [](E& e) { SetText(e, F::Name, "Tierpark"); },
         kHead + Crlf({"[addterminus_list]", "\t5\tTierpark\t\t\t\t", "[end]"})},
        {"a missing column is appended for a text",
         kHead + Crlf({"[addterminus_list]", "\t5\tZoo", "[end]"}), 0,
         [](E& e) { SetText(e, F::Ibis2, "Z"); },
         kHead + Crlf({"[addterminus_list]", "\t5\tZoo\t\t\t\t\t\tZ", "[end]"})},
        {"an empty text into a missing column writes nothing",
         kHead + Crlf({"[addterminus_list]", "\t5\tZoo", "[end]"}), 0,
         [](E& e) { SetText(e, F::Ibis1, "x"); SetText(e, F::Ibis1, ""); e.SetFlag(TFlag::Bold2, true);
                    // Both edits are taken back within the case: "x" needs column 3 and Bold2
                    // needs a matrix column, and once they are empty again the row must end
                    // without the tabs added for them.
                    e.SetFlag(TFlag::Bold2, false); },
         kHead + Crlf({"[addterminus_list]", "\t5\tZoo", "[end]"})},
        {"a flag alone appends its code to a missing matrix column",
         kHead + Crlf({"[addterminus_list]", "\t5\tZoo", "[end]"}), 0,
         [](E& e) { e.SetFlag(TFlag::Coffee, true); },
         kHead + Crlf({"[addterminus_list]", "\t5\tZoo\t\t\t*P", "[end]"})},
        {"a missing name gets its column",
         kHead + Crlf({"[addterminus_list]", "\t000", "[end]"}), 0,
         [](E& e) { SetText(e, F::Name, "Neu"); },
         kHead + Crlf({"[addterminus_list]", "\t000\tNeu", "[end]"})},
        {"a header with trailing tabs opens a list that can be edited",
         kHead + Crlf({"[addterminus_list]\t\t\t\t\t\t\t\t\t\t\t\t\t", "\t1\tA", "[end]\t"}), 0,
         [](E& e) { SetText(e, F::Code, "2"); },
         kHead + Crlf({"[addterminus_list]\t\t\t\t\t\t\t\t\t\t\t\t\t", "\t2\tA", "[end]\t"})},
        {"a tab is refused",
         kHead + Crlf({"[addterminus_list]", "\t1\tA\tB", "[end]"}), 0,
         [](E& e) { SetText(e, F::Name, "x\ty"); SetText(e, F::Ibis1, "\t"); e.FieldClick(); },
         kHead + Crlf({"[addterminus_list]", "\t1\tA\tB", "[end]"})},
        {"no boarding sets {ALLEX}",
         kHead + Crlf({"[addterminus_list]", "\t1\tA", "[end]"}), 0,
         [](E& e) { e.SetFlag(TFlag::NoBoarding, true); },
         kHead + Crlf({"[addterminus_list]", "{ALLEX}\t1\tA", "[end]"})},
        {"boarding again empties column 0",
         kHead + Crlf({"[addterminus_list]", "{ALLEX}\t0\tEmpty\t\t", "[end]"}), 0,
         [](E& e) { e.SetFlag(TFlag::NoBoarding, false); },
         kHead + Crlf({"[addterminus_list]", "\t0\tEmpty\t\t", "[end]"})},
        {"another mark in column 0 locks the box and stays",
         kHead + Crlf({"[addterminus_list]", "{X}\t1\tA", "[end]"}), 0,
         [](E& e) { e.SetFlag(TFlag::NoBoarding, true); SetText(e, F::Name, "B"); },
         kHead + Crlf({"[addterminus_list]", "{X}\t1\tB", "[end]"})},
        {"duplicate codes with leading zeros, the second edited alone",
         kHead + Crlf({"[addterminus_list]", "\t007\tA", "\t007\tA", "\t07\tA", "[end]"}), 1,
         [](E& e) { SetText(e, F::Code, "008"); },
         kHead + Crlf({"[addterminus_list]", "\t007\tA", "\t008\tA", "\t07\tA", "[end]"})},
        {"codes move as in a block: *I to line 1, *T to line 2, in suffix order",
         kHead + Crlf({"[addterminus_list]", "\t1\tA\tA\t*BX*T\tY*I*B\t6\t7\tA", "[end]"}), 0,
         [](E& e) { e.FieldClick(); },
         kHead + Crlf({"[addterminus_list]", "\t1\tA\tA\tX*B*I\tY*B*T\t6\t7\tA", "[end]"})},
        {"symbol buttons append their characters",
         kHead + Crlf({"[addterminus_list]", "\t1\tA\tA\tX", "[end]"}), 0,
         [](E& e) { e.m_1Click(); e.s_2Click(); },
         kHead + Crlf({"[addterminus_list]", "\t1\tA\tA\tX\xB5\t[", "[end]"})},
        {"Windows-1250 bytes and an LF-only file pass through",
         "stringcount_terminus\n26\n[addterminus_list]\n\t240\tV\xCDTOCHOV\tV\xCD\tN\xC1M\x9D\t\x8A\x8D\t\x9E\n[end]\n", 0,
         [](E& e) { SetText(e, F::Code, "241"); },
         Crlf({"stringcount_terminus", "26", "[addterminus_list]", "\t241\tV\xCDTOCHOV\tV\xCD\tN\xC1M\x9D\t\x8A\x8D\t\x9E",
               "[end]"})},
        {"a row of a block-and-list file is written alone",
         Crlf({"[addterminus]", "1", "Zoo", "I", "M1", "M2", "6", "7", "I2", "[addterminus_list]", "\t2\tA", "[end]"}), 1,
         [](E& e) { SetText(e, F::Name, "B"); },
         Crlf({"[addterminus]", "1", "Zoo", "I", "M1", "M2", "6", "7", "I2", "[addterminus_list]", "\t2\tB", "[end]"})},
    };
    // clang-format on
}

TEST(ListFormEdit, WritesOnlyTheColumnsItOwns)
{
    for (const EditCase& c : EditCases()) {
        SCOPED_TRACE(c.name);
        THofWorkspace workspace;
        Open(workspace, c.before);
        // The text is taken from the list and not from c.before, because reading turns each break
        // into CR LF; in the LF-only case the two differ already.
        const std::string asRead = workspace.Document.Lines.Text();
        workspace.Editor.ListBox1Click(c.entry);
        // Selecting fills the fields and must not write them back. The row whose codes are to be
        // moved would show it, as its bytes would change here.
        EXPECT_EQ(workspace.Document.Lines.Text(), asRead) << "the selection wrote";
        EXPECT_TRUE(workspace.Editor.IsArmed());
        c.edit(workspace.Editor);
        EXPECT_EQ(workspace.Document.Lines.Text(), c.after);
    }
}

TEST(ListFormEdit, ABlockOverlappingAListIsNeverWritten)
{
    // The list header at the block's unwritten offset 7 puts a row at offset 8.
    for (const std::int32_t offset : {4, 7, 8}) {
        SCOPED_TRACE(offset);
        Lines file = {"[addterminus]", "1", "Zoo", "I", "M1", "M2", "6", "7", "I2"};
        file.resize(static_cast<std::size_t>(offset));
        file.insert(file.end(), {"[addterminus_list]\t", "\t2\tA", "\t3\tB", "[end]", "", "", "", ""});
        std::string bytes;
        for (const std::string& line : file)
            bytes += line + "\r\n";
        THofWorkspace workspace;
        Open(workspace, bytes);
        // The block is still an entry, followed by the two rows, so it can be selected although it
        // must not be written.
        ASSERT_EQ(workspace.Index.Count(), 3);
        workspace.Editor.ListBox1Click(0);
        EXPECT_EQ(workspace.Editor.ConflictLine(), offset);
        EXPECT_FALSE(workspace.Editor.IsArmed());
        // IBIS 2 of a block lies at offset 8. Written there, "x" would replace the row "\t2\tA"
        // when the header is at 7, and the header itself when it is at 8.
        workspace.Editor.SetFieldText(TEditField::Ibis2, "x");
        workspace.Editor.FieldClick();
        EXPECT_EQ(workspace.Document.Lines.Text(), bytes);
    }
}

TEST(ListFormEdit, FieldsAndFlagsAreReadAsFromABlock)
{
    THofWorkspace workspace;
    Open(workspace, kHead + Crlf({"[addterminus_list]",
                                  "{ALLEX}\t010\tMesse\tMESSE\t*BMesse*I\tSüd*F\t6\t7\tMESSE 2\t9", "[end]"}));
    TEntryEditor& editor = workspace.Editor;
    editor.ListBox1Click(0);
    EXPECT_EQ(editor.FieldText(TEditField::Code), "010");
    EXPECT_EQ(editor.FieldText(TEditField::Name), "Messe");
    EXPECT_EQ(editor.FieldText(TEditField::Ibis1), "MESSE");
    EXPECT_EQ(editor.FieldText(TEditField::Matrix1), "Messe");
    EXPECT_EQ(editor.FieldText(TEditField::Matrix2), "Süd");
    EXPECT_EQ(editor.FieldText(TEditField::Ibis2), "MESSE 2");
    EXPECT_EQ(editor.MatrixFlags(), (TMatrixFlags{true, false, true, TSymbol::Airport}));
    EXPECT_TRUE(editor.Flag(TFlag::NoBoarding));
    EXPECT_EQ(editor.SelectedHeaderPosition(), "6");
    EXPECT_EQ(editor.ConflictLine(), -1);
    // Tabs separate the columns of a row, so a typed tab would push the columns behind it one
    // place on. In a block each text has a line to itself, and a tab is accepted there.
    EXPECT_TRUE(editor.Locks().tabsRefused);
    EXPECT_EQ(editor.Locks().fields, (std::array<bool, kEditFieldCount>{}));
    EXPECT_EQ(editor.Locks().flags, (std::array<bool, kFlagCount>{}));
    EXPECT_EQ(editor.Locks().note, "");

    // A block selected next takes tabs again, and a load lifts every lock.
    Open(workspace, Crlf({"[addterminus]", "1", "Zoo", "I", "M1", "M2", "6", "7", "I2"}));
    editor.ListBox1Click(0);
    EXPECT_EQ(editor.Locks(), TEntryLocks{});
    editor.SetFieldText(TEditField::Name, "a\tb");
    EXPECT_EQ(workspace.Document.Lines.LineAt(2), "a\tb");
}

// Keeps what the editor reports to its view. Field and flag changes go into one list as texts, so
// a single comparison covers their content, number and order. Locks are kept as whole copies, the
// latest at the back.
class RecordingLocks : public TEntryEditorView {
public:
    void FieldChanged(TEditField field, const std::string& text) override
    {
        Events.push_back("field " + std::to_string(static_cast<int>(field)) + "=" + text);
    }
    void FlagChanged(TFlag flag, bool value) override
    {
        Events.push_back("flag " + std::to_string(static_cast<int>(flag)) + "=" + (value ? "1" : "0"));
    }
    // Conflicts are dropped, as the tests with this view compare only events and locks.
    void ConflictChanged(std::int32_t) override {}
    void LocksChanged(const TEntryLocks& locks) override { Locks.push_back(locks); }
    std::vector<std::string> Events;
    std::vector<TEntryLocks> Locks;
};

TEST(ListFormEdit, StringsBeyondTheStringCountAreShownEmptyAndNeverWritten)
{
    struct Case {
        int count;
        std::vector<TEditField> locked;
        std::string after; // after every field was typed into and every flag ticked
    };
    const std::string row = "\t1\tA\tI1\tM1\tM2*B\t6\t7\tI2";
    // clang-format off
    const Case cases[] = {
        {6, {}, "{ALLEX}\t1\tx\tx\tx*B*I\tx*B*P\t6\t7\tx"},
        {5, {TEditField::Ibis2}, "{ALLEX}\t1\tx\tx\tx*B*I\tx*B*P\t6\t7\tI2"},
        // The matrix lines share their codes: one beyond the count locks both.
        {2, {TEditField::Ibis2, TEditField::Matrix1, TEditField::Matrix2}, "{ALLEX}\t1\tx\tx\tM1\tM2*B\t6\t7\tI2"},
        {0, {TEditField::Ibis1, TEditField::Ibis2, TEditField::Matrix1, TEditField::Matrix2},
         "{ALLEX}\t1\tx\tI1\tM1\tM2*B\t6\t7\tI2"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        THofWorkspace workspace;
        RecordingLocks view;
        workspace.Editor.SetView(&view);
        Open(workspace, Crlf({"stringcount_terminus", std::to_string(c.count), "[addterminus_list]", row, "[end]"}));
        TEntryEditor& editor = workspace.Editor;
        editor.ListBox1Click(0);
        // Calling back() on an empty vector is undefined, so the test has to stop here if no locks
        // were reported.
        ASSERT_FALSE(view.Locks.empty());
        EXPECT_EQ(view.Locks.back(), editor.Locks());
        for (int f = 0; f < kEditFieldCount; ++f) {
            const auto field = static_cast<TEditField>(f);
            const bool locked = std::find(c.locked.begin(), c.locked.end(), field) != c.locked.end();
            EXPECT_EQ(editor.Locks().Field(field), locked) << f;
            const bool beyond = locked && !(c.count == 2 && field == TEditField::Matrix1);
            if (beyond) {
                EXPECT_EQ(editor.FieldText(field), "") << f;
            }
        }
        // Bold2 and Coffee are stored as codes in the matrix columns, so they must be locked
        // together with the texts there.
        const bool matrixLocked = editor.Locks().Field(TEditField::Matrix1);
        EXPECT_EQ(editor.Locks().Flag(TFlag::Bold2), matrixLocked);
        EXPECT_EQ(editor.Locks().Flag(TFlag::Coffee), matrixLocked);
        EXPECT_EQ(editor.Locks().note.empty(), c.locked.empty());
        if (!c.locked.empty()) {
            EXPECT_NE(editor.Locks().note.find("stringcount_terminus"), std::string::npos);
        }
        // Locks on single fields do not disarm the editor, because the other fields of the row can
        // still be written.
        EXPECT_TRUE(editor.IsArmed());

        for (const TEditField field :
             {TEditField::Name, TEditField::Ibis1, TEditField::Ibis2, TEditField::Matrix1, TEditField::Matrix2}) {
            // Events of the selection and of earlier fields are cleared, so that the comparison
            // below sees only the answer to this one call.
            view.Events.clear();
            const std::string kept = editor.FieldText(field);
            editor.SetFieldText(field, "x");
            if (editor.Locks().Field(field)) {
                EXPECT_EQ(editor.FieldText(field), kept);
                // The view is told the kept text, to show it again.
                EXPECT_EQ(view.Events,
                          (std::vector<std::string>{"field " + std::to_string(static_cast<int>(field)) + "=" + kept}));
            }
        }
        for (const TFlag flag : {TFlag::NoBoarding, TFlag::Bold1, TFlag::Inverted, TFlag::Coffee})
            editor.SetFlag(flag, true);
        EXPECT_EQ(workspace.Document.Lines.LineAt(3), c.after);
    }
}

TEST(ListFormEdit, ReadOnlyRowsAreShownButNeverWritten)
{
    // The first two lists lack their [end], one cut short by a section and one by the end of the
    // file; the third is closed but has a code with a letter. The note counts lines from 1, so the
    // header at position 0 is "Zeile 1".
    const std::pair<std::string, std::string> cases[] = {
        {Crlf({"[addterminus_list]", "\t1\tA\tI\tM1*B", "[addbusstop]"}), "Zeile 1 ist nicht mit [end]"},
        {Crlf({"[addterminus_list]", "\t1\tA\tI\tM1*B"}), "Zeile 1 ist nicht mit [end]"},
        {Crlf({"[addterminus_list]", "\tA1\tA\tI\tM1*B", "[end]"}), "keine Zahl"},
    };
    for (const auto& [file, note] : cases) {
        SCOPED_TRACE(file);
        THofWorkspace workspace;
        RecordingLocks view;
        workspace.Editor.SetView(&view);
        Open(workspace, file);
        TEntryEditor& editor = workspace.Editor;
        editor.ListBox1Click(0);
        EXPECT_EQ(editor.FieldText(TEditField::Name), "A");
        EXPECT_EQ(editor.FieldText(TEditField::Matrix1), "M1");
        EXPECT_TRUE(editor.Flag(TFlag::Bold1));
        // Here the whole row is locked, so unlike with single locked strings the editor is not
        // armed at all.
        EXPECT_FALSE(editor.IsArmed());
        // A std::array declared this way starts with indeterminate values, so fill() has to set
        // each element before the comparison.
        std::array<bool, kEditFieldCount> allFields;
        allFields.fill(true);
        std::array<bool, kFlagCount> allFlags;
        allFlags.fill(true);
        EXPECT_EQ(editor.Locks().fields, allFields);
        EXPECT_EQ(editor.Locks().flags, allFlags);
        // Only the part of the note that gives the reason is looked for, so the wording around it
        // may change.
        EXPECT_NE(editor.Locks().note.find(note), std::string::npos) << editor.Locks().note;
        ASSERT_FALSE(view.Locks.empty());
        EXPECT_EQ(view.Locks.back(), editor.Locks());

        // A text, a flag, a symbol button, a click in a field and the save button are tried in
        // turn. A refused edit must also leave the shown name and flag as they were, or the editor
        // would show something the file does not hold.
        editor.SetFieldText(TEditField::Name, "B");
        editor.SetFlag(TFlag::Bold1, false);
        editor.m_1Click();
        editor.FieldClick();
        editor.saveBtnClick();
        EXPECT_EQ(editor.FieldText(TEditField::Name), "A");
        EXPECT_TRUE(editor.Flag(TFlag::Bold1));
        // The text can be compared with the input directly because Crlf built it, so reading
        // changed no break.
        EXPECT_EQ(workspace.Document.Lines.Text(), file);
    }
}

} // namespace
} // namespace velmora
