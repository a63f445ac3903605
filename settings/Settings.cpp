#include "Settings.h"

#include "hof/Cp1252.h"
#include "hof/Errors.h"
#include "hof/LineList.h"

#include <new>

#ifdef _WIN32
#include <windows.h>
#endif

namespace velmora {
namespace {

constexpr std::string_view kOpenMarker = "[OpenST]";
constexpr std::string_view kSaveMarker = "[SaveST]";

} // namespace

std::filesystem::path ExecutablePath()
{
#ifdef _WIN32
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
#else
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
#endif
}

std::filesystem::path FolderOfExecutable(const std::filesystem::path& executable)
{
    const std::u8string text = executable.u8string();
    const std::size_t cut = text.find_last_of(u8"/\\:");
    if (cut == std::u8string::npos)
        return {};
    return std::filesystem::path(text.substr(0, cut + 1));
}

void TSettings::DetermineProgramFolder()
{
    ProgramFolder = FolderOfExecutable(ExecutablePath());
}

std::filesystem::path TSettings::FilePath() const
{
    return ProgramFolder / "ns" / "settings.cfg";
}

bool TSettings::ReadFrom(const TLineList& lines)
{
    const std::int32_t count = lines.LineCount();
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string_view line = lines.LineView(i);
        std::string* folder = line == kOpenMarker ? &OpenFolder : line == kSaveMarker ? &SaveFolder : nullptr;
        if (!folder)
            continue;
        // A marker on the last line ends the reading; what was read stays.
        if (i + 1 >= count)
            return false;
        *folder = lines.LineAt(i + 1);
    }
    return true;
}

void TSettings::Load()
{
    DetermineProgramFolder();
    ReadFile();
}

void TSettings::ReadFile()
{
    TLineList lines;
    try {
        lines.ReadFromFile(FilePath());
        (void)ReadFrom(lines);
    } catch (const EVelmoraError&) {
        // A missing file or a marker on the last line ends the load quietly;
        // so does a special file or an oversized one, which is never read.
    } catch (const std::bad_alloc&) {
        // Nor does a lack of memory stop the start-up.
    }
}

TLineList TSettings::Lines() const
{
    TLineList lines;
    for (const char* line : {"[settings]", "1", "", "[lang]", "DE", "", "[OpenST]"})
        lines.Append(line);
    lines.Append(OpenFolder);
    for (const char* line : {"", "[SaveST]"})
        lines.Append(line);
    lines.Append(SaveFolder);
    for (const char* line :
         {"", "[update]", "10", "", "[update1]", "0", "", "[update2]", "0", "", "[update3]", "0", "", "[]"})
        lines.Append(line);
    return lines;
}

void TSettings::Save() const
{
    // The folder ns must exist: a missing one fails here as EFCreateError.
    Lines().WriteToFile(FilePath());
}

std::filesystem::path FolderFromSettings(const std::string& bytes)
{
    const std::string utf8 = Cp1252ToUtf8(bytes);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string FolderToSettings(const std::filesystem::path& folder)
{
    const std::u8string utf8 = folder.u8string();
    return Utf8ToCp1252(std::string(utf8.begin(), utf8.end()));
}

} // namespace velmora
