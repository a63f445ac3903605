// Selecting an entry, editing it and the write-back into the document.

#include "EditorFixture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::Block;
using testing::Concat;
using testing::EditorTest;
using testing::Lines;

struct DecodeCase {
    const char* line1;
    const char* line2;
    TMatrixFlags flags;
    const char* text1;
    const char* text2;
};

TEST_F(EditorTest, SelectionDecodesMarkerCodes)
{
    const TMatrixFlags none{};
    const DecodeCase cases[] = {
        {"Zoo", "via Markt", none, "Zoo", "via Markt"},
        {"*BZoo", "", {true, false, false, TSymbol::None}, "Zoo", ""},
        {"Z*Bo*Bo", "M*Barkt", {true, true, false, TSymbol::None}, "Zoo", "Markt"},
        {"Zoo", "*IMarkt", {false, false, true, TSymbol::None}, "Zoo", "Markt"},
        {"Zoo*I", "Markt*I", {false, false, true, TSymbol::None}, "Zoo", "Markt"},
        {"*T", "*F", {false, false, false, TSymbol::Airport}, "", ""},
        {"*F", "*T", {false, false, false, TSymbol::Tram}, "", ""},
        {"*Px*T", "", {false, false, false, TSymbol::Coffee}, "x", ""},
        {"*T*F", "*P", {false, false, false, TSymbol::Coffee}, "", ""},
        // Removing "*B" closes up "*I", which is removed but sets nothing.
        {"**BI", "", {true, false, false, TSymbol::None}, "", ""},
        {"Zoo*b", "*i*t", none, "Zoo*b", "*i*t"},
        {"\xB5[Zoo]", "]x\xB5", none, "\xB5[Zoo]", "]x\xB5"},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(std::string(c.line1) + " | " + c.line2);
        Open(Block("[addterminus]", "1", "Zoo", "I1", c.line1, c.line2, "I2"));
        // Taken before the selection, because showing an entry must not tidy its lines: "Z*Bo*Bo"
        // stays in the document although the field shows "Zoo".
        const Lines before = DocumentLines();
        editor.ListBox1Click(0);

        EXPECT_EQ(editor.MatrixFlags(), c.flags);
        EXPECT_EQ(editor.FieldText(TEditField::Matrix1), c.text1);
        EXPECT_EQ(editor.FieldText(TEditField::Matrix2), c.text2);
        EXPECT_EQ(editor.Suffix(TSuffix::Line1Bold), c.flags.boldLine1 ? "*B" : "");
        EXPECT_EQ(editor.Suffix(TSuffix::Line1Inverted), c.flags.inverted ? "*I" : "");
        EXPECT_EQ(editor.Suffix(TSuffix::Line2Bold), c.flags.boldLine2 ? "*B" : "");
        EXPECT_EQ(editor.Suffix(TSuffix::Line2Symbol), SymbolCode(c.flags.symbol));
        EXPECT_TRUE(editor.IsArmed());
        // The counter is not reset between the rows, so it stands for all selections made so far.
        EXPECT_EQ(view.WriteBacks, 0);
        EXPECT_EQ(DocumentLines(), before);
        // The file check reads the lines by the same rule without an editor.
        EXPECT_EQ(MarkerFlagsOf(c.line1, c.line2), c.flags);
        EXPECT_EQ(WithoutMarkerCodes(c.line1), c.text1);
        EXPECT_EQ(WithoutMarkerCodes(c.line2), c.text2);
    }
}

TEST_F(EditorTest, SelectionFillsTheFieldsFromTheirOffsets)
{
    Open(Concat({{"[global]"}, Block("[addterminus_allexit]", "042", "Zoo", "IBIS 1", "m1", "m2", "IBIS 2")}));
    editor.ListBox1Click(0);
    // The code is kept as text, so its leading zero survives.
    EXPECT_EQ(editor.FieldText(TEditField::Code), "042");
    EXPECT_EQ(editor.FieldText(TEditField::Name), "Zoo");
    EXPECT_EQ(editor.FieldText(TEditField::Ibis1), "IBIS 1");
    EXPECT_EQ(editor.FieldText(TEditField::Ibis2), "IBIS 2");
    EXPECT_EQ(editor.FieldText(TEditField::Matrix1), "m1");
    EXPECT_EQ(editor.FieldText(TEditField::Matrix2), "m2");
    EXPECT_TRUE(editor.Flag(TFlag::NoBoarding));
    // The position is a line number counted from 0, given as text.
    EXPECT_EQ(editor.SelectedHeaderPosition(), "1");
}

