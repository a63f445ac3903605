#pragma once
// The operating system side of reading and replacing files, with the
// failure kinds and messages of the line list. Each system has a source of
// its own (FileAccessPosix.cpp, FileAccessWindows.cpp); what both share is in
// FileAccess.cpp.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace velmora {

// The largest file that is read: real destination files stay below 1 MB,
// and a larger one is far more likely a wrong choice than a bus's file.
constexpr std::uintmax_t kLargestReadableFile = std::uintmax_t{256} << 20;

// The next bytes of an open file: how many were put into buffer, 0 at its
// end. A failure of the system is thrown as std::system_error.
using TRawRead = std::function<std::size_t(char* buffer, std::size_t size)>;
// Reads one chunk through raw. The real reader only passes it on; tests put
// one in between that fails halfway.
using TChunkReader = std::function<std::size_t(char* buffer, std::size_t size, const TRawRead& raw)>;
std::size_t ReadChunkFromFile(char* buffer, std::size_t size, const TRawRead& raw);

// All bytes of an existing file; EFOpenError, with the system's error code,
// if it cannot be opened or read. EFileRefused, with a German message, for a
// folder, a device, a pipe or anything else that is no regular file (its
// type is looked at before it is opened, so it is never opened or waited
// on), and for a file above largest bytes (kLargestReadableFile unless a
// reader of other files sets a smaller bound).
std::string ReadWholeFile(const std::filesystem::path& path);
std::string ReadWholeFile(const std::filesystem::path& path, const TChunkReader& reader,
                          std::uintmax_t largest = kLargestReadableFile);

// Whether a failed open means that there is no such file (nor a folder on
// its way), rather than a file that cannot be read.
bool MeansNoSuchFile(std::error_code code);

// Creates a new file beside path, lets fill write into it, and only then puts
// it in path's place. A failure to create or to replace raises EFCreateError;
// a failure inside fill (or when flushing) raises EWriteError. On any
// failure the former file is untouched and the new one is removed. Once the
// new file has taken the old one's place the save counts as done, even if
// the system cannot confirm the folder's change.
// A symbolic link stays a link: the file it names is written, and created
// if it does not exist. A target that this user may not write, or that is
// no regular file, fails with EFCreateError before anything is written.
// Linux: where the folder refuses new files but the target may be written,
// the complete new content goes into the target itself (InPlaceWrite.h);
// the target then holds either its former or exactly its new content.
// Windows: a former target keeps its attributes; the new file's name is
// short, and long paths are passed on in the system's long form.
void ReplaceFile(const std::filesystem::path& path, const std::function<void(std::FILE*)>& fill);

// A path for a message: made absolute, as UTF-8.
std::string PathForMessage(const std::filesystem::path& path);

// The system's text for an error code (errno on Linux, a Windows error
// code there), stripped of trailing blanks, control characters and periods.
std::string SystemErrorText(int code);
std::string SystemErrorText(std::error_code code);

// The message texts of the two file failures, with the path made absolute
// and the system's text stripped of trailing blanks, control characters and
// periods.
std::string OpenErrorMessage(const std::filesystem::path& path, const std::string& systemText);
std::string CreateErrorMessage(const std::filesystem::path& path, const std::string& systemText);

} // namespace velmora
