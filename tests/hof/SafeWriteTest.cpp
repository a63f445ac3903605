// Writing a file never damages what was there: the new text replaces the
// former file only once it is complete.

#include "hof/Errors.h"
#include "hof/HofWorkspace.h"
#include "hof/LineList.h"

#include "../support/Lines.h"
#include "hof/FileAccess.h"
#include "../support/TempFolder.h"
#include "../support/Writers.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h> // ERROR_...
#endif

#include <new>
#include <set>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace velmora {
namespace {

using testing::ListOf;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
namespace fs = std::filesystem;

#ifdef _WIN32
// Saves line lists and workspaces into a fresh temporary folder, makes many of those saves fail,
// and then compares both the bytes of the target and the set of names in the folder, so that a
// leftover temporary file fails a case just as a damaged target does. Failures come from the file
// system, as with a missing folder or a read-only target, or from a writer passed as second
// argument in place of the normal one. The line list reports a failure by an exception, while the
// workspace turns it into a false result. The cases on names, mode bits and links are compiled
// only outside Windows.
const std::string kMissingFolderText = SystemErrorText(ERROR_PATH_NOT_FOUND);
#else
// A plain C string is enough here: where the message is put together, the left operand is already
// a std::string, so both forms of this constant can be appended.
constexpr const char* kMissingFolderText = "No such file or directory";
#endif

using testing::HalfWriter;

TEST(SafeWrite, MissingFolderFailsAndCreatesNothing)
{
    TempFolder folder;
    // The parent folder is what is missing, not only the file. The save must not create it, which
    // the empty folder listing at the end proves.
    const auto target = folder / "missing" / "out.hof";
    try {
        ListOf({"a"}).WriteToFile(target);
        FAIL() << "no failure";
    } catch (const EFCreateError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file \"" + target.string() + "\". " + kMissingFolderText);
    }
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(SafeWrite, ReadOnlyTargetFailsAndStaysUnchanged)
{
    TempFolder folder;
    const auto target = folder / "ro.hof";
    WriteBytes(target, "former\n");
    // On POSIX, renaming a new file over this one needs write permission for the folder, not for
    // the file. The refusal must therefore come from looking at the target itself.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    EXPECT_THROW(ListOf({"new"}).WriteToFile(target), EFCreateError);
    // An empty list has no bytes to write, yet the target must still be refused and not emptied.
    EXPECT_THROW(TLineList().WriteToFile(target), EFCreateError);
    EXPECT_EQ(ReadBytes(target), "former\n");
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"ro.hof"});
    // Windows cannot remove a read-only file with the folder.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
}

TEST(SafeWrite, ShortWriteFailsAndKeepsTheFormerFile)
{
    TempFolder folder;
    const auto target = folder / "ziele.hof";
    // The lone CR and LF are deliberate: written through the line list, this would come back as
    // "former\r\ncontent\r\n", so equal bytes prove that the file was not rewritten.
    WriteBytes(target, "former\rcontent\n");
    try {
        ListOf({"new line 1", "new line 2"}).WriteToFile(target, HalfWriter);
        FAIL() << "no failure";
    } catch (const EWriteError& error) {
        EXPECT_STREQ(error.what(), "Stream write error");
    }
    EXPECT_EQ(ReadBytes(target), "former\rcontent\n");
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"ziele.hof"});

    // Without a former file, nothing is left behind at all.
    EXPECT_THROW(ListOf({"x"}).WriteToFile(folder / "new.hof", HalfWriter), EWriteError);
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"ziele.hof"});
}

TEST(SafeWrite, ShortWriteOfTheWorkspaceSaveKeepsTheFormerFile)
{
    TempFolder folder;
    WriteBytes(folder / "in.hof", "[addterminus]\r\n1\r\nZoo\r\n");
    WriteBytes(folder / "out.hof", "former");
    THofWorkspace workspace;
    workspace.Load(folder / "in.hof");

    EXPECT_FALSE(workspace.Save(folder / "out.hof", HalfWriter));
    EXPECT_EQ(ReadBytes(folder / "out.hof"), "former");
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"in.hof", "out.hof"}));

    // The same workspace saves to the same target after the failure, so the failed attempt must
    // leave both the document and the target usable.
    EXPECT_TRUE(workspace.Save(folder / "out.hof"));
    EXPECT_EQ(ReadBytes(folder / "out.hof"), "[addterminus]\r\n1\r\nZoo\r\n");
}

TEST(SafeWrite, NoFailureEscapesTheWorkspaceSave)
{
    // Not even a lack of memory: the save reports failure and keeps the file.
    TempFolder folder;
    WriteBytes(folder / "out.hof", "former");
    THofWorkspace workspace;
    workspace.Document.Lines.Append("new");
    // std::bad_alloc is none of the write errors, so the save has to catch more than its own
    // exception types to return false here.
    const TChunkWriter outOfMemory = [](std::FILE*, const char*, std::size_t) -> std::size_t {
        throw std::bad_alloc();
    };
    EXPECT_FALSE(workspace.Save(folder / "out.hof", outOfMemory));
    EXPECT_EQ(ReadBytes(folder / "out.hof"), "former");
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"out.hof"});
}

#ifndef _WIN32
TEST(SafeWrite, AWindows1252FolderNameIsUtf8InTheMessage)
{
    TempFolder folder;
    // 0xFC is the u umlaut in Windows-1252 and not valid UTF-8 on its own. The message must carry
    // it as the two bytes 0xC3 0xBC.
    const auto target = folder.Path() / std::string("fehlt-\xFC") / "out.hof";
    try {
        ListOf({"a"}).WriteToFile(target);
        FAIL() << "no failure";
    } catch (const EFCreateError& error) {
        const std::string expected = folder.Path().string() + "/fehlt-\xC3\xBC/out.hof";
        EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
}

fs::perms ModeOf(const fs::path& path)
{
    return fs::status(path).permissions() & fs::perms::mask;
}

TEST(SafeWrite, ExistingModeBitsAreKeptAndNewFilesFollowTheUmask)
{
    TempFolder folder;
    const auto existing = folder / "kept.hof";
    WriteBytes(existing, "former");
    // This is 0640. With a common umask of 022 a new file would get 0644, so the check can tell a
    // kept mode from a default one.
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(existing, mode);
    ListOf({"new"}).WriteToFile(existing);
    EXPECT_EQ(ReadBytes(existing), "new\r\n");
    EXPECT_EQ(ModeOf(existing), mode);

    // The umask can only be read by setting it, so it is set to 0 and put back at once, before a
    // file is created under the wrong mask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ListOf({"new"}).WriteToFile(folder / "fresh.hof");
    // With a umask of 022, for example, 0666 & ~022 gives 0644.
    EXPECT_EQ(ModeOf(folder / "fresh.hof"), static_cast<fs::perms>(0666 & ~mask));
}

TEST(SafeWrite, SymbolicLinkStaysALinkToTheNewContent)
{
    TempFolder folder;
    WriteBytes(folder / "real.hof", "former");
    fs::create_symlink("real.hof", folder / "link.hof");
    ListOf({"new"}).WriteToFile(folder / "link.hof");
    // A rename onto the link's own path would put a regular file in its place, so the save has to
    // find the real file first.
    EXPECT_TRUE(fs::is_symlink(folder / "link.hof"));
    EXPECT_EQ(ReadBytes(folder / "real.hof"), "new\r\n");
}
#endif

} // namespace
} // namespace velmora