TEST_F(EditorTest, ClickIntoAFieldWritesTheBlockInItsWrittenForm)
{
    // The line after the block shows that the write-back stops at the end of its own entry.
    Open(Concat({Block("[addterminus]", "1", "Zoo", "I1", "Haupt*Ibahnhof", "*Pvia*B Markt", "I2"), {"after"}}));
    editor.ListBox1Click(0);
    // Nothing has been typed; the click alone brings the block into its written form, with the
    // codes taken out of the text and put at the end of their line.
    editor.FieldClick();
    EXPECT_EQ(view.WriteBacks, 1);
    EXPECT_EQ(DocumentLines(),
              Concat({Block("[addterminus]", "1", "Zoo", "I1", "Hauptbahnhof*I", "via Markt*B*P", "I2"), {"after"}}));
}

TEST_F(EditorTest, CodesMoveToTheEndOfTheirLine)
{
    struct Case {
        const char* line1;
        const char* line2;
        const char* written1;
        const char* written2;
    };
    const Case cases[] = {
        {"*BZoo", "Markt", "Zoo*B", "Markt"},   {"Zoo", "Markt*I", "Zoo*I", "Markt"},
        {"Zoo*I", "*IMarkt", "Zoo*I", "Markt"}, {"*FZoo", "Markt*B", "Zoo", "Markt*B*F"},
        {"*I*BZoo", "*B*T", "Zoo*B*I", "*B*T"}, {"**BI", "", "*B", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line1) + " | " + c.line2);
        Open(Block("[addterminus]", "1", "Zoo", "I1", c.line1, c.line2, "I2"));
        editor.ListBox1Click(0);
        editor.FieldClick();
        EXPECT_EQ(document.Lines.LineAt(4), c.written1);
        EXPECT_EQ(document.Lines.LineAt(5), c.written2);
    }
}

TEST_F(EditorTest, EveryKeystrokeWritesTheBlockOnce)
{
    // All fields start empty, so the first text set in each of them is a real change.
    Open(Block("[addterminus]", "", "", "", "", "", ""));
    editor.ListBox1Click(0);
    view.Reset();

    editor.SetFieldText(TEditField::Name, "Z");
    EXPECT_EQ(view.WriteBacks, 1);
    editor.SetFieldText(TEditField::Name, "Zo");
    EXPECT_EQ(view.WriteBacks, 2);
    editor.SetFieldText(TEditField::Name, "Zo"); // the same text runs nothing
    EXPECT_EQ(view.WriteBacks, 2);

    editor.SetFieldText(TEditField::Code, "7");
    editor.SetFieldText(TEditField::Ibis1, "I1");
    editor.SetFieldText(TEditField::Ibis2, "I2");
    editor.SetFieldText(TEditField::Matrix1, "m1");
    editor.SetFieldText(TEditField::Matrix2, "m2");
    // Two write-backs came from the name and one from each of the other five fields.
    EXPECT_EQ(view.WriteBacks, 7);
    EXPECT_EQ(DocumentLines(), Block("[addterminus]", "7", "Zo", "I1", "m1", "m2", "I2"));
    // The list keeps the name read at load time.
    EXPECT_EQ(index.NameAt(0), "");
}

TEST_F(EditorTest, TickingAirportWhileTramIsSetWritesTwiceInOrder)
{
    Open(Block("[addterminus]", "1", "Zoo", "I1", "Zoo", "Markt*T", "I2"));
    editor.ListBox1Click(0);
    ASSERT_TRUE(editor.Flag(TFlag::Tram));
    view.Watched = &document.Lines;
    view.WatchedLine = 5;
    view.Reset();

    editor.SetFlag(TFlag::Airport, true);
    // Ticking Airport first clears Tram, and that change writes the block by itself while no
    // symbol is set, hence "Markt". The write-back for Airport follows with "Markt*F". Both flags
    // are announced before the first write.
    EXPECT_EQ(view.Events, (Lines{"flag Airport=1", "flag Tram=0", "written Markt", "written Markt*F"}));
    EXPECT_FALSE(editor.Flag(TFlag::Tram));
    EXPECT_FALSE(editor.Flag(TFlag::Coffee));
    EXPECT_EQ(editor.Suffix(TSuffix::Line2Symbol), "*F");

    view.Reset();
    // Clearing a symbol touches no other flag, so a single write-back is enough.
    editor.SetFlag(TFlag::Airport, false);
    EXPECT_EQ(view.Events, (Lines{"flag Airport=0", "written Markt"}));
}

