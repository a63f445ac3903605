/*
 * Gives a test its own directory for as long as one object lives, and moves whole files in and out
 * as strings. Paths built with the slash operator go to WriteBytes and ReadBytes. Both throw when
 * the stream fails, so a broken setup does not pass for wrong content.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with
// everything in it when the test ends, and byte-exact file helpers.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

namespace velmora::testing {

class TempFolder {
public:
    TempFolder()
    {
        std::random_device random;
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto name = "velmora-test-" + std::to_string(now) + "-" + std::to_string(random());
            path_ = std::filesystem::temp_directory_path() / name;
            // False means the name is taken, so the loop draws another; other failures throw out
            // of the constructor.
            if (std::filesystem::create_directory(path_))
                return;
        }
        throw std::runtime_error("no temporary folder");
    }
    ~TempFolder()
    {
        // With an error code remove_all reports failure instead of throwing, since an exception
        // leaving a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the folder while the first object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // The names of everything directly in the folder.
    std::set<std::string> Entries() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.insert(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // Binary mode keeps Windows from writing LF as CR LF.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace velmora::testing
