#pragma once
// Why a file could not be read or written, as plain reasons that both
// systems share: the failure sites say what went wrong, and the German
// sentence for the user is made from these in GermanTexts.cpp alone.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

namespace velmora {

// What the system's error code means for the user.
enum class TFileProblem {
    NoSuchFile,   // neither the file nor a folder on its way is there
    NoPermission, // the user may not read or write it
    HeldOpen,     // another program holds it open (Windows)
    DiskError,    // the disk failed
    NoSpace,      // the disk is full
    Other,        // anything else: the system's own text says it
};

// The system's error code as one of the problems above (FileAccessPosix.cpp,
// FileAccessWindows.cpp).
TFileProblem ProblemOf(std::error_code code);

// Why a file that is there is not loaded.
struct TLoadRefusal {
    enum class TWhy {
        IsAFolder,
        NotARegularFile, // a device, a pipe, a socket
        TooLarge,        // above the largest file read; size in bytes
        OutOfMemory,
        SavedAsUtf16,
        HoldsANul,  // line (from 1), byte (from 1) of size
        Unreadable, // code says why
    };
    TLoadRefusal(TWhy reason, std::filesystem::path file) : why(reason), path(std::move(file)) {}
    TWhy why;
    std::filesystem::path path;
    std::error_code code;
    std::uintmax_t size = 0;
    std::uintmax_t largest = 0; // TooLarge: the largest file read
    std::int32_t line = 0;
    std::size_t byte = 0;
};

} // namespace velmora
