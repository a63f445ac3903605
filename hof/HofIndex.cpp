#include "HofIndex.h"

#include "HofFormat.h"
#include "TextOps.h"

namespace velmora {

void THofIndex::Clear()
{
    Names.RemoveAll();
    HeaderPositions.RemoveAll();
}

void THofIndex::Build(const TLineList& lines)
{
    Clear();
    const std::int32_t count = lines.LineCount();
    for (std::int32_t i = 0; i < count; ++i) {
        const THeaderKind kind = HeaderKindOf(lines.LineView(i));
        // A block cut off by the end of the file ends the scan.
        if (IsDestinationHeader(kind)) {
            if (i + 2 >= count)
                return;
            Names.Append(lines.LineAt(i + 2));
            HeaderPositions.Append(IntToDecimal(i));
        } else if (kind == THeaderKind::BusStop && i + 6 >= count) {
            return;
        }
    }
}

std::int32_t THofIndex::HeaderPositionAt(std::int32_t entry) const
{
    return DecimalToInt(HeaderPositions.LineAt(entry));
}

} // namespace velmora
