/*
 * Works out which lines belong to a destination, so that callers can insert or remove it whole,
 * and tells when a block shares lines with another one. A block's extent grows from its fixed
 * lines over further strings to the trailing guide lines, and stops at the end of the file.
 */
#include "EntryExtent.h"

#include "HofFormat.h"

#include <algorithm>

namespace velmora {
namespace {

// Offsets 3 to 8, so 8 - 3 + 1 = 6 strings.
constexpr std::int32_t kBlockStrings = kBlockLastOffset - kFirstStringOffset + 1;

bool IsListHeader(std::string_view line)
{
    // Blanks after the keyword are accepted, other text is not.
    return line.starts_with(kHeaderDestinationList) && WithoutTrailingBlanks(line) == kHeaderDestinationList;
}

// A line that opens a block of any kind or a destination list.
bool IsAnyHeader(std::string_view line)
{
    return HeaderKindOf(line) != THeaderKind::None || IsListHeader(line);
}

} // namespace

std::int32_t BlockStringCount(std::optional<std::int32_t> stringCount)
{
    return std::max(kBlockStrings, stringCount.value_or(kBlockStrings));
}

TLineRange BlockExtent(const TLineList& lines, std::int32_t header, std::optional<std::int32_t> stringCount)
{
    const std::int32_t count = lines.LineCount();
    // Offsets 0 to 8 always belong to the block; the strings beyond offset 8
    // stop before another header (a string may well start with "[", the
    // S-Bahn symbol).
    const std::int64_t lastString = static_cast<std::int64_t>(header) + 2 + BlockStringCount(stringCount);
    std::int32_t end = std::min(header + kBlockLastOffset + 1, count);
    // With the header at 10 and 8 strings, lastString is 20: end starts at 19 and reaches 21
    // unless a header stops it.
    while (end < count && end <= lastString && !IsAnyHeader(lines.LineView(end)))
        ++end;
    // If a header or the end of the file cut the strings short, no guide lines are taken.
    if (end > lastString) {
        while (end < count) {
            const std::string_view line = lines.LineView(end);
            if (line.empty() || line.starts_with('['))
                break;
            ++end;
        }
    }
    return TLineRange{header, end - header};
}

TLineRange EntryExtent(const TLineList& lines, const THofIndex& index, std::int32_t entry)
{
    const TEntryPlace& place = index.PlaceAt(entry);
    if (place.form == TEntryForm::ListRow)
        return TLineRange{place.line, 1};
    return BlockExtent(lines, place.line, index.StringCount());
}

bool BlockOverlaps(const TLineList& lines, std::int32_t header)
{
    // A block that begins 8 lines earlier has its last line exactly at header, so looking further
    // back is needless.
    const std::int32_t first = std::max(0, header - kBlockLastOffset);
    for (std::int32_t i = first; i < header; ++i) {
        if (HeaderKindOf(lines.LineView(i)) != THeaderKind::None)
            return true;
    }
    const std::int32_t last = std::min(header + kBlockLastOffset, lines.LineCount() - 1);
    for (std::int32_t i = header + 1; i <= last; ++i) {
        if (IsAnyHeader(lines.LineView(i)))
            return true;
    }
    return false;
}

} // namespace velmora