TEST_F(EditorTest, EachFlagWritesItsCode)
{
    Open(Block("[addterminus]", "1", "Zoo", "I1", "Zoo", "Markt", "I2"));
    editor.ListBox1Click(0);
    editor.SetFlag(TFlag::Bold1, true);
    editor.SetFlag(TFlag::Inverted, true);
    editor.SetFlag(TFlag::Bold2, true);
    editor.SetFlag(TFlag::Coffee, true);
    // None of these four ticks clears another flag, so each one writes once.
    EXPECT_EQ(view.WriteBacks, 4);
    EXPECT_EQ(document.Lines.LineAt(4), "Zoo*B*I");
    EXPECT_EQ(document.Lines.LineAt(5), "Markt*B*P");

    editor.SetFlag(TFlag::Tram, true); // clears the coffee cup, then sets tram
    // The switch from one symbol to the other takes two write-backs, which raises the count from 4
    // to 6.
    EXPECT_EQ(view.WriteBacks, 6);
    EXPECT_EQ(document.Lines.LineAt(5), "Markt*B*T");

    editor.SetFlag(TFlag::Bold1, false);
    editor.SetFlag(TFlag::Tram, false);
    EXPECT_EQ(document.Lines.LineAt(4), "Zoo*I");
    EXPECT_EQ(document.Lines.LineAt(5), "Markt*B");
}

TEST_F(EditorTest, NoBoardingSwapsTheHeaderOnly)
{
    const Lines file = Block("[addterminus]", "1", "Zoo", "I1", "Zoo", "Markt", "I2");
    Open(file);
    editor.ListBox1Click(0);
    EXPECT_FALSE(editor.Flag(TFlag::NoBoarding));

    editor.SetFlag(TFlag::NoBoarding, true);
    EXPECT_EQ(view.WriteBacks, 1);
    // The matrix lines are in their written form already, so rewriting the block changes nothing
    // but the header.
    Lines expected = file;
    expected[0] = "[addterminus_allexit]";
    EXPECT_EQ(DocumentLines(), expected);

    editor.SetFlag(TFlag::NoBoarding, false);
    EXPECT_EQ(view.WriteBacks, 2);
    EXPECT_EQ(DocumentLines(), file);
}

TEST_F(EditorTest, SymbolButtonsAppendAndWriteOnlyWhenArmed)
{
    Open(Block("[addterminus]", "1", "Zoo", "I1", "Zoo*B", "Markt", "I2"));

    // No entry selected: only the field changes.
    editor.m_1Click();
    EXPECT_EQ(editor.FieldText(TEditField::Matrix1), "\xB5");
    EXPECT_EQ(view.WriteBacks, 0);
    EXPECT_EQ(DocumentLines(), Block("[addterminus]", "1", "Zoo", "I1", "Zoo*B", "Markt", "I2"));

    // The selection replaces the field's text, so the character added without an entry does not
    // show up in the results below.
    editor.ListBox1Click(0);
    view.Reset();
    editor.m_1Click();
    editor.u_1Click();
    editor.s_1Click();
    editor.m_2Click();
    editor.u_2Click();
    editor.s_2Click();
    EXPECT_EQ(view.WriteBacks, 6);
    // The field holds the text without its codes, and the buttons append to that. The write-back
    // then adds "*B" behind the new characters, so the code stays last in the document.
    EXPECT_EQ(editor.FieldText(TEditField::Matrix1), "Zoo\xB5][");
    EXPECT_EQ(document.Lines.LineAt(4), "Zoo\xB5][*B");
    EXPECT_EQ(document.Lines.LineAt(5), "Markt\xB5][");
}

TEST_F(EditorTest, SelectingAnotherEntryWritesNothing)
{
    const Lines file = Concat({Block("[addterminus_allexit]", "1", "Zoo", "I1", "Zoo*B*I", "*T", "I2"),
                               Block("[addterminus]", "2", "Hbf", "J1", "Hbf", "Markt*B*F", "J2")});
    Open(file);
    editor.ListBox1Click(0);
    view.Reset();
    // Filling the fields for another entry must not count as typing, or the block would be written
    // in the middle of the change from one entry to the next.
    editor.ListBox1Click(1);
    EXPECT_EQ(view.WriteBacks, 0);
    EXPECT_EQ(DocumentLines(), file);
    EXPECT_EQ(editor.MatrixFlags(), (TMatrixFlags{false, true, false, TSymbol::Airport}));
    EXPECT_FALSE(editor.Flag(TFlag::NoBoarding));
    EXPECT_EQ(editor.FieldText(TEditField::Name), "Hbf");

    // The second entry's edits reach its own block only.
    editor.SetFieldText(TEditField::Code, "22");
    Lines expected = file;
    expected[10] = "22";
    EXPECT_EQ(DocumentLines(), expected);
}

} // namespace
} // namespace velmora
