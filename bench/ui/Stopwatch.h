#pragma once
// Wall-clock and CPU time of one measured step. On a machine that other
// programs keep busy the wall-clock time grows while the CPU time stays:
// the benchmarks report both.

#include <chrono>
#include <ctime>

namespace velmora::uibench {

struct TSpan {
    double wall = 0; // seconds
    double cpu = 0;  // seconds of this process
    TSpan& operator+=(const TSpan& other)
    {
        wall += other.wall;
        cpu += other.cpu;
        return *this;
    }
};

class TStopwatch {
public:
    TStopwatch() : wall_(std::chrono::steady_clock::now()), cpu_(std::clock()) {}
    TSpan Elapsed() const
    {
        return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count(),
                static_cast<double>(std::clock() - cpu_) / CLOCKS_PER_SEC};
    }

private:
    std::chrono::steady_clock::time_point wall_;
    std::clock_t cpu_;
};

} // namespace velmora::uibench
