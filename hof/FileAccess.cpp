#include "FileAccess.h"

#include "Cp1252.h"
#include "Errors.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <windows.h>
// windows.h makes ReplaceFile a macro for ReplaceFileW, which would rename
// our own ReplaceFile here but not where LineList.cpp calls it.
#undef ReplaceFile
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {
namespace {

std::string Stripped(std::string text)
{
    while (!text.empty()) {
        const unsigned char last = static_cast<unsigned char>(text.back());
        if (last <= ' ' || last == '.')
            text.pop_back();
        else
            break;
    }
    return text;
}

#ifdef _WIN32
std::string SystemText(DWORD code)
{
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text;
    if (length > 0) {
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
        text.resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), text.data(), size, nullptr, nullptr);
    }
    LocalFree(buffer);
    return text;
}
#else
std::string SystemText(int code)
{
    return std::strerror(code);
}
#endif

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string NotRegularMessage(const std::filesystem::path& path, bool folder)
{
    if (folder)
        return "\xE2\x80\x9E" + PathForMessage(path) +
               "\xE2\x80\x9C ist ein Ordner, keine Datei. Bitte eine .hof-Datei w\xC3\xA4hlen.";
    return "\xE2\x80\x9E" + PathForMessage(path) +
           "\xE2\x80\x9C ist keine gew\xC3\xB6hnliche Datei (sondern ein Ger\xC3\xA4t, eine Pipe oder "
           "\xC3\xA4hnliches) und wird nicht geladen.";
}

std::string TooLargeMessage(const std::filesystem::path& path, std::uintmax_t size)
{
    const std::uintmax_t megabytes = (size + (std::uintmax_t{1} << 20) - 1) >> 20;
    return "Die Datei \xE2\x80\x9E" + PathForMessage(path) + "\xE2\x80\x9C ist mit " + std::to_string(megabytes) +
           " MB zu gro\xC3\x9F und wird nicht geladen. Zieldateien sind kleiner als 1 MB; geladen werden Dateien "
           "bis " +
           std::to_string(kLargestReadableFile >> 20) + " MB.";
}

} // namespace

std::string PathForMessage(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::path full = std::filesystem::absolute(path, ignored);
    if (full.empty())
        full = path;
    const std::u8string text = full.u8string();
    return TextForMessage(std::string(text.begin(), text.end()));
}

std::string OpenErrorMessage(const std::filesystem::path& path, const std::string& systemText)
{
    return "Cannot open file \"" + PathForMessage(path) + "\". " + TextForMessage(Stripped(systemText));
}

std::string CreateErrorMessage(const std::filesystem::path& path, const std::string& systemText)
{
    return "Cannot create file \"" + PathForMessage(path) + "\". " + TextForMessage(Stripped(systemText));
}

#ifdef _WIN32

namespace {

struct HandleCloser {
    HANDLE handle;
    explicit HandleCloser(HANDLE owned) : handle(owned) {}
    HandleCloser(const HandleCloser&) = delete;
    HandleCloser& operator=(const HandleCloser&) = delete;
    ~HandleCloser() { CloseHandle(handle); }
};

} // namespace

// Windows: the file is read with FILE_SHARE_READ only, so nobody writes it
// meanwhile and a file that another program holds open for writing cannot
// be opened. The new file is written with no sharing at all.
std::string ReadWholeFile(const std::filesystem::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        throw EFileRefused(NotRegularMessage(path, true));
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw EFOpenError(OpenErrorMessage(path, SystemText(GetLastError())));
    const HandleCloser closer(handle);
    // A device (NUL, COM1) or a pipe is never read: it may not end.
    if (GetFileType(handle) != FILE_TYPE_DISK)
        throw EFileRefused(NotRegularMessage(path, false));
    LARGE_INTEGER size{};
    if (GetFileSizeEx(handle, &size) && static_cast<std::uintmax_t>(size.QuadPart) > kLargestReadableFile)
        throw EFileRefused(TooLargeMessage(path, static_cast<std::uintmax_t>(size.QuadPart)));
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(handle, buffer, sizeof buffer, &got, nullptr))
            throw EFOpenError(OpenErrorMessage(path, SystemText(GetLastError())));
        if (got == 0)
            break;
        bytes.append(buffer, got);
        if (bytes.size() > kLargestReadableFile)
            throw EFileRefused(TooLargeMessage(path, bytes.size()));
    }
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, const std::function<void(std::FILE*)>& fill)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        throw EFCreateError(CreateErrorMessage(path, SystemText(ERROR_ACCESS_DENIED)));
    // A target held open by another program must not be replaced: try to
    // open it for writing with no sharing; that fails while anyone holds it.
    // A device such as NUL or COM1 is not replaced by a file either.
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        HANDLE probe =
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (probe == INVALID_HANDLE_VALUE)
            throw EFCreateError(CreateErrorMessage(path, SystemText(GetLastError())));
        const bool disk = GetFileType(probe) == FILE_TYPE_DISK;
        CloseHandle(probe);
        if (!disk)
            throw EFCreateError(CreateErrorMessage(path, SystemText(ERROR_INVALID_FUNCTION)));
    }

    // The new file's name is short and of its own, not the target's name
    // with a suffix, which could pass the longest name the system allows.
    std::filesystem::path temp;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (unsigned attempt = 0; attempt < 100 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temp = path.parent_path() /
               (L".velmora-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(attempt) + L".tmp");
        handle = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (handle == INVALID_HANDLE_VALUE)
        throw EFCreateError(CreateErrorMessage(path, SystemText(GetLastError())));
    // Until a FILE owns the handle it is closed here, else the new file
    // could not be deleted after a failure.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd == -1)
        CloseHandle(handle);
    FileHandle file(fd == -1 ? nullptr : _fdopen(fd, "wb"));
    if (fd != -1 && !file)
        _close(fd);
    try {
        if (!file)
            throw EWriteError();
        fill(file.get());
        if (std::fflush(file.get()) != 0 || !FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fd))))
            throw EWriteError();
        std::FILE* raw = file.release();
        if (std::fclose(raw) != 0)
            throw EWriteError();
        if (!MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            throw EFCreateError(CreateErrorMessage(path, SystemText(GetLastError())));
    } catch (...) {
        file.reset();
        DeleteFileW(temp.c_str());
        throw;
    }
}

