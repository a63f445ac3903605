#pragma once
// Runs a piece of a test in a child process, for what must not touch the
// test process itself: acting as another user, or a mount of its own.
// The child hands back a text: empty when all went well, else what failed.
// POSIX only.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <pwd.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <grp.h>

namespace velmora::testing {

inline std::string RunInChild(const std::function<std::string()>& body)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "no pipe";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return "no child process";
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string result;
        try {
            result = body();
        } catch (const std::exception& failure) {
            result = std::string("unexpected exception: ") + failure.what();
        } catch (...) {
            result = "unexpected exception";
        }
        std::size_t sent = 0;
        while (sent < result.size()) {
            const ssize_t got = ::write(pipeEnds[1], result.data() + sent, result.size() - sent);
            if (got <= 0)
                break;
            sent += static_cast<std::size_t>(got);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string result;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        result.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child process did not end normally. " + result;
    return result;
}

// In a child process: a mount namespace of its own, so that what it mounts
// is seen by nobody else and goes with it. Empty when it worked, else a
// text starting with "SKIP: " that says why it cannot be had here.
inline std::string EnterPrivateMounts()
{
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("SKIP: no mount namespace: ") + std::strerror(errno);
    return "";
}

// The user and group ids of "nobody", which owns nothing of the test's.
inline bool NobodyIds(uid_t& user, gid_t& group)
{
    const passwd* entry = ::getpwnam("nobody");
    if (!entry)
        return false;
    user = entry->pw_uid;
    group = entry->pw_gid;
    return true;
}

// In a child process: becomes "nobody" for good. Only root may.
inline void BecomeNobody()
{
    uid_t user = 0;
    gid_t group = 0;
    if (!NobodyIds(user, group) || ::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
        throw std::runtime_error("cannot become nobody");
}

// Whether a test may act as "nobody": it runs as root and the user exists.
inline bool CanActAsNobody()
{
    uid_t user = 0;
    gid_t group = 0;
    return ::geteuid() == 0 && NobodyIds(user, group);
}

} // namespace velmora::testing
