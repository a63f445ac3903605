// Windows: the file is read with FILE_SHARE_READ only, so nobody writes it
// meanwhile and a file that another program holds open for writing cannot
// be opened. The new file is written with no sharing at all and then takes
// the target's place.

#include "FileAccess.h"
#include "FileAccessShared.h"

#include <fcntl.h>
#include <io.h>
#include <memory>
#include <share.h>
#include <windows.h>
// windows.h makes ReplaceFile a macro for ReplaceFileW, which would rename
// our own ReplaceFile here but not where LineList.cpp calls it.
#undef ReplaceFile

namespace velmora {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

struct HandleCloser {
    HANDLE handle;
    explicit HandleCloser(HANDLE owned) : handle(owned) {}
    HandleCloser(const HandleCloser&) = delete;
    HandleCloser& operator=(const HandleCloser&) = delete;
    ~HandleCloser() { CloseHandle(handle); }
};

std::error_code LastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

EFCreateError CreateError(const std::filesystem::path& path, int code)
{
    return EFCreateError(CreateErrorMessage(path, SystemErrorText(code)),
                         std::error_code(code, std::system_category()));
}

[[noreturn]] void ThrowOpenError(const std::filesystem::path& path, std::error_code code)
{
    throw EFOpenError(OpenErrorMessage(path, SystemErrorText(code)), code);
}

// The full path; a long one in the form "\\?\C:\..." that passes the old
// limit of 260 characters also where the system has long paths disabled.
std::wstring SystemPath(const std::filesystem::path& path)
{
    const std::wstring given = path.wstring();
    const DWORD needed = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return given;
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(given.c_str(), needed, full.data(), nullptr);
    full.resize(length);
    // A folder's limit is 12 characters shorter than a file's.
    if (full.size() < MAX_PATH - 12 || full.starts_with(L"\\\\?\\") || full.starts_with(L"\\\\.\\"))
        return full;
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// A device name (NUL, COM1, also "C:\x\NUL") has the full path "\\.\NUL".
bool NamesADevice(const std::wstring& full)
{
    return full.starts_with(L"\\\\.\\");
}

// What a failed save may leave: its new file, when it could not be deleted
// at once (a virus scanner may hold it). The next save of the folder
// removes it; a file that another save holds open stays, as it must.
void RemoveLeftovers(const std::filesystem::path& folder)
{
    WIN32_FIND_DATAW found{};
    const std::wstring pattern = SystemPath(folder / L".velmora-*.tmp");
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const BOOL removed = DeleteFileW(SystemPath(folder / found.cFileName).c_str());
        (void)removed;
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// Deletes the new file of a failed save. It may be held for a moment by
// another program; what still stands then is left to the next save.
void RemoveNewFile(const std::wstring& temp)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (DeleteFileW(temp.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND)
            return;
        Sleep(50);
    }
}

// Puts the finished new file in the target's place. ReplaceFileW keeps the
// former file's security and creation time; where the file system cannot
// (or there is no former file), a plain move does it. The attributes that
// a user may have set (hidden, system, archive, not indexed) are put back
// either way: not every ReplaceFileW keeps them.
void PutInPlace(const std::filesystem::path& path, const std::wstring& temp, const std::wstring& target,
                DWORD formerAttributes)
{
    const bool exists = formerAttributes != INVALID_FILE_ATTRIBUTES;
    if (!exists || !ReplaceFileW(target.c_str(), temp.c_str(), nullptr,
                                 REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr)) {
        if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            throw CreateError(path, static_cast<int>(GetLastError()));
    }
    constexpr DWORD kKept =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (exists && (formerAttributes & kKept) != 0) {
        // The new content is in place already; a refusal here costs nothing.
        const BOOL kept = SetFileAttributesW(target.c_str(), formerAttributes & kKept);
        (void)kept;
    }
}

} // namespace

std::string SystemErrorText(int code)
{
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text;
    if (length > 0) {
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
        text.resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), text.data(), size, nullptr, nullptr);
    }
    LocalFree(buffer);
    return StrippedSystemText(text);
}

std::string SystemErrorText(std::error_code code)
{
    if (code.category() == std::system_category())
        return SystemErrorText(code.value());
    return StrippedSystemText(code.message());
}

