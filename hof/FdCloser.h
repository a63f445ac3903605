#pragma once
// POSIX: closes a file descriptor when it goes out of scope.

#include <unistd.h>

namespace velmora {

struct FdCloser {
    int fd;
    explicit FdCloser(int descriptor) : fd(descriptor) {}
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;
    ~FdCloser() { ::close(fd); }
};

} // namespace velmora
