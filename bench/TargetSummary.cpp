/*
 * Keeps one figure per benchmark and size while the library reports its runs, then sets ratios of
 * those figures against fixed limits. ReportRuns fills the map and PrintTargets only reads it, so
 * the targets can be printed only once the benchmarks have run. A comparison whose benchmarks left
 * no figure is passed over and does not change the result.
 */
#include "TargetSummary.h"

#include <iomanip>
#include <ostream>
#include <string_view>

namespace velmora::bench {
namespace {

// Matched as text against the argument part of the run names. The order matters too, since the
// first and last entries are picked by position below.
const char* const kSizes[] = {"lines:1000", "lines:100000", "lines:1000000"};

const char* Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

void TTargetSummary::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // A failed run has no usable time and must not enter a ratio.
        if (run.error_occurred)
            continue;
        // With repetitions, the median stands for the benchmark.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        // Single repetitions and the other aggregates, such as the mean, are dropped, so they
        // cannot overwrite the median under the same key.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!single && !median)
            continue;
        TFigure& figure = figures_[{run.run_name.function_name, run.run_name.args}];
        // The multiplier is the number of units in a second: 20 ms / 1000 gives 0.02 s. Benchmarks
        // with different units can then be divided by each other.
        const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
        figure.realSeconds = run.GetAdjustedRealTime() / unit;
        figure.cpuSeconds = run.GetAdjustedCPUTime() / unit;
        figure.counters = run.counters;
    }
    // The base class prints the table, which includes the runs skipped above.
    ConsoleReporter::ReportRuns(runs);
}

bool TTargetSummary::PrintTargets(std::ostream& out) const
{
    const auto find = [this](const char* function, const char* size) -> const TFigure* {
        const auto found = figures_.find({function, size});
        return found == figures_.end() ? nullptr : &found->second;
    };
    bool allMet = true;
    out << std::fixed << std::setprecision(2) << "\nTargets\n";

    for (const char* size : kSizes) {
        const TFigure* load = find("BM_LoadAndIndex", size);
        const TFigure* base = find("BM_ReadAndCountLineEnds", size);
        if (load == nullptr || base == nullptr)
            continue;
        const double ratio = load->cpuSeconds / base->cpuSeconds;
        // A large file, where reading its bytes is most of the work, within
        // 2.5x; the smaller ones, which the read leaves in the cache, within 5x.
        const bool large = std::string_view(size) == kSizes[2];
        const double most = large ? 2.5 : 5.0;
        // Kept as text because the stream's two decimals would print 2.50 and 5.00.
        const char* const mostText = large ? "2.5" : "5";
        allMet = allMet && ratio <= most;
        out << "  load+index / baseline, " << size << ": " << ratio << "x CPU, "
            << load->realSeconds / base->realSeconds << "x real (at most " << mostText
            << "x: " << Verdict(ratio <= most) << ")\n";
    }

    const TFigure* small = find("BM_WriteBack", kSizes[0]);
    const TFigure* large = find("BM_WriteBack", kSizes[2]);
    if (small != nullptr && large != nullptr) {
        // A thousand times the lines may cost at most half as much again, so the write-back must
        // hardly depend on file size.
        const double ratio = large->cpuSeconds / small->cpuSeconds;
        allMet = allMet && ratio <= 1.5;
        out << "  write-back 1000000 lines / 1000 lines: " << ratio << "x CPU, "
            << large->realSeconds / small->realSeconds << "x real (at most 1.5x: " << Verdict(ratio <= 1.5) << ")\n";
    }

    for (const char* size : kSizes) {
        const TFigure* load = find("BM_LoadAndIndex", size);
        if (load == nullptr)
            continue;
        const auto counter = [load](const char* name) {
            const auto found = load->counters.find(name);
            return found == load->counters.end() ? -1.0 : found->second.value;
        };
        const double heap = counter("heap_peak_x_file");
        const double rss = counter("rss_peak_x_file");
        // The resident set grows by whole pages and allocator arenas, which
        // says nothing about a file of a few kilobytes: judged from 1 MiB on.
        const bool rssJudged = rss >= 0 && counter("file_bytes") >= 1024.0 * 1024.0;
        // A missing counter reads as -1. Without a heap figure the target is missed, while a
        // missing resident figure is left out. Heap 3.2x with resident 5x passes for a 500 KiB
        // file but not for one of 2 MiB.
        const bool met = heap >= 0 && heap <= 4.0 && (!rssJudged || rss <= 4.0);
        allMet = allMet && met;
        out << "  peak memory of load+index / file size, " << size << ": heap " << heap << "x, resident ";
        if (rss < 0)
            out << "not measured";
        else
            out << rss << "x" << (rssJudged ? "" : " (not judged: file under 1 MiB)");
        out << " (at most 4x: " << Verdict(met) << ")\n";
    }
    return allMet;
}

} // namespace velmora::bench
