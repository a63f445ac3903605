#include "FileAccess.h"

#include "Errors.h"

#include <cerrno>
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

std::string PathText(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::path full = std::filesystem::absolute(path, ignored);
    if (full.empty())
        full = path;
    const std::u8string text = full.u8string();
    return std::string(text.begin(), text.end());
}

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

} // namespace

std::string OpenErrorMessage(const std::filesystem::path& path, const std::string& systemText)
{
    return "Cannot open file \"" + PathText(path) + "\". " + Stripped(systemText);
}

std::string CreateErrorMessage(const std::filesystem::path& path, const std::string& systemText)
{
    return "Cannot create file \"" + PathText(path) + "\". " + Stripped(systemText);
}

#ifdef _WIN32

// Windows: the file is read with FILE_SHARE_READ only, so nobody writes it
// meanwhile and a file that another program holds open for writing cannot
// be opened. The new file is written with no sharing at all.
std::string ReadWholeFile(const std::filesystem::path& path)
{
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw EFOpenError(OpenErrorMessage(path, SystemText(GetLastError())));
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(handle, buffer, sizeof buffer, &got, nullptr)) {
            const DWORD code = GetLastError();
            CloseHandle(handle);
            throw EFOpenError(OpenErrorMessage(path, SystemText(code)));
        }
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    CloseHandle(handle);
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
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        HANDLE probe =
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (probe == INVALID_HANDLE_VALUE)
            throw EFCreateError(CreateErrorMessage(path, SystemText(GetLastError())));
        CloseHandle(probe);
    }

    std::filesystem::path temp;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (unsigned attempt = 0; attempt < 100 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temp = path;
        temp += L".velmora-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(attempt) + L".tmp";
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

// Linux has no mandatory sharing modes. Reading takes no lock, and a
// program that writes the file meanwhile is not stopped; the save never
// writes into the file itself but renames a finished new file over it, so
// a reader - ours or another program - sees either the old or the new file
// whole, never a half-written one.
std::string ReadWholeFile(const std::filesystem::path& path)
{
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw EFOpenError(OpenErrorMessage(path, SystemText(errno)));
    std::string bytes;
    struct stat info {};
    if (fstat(fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        bytes.append(buffer, got);
        if (got < sizeof buffer) {
            if (std::ferror(file.get()))
                throw EFOpenError(OpenErrorMessage(path, SystemText(errno)));
            break;
        }
    }
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, const std::function<void(std::FILE*)>& fill)
{
    // A symbolic link stays a link: the file it points to is replaced.
    std::filesystem::path target = path;
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        const auto resolved = std::filesystem::weakly_canonical(path, error);
        if (!error)
            target = resolved;
    }

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        throw EFCreateError(CreateErrorMessage(path, SystemText(EISDIR)));
    // The mode bits say read-only even to root, who is not stopped by them.
    if (exists && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw EFCreateError(CreateErrorMessage(path, SystemText(EACCES)));

    std::string tempName = ".";
    tempName += target.filename().string();
    tempName += ".velmora-XXXXXX";
    std::string pattern = (target.parent_path() / tempName).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        throw EFCreateError(CreateErrorMessage(path, SystemText(errno)));
    const std::filesystem::path temp = pattern;

    mode_t mode = 0;
    if (exists) {
        mode = old.st_mode & 07777;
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
        if (std::rename(temp.c_str(), target.c_str()) != 0)
            throw EFCreateError(CreateErrorMessage(path, SystemText(errno)));
    } catch (...) {
        file.reset();
        ::unlink(temp.c_str());
        throw;
    }
}

#endif

} // namespace velmora
