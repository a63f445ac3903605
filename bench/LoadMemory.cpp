/*
 * Measures what one load costs in memory, first with heap counters around a load in this process,
 * then on Linux with a second process whose peak resident set is compared before and after. The
 * parent hands the child a file path and the write end of a pipe as arguments. The child sends
 * back one 64-bit number through it, and -1 stands for a figure that could not be taken.
 */
#include "LoadMemory.h"

#include "HeapCounter.h"
#include "hof/HofWorkspace.h"

#include <cstring>
#include <string>

#ifdef __linux__
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace velmora::bench {
namespace {

constexpr const char* kChildMarker = "--velmora-load-memory-child";

#ifdef __linux__
// VmHWM of this process in bytes, or -1.
std::int64_t PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmHWM:") {
            std::int64_t kib = -1;
            status >> kib;
            // The kernel counts in units of 1024 bytes, so 2048 becomes 2097152.
            return kib < 0 ? -1 : kib * 1024;
        }
    }
    return -1;
}

// Runs this program again as a fresh process that only loads the file and
// sends back how far its peak resident set grew.
std::int64_t ResidentGrowthOfLoad(const std::filesystem::path& file)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return -1;
    }
    if (child == 0) {
        ::close(channel[0]);
        // The descriptor keeps its number across exec, so passing that number as text is enough
        // for the child to find the pipe.
        const std::string fd = std::to_string(channel[1]);
        ::execl("/proc/self/exe", "velmora_bench", kChildMarker, file.c_str(), fd.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(channel[1]);
    std::int64_t growth = -1;
    // With the parent's write end closed, a child that exits without writing ends this read with 0
    // bytes, which gives -1 instead of a hang.
    if (::read(channel[0], &growth, sizeof growth) != static_cast<ssize_t>(sizeof growth))
        growth = -1;
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return growth;
}
#endif

} // namespace

TLoadMemory MeasureLoadMemory(const std::filesystem::path& file)
{
    TLoadMemory result;
    const std::size_t before = HeapBytesNow();
    ResetHeapPeak();
    {
        // Both figures are read while the workspace lives, as its destructor would release the
        // held memory.
        THofWorkspace workspace;
        workspace.Load(file);
        result.heapHeld = static_cast<std::int64_t>(HeapBytesNow() - before);
        result.heapPeak = static_cast<std::int64_t>(HeapPeak() - before);
    }
#ifdef __linux__
    result.rssPeak = ResidentGrowthOfLoad(file);
#endif
    return result;
}

int RunLoadMemoryChild(int argc, char** argv)
{
    if (argc != 4 || std::strcmp(argv[1], kChildMarker) != 0)
        return -1;
#ifdef __linux__
    std::int64_t growth = -1;
    {
        // Start the peak at what the process holds now ("5" to clear_refs).
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5" << std::flush;
        // Read after the flush, so that the startup peak does not hide the growth.
        const std::int64_t before = PeakResidentBytes();
        THofWorkspace workspace;
        workspace.Load(argv[2]);
        const std::int64_t after = PeakResidentBytes();
        if (reset && before >= 0 && after >= 0)
            growth = after - before;
    }
    const int fd = std::stoi(argv[3]);
    const bool sent = ::write(fd, &growth, sizeof growth) == static_cast<ssize_t>(sizeof growth);
    ::close(fd);
    // Status 0 means the number was sent, even when it is -1.
    return sent ? 0 : 1;
#else
    return 1;
#endif
}

} // namespace velmora::bench
