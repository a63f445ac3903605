#pragma once
// Memory that loading a destination file (read + index) takes, measured two
// ways: the heap counter in this process, and - on Linux - the growth of the
// peak resident set in a fresh process that runs nothing but the load.

#include <cstdint>
#include <filesystem>

namespace velmora::bench {

struct TLoadMemory {
    std::int64_t heapPeak = 0; // highest heap use during the load, above what was held before
    std::int64_t heapHeld = 0; // heap still held by the loaded workspace afterwards
    std::int64_t rssPeak = -1; // growth of the peak resident set; -1 where not measured
};

TLoadMemory MeasureLoadMemory(const std::filesystem::path& file);

// The fresh process is this program again, started with a marker argument.
// Returns its exit status when argv asks for it, -1 otherwise; main calls
// this first.
int RunLoadMemoryChild(int argc, char** argv);

} // namespace velmora::bench
