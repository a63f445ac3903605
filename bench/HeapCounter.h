#pragma once
// Counts the bytes held through operator new across the whole program, with
// a resettable high-water mark, so a benchmark can tell the peak memory of
// one operation independent of the allocator and the operating system.

#include <cstddef>

namespace velmora::bench {

std::size_t HeapBytesNow();
// Starts a new high-water mark at the bytes held now.
void ResetHeapPeak();
std::size_t HeapPeak();

} // namespace velmora::bench
