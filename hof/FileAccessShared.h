#pragma once
// What the two systems' file access sources share beyond the public header.

#include "Errors.h"
#include "FileAccess.h"

#include <string>

namespace velmora {

// The system's text without trailing blanks, control characters and periods.
std::string StrippedSystemText(std::string text);

// The refusal of a file above largest bytes.
inline EFileRefused TooLargeRefusal(const std::filesystem::path& path, std::uintmax_t size, std::uintmax_t largest)
{
    TLoadRefusal refusal{TLoadRefusal::TWhy::TooLarge, path};
    refusal.size = size;
    refusal.largest = largest;
    return EFileRefused(refusal);
}

// The refusal of a file of the wrong kind.
inline EFileRefused Refusal(TLoadRefusal::TWhy why, const std::filesystem::path& path)
{
    return EFileRefused(TLoadRefusal{why, path});
}

// Collects a file's bytes from its chunks, held to the size limit also
// when the file grows while it is read.
template <class ReadNext>
std::string ReadAllChunks(const std::filesystem::path& path, std::uintmax_t sizeHint, std::uintmax_t largest,
                          const TChunkReader& reader, ReadNext&& readNext)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(sizeHint));
    const TRawRead raw = readNext;
    char buffer[1 << 16];
    for (;;) {
        std::size_t got = 0;
        try {
            got = reader(buffer, sizeof buffer, raw);
        } catch (const std::system_error& failure) {
            throw EFOpenError(OpenErrorMessage(path, SystemErrorText(failure.code())), failure.code());
        }
        if (got == 0)
            break;
        bytes.append(buffer, got);
        if (bytes.size() > largest)
            throw TooLargeRefusal(path, bytes.size(), largest);
    }
    return bytes;
}

} // namespace velmora
