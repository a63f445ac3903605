#include "HofIndex.h"

#include "Errors.h"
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
    try {
        for (std::int32_t i = 0; i < lines.LineCount(); ++i) {
            const THeaderKind kind = HeaderKindOf(lines.LineView(i));
            if (IsDestinationHeader(kind)) {
                // Name first: if it is missing, neither list gets the entry.
                std::string name = lines.LineAt(i + 2);
                Names.Append(std::move(name));
                HeaderPositions.Append(IntToDecimal(i));
            } else if (kind == THeaderKind::BusStop) {
                (void)lines.LineView(i + 6);
            }
        }
    } catch (const EStringListError&) {
        // A block cut off by the end of the file ends the scan.
    }
}

std::int32_t THofIndex::HeaderPositionAt(std::int32_t entry) const
{
    return DecimalToInt(HeaderPositions.LineAt(entry));
}

} // namespace velmora
