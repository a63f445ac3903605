// Saving keeps the rules of the file system: what this user may not write
// is not replaced, special files are refused, links keep pointing where
// they did, and a folder that refuses new files still lets a writable file
// be saved. POSIX only; the Windows side has its own tests.

#ifndef _WIN32

#include "hof/Errors.h"
#include "hof/LineList.h"

#include "../support/ChildProcess.h"
#include "../support/Lines.h"
#include "../support/TempFolder.h"
#include "../support/Writers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

namespace velmora {
namespace {

using testing::CanActAsNobody;
using testing::ListOf;
using testing::ReadBytes;
using testing::RunInChild;
using testing::TempFolder;
using testing::WriteBytes;
namespace fs = std::filesystem;

using testing::HalfWriter;

std::string Check(bool ok, const std::string& what)
{
    return ok ? "" : what + "; ";
}

struct stat StatOf(const fs::path& path)
{
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info;
}

TEST(SaveTarget, SpecialTargetsAreRefusedAndLinksLeadToTheirFile)
{
    TempFolder folder;
    const TLineList lines = ListOf({"new"});

    // A FIFO is refused before it is opened: no reader, no wait.
    ASSERT_EQ(::mkfifo((folder / "fifo.hof").c_str(), 0600), 0);
    EXPECT_THROW(lines.WriteToFile(folder / "fifo.hof"), EFCreateError);
    EXPECT_TRUE(S_ISFIFO(StatOf(folder / "fifo.hof").st_mode));
    fs::create_directory(folder / "dir.hof");
    EXPECT_THROW(lines.WriteToFile(folder / "dir.hof"), EFCreateError);

    // A dangling link gets the file it names, and stays a link.
    fs::create_symlink("made.hof", folder / "dangling.hof");
    lines.WriteToFile(folder / "dangling.hof");
    EXPECT_TRUE(fs::is_symlink(folder / "dangling.hof"));
    EXPECT_EQ(ReadBytes(folder / "made.hof"), "new\r\n");
    // A chain of links is followed to its end, relative to each link.
    fs::create_directory(folder / "sub");
    fs::create_symlink("../dangling.hof", folder / "sub" / "chain.hof");
    ListOf({"again"}).WriteToFile(folder / "sub" / "chain.hof");
    EXPECT_EQ(ReadBytes(folder / "made.hof"), "again\r\n");
    // A link into a missing folder, and a loop, fail and create nothing.
    fs::create_symlink("missing/x.hof", folder / "nowhere.hof");
    EXPECT_THROW(lines.WriteToFile(folder / "nowhere.hof"), EFCreateError);
    fs::create_symlink("loop.hof", folder / "loop.hof");
    EXPECT_THROW(lines.WriteToFile(folder / "loop.hof"), EFCreateError);
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"fifo.hof", "dir.hof", "dangling.hof", "made.hof", "sub",
                                                       "nowhere.hof", "loop.hof"}));
}

TEST(SaveTarget, TheLongestNameTheSystemAllowsCanBeSaved)
{
    // The new file's temporary name must not be longer than the target's.
    TempFolder folder;
    const std::string name = std::string(246, 'z') + ".hof";
    WriteBytes(folder / name, "former");
    ListOf({"new"}).WriteToFile(folder / name);
    EXPECT_EQ(ReadBytes(folder / name), "new\r\n");
    EXPECT_EQ(folder.Entries(), std::set<std::string>{name});
}

TEST(SaveTarget, OwnerAndGroupOfTheFormerFileAreKept)
{
    if (!CanActAsNobody())
        GTEST_SKIP() << "only root can hand a file to another user";
    uid_t nobody = 0;
    gid_t nogroup = 0;
    ASSERT_TRUE(testing::NobodyIds(nobody, nogroup));
    TempFolder folder;
    const auto target = folder / "theirs.hof";
    WriteBytes(target, "former");
    ASSERT_EQ(::chown(target.c_str(), nobody, nogroup), 0);
    ListOf({"new"}).WriteToFile(target);
    EXPECT_EQ(ReadBytes(target), "new\r\n");
    EXPECT_EQ(StatOf(target).st_uid, nobody);
    EXPECT_EQ(StatOf(target).st_gid, nogroup);
}

// Saves as "nobody" in a child process: over files that root owns, in a
// folder of the mode given.
struct OtherUserCase {
    const char* what;
    mode_t folderMode;
    mode_t fileMode; // 0: no former file
    bool halfWriter;
    bool written;
};

