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

#include <algorithm>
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

// A hostile file for the suggestions: 20 000 bus stops whose identifiers
// are all near each other ("Haltestelle 00000" ... "Haltestelle 19999"), and
// 20 000 references in trips, each a different misspelling of one of them:
// every one is a missing stop whose nearest identifier must be found. Target:
// checked within 2 s. With edits = 2 every misspelling is two edits from its
// stop, so no name is found among the identifiers one edit away and each
// one searches all identifiers.
std::string MisspeltFile(std::int64_t stops, int edits)
{
    std::string out = "stringcount_terminus\r\n6\r\nstringcount_busstop\r\n4\r\n";
    out += "[addterminus]\r\n1\r\nZiel\r\nZIEL\r\nZIEL\r\n\r\n\r\n\r\nZiel\r\n\r\n";
    const auto identifier = [](std::int64_t n) {
        std::string digits = std::to_string(n);
        return "Haltestelle " + std::string(5 - digits.size(), '0') + digits;
    };
    out += "[addbusstop_list]\r\n";
    for (std::int64_t n = 0; n < stops; ++n)
        out += identifier(n) + "\tNAME\tName\tName\tName\r\n";
    out += "[end]\r\n\r\n";
    constexpr std::int64_t kStopsPerTrip = 20;
    for (std::int64_t trip = 0; trip * kStopsPerTrip < stops; ++trip) {
        out += "[infosystem_trip]\r\n" + std::to_string(trip) + "\r\nFahrt\r\n1\r\nLinie\r\n";
        out += "[infosystem_busstop_list]\r\n" + std::to_string(kStopsPerTrip) + "\r\n";
        for (std::int64_t k = 0; k < kStopsPerTrip; ++k) {
            const std::int64_t n = trip * kStopsPerTrip + k;
            std::string name = identifier(n);
            // One letter of the word or a digit changed, added or left out.
            switch (n % 4) {
            case 0: name[static_cast<std::size_t>(n % 11)] = 'x'; break;
            case 1:
                name = name.substr(0, static_cast<std::size_t>(n % 17)) + "e" +
                       name.substr(static_cast<std::size_t>(n % 17));
                break;
            case 2: name.erase(static_cast<std::size_t>(n % 17), 1); break;
            default: name += "a"; break;
            }
            if (edits > 1)
                name.insert(0, "Z");
            out += name;
            out += "\r\n";
        }
        out += "\r\n";
    }
    return out;
}

void RunCheck(benchmark::State& state, std::string bytes)
{
    TLineList lines;
    lines.SetText(std::move(bytes));
    THofIndex index;
    index.Build(lines);
    std::size_t findings = 0;
    std::size_t suggestions = 0;
    for (auto _ : state) {
        const std::vector<TFinding> found = CheckFile(lines, index);
        findings = found.size();
        suggestions = static_cast<std::size_t>(std::count_if(
            found.begin(), found.end(), [](const TFinding& finding) { return !finding.suggestion.empty(); }));
        benchmark::DoNotOptimize(findings);
    }
    state.counters["lines"] = static_cast<double>(lines.LineCount());
    state.counters["destinations"] = static_cast<double>(index.Count());
    state.counters["findings"] = static_cast<double>(findings);
    state.counters["suggestions"] = static_cast<double>(suggestions);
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

void BM_CheckMisspeltStops(benchmark::State& state)
{
    RunCheck(state, MisspeltFile(20'000, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_CheckMisspeltStops)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
