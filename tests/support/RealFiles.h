#pragma once
// The folder of real destination files the tests read (VELMORA_REAL_DATA,
// which the build sets when the shared data lies beside the project) and
// the .hof files below it.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::testing {

// The folder, or empty when none is set.
inline std::filesystem::path RealDataFolder()
{
    const char* folder = std::getenv("VELMORA_REAL_DATA");
    return folder == nullptr ? std::filesystem::path() : std::filesystem::path(folder);
}

// ".hof" in any case, as Windows names them.
inline bool IsHofName(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".hof";
}

// Every .hof file below the folder, in the order of their paths.
inline std::vector<std::filesystem::path> HofFilesBelow(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (item.is_regular_file() && IsHofName(item.path()))
            files.push_back(item.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace velmora::testing