TEST(SaveTarget, AnotherUserSavesOnlyWhatHeMayWrite)
{
    if (!CanActAsNobody())
        GTEST_SKIP() << "the test runs as a user that cannot act as nobody";
    const OtherUserCase cases[] = {
        {"file he may not write, in a folder he may write", 0777, 0644, false, false},
        {"file he may write, in a read-only folder: written in place", 0555, 0666, false, true},
        {"file he may write, in a sticky folder: written in place", 01777, 0666, false, true},
        {"file he may write, in a read-only folder, disk full", 0555, 0666, true, false},
        {"new file in a read-only folder", 0555, 0, false, false},
    };
    for (const OtherUserCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const auto box = folder / "box";
        fs::create_directory(box);
        const auto target = box / "root.hof";
        if (c.fileMode != 0) {
            WriteBytes(target, "former");
            ASSERT_EQ(::chmod(target.c_str(), c.fileMode), 0);
        }
        ASSERT_EQ(::chmod(box.c_str(), c.folderMode), 0);

        const TLineList lines = ListOf({"a longer new content"});
        const std::string failure = RunInChild([&] {
            testing::BecomeNobody();
            try {
                if (c.halfWriter)
                    lines.WriteToFile(target, HalfWriter);
                else
                    lines.WriteToFile(target);
                return Check(c.written, "written");
            } catch (const EFCreateError&) {
                return Check(!c.written && !c.halfWriter, "EFCreateError");
            } catch (const EWriteError&) {
                return Check(!c.written && c.halfWriter, "EWriteError");
            }
        });
        EXPECT_EQ(failure, "");

        if (c.fileMode != 0) {
            EXPECT_EQ(ReadBytes(target), c.written ? "a longer new content\r\n" : "former");
            EXPECT_EQ(StatOf(target).st_uid, 0u);
            EXPECT_EQ(StatOf(target).st_mode & 07777, c.fileMode);
        }
        const std::set<std::string> left =
            c.fileMode != 0 ? std::set<std::string>{"root.hof"} : std::set<std::string>{};
        std::set<std::string> entries;
        for (const auto& entry : fs::directory_iterator(box))
            entries.insert(entry.path().filename().string());
        EXPECT_EQ(entries, left);
    }
}

// Fills the disk at folder up to its last byte.
std::string FillDisk(const fs::path& folder)
{
    std::FILE* filler = std::fopen((folder / "filler").c_str(), "wb");
    if (!filler)
        return "no filler; ";
    const std::string block(4096, 'f');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    std::fclose(filler);
    return "";
}

TEST(SaveTarget, AFullDiskKeepsTheFormerFile)
{
    TempFolder folder;
    const std::string result = RunInChild([&]() -> std::string {
        // A mount of its own, seen only by this child and gone with it.
        if (std::string entered = testing::EnterPrivateMounts(); !entered.empty())
            return entered;
        const fs::path disk = folder / "disk";
        fs::create_directory(disk);
        if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
            return std::string("SKIP: no tmpfs: ") + std::strerror(errno);
        std::string failures;
        const fs::path target = disk / "ziele.hof";
        WriteBytes(target, "former");
        failures += FillDisk(disk);

        TLineList lines;
        for (int i = 0; i < 20000; ++i)
            lines.Append("[addterminus]");
        try {
            lines.WriteToFile(target);
            failures += "saved on a full disk; ";
        } catch (const EVelmoraError&) {
        }
        failures += Check(ReadBytes(target) == "former", "former file changed");

        // Writing in place, where the folder refuses new files: the space
        // is taken before the first byte is overwritten.
        if (CanActAsNobody()) {
            ::chmod(target.c_str(), 0666);
            ::chmod(disk.c_str(), 0555);
            testing::BecomeNobody();
            try {
                lines.WriteToFile(target);
                failures += "saved in place on a full disk; ";
            } catch (const EWriteError&) {
            }
            failures += Check(ReadBytes(target) == "former", "former file changed in place");
        }
        std::set<std::string> entries;
        for (const auto& entry : fs::directory_iterator(disk))
            entries.insert(entry.path().filename().string());
        failures += Check(entries == std::set<std::string>{"filler", "ziele.hof"}, "files left behind");
        return failures;
    });
    if (result.starts_with("SKIP: "))
        GTEST_SKIP() << result.substr(6);
    EXPECT_EQ(result, "");
}

} // namespace
} // namespace velmora

#endif
