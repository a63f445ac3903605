#pragma once
// Every German text of the model that reaches the user when a file is not
// loaded, in one place and one spelling (UTF-8), so that they can be read
// and proofread top to bottom. The English failure texts of the line list
// ("Cannot open file ...") stay where they are made.

#include <cstdint>
#include <filesystem>
#include <string>

namespace velmora::texts {

// A path in German quotation marks, made absolute, as UTF-8.
std::string Quoted(const std::filesystem::path& path);

std::string IsAFolder(const std::filesystem::path& path);
std::string NotARegularFile(const std::filesystem::path& path);
std::string TooLarge(const std::filesystem::path& path, std::uintmax_t megabytes, std::uintmax_t limitMegabytes);
std::string TooLargeForMemory(const std::filesystem::path& path);
std::string SavedAsUtf16(const std::filesystem::path& path);
std::string HoldsANul(const std::filesystem::path& path, std::int32_t line, std::size_t byte, std::size_t size);

// A file that could not be read, and why.
std::string Unreadable(const std::filesystem::path& path, const std::string& reason);
// The reasons.
std::string NoPermissionToRead();
std::string HeldOpenForWriting();
std::string DiskReadError();
std::string SystemSays(const std::string& systemText);

} // namespace velmora::texts
