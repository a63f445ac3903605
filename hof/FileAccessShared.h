#pragma once
// What the two systems' file access sources share beyond the public header.

#include "Errors.h"
#include "FileAccess.h"

#include <algorithm>
#include <cstdint>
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
// when the file grows while it is read. The chunks are read straight into
// the text: a copy from a buffer would cost as much as the reading.
template <class ReadNext>
std::string ReadAllChunks(const std::filesystem::path& path, std::uintmax_t sizeHint, std::uintmax_t largest,
                          const TChunkReader& reader, ReadNext&& readNext)
{
    constexpr std::size_t kChunk = std::size_t{1} << 16;
    // One byte more than expected, so that the end is seen without growing.
    std::string bytes(static_cast<std::size_t>(std::min(sizeHint, largest)) + 1, '\0');
    std::size_t filled = 0;
    const TRawRead raw = readNext;
    for (;;) {
        if (filled == bytes.size()) {
            // The file grew while it was read.
            const std::uintmax_t grown = std::max<std::uintmax_t>(std::uintmax_t{2} * bytes.size(), filled + kChunk);
            bytes.resize(static_cast<std::size_t>(std::min(grown, largest + 1)));
        }
        std::size_t got = 0;
        try {
            got = reader(bytes.data() + filled, std::min(kChunk, bytes.size() - filled), raw);
        } catch (const std::system_error& failure) {
            throw EFOpenError(OpenErrorMessage(path, SystemErrorText(failure.code())), failure.code());
        }
        if (got == 0)
            break;
        filled += got;
        if (filled > largest)
            throw TooLargeRefusal(path, filled, largest);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace velmora
