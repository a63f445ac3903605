#pragma once
// A console reporter that also keeps each benchmark's time and counters, so
// that the end of the run can set the figures against the targets.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>

namespace velmora::bench {

class TTargetSummary : public benchmark::ConsoleReporter {
public:
    TTargetSummary() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    // Prints the ratios and whether each target is met; false if one is not.
    // Time ratios are judged on CPU time, which other programs on a busy
    // machine disturb less than wall-clock time; both are shown.
    bool PrintTargets(std::ostream& out) const;

private:
    struct TFigure {
        double realSeconds = 0; // per iteration
        double cpuSeconds = 0;
        benchmark::UserCounters counters;
    };
    // Keyed by function name and argument text ("lines:1000").
    std::map<std::pair<std::string, std::string>, TFigure> figures_;
};

} // namespace velmora::bench
