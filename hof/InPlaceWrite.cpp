#include "InPlaceWrite.h"

#include "Errors.h"
#include "FdCloser.h"
#include "FileAccess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

// Holds back the signals that end a program politely (and SIGXFSZ, so that
// a size limit fails the write instead of ending the program) while the
// file is not whole.
class TSignalsHeld {
public:
    TSignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGXFSZ})
            sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &former_);
    }
    TSignalsHeld(const TSignalsHeld&) = delete;
    TSignalsHeld& operator=(const TSignalsHeld&) = delete;
    ~TSignalsHeld() { pthread_sigmask(SIG_SETMASK, &former_, nullptr); }

private:
    sigset_t former_{};
};

bool WriteAll(const TInPlaceCalls& calls, int fd, std::string_view bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t got =
            calls.write(fd, bytes.data() + written, bytes.size() - written, static_cast<off_t>(written));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        written += static_cast<std::size_t>(got);
    }
    return true;
}

bool ReadAll(int fd, std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// The new content, whole: written, cut to its length, on the disk.
bool Overwrite(const TInPlaceCalls& calls, int fd, std::string_view content, std::size_t oldSize)
{
    if (!WriteAll(calls, fd, content))
        return false;
    if (content.size() < oldSize && calls.truncate(fd, static_cast<off_t>(content.size())) != 0)
        return false;
    return calls.sync(fd) == 0;
}

// The old content back in its place. Its bytes lie where they lay before,
// so putting them back needs no new space.
void Restore(const TInPlaceCalls& calls, int fd, std::string_view old)
{
    const bool written = WriteAll(calls, fd, old);
    const bool cut = calls.truncate(fd, static_cast<off_t>(old.size())) == 0;
    const bool synced = calls.sync(fd) == 0;
    (void)written, (void)cut, (void)synced; // nothing more can be done
}

} // namespace

const TInPlaceCalls& SystemInPlaceCalls()
{
    static const TInPlaceCalls calls{
        [](int fd, off_t length) {
            return length == 0 ? 0 : ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length) == 0 ? 0 : errno;
        },
        [](int fd, const char* data, std::size_t size, off_t offset) { return ::pwrite(fd, data, size, offset); },
        [](int fd, off_t length) { return ::ftruncate(fd, length); },
        [](int fd) { return ::fsync(fd); },
    };
    return calls;
}

void WriteInPlace(const std::filesystem::path& shown, const std::filesystem::path& target, std::string_view content,
                  const TInPlaceCalls& calls)
{
    const int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw EFCreateError(CreateErrorMessage(shown, SystemErrorText(errno)),
                            std::error_code(errno, std::generic_category()));
    const FdCloser closer(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        throw EFCreateError(CreateErrorMessage(shown, "Not a regular file"));
    std::string old(static_cast<std::size_t>(info.st_size), '\0');
    if (!ReadAll(fd, old))
        throw EWriteError(std::error_code(errno, std::generic_category()));

    // The space first: a full disk stops the save before the file changes.
    // A file system that cannot reserve leaves it to the undo below.
    const int reserved = calls.reserve(fd, static_cast<off_t>(content.size()));
    if (reserved != 0 && reserved != EOPNOTSUPP && reserved != ENOSYS && reserved != EINVAL)
        throw EWriteError(std::error_code(reserved, std::generic_category()));

    const TSignalsHeld held;
    if (!Overwrite(calls, fd, content, old.size())) {
        const std::error_code code(errno, std::generic_category());
        Restore(calls, fd, old);
        throw EWriteError(code);
    }
}

} // namespace velmora
