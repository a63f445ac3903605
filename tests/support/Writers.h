#pragma once
// Writers that stand in for the disk in save tests.

#include "hof/LineList.h"

#include <cstddef>
#include <cstdio>

namespace velmora::testing {

// Takes only half of each chunk, as a full disk would.
inline std::size_t HalfWriter(std::FILE* file, const char* data, std::size_t size)
{
    return WriteChunkToFile(file, data, size / 2);
}

} // namespace velmora::testing
