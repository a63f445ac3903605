#pragma once
// Linux: a save into the target file itself, for a folder that refuses new
// files while the target may be written (a read-only folder, or a sticky
// one with another user's file). Without a new file there is no rename
// that switches from the old to the new content at once, so the old bytes
// are kept in memory and put back if any step fails: the file ends up with
// either its former or exactly its new content.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

namespace velmora {

// The system calls of the in-place save; tests replace them to fail at
// each point. Each returns as the system call does (-1 and errno), except
// reserve, which returns 0 or an errno.
struct TInPlaceCalls {
    // Takes the disk space for the first length bytes without changing the
    // file's size.
    std::function<int(int fd, off_t length)> reserve;
    std::function<ssize_t(int fd, const char* data, std::size_t size, off_t offset)> write;
    std::function<int(int fd, off_t length)> truncate;
    std::function<int(int fd)> sync;
};
const TInPlaceCalls& SystemInPlaceCalls();

// Writes content into target (a regular file, links already followed).
// The space is reserved before the first byte is overwritten, so a full
// disk stops the save with the file unchanged; where the file system cannot
// reserve, a failing write is undone. A polite kill (SIGTERM, SIGINT,
// SIGHUP, SIGQUIT) that arrives meanwhile takes effect once the file is
// whole again. EFCreateError if the file cannot be opened for reading and
// writing (its old bytes must be kept), EWriteError if the save fails.
// shown is the path the user chose, for the message.
void WriteInPlace(const std::filesystem::path& shown, const std::filesystem::path& target, std::string_view content,
                  const TInPlaceCalls& calls = SystemInPlaceCalls());

} // namespace velmora
