/*
 * Checks which lines a scan accepts as destination headers and what a workspace holds after
 * loading a file. The scan tests turn line vectors into text, build an index from it and compare
 * names, header lines and count, which must stay in step. The load tests write real files into a
 * temporary folder and load them one after another into the same workspace, so that anything kept
 * from the previous file would show.
 */
#include "hof/Errors.h"
#include "hof/HofIndex.h"
#include "hof/HofWorkspace.h"

#include "../support/Lines.h"
#include "../support/TempFolder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::LinesOf;
using testing::TempFolder;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

// Ends the last line with a line break as well; an empty vector gives an empty text and so a
// document without lines.
std::string Joined(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The entries' lines as decimal text, as the tables give them.
Lines Decimals(const std::vector<std::int32_t>& numbers)
{
    Lines texts;
    for (const std::int32_t number : numbers)
        texts.push_back(std::to_string(number));
    return texts;
}

struct ScanCase {
    const char* name;
    Lines file;
    Lines names;
    Lines positions;
};

TEST(HofIndex, ScanListsDestinationHeadersInFileOrder)
{
    const ScanCase cases[] = {
        {"no lines", {}, {}, {}},
        {"no header", {"[global]", "x", "y"}, {}, {}},
        {"both kinds in file order",
         {"x", "[addterminus_allexit]", "1", "Zoo", "[addterminus]", "2", "Hbf", "[addterminus_allexit]", "3", "Ring"},
         {"Zoo", "Hbf", "Ring"},
         {"1", "4", "7"}},
        {"only exact headers",
         {"[addterminus] ", " [addterminus]", "[AddTerminus]", "[ADDTERMINUS_ALLEXIT]", "[addterminus_allexit]x", "a",
          "b", "c"},
         {},
         {}},
        {"same name twice and an empty name",
         {"[addterminus]", "1", "Zoo", "[addterminus]", "2", "Zoo", "[addterminus]", "3", ""},
         {"Zoo", "Zoo", ""},
         {"0", "3", "6"}},
        {"a header text in a field line counts",
         {"[addterminus]", "[addterminus]", "A", "B", "C"},
         {"A", "B"},
         {"0", "1"}},
        {"header on the second-to-last line ends the scan",
         {"[addterminus]", "1", "Zoo", "[addterminus]", "2"},
         {"Zoo"},
         {"0"}},
        {"header on the last line ends the scan", {"[addterminus]", "1", "Zoo", "[addterminus]"}, {"Zoo"}, {"0"}},
        {"bus stop with five lines after it ends the scan",
         {"[addterminus]", "1", "Zoo", "[addbusstop]", "[addterminus]", "2", "Hbf", "d", "e"},
         {"Zoo"},
         {"0"}},
        {"bus stop with six lines after it is passed over",
         {"[addbusstop]", "a", "b", "c", "d", "e", "f", "[addterminus]", "1", "Zoo"},
         {"Zoo"},
         {"7"}},
        {"a bus stop is never listed", {"[addbusstop]", "1", "Stop", "c", "d", "e", "f", "g", "h"}, {}, {}},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        TLineList lines;
        lines.SetText(Joined(c.file));
        // An index of another file first: the scan keeps nothing of it.
        TLineList before;
        before.SetText(Joined({"[addterminus]", "99", "from before"}));
        THofIndex index;
        index.Build(before);
        index.Build(lines);
        EXPECT_EQ(LinesOf(index.Names), c.names);
        EXPECT_EQ(Decimals(index.EntryLines()), c.positions);
        // Repeated and empty names count as entries of their own, so the count follows the headers
        // and not the distinct names.
        EXPECT_EQ(index.Count(), static_cast<std::int32_t>(c.names.size()));
    }
}

TEST(HofIndex, HeaderPositionOfEntryOutsideTheListFails)
{
    TLineList lines;
    lines.SetText(Joined({"x", "[addterminus]", "1", "Zoo"}));
    THofIndex index;
    index.Build(lines);
    EXPECT_EQ(index.HeaderPositionAt(0), 1);
    EXPECT_THROW(index.HeaderPositionAt(-1), EStringListError);
    // The number of entries itself is already outside the range: with one entry only 0 is valid.
    EXPECT_THROW(index.HeaderPositionAt(1), EStringListError);
}

TEST(HofWorkspaceLoad, UnreadableFileLoadsAsEmptyAndOpensStepThree)
{
    TempFolder folder;
    THofWorkspace workspace;
    EXPECT_FALSE(workspace.SaveEnabled);

    WriteBytes(folder / "a.hof", Joined({"[addterminus]", "1", "Zoo"}));
    workspace.Load(folder / "a.hof");
    // Makes sure that there was something to lose; otherwise the zeros below would prove nothing.
    ASSERT_EQ(workspace.Index.Count(), 1);

    // A path that does not exist and an empty path must behave alike: the load does not throw, and
    // it empties document and index.
    for (const std::filesystem::path& file : {folder / "missing.hof", std::filesystem::path()}) {
        SCOPED_TRACE(file.string());
        workspace.Load(file);
        EXPECT_EQ(workspace.Document.Lines.LineCount(), 0);
        EXPECT_EQ(workspace.Index.Count(), 0);
        EXPECT_TRUE(workspace.Index.EntryLines().empty());
        // The requested path is kept even though nothing could be read from it.
        EXPECT_EQ(workspace.LoadedFile, file);
        EXPECT_TRUE(workspace.SaveEnabled);
    }
}

TEST(HofWorkspaceLoad, SecondLoadReplacesDocumentAndIndex)
{
    TempFolder folder;
    // Seven lines and two entries, more than the second file has, so lines or entries that were
    // not cleared would remain visible at the end.
    WriteBytes(folder / "a.hof", Joined({"[addterminus]", "1", "Zoo", "[addterminus]", "2", "Hbf", "tail"}));
    WriteBytes(folder / "b.hof", Joined({"x", "y", "[addterminus_allexit]", "9", "Ring"}));
    THofWorkspace workspace;
    workspace.Load(folder / "a.hof");
    workspace.Load(folder / "b.hof");
    EXPECT_EQ(LinesOf(workspace.Document.Lines), (Lines{"x", "y", "[addterminus_allexit]", "9", "Ring"}));
    EXPECT_EQ(LinesOf(workspace.Index.Names), (Lines{"Ring"}));
    EXPECT_EQ(Decimals(workspace.Index.EntryLines()), (Lines{"2"}));
    EXPECT_EQ(workspace.LoadedFile, folder / "b.hof");
}

} // namespace
} // namespace velmora
