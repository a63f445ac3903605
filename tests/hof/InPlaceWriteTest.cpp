// The save into the target itself (a folder that refuses new files) leaves
// the file with its former or exactly its new content, whatever fails and
// wherever: before the overwrite (the space), inside it (a write), after it
// (cutting, the sync). Proved on a real block file system (ext4 on a loop
// device) and on tmpfs, both full, each in a mount of its own. POSIX only.

#ifndef _WIN32

#include "hof/Errors.h"
#include "hof/InPlaceWrite.h"
#include "hof/LineList.h"

#include "../support/ChildProcess.h"
#include "../support/Lines.h"
#include "../support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace velmora {
namespace {

using testing::ReadBytes;
using testing::RunInChild;
using testing::TempFolder;
using testing::WriteBytes;
namespace fs = std::filesystem;

// Sizes as measured where the old code damaged the file.
const std::string kSmall = std::string(33'000, 'o');
const std::string kLarge = [] {
    std::string text;
    while (text.size() < 220'000)
        text += "[addterminus]\r\n" + std::to_string(text.size()) + "\r\nNeu\r\n";
    return text.substr(0, 220'000);
}();

std::string Check(bool ok, const std::string& what)
{
    return ok ? "" : what + "; ";
}

// The system's calls, each of which a case may replace.
TInPlaceCalls Calls()
{
    return SystemInPlaceCalls();
}

// Writes at most 4 KiB a call, so that a failure can stop it inside, and
// fails once, where more than failAfter bytes would be written; the writes
// that put the old bytes back then go through.
TInPlaceCalls FailingWriteAfter(std::size_t failAfter)
{
    TInPlaceCalls calls = Calls();
    auto written = std::make_shared<std::size_t>(0);
    auto failed = std::make_shared<bool>(false);
    calls.write = [written, failed, failAfter](int fd, const char* data, std::size_t size, off_t offset) -> ssize_t {
        const std::size_t chunk = std::min<std::size_t>(size, 4096);
        if (!*failed && *written + chunk > failAfter) {
            *failed = true;
            errno = EIO;
            return -1;
        }
        const ssize_t got = ::pwrite(fd, data, chunk, offset);
        if (got > 0)
            *written += static_cast<std::size_t>(got);
        return got;
    };
    return calls;
}

struct FaultCase {
    const char* what;
    std::function<TInPlaceCalls()> calls;
    bool growing; // the small file becomes the large one, or the reverse
};

std::vector<FaultCase> FaultCases()
{
    const auto reserveFails = [](int code) {
        return [code] {
            TInPlaceCalls calls = Calls();
            calls.reserve = [code](int, off_t) { return code; };
            return calls;
        };
    };
    const auto noReservation = reserveFails(EOPNOTSUPP);
    const auto truncateFails = [] {
        TInPlaceCalls calls = Calls();
        auto failed = std::make_shared<bool>(false);
        const auto real = calls.truncate;
        calls.truncate = [failed, real](int fd, off_t length) {
            if (*failed)
                return real(fd, length);
            *failed = true;
            errno = EIO;
            return -1;
        };
        return calls;
    };
    const auto syncFails = [] {
        TInPlaceCalls calls = Calls();
        auto failed = std::make_shared<bool>(false);
        const auto real = calls.sync;
        calls.sync = [failed, real](int fd) {
            if (*failed)
                return real(fd);
            *failed = true;
            errno = EIO;
            return -1;
        };
        return calls;
    };
    const auto noReservationAnd = [noReservation](const std::function<TInPlaceCalls(TInPlaceCalls)>& more) {
        return [noReservation, more] { return more(noReservation()); };
    };
    return {
        // Before the overwrite.
        {"the disk is full: the space cannot be taken", Calls, true},
        {"the space is refused", reserveFails(ENOSPC), true},
        // Inside it: the file system cannot reserve, and the full disk or
        // an error stops a write.
        {"no reservation, the full disk stops the write", noReservation, true},
        {"no reservation, a write fails after 16 KiB, growing", noReservationAnd([](TInPlaceCalls calls) {
             calls.write = FailingWriteAfter(std::size_t{16} * 1024).write;
             return calls;
         }),
         true},
        {"a write fails after 16 KiB, shrinking", [] { return FailingWriteAfter(std::size_t{16} * 1024); }, false},
        {"the first write fails, shrinking", [] { return FailingWriteAfter(0); }, false},
        // After it.
        {"cutting to the new length fails", truncateFails, false},
        {"the sync fails, growing", noReservationAnd([syncFails](TInPlaceCalls calls) {
             calls.sync = syncFails().sync;
             return calls;
         }),
         true},
        {"the sync fails, shrinking", syncFails, false},
    };
}

// Fills the disk at folder up to its last byte.
void FillDisk(const fs::path& folder)
{
    std::FILE* filler = std::fopen((folder / "filler").c_str(), "wb");
    if (!filler)
        throw std::runtime_error("no filler");
    const std::string block(1024, 'f');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    std::fclose(filler);
}

// Mounts a file system of its own at disk; a text that starts with "SKIP: "
// says why it cannot be had here.
using MountDisk = std::function<std::string(const fs::path& scratch, const fs::path& disk)>;

std::string MountTmpfs(const fs::path&, const fs::path& disk)
{
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") != 0)
        return std::string("SKIP: no tmpfs: ") + std::strerror(errno);
    return "";
}

std::string MountExt4(const fs::path& scratch, const fs::path& disk)
{
    const fs::path image = scratch / "ext4.img";
    const std::string make = "mkfs.ext4 -q -F -m 0 -b 1024 '" + image.string() + "' 2048 >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0)
        return "SKIP: mkfs.ext4 is missing or fails";
    const std::string mount = "mount -o loop '" + image.string() + "' '" + disk.string() + "' >/dev/null 2>&1";
    if (std::system(mount.c_str()) != 0)
        return "SKIP: no loop device can be mounted here";
    return "";
}

// In a child: a mount namespace of its own (the mount is gone with the
// child) and a disk of the kind given at folder/disk. Empty when mounted,
// else why not ("SKIP: ...").
std::string MountDiskAt(const TempFolder& folder, const MountDisk& mountDisk)
{
    if (std::string entered = testing::EnterPrivateMounts(); !entered.empty())
        return entered;
    fs::create_directory(folder / "disk");
    return mountDisk(folder.Path(), folder / "disk");
}

// Runs every fault case on a full disk of the kind given, in a child.
void RunFaultCasesOn(const MountDisk& mountDisk)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may mount a file system";
    TempFolder folder;
    const std::string result = RunInChild([&]() -> std::string {
        if (std::string mounted = MountDiskAt(folder, mountDisk); !mounted.empty())
            return mounted;
        const fs::path disk = folder / "disk";

        std::string failures;
        const fs::path target = disk / "ziele.hof";
        for (const FaultCase& c : FaultCases()) {
            const std::string& before = c.growing ? kSmall : kLarge;
            const std::string& after = c.growing ? kLarge : kSmall;
            fs::remove(disk / "filler");
            WriteBytes(target, before);
            FillDisk(disk);
            try {
                WriteInPlace(target, target, after, c.calls());
                failures += std::string(c.what) + ": saved; ";
            } catch (const EWriteError&) {
            }
            failures += Check(ReadBytes(target) == before, std::string(c.what) + ": the file changed");
        }
        // With room, the same save writes exactly the new content.
        for (const bool growing : {true, false}) {
            fs::remove(disk / "filler");
            WriteBytes(target, growing ? kSmall : kLarge);
            WriteInPlace(target, target, growing ? kLarge : kSmall);
            failures += Check(ReadBytes(target) == (growing ? kLarge : kSmall), "saved with room");
        }
        return failures;
    });
    if (result.starts_with("SKIP: "))
        GTEST_SKIP() << result.substr(6);
    EXPECT_EQ(result, "");
}

TEST(InPlaceWrite, AFailureAtAnyPointLeavesTheFormerFileOnExt4)
{
    RunFaultCasesOn(MountExt4);
}

TEST(InPlaceWrite, AFailureAtAnyPointLeavesTheFormerFileOnTmpfs)
{
    RunFaultCasesOn(MountTmpfs);
}

TEST(InPlaceWrite, AFullExt4DiskKeepsTheFileOfAUserWhoMayNotCreateFiles)
{
    // The whole save as a user meets it: a folder he may not write, a file
    // he may, a full disk; the save fails and the file stays.
    if (!testing::CanActAsNobody())
        GTEST_SKIP() << "only root can mount and act as another user";
    TempFolder folder;
    const std::string result = RunInChild([&]() -> std::string {
        if (std::string mounted = MountDiskAt(folder, MountExt4); !mounted.empty())
            return mounted;
        const fs::path disk = folder / "disk";
        const fs::path target = disk / "ziele.hof";
        WriteBytes(target, kSmall);
        FillDisk(disk);
        ::chmod(target.c_str(), 0666);
        ::chmod(disk.c_str(), 0555);
        testing::BecomeNobody();
        TLineList lines;
        lines.SetText(kLarge);
        try {
            lines.WriteToFile(target);
            return "saved on a full disk";
        } catch (const EWriteError&) {
        }
        return Check(ReadBytes(target) == kSmall, "the file changed");
    });
    if (result.starts_with("SKIP: "))
        GTEST_SKIP() << result.substr(6);
    EXPECT_EQ(result, "");
}

TEST(InPlaceWrite, AKillDuringTheOverwriteWaitsUntilTheFileIsWhole)
{
    TempFolder folder;
    const fs::path target = folder / "ziele.hof";
    for (const bool growing : {true, false}) {
        SCOPED_TRACE(growing ? "growing" : "shrinking");
        WriteBytes(target, growing ? kSmall : kLarge);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The kill comes after the first 4 KiB have been overwritten.
            TInPlaceCalls calls = FailingWriteAfter(SIZE_MAX);
            const auto write = calls.write;
            calls.write = [write](int fd, const char* data, std::size_t size, off_t offset) {
                if (offset == 4096)
                    ::kill(::getpid(), SIGTERM);
                return write(fd, data, size, offset);
            };
            try {
                WriteInPlace(target, target, growing ? kLarge : kSmall, calls);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
        EXPECT_TRUE(ReadBytes(target) == (growing ? kLarge : kSmall));
    }
}

} // namespace
} // namespace velmora

#endif
