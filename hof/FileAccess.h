#pragma once
// The operating system side of reading and replacing files, with the
// failure kinds and messages of the line list.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace velmora {

// All bytes of an existing file; EFOpenError if it cannot be opened or read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Creates a new file beside path, lets fill write into it, and only then puts
// it in path's place. A failure to create or to replace raises EFCreateError;
// a failure inside fill (or when flushing) raises EWriteError. On any
// failure the former file is untouched and the new one is removed.
void ReplaceFile(const std::filesystem::path& path, const std::function<void(std::FILE*)>& fill);

// The message texts of the two file failures, with the path made absolute
// and the system's text stripped of trailing blanks, control characters and
// periods.
std::string OpenErrorMessage(const std::filesystem::path& path, const std::string& systemText);
std::string CreateErrorMessage(const std::filesystem::path& path, const std::string& systemText);

} // namespace velmora
