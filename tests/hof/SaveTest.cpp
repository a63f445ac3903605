// The name rule of the saved file and the save of the workspace.

#include "hof/HofSave.h"
#include "hof/HofWorkspace.h"

#include "../support/TempFolder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Checks how a chosen name becomes the name of the written file, then saves whole workspaces under
// such names. KeptSaveName takes ".hof" out of the file name and SaveTarget appends it once; the
// workspace stores both results, the kept name for the next save and the target for display. The
// workspace cases load a file, save it and compare bytes, also after an edit, after a failed save
// and for an empty document.
TEST(SaveName, HofIsRemovedFromTheFileNameAndAppendedOnce)
{
    struct Case {
        const char* folder;
        const char* chosen;
        const char* written;
    };
    // For "a.hofb.hof" both endings go, leaving "ab", and one is appended: "ab.hof". The match is
    // case-sensitive, so "ziele.HOF" keeps its ending and gets a second one.
    const Case cases[] = {
        {"", "ziele.hof", "ziele.hof"},
        {"", "ziele", "ziele.hof"},
        {"", "ziele.HOF", "ziele.HOF.hof"},
        {"", "ziele.txt", "ziele.txt.hof"},
        {"", "ziele.hof.hof", "ziele.hof"},
        {"", "a.hofb.hof", "ab.hof"},
        {"", "x.h.hofof", "x.hof.hof"}, // what closes up is not searched again
        {"", ".hof", ".hof"},
        {".hof", "ziele.hof", "ziele.hof"}, // the folder part is never changed
    };
    // Both separators are tried on every platform, so the folder part must be recognised after a
    // backslash on POSIX too.
    for (const char* base : {"C:\\Bus", "/bus"}) {
        const std::string separator = base[0] == '/' ? "/" : "\\";
        for (const Case& c : cases) {
            const std::string folder = base + std::string(c.folder) + separator;
            SCOPED_TRACE(folder + c.chosen);
            const std::filesystem::path kept = KeptSaveName(folder + c.chosen);
            EXPECT_EQ(SaveTarget(kept).string(), folder + c.written);
        }
    }
    EXPECT_EQ(KeptSaveName("C:\\Bus\\ziele.hof").string(), "C:\\Bus\\ziele");
}

// Eight LF, one lone CR and no break after the last line: ten lines, each of which must end in CR
// LF when saved.
const std::string kLfFile = "[addterminus]\n1\nZoo\nI1\nZoo*B\nMarkt\n6\n7\nI2\rlast";
const std::string kCrLfFile = "[addterminus]\r\n1\r\nZoo\r\nI1\r\nZoo*B\r\nMarkt\r\n6\r\n7\r\nI2\r\nlast\r\n";

TEST(WorkspaceSave, WritesCrLfAndKeepsTheNameForTheNextDialog)
{
    TempFolder folder;
    WriteBytes(folder / "in.hof", kLfFile);
    THofWorkspace workspace;
    workspace.Load(folder / "in.hof");

    ASSERT_TRUE(workspace.Save(folder / "ziele.hof"));
    EXPECT_EQ(workspace.KeptSaveName, folder / "ziele");
    EXPECT_EQ(workspace.SavedFile, folder / "ziele.hof");
    EXPECT_EQ(ReadBytes(folder / "ziele.hof"), kCrLfFile);

    // Accepting the kept name unchanged replaces the same file.
    workspace.Editor.ListBox1Click(0);
    // The edit makes the second save differ from the first, so the bytes show that the file was
    // really replaced. Only the line "Zoo" changes; "Zoo*B" stays.
    workspace.Editor.SetFieldText(TEditField::Name, "Zoo 2");
    ASSERT_TRUE(workspace.Save(workspace.KeptSaveName));
    EXPECT_EQ(workspace.SavedFile, folder / "ziele.hof");
    EXPECT_EQ(ReadBytes(folder / "ziele.hof"),
              "[addterminus]\r\n1\r\nZoo 2\r\nI1\r\nZoo*B\r\nMarkt\r\n6\r\n7\r\nI2\r\nlast\r\n");
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"in.hof", "ziele.hof"}));
}

TEST(WorkspaceSave, FailedSaveStillShowsTheAttemptedTarget)
{
    TempFolder folder;
    WriteBytes(folder / "in.hof", kLfFile);
    THofWorkspace workspace;
    workspace.Load(folder / "in.hof");

    const auto missing = folder / "missing";
    EXPECT_FALSE(workspace.Save(missing / "ziele.txt"));
    // Both names are set although the save fails. Only ".hof" counts as the ending, so ".txt"
    // stays in each of them.
    EXPECT_EQ(workspace.SavedFile, missing / "ziele.txt.hof");
    EXPECT_EQ(workspace.KeptSaveName, missing / "ziele.txt");
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"in.hof"});

    // The document is unchanged: saving again elsewhere works.
    ASSERT_TRUE(workspace.Save(folder / "ziele"));
    EXPECT_EQ(ReadBytes(folder / "ziele.hof"), kCrLfFile);
}

TEST(WorkspaceSave, EmptyDocumentSavesAsZeroBytes)
{
    TempFolder folder;
    WriteBytes(folder / "empty.hof", "");
    // The former content must be gone afterwards: a document without lines gives zero bytes, not a
    // single line break.
    WriteBytes(folder / "out.hof", "former content");
    THofWorkspace workspace;
    workspace.Load(folder / "empty.hof");
    ASSERT_TRUE(workspace.Save(folder / "out.hof"));
    EXPECT_EQ(ReadBytes(folder / "out.hof"), "");
}

} // namespace
} // namespace velmora
