// The check of a whole file runs after every change in the window and over
// folders of files as a command: a file of 1 000 000 lines must be checked
// within 0.5 s. The index is built outside the timed loop, as the window
// keeps it; each iteration runs CheckFile once.
//
// Two files of 1 000 000 lines: the destination file of the model's
// benchmarks (9-line blocks with marker codes and long pixel-picture lines),
// and a file as the add-ons have them, with a third of its lines each in
// destinations, bus stops and trips with their stop lists, one stop name in
// a hundred misspelt.

#include "../BenchFiles.h"
#include "check/FileCheck.h"
#include "hof/FileAccess.h"

#include <benchmark/benchmark.h>

#include <string>

namespace velmora {
namespace {

constexpr std::int64_t kLines = 1'000'000;

std::string StopName(std::int64_t n)
{
    return "Haltestelle " + std::to_string(n);
}

// Destinations, then bus stops, then trips, each about a third of the lines.
std::string MixedFile(std::int64_t lines)
{
    std::string out;
    std::int64_t written = 0;
    const auto line = [&](const std::string& text) {
        (out += text) += "\r\n";
        ++written;
    };
    line("stringcount_terminus");
    line("6");
    line("stringcount_busstop");
    line("4");
    const std::int64_t destinations = lines / 3 / 10;
    for (std::int64_t n = 0; n < destinations; ++n) {
        for (const std::string& text :
             {std::string("[addterminus]"), std::to_string(n), "Ziel " + std::to_string(n), std::string("ZIEL"),
              "Ziel " + std::to_string(n) + "*B", std::string("via Markt*T"), std::string(), std::string(),
              std::string("Ziel"), std::string()})
            line(text);
    }
    const std::int64_t stops = lines / 3 / 7;
    for (std::int64_t n = 0; n < stops; ++n) {
        for (const std::string& text : {std::string("[addbusstop]"), StopName(n), std::string("NAME"),
                                        std::string("Name"), std::string("Name"), std::string("Name"), std::string()})
            line(text);
    }
    std::int64_t trip = 0;
    while (written + 30 < lines) {
        line("[infosystem_trip]");
        line(std::to_string(trip));
        line("Fahrt " + std::to_string(trip));
        line(std::to_string(trip % destinations));
        line("Linie");
        line("[infosystem_busstop_list]");
        line("20");
        for (std::int64_t k = 0; k < 20; ++k) {
            const std::int64_t stop = (trip * 20 + k) % stops;
            line(stop % 100 == 7 ? StopName(stop) + "x" : StopName(stop));
        }
        line("");
        ++trip;
    }
    while (written < lines)
        line("");
    return out;
}

void RunCheck(benchmark::State& state, std::string bytes)
{
    TLineList lines;
    lines.SetText(std::move(bytes));
    THofIndex index;
    index.Build(lines);
    std::size_t findings = 0;
    for (auto _ : state) {
        const std::vector<TFinding> found = CheckFile(lines, index);
        findings = found.size();
        benchmark::DoNotOptimize(findings);
    }
    state.counters["lines"] = static_cast<double>(lines.LineCount());
    state.counters["destinations"] = static_cast<double>(index.Count());
    state.counters["findings"] = static_cast<double>(findings);
}

void BM_CheckDestinationFile(benchmark::State& state)
{
    RunCheck(state, ReadWholeFile(bench::DestinationFile(kLines)));
}
BENCHMARK(BM_CheckDestinationFile)->Unit(benchmark::kMillisecond);

void BM_CheckMixedFile(benchmark::State& state)
{
    RunCheck(state, MixedFile(kLines));
}
BENCHMARK(BM_CheckMixedFile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
