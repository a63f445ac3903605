/*
 * Builds the texts of file failures from an absolute UTF-8 path and the system's own wording,
 * trimmed so that it fits at the end of a sentence.
 */
#include "FileAccess.h"

#include "Cp1252.h"

namespace velmora {

std::string StrippedSystemText(std::string text)
{
    while (!text.empty()) {
        // Unsigned, because bytes above 127 would be negative in a signed char and be stripped as
        // blanks.
        const unsigned char last = static_cast<unsigned char>(text.back());
        if (last <= ' ' || last == '.')
            text.pop_back();
        else
            break;
    }
    return text;
}

std::size_t ReadChunkFromFile(char* buffer, std::size_t size, const TRawRead& raw)
{
    return raw(buffer, size);
}

std::string PathForMessage(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::path full = std::filesystem::absolute(path, ignored);
    // absolute gives an empty path when it fails; the message then names the path as it was
    // passed.
    if (full.empty())
        full = path;
    const std::u8string text = full.u8string();
    return TextForMessage(std::string(text.begin(), text.end()));
}

std::string OpenErrorMessage(const std::filesystem::path& path, const std::string& systemText)
{
    return "Cannot open file \"" + PathForMessage(path) + "\". " + TextForMessage(StrippedSystemText(systemText));
}

std::string CreateErrorMessage(const std::filesystem::path& path, const std::string& systemText)
{
    return "Cannot create file \"" + PathForMessage(path) + "\". " + TextForMessage(StrippedSystemText(systemText));
}

} // namespace velmora