bool MeansNoSuchFile(std::error_code code)
{
    if (code.category() != std::system_category())
        return code == std::errc::no_such_file_or_directory;
    switch (code.value()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return true;
    default: return false;
    }
}

TFileProblem ProblemOf(std::error_code code)
{
    if (MeansNoSuchFile(code))
        return TFileProblem::NoSuchFile;
    if (code.category() != std::system_category()) {
        if (code == std::errc::permission_denied || code == std::errc::read_only_file_system)
            return TFileProblem::NoPermission;
        if (code == std::errc::io_error)
            return TFileProblem::DiskError;
        if (code == std::errc::no_space_on_device)
            return TFileProblem::NoSpace;
        return TFileProblem::Other;
    }
    switch (code.value()) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return TFileProblem::NoPermission;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return TFileProblem::HeldOpen;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE:
    case ERROR_SECTOR_NOT_FOUND: return TFileProblem::DiskError;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return TFileProblem::NoSpace;
    default: return TFileProblem::Other;
    }
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    return ReadWholeFile(path, ReadChunkFromFile);
}

std::string ReadWholeFile(const std::filesystem::path& path, const TChunkReader& reader, std::uintmax_t largest)
{
    // The type first, so that a device or a folder is never opened.
    const std::wstring full = SystemPath(path);
    if (NamesADevice(full))
        throw Refusal(TLoadRefusal::TWhy::NotARegularFile, path);
    const DWORD attributes = GetFileAttributesW(full.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        ThrowOpenError(path, LastError());
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        throw Refusal(TLoadRefusal::TWhy::IsAFolder, path);
    HANDLE handle = CreateFileW(full.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        ThrowOpenError(path, LastError());
    const HandleCloser closer(handle);
    // A pipe put there meanwhile is never read: it may not end.
    if (GetFileType(handle) != FILE_TYPE_DISK)
        throw Refusal(TLoadRefusal::TWhy::NotARegularFile, path);
    LARGE_INTEGER size{};
    if (GetFileSizeEx(handle, &size) && static_cast<std::uintmax_t>(size.QuadPart) > largest)
        throw TooLargeRefusal(path, static_cast<std::uintmax_t>(size.QuadPart), largest);

    return ReadAllChunks(path, static_cast<std::uintmax_t>(size.QuadPart), largest, reader,
                         [handle](char* buffer, std::size_t wanted) -> std::size_t {
                             DWORD got = 0;
                             if (!ReadFile(handle, buffer, static_cast<DWORD>(wanted), &got, nullptr))
                                 throw std::system_error(LastError());
                             return got;
                         });
}

void ReplaceFile(const std::filesystem::path& path, const std::function<void(std::FILE*)>& fill)
{
    const std::wstring target = SystemPath(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        throw CreateError(path, ERROR_ACCESS_DENIED);
    // A target held open by another program must not be replaced: try to
    // open it for writing with no sharing; that fails while anyone holds it.
    // A device such as NUL or COM1 is not replaced by a file either.
    if (exists || NamesADevice(target)) {
        HANDLE probe =
            CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (probe == INVALID_HANDLE_VALUE)
            throw CreateError(path, static_cast<int>(GetLastError()));
        const bool disk = GetFileType(probe) == FILE_TYPE_DISK;
        CloseHandle(probe);
        if (!disk)
            throw CreateError(path, ERROR_INVALID_FUNCTION);
    }

    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    RemoveLeftovers(folder);
    // The new file's name is short and of its own, not the target's name
    // with a suffix, which could pass the longest name the system allows.
    std::wstring temp;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (unsigned attempt = 0; attempt < 100 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temp = SystemPath(folder / (L".velmora-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                    std::to_wstring(attempt) + L".tmp"));
        handle = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (handle == INVALID_HANDLE_VALUE)
        throw CreateError(path, static_cast<int>(GetLastError()));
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
            throw EWriteError(std::error_code(errno, std::generic_category()));
        fill(file.get());
        if (std::fflush(file.get()) != 0)
            throw EWriteError(std::error_code(errno, std::generic_category()));
        if (!FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fd))))
            throw EWriteError(LastError());
        std::FILE* raw = file.release();
        if (std::fclose(raw) != 0)
            throw EWriteError(std::error_code(errno, std::generic_category()));
        PutInPlace(path, temp, target, attributes);
    } catch (...) {
        file.reset();
        RemoveNewFile(temp);
        throw;
    }
}

} // namespace velmora
