// Linux and other POSIX systems: no mandatory sharing modes. Reading takes
// no lock, and a program that writes the file meanwhile is not stopped; the
// save never writes into the file itself but renames a finished new file
// over it, so a reader - ours or another program - sees either the old or
// the new file whole, never a half-written one. Only where the folder
// refuses new files is the target written in place (InPlaceWrite.h).

#include "FdCloser.h"
#include "FileAccess.h"
#include "FileAccessShared.h"
#include "InPlaceWrite.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

struct FreeMemory {
    void operator()(char* memory) const { std::free(memory); }
};

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

EFCreateError CreateError(const std::filesystem::path& path, int code)
{
    return EFCreateError(CreateErrorMessage(path, SystemErrorText(code)),
                         std::error_code(code, std::generic_category()));
}

[[noreturn]] void ThrowOpenError(const std::filesystem::path& path, std::error_code code)
{
    throw EFOpenError(OpenErrorMessage(path, SystemErrorText(code)), code);
}

void RefuseIrregular(const std::filesystem::path& path, const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        throw Refusal(TLoadRefusal::TWhy::IsAFolder, path);
    if (!S_ISREG(info.st_mode))
        throw Refusal(TLoadRefusal::TWhy::NotARegularFile, path);
}

// Where a save through path lands: symbolic links followed to the file they
// name, which need not exist yet (a dangling link gets its file created, as
// opening through the link would).
std::filesystem::path FinalTarget(const std::filesystem::path& path)
{
    std::filesystem::path target = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error)
            return target;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    throw CreateError(path, ELOOP);
}

// The whole text that fill writes, in memory: a failing writer stops here,
// before any file is touched.
std::string FilledText(const std::function<void(std::FILE*)>& fill)
{
    char* memory = nullptr;
    std::size_t size = 0;
    std::FILE* stream = ::open_memstream(&memory, &size);
    if (!stream)
        throw EWriteError(LastError());
    try {
        fill(stream);
    } catch (...) {
        std::fclose(stream);
        std::free(memory);
        throw;
    }
    const bool closed = std::fclose(stream) == 0;
    const std::unique_ptr<char, FreeMemory> content(memory);
    if (!closed)
        throw EWriteError(LastError());
    return std::string(content.get(), size);
}

// Writes a new file in the target's folder and renames it over the target.
// Returns false, with nothing changed, where the folder lets this user
// write the target but not create or replace a file in it: a read-only
// folder, or a sticky one (such as /tmp) with another user's file.
bool WriteBeside(const std::filesystem::path& path, const std::filesystem::path& target, const struct stat* old,
                 const std::function<void(std::FILE*)>& fill)
{
    // A short name of its own: the target's name with a suffix could pass
    // the longest name the file system allows.
    const std::filesystem::path parent = target.parent_path();
    std::string pattern = ((parent.empty() ? std::filesystem::path(".") : parent) / ".velmora-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        if (old && (errno == EACCES || errno == EPERM))
            return false;
        throw CreateError(path, errno);
    }
    const std::filesystem::path temp = pattern;

    mode_t mode = 0;
    if (old) {
        mode = old->st_mode & 07777;
        // Keep the owner and group where the system allows it (root may,
        // a user may at least pass on a group of his own).
        const bool kept =
            ::fchown(fd, old->st_uid, old->st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) == 0;
        (void)kept;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    FileHandle file(::fdopen(fd, "wb"));
    try {
        if (!file) {
            const std::error_code code = LastError();
            ::close(fd);
            throw EWriteError(code);
        }
        ::fchmod(fd, mode);
        fill(file.get());
        if (std::fflush(file.get()) != 0 || ::fsync(fd) != 0)
            throw EWriteError(LastError());
        if (std::fclose(file.release()) != 0)
            throw EWriteError(LastError());
        if (std::rename(temp.c_str(), target.c_str()) != 0) {
            const int code = errno;
            if (old && (code == EACCES || code == EPERM)) {
                ::unlink(temp.c_str());
                return false;
            }
            throw CreateError(path, code);
        }
    } catch (...) {
        file.reset();
        ::unlink(temp.c_str());
        throw;
    }

    // The rename is lasting once the folder is on the disk. The target
    // already holds the new content, so the save is done whatever the
    // folder's sync says: reporting a failure would send the user to save
    // again elsewhere while the file has changed.
    const int folder = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        const FdCloser closer(folder);
        const bool synced = ::fsync(folder) == 0;
        (void)synced;
    }
    return true;
}

} // namespace

std::string SystemErrorText(int code)
{
    return StrippedSystemText(std::strerror(code));
}

std::string SystemErrorText(std::error_code code)
{
    return StrippedSystemText(code.message());
}

bool MeansNoSuchFile(std::error_code code)
{
    return code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory;
}

TFileProblem ProblemOf(std::error_code code)
{
    if (MeansNoSuchFile(code))
        return TFileProblem::NoSuchFile;
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
        code == std::errc::read_only_file_system)
        return TFileProblem::NoPermission;
    if (code == std::errc::io_error)
        return TFileProblem::DiskError;
    if (code == std::errc::no_space_on_device || code == std::errc::file_too_large)
        return TFileProblem::NoSpace;
    return TFileProblem::Other;
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    return ReadWholeFile(path, ReadChunkFromFile);
}

std::string ReadWholeFile(const std::filesystem::path& path, const TChunkReader& reader, std::uintmax_t largest)
{
    // The type first, so that a device, a socket or a pipe is never opened.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        ThrowOpenError(path, LastError());
    RefuseIrregular(path, info);
    // Without O_NONBLOCK, opening a FIFO put there meanwhile would wait.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        ThrowOpenError(path, LastError());
    const FdCloser closer(fd);
    if (::fstat(fd, &info) != 0)
        ThrowOpenError(path, LastError());
    RefuseIrregular(path, info);
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > largest)
        throw TooLargeRefusal(path, size, largest);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    return ReadAllChunks(path, size, largest, reader, [fd](char* buffer, std::size_t wanted) -> std::size_t {
        for (;;) {
            const ssize_t got = ::read(fd, buffer, wanted);
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR)
                throw std::system_error(LastError());
        }
    });
}

void ReplaceFile(const std::filesystem::path& path, const std::function<void(std::FILE*)>& fill)
{
    const std::filesystem::path target = FinalTarget(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode))
            throw CreateError(path, EISDIR);
        if (!S_ISREG(old.st_mode))
            throw EFCreateError(CreateErrorMessage(path, "Not a regular file"));
        // The mode bits say read-only even to root, who is not stopped by
        // them; a file that this user may not write is not replaced either,
        // although the folder would let the rename through.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            throw CreateError(path, EACCES);
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            throw CreateError(path, errno);
    }
    if (!WriteBeside(path, target, exists ? &old : nullptr, fill))
        WriteInPlace(path, target, FilledText(fill));
}

} // namespace velmora
