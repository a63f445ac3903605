#pragma once
// The lines a destination owns, which new, duplicate and delete insert and
// remove. A list row is its one line. A block runs from its header through
// its last string (offset 2 + n, n the file's string count, at least 6), then
// through every following line that is neither empty nor starts with "["
// (real files put a width guide of dots there). It never runs into another
// block's, a bus stop's or a list's header.

#include "HofIndex.h"
#include "LineList.h"

#include <cstdint>
#include <optional>

namespace velmora {

struct TLineRange {
    std::int32_t first = 0;
    std::int32_t count = 0;
    std::int32_t End() const { return first + count; }
    bool operator==(const TLineRange&) const = default;
};

// The strings a block carries: the file's count, at least the six that the
// block layout has (IBIS 1 .. IBIS 2).
std::int32_t BlockStringCount(std::optional<std::int32_t> stringCount);

TLineRange BlockExtent(const TLineList& lines, std::int32_t header, std::optional<std::int32_t> stringCount);
// EStringListError for an entry outside the index.
TLineRange EntryExtent(const TLineList& lines, const THofIndex& index, std::int32_t entry);

// A block that shares lines with another block, a bus stop or a list: a
// header of any kind stands within its first nine lines, or a block or bus
// stop header within the eight lines before it. Such a block is not copied,
// removed or followed by a new one.
bool BlockOverlaps(const TLineList& lines, std::int32_t header);

} // namespace velmora
