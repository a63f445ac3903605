#include "LoadCheck.h"

#include "Errors.h"
#include "GermanTexts.h"
#include "LineList.h"

#include <algorithm>
#include <string>

namespace velmora {
namespace {

// UTF-16 with a byte order mark, or without one: an even length, and a NUL
// in the same half of most of its first characters, as an English or
// German text has.
bool LooksLikeUtf16(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return true;
    const std::size_t pairs = std::min<std::size_t>(bytes.size() / 2, 512);
    std::size_t evenNuls = 0;
    std::size_t oddNuls = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        evenNuls += bytes[2 * i] == '\0';
        oddNuls += bytes[2 * i + 1] == '\0';
    }
    const std::size_t more = std::max(evenNuls, oddNuls);
    const std::size_t fewer = std::min(evenNuls, oddNuls);
    return bytes.size() % 2 == 0 && more >= 2 && more * 2 >= pairs && fewer * 8 <= pairs;
}

// The 1-based line, by the reading rules, on which the byte at offset lies.
std::int32_t LineOf(std::string_view bytes, std::size_t offset)
{
    const std::string_view before = bytes.substr(0, offset);
    TLineList lines;
    lines.SetText(std::string(before));
    const bool startsLine = before.empty() || before.back() == '\r' || before.back() == '\n';
    return lines.LineCount() + (startsLine ? 1 : 0);
}

} // namespace

void CheckLoadableText(std::string_view bytes, const std::filesystem::path& file)
{
    const std::size_t nul = bytes.find('\0');
    if (nul == std::string_view::npos)
        return;
    if (LooksLikeUtf16(bytes))
        throw EFileRefused(TLoadRefusal{TLoadRefusal::TWhy::SavedAsUtf16, file});
    TLoadRefusal refusal{TLoadRefusal::TWhy::HoldsANul, file};
    refusal.line = LineOf(bytes, nul);
    refusal.byte = nul + 1;
    refusal.size = bytes.size();
    throw EFileRefused(refusal);
}

} // namespace velmora