#else

namespace {

struct FdCloser {
    int fd;
    explicit FdCloser(int descriptor) : fd(descriptor) {}
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;
    ~FdCloser() { ::close(fd); }
};

struct FreeMemory {
    void operator()(char* memory) const { std::free(memory); }
};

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
    throw EFCreateError(CreateErrorMessage(path, SystemText(ELOOP)));
}

// The fallback of WriteBeside: see there.
void WriteInPlace(const std::filesystem::path& path, const std::filesystem::path& target,
                  const std::function<void(std::FILE*)>& fill)
{
    // The whole new content first, in memory: a failing writer stops here,
    // before the file is touched.
    char* memory = nullptr;
    std::size_t size = 0;
    std::FILE* stream = ::open_memstream(&memory, &size);
    if (!stream)
        throw EWriteError();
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
        throw EWriteError();

    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw EFCreateError(CreateErrorMessage(path, SystemText(errno)));
    const FdCloser closer(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        throw EFCreateError(CreateErrorMessage(path, "Not a regular file"));
    // The space for a longer content is taken before the first byte is
    // overwritten, so a full disk stops the save with the file unchanged.
    if (static_cast<std::uintmax_t>(info.st_size) < size) {
        const int reserved = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            throw EWriteError();
    }
    std::size_t written = 0;
    while (written < size) {
        const ssize_t got = ::pwrite(fd, content.get() + written, size - written, static_cast<off_t>(written));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            throw EWriteError();
        written += static_cast<std::size_t>(got);
    }
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0 || ::fsync(fd) != 0)
        throw EWriteError();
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
        throw EFCreateError(CreateErrorMessage(path, SystemText(errno)));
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
            ::close(fd);
            throw EWriteError();
        }
        ::fchmod(fd, mode);
        fill(file.get());
        if (std::fflush(file.get()) != 0 || ::fsync(fd) != 0)
            throw EWriteError();
        if (std::fclose(file.release()) != 0)
            throw EWriteError();
        if (std::rename(temp.c_str(), target.c_str()) != 0) {
            const int code = errno;
            if (old && (code == EACCES || code == EPERM)) {
                ::unlink(temp.c_str());
                return false;
            }
            throw EFCreateError(CreateErrorMessage(path, SystemText(code)));
        }
    } catch (...) {
        file.reset();
        ::unlink(temp.c_str());
        throw;
    }

    // The rename is only lasting once the folder is on the disk. A folder
    // that cannot be opened for reading is left to the system.
    const int folder = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        const FdCloser closer(folder);
        if (::fsync(folder) != 0 && errno != EINVAL && errno != ENOTSUP)
            throw EWriteError();
    }
    return true;
}

} // namespace

// Linux has no mandatory sharing modes. Reading takes no lock, and a
// program that writes the file meanwhile is not stopped; the save never
// writes into the file itself but renames a finished new file over it, so
// a reader - ours or another program - sees either the old or the new file
// whole, never a half-written one.
std::string ReadWholeFile(const std::filesystem::path& path)
{
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw EFOpenError(OpenErrorMessage(path, SystemText(errno)));
    const FdCloser closer(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw EFOpenError(OpenErrorMessage(path, SystemText(errno)));
    if (!S_ISREG(info.st_mode))
        throw EFileRefused(NotRegularMessage(path, S_ISDIR(info.st_mode)));
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > kLargestReadableFile)
        throw EFileRefused(TooLargeMessage(path, size));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EFOpenError(OpenErrorMessage(path, SystemText(errno)));
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > kLargestReadableFile)
            throw EFileRefused(TooLargeMessage(path, bytes.size()));
    }
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, const std::function<void(std::FILE*)>& fill)
{
    const std::filesystem::path target = FinalTarget(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode))
            throw EFCreateError(CreateErrorMessage(path, SystemText(EISDIR)));
        if (!S_ISREG(old.st_mode))
            throw EFCreateError(CreateErrorMessage(path, "Not a regular file"));
        // The mode bits say read-only even to root, who is not stopped by
        // them; a file that this user may not write is not replaced either,
        // although the folder would let the rename through.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            throw EFCreateError(CreateErrorMessage(path, SystemText(EACCES)));
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            throw EFCreateError(CreateErrorMessage(path, SystemText(errno)));
    }
    if (!WriteBeside(path, target, exists ? &old : nullptr, fill)) {
        // Writing into the file itself loses the guarantee that a failure
        // leaves the old file whole. It is the only way where the folder
        // refuses new files, and the save the user expects would work there.
        WriteInPlace(path, target, fill);
    }
}

#endif

} // namespace velmora
