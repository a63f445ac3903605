#pragma once
// The destinations of a loaded file: names in file order and, beside each,
// the position of its block's header line as decimal text.

#include "HofDocument.h"

#include <cstdint>
#include <string>

namespace velmora {

class THofIndex {
public:
    // Scans the document once. A header whose name line is missing, or a
    // bus stop with fewer than six lines after it, ends the scan quietly;
    // the entries found before it stay.
    void Build(const TLineList& lines);
    void Clear();

    std::int32_t Count() const { return Names.LineCount(); }
    std::string NameAt(std::int32_t entry) const { return Names.LineAt(entry); }
    // EStringListError for an entry outside the list (such as -1).
    std::int32_t HeaderPositionAt(std::int32_t entry) const;

    // Kept as the window keeps them: the shown names, and the header
    // positions as decimal text at the same index.
    TLineList Names;
    TLineList HeaderPositions;
};

} // namespace velmora
