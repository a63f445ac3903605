#pragma once
// The operating system side of reading and replacing files, with the
// failure kinds and messages of the line list.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace velmora {

// The largest file that is read: real destination files stay below 1 MB,
// and a larger one is far more likely a wrong choice than a bus's file.
constexpr std::uintmax_t kLargestReadableFile = std::uintmax_t{256} << 20;

// All bytes of an existing file; EFOpenError if it cannot be opened or read.
// EFileRefused, with a German message, for a folder, a device, a pipe or
// anything else that is no regular file (it is never waited on), and for a
// file above kLargestReadableFile.
std::string ReadWholeFile(const std::filesystem::path& path);

// Creates a new file beside path, lets fill write into it, and only then puts
// it in path's place. A failure to create or to replace raises EFCreateError;
// a failure inside fill (or when flushing) raises EWriteError. On any
// failure the former file is untouched and the new one is removed.
// A symbolic link stays a link: the file it names is written, and created
// if it does not exist. A target that this user may not write, or that is
// no regular file, fails with EFCreateError before anything is written.
// Linux: where the folder refuses new files but the target may be written,
// the complete new content goes into the target itself.
void ReplaceFile(const std::filesystem::path& path, const std::function<void(std::FILE*)>& fill);

// A path for a message: made absolute, as UTF-8.
std::string PathForMessage(const std::filesystem::path& path);

// The message texts of the two file failures, with the path made absolute
// and the system's text stripped of trailing blanks, control characters and
// periods.
std::string OpenErrorMessage(const std::filesystem::path& path, const std::string& systemText);
std::string CreateErrorMessage(const std::filesystem::path& path, const std::string& systemText);

} // namespace velmora
