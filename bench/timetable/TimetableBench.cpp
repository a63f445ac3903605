// Reading a map's timetable and planning its import: a map of 2 000 trips
// (one ".ttp" file each, 25 stops, every fifth a "[station]" record, the rest
// by ID) over 5 000 stops in Busstops.cfg, generated once in a scratch
// folder. The plan is made against the 1 000 000-line destination file of
// the model's benchmarks, its index built outside the timed loop. Target for
// reading and adding to a 1 M-line file together: within 1 s, which
// BM_ImportInto1MLines measures whole (read, plan, apply) on two files of
// 1 000 000 lines: destination blocks only, and a third each destinations,
// bus stops and trips, where the stops go in the middle of the file.

#include "../BenchFiles.h"
#include "hof/FileAccess.h"
#include "hof/HofIndex.h"
#include "hof/LineList.h"
#include "timetable/ImportApply.h"
#include "timetable/ImportPlan.h"
#include "timetable/TimetableReader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace velmora {
namespace {

constexpr int kTrips = 2000;
constexpr int kStops = 5000;
constexpr int kStopsPerTrip = 25;

std::string StopName(int n)
{
    return "Haltestelle M\xFChlenstra\xDF"
           "e " +
           std::to_string(n);
}

void Write(const std::filesystem::path& path, const std::string& bytes)
{
    ReplaceFile(path, [&](std::FILE* file) { std::fwrite(bytes.data(), 1, bytes.size(), file); });
}

const std::filesystem::path& MapFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path timetable = bench::ScratchFolder() / "Karte" / "TTData";
        std::filesystem::create_directories(timetable);
        std::string stops = "Time Table BusStopList File\r\n\r\n";
        for (int n = 0; n < kStops; ++n)
            stops += "[busstop]\r\n" + StopName(n) + "\r\n0\r\n" + std::to_string(1000 + n) +
                     "\r\n15.0000000000\r\n0\r\n0\r\n\r\n";
        Write(timetable / "Busstops.cfg", stops);
        for (int trip = 0; trip < kTrips; ++trip) {
            const int line = trip / 20;
            std::string text = "Time Table Trip File\r\n\r\n[trip]\r\n\r\n" + StopName((trip * 7) % kStops) + "\r\n" +
                               std::to_string(line) + "A\r\n\r\n";
            for (int k = 0; k < kStopsPerTrip; ++k) {
                const int stop = (trip * 7 + k * 13) % kStops;
                if (k % 5 == 0)
                    text += "[station]\r\n3\r\n0\r\n" + StopName(stop) + "\r\n17\r\n-120.5\r\n8.25\r\n0\r\n1\r\n\r\n";
                else
                    text += "[station_typ2]\r\n" + std::to_string(1000 + stop) + "\r\n\r\n";
            }
            text += "[profile]\r\nstandard\r\n8.000\r\n";
            Write(timetable / ("Linie " + std::to_string(line) + " Fahrt " + std::to_string(trip) + ".ttp"), text);
        }
        return timetable.parent_path();
    }();
    return folder;
}

void BM_ReadTimetable(benchmark::State& state)
{
    const std::filesystem::path& folder = MapFolder();
    for (auto _ : state) {
        const TTimetable timetable = ReadTimetable(folder);
        if (timetable.trips.size() != kTrips || !timetable.problems.empty())
            state.SkipWithError("the generated map was not read whole");
        benchmark::DoNotOptimize(timetable.trips.data());
    }
    state.counters["trips"] = kTrips;
}
BENCHMARK(BM_ReadTimetable)->Unit(benchmark::kMillisecond);

void BM_PlanImportInto1MLines(benchmark::State& state)
{
    const TTimetable timetable = ReadTimetable(MapFolder());
    TLineList lines;
    lines.ReadFromFile(bench::DestinationFile(1'000'000));
    THofIndex index;
    index.Build(lines);
    for (auto _ : state) {
        const TImportPlan plan = PlanImport(lines, index, timetable);
        if (plan.trips.size() != kTrips)
            state.SkipWithError("the plan does not hold every trip");
        benchmark::DoNotOptimize(plan.trips.data());
    }
}
BENCHMARK(BM_PlanImportInto1MLines)->Unit(benchmark::kMillisecond);

// A third destinations, a third bus stop blocks, a third trips of 20 stops.
TLineList SectionsFile()
{
    constexpr std::int64_t kLines = 1'000'000;
    TLineList lines;
    const auto line = [&lines](std::string text) { lines.Append(std::move(text)); };
    line("stringcount_terminus");
    line("6");
    line("stringcount_busstop");
    line("4");
    const std::int64_t destinations = kLines / 3 / 10;
    for (std::int64_t n = 0; n < destinations; ++n) {
        for (std::string text :
             {std::string("[addterminus]"), std::to_string(n), "Ziel " + std::to_string(n), std::string("ZIEL"),
              std::string("Ziel"), std::string(), std::string(), std::string(), std::string("Ziel"), std::string()})
            line(std::move(text));
    }
    const std::int64_t stops = kLines / 3 / 8;
    for (std::int64_t n = 0; n < stops; ++n) {
        for (std::string text :
             {std::string("[addbusstop]"), "Halt " + std::to_string(n), std::string("HALT"), std::string("Halt"),
              std::string(), std::string("Halt"), std::string("................"), std::string()})
            line(std::move(text));
    }
    for (std::int64_t trip = 0; lines.LineCount() + 29 < kLines; ++trip) {
        for (std::string text : {std::string("[infosystem_trip]"), std::to_string(100'000 + trip), std::string("Fahrt"),
                                 std::to_string(trip % destinations), std::string("Linie"),
                                 std::string("[infosystem_busstop_list]"), std::string("20")})
            line(std::move(text));
        for (std::int64_t k = 0; k < 20; ++k)
            line("Halt " + std::to_string((trip * 20 + k) % stops));
        line("");
    }
    while (lines.LineCount() < kLines)
        line("");
    return lines;
}

void BM_ImportInto1MLines(benchmark::State& state)
{
    const std::filesystem::path& folder = MapFolder();
    TLineList original;
    if (state.range(0) == 0)
        original.ReadFromFile(bench::DestinationFile(1'000'000));
    else
        original = SectionsFile();
    THofIndex originalIndex;
    originalIndex.Build(original);
    for (auto _ : state) {
        state.PauseTiming();
        TLineList lines = original;
        THofIndex index = originalIndex;
        state.ResumeTiming();
        const TTimetable timetable = ReadTimetable(folder);
        const TImportPlan plan = PlanImport(lines, index, timetable);
        const THistoryStep step = ApplyImport(lines, index, plan);
        state.PauseTiming();
        if (plan.trips.size() != kTrips ||
            index.Sections().Trips().size() != originalIndex.Sections().Trips().size() + kTrips)
            state.SkipWithError("the import did not add every trip");
        benchmark::DoNotOptimize(step.changes.data());
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(original.LineCount());
}
// 0: destination blocks only; 1: destinations, bus stops and trips.
BENCHMARK(BM_ImportInto1MLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
