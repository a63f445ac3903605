// Each operation on bus stops and trips with its undo, on a file of
// 1 000 000 lines: a third destinations, a third bus stop blocks, a third
// trips with 20 stops each. Target: an operation and its undo within 20 ms.
// The middle stop or trip is the one operated on.

#include "hof/StopOps.h"
#include "hof/TripOps.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace velmora {
namespace {

constexpr std::int64_t kLines = 1'000'000;

std::string StopName(std::int64_t n)
{
    return "Haltestelle " + std::to_string(n);
}

// Fills the list section by section and ends at kLines lines. Every trip refers to destinations
// and stops generated before it, so no reference points at nothing.
void Generate(TLineList& lines)
{
    const auto line = [&lines](std::string text) { lines.Append(std::move(text)); };
    line("stringcount_busstop");
    line("4");
    // 1 000 000 / 3 / 10 gives 33 333 blocks of ten lines, or 333 330 lines.
    const std::int64_t destinations = kLines / 3 / 10;
    for (std::int64_t n = 0; n < destinations; ++n) {
        // The loop variable is a copy because the elements of an initializer list are const and
        // could not be moved from.
        for (std::string text : {std::string("[addterminus]"), std::to_string(n), "Ziel " + std::to_string(n),
                                 std::string("ZIEL"), std::string("Ziel*B"), std::string("via Markt"), std::string(),
                                 std::string(), std::string("Ziel"), std::string()})
            line(std::move(text));
    }
    // Eight lines a block here: 41 666 stops, 333 328 lines.
    const std::int64_t stops = kLines / 3 / 8;
    for (std::int64_t n = 0; n < stops; ++n) {
        for (std::string text :
             {std::string("[addbusstop]"), StopName(n), std::string("NAME"), std::string("Name"), std::string("Name"),
              std::string("Name"), std::string("................"), std::string()})
            line(std::move(text));
    }
    std::int64_t trip = 0;
    // A trip takes 28 lines: seven up to the count, 20 stops and a blank one. The margin of 29
    // keeps the last trip from passing kLines, and the loop after this one fills the remainder
    // with blank lines.
    while (lines.LineCount() + 29 < kLines) {
        line("[infosystem_trip]");
        line(std::to_string(trip));
        line("Fahrt " + std::to_string(trip));
        line(std::to_string(trip % destinations));
        line("Linie");
        line("[infosystem_busstop_list]");
        line("20");
        // Trip 0 names stops 0 to 19, trip 1 stops 20 to 39, and so on, wrapping at 41 666. With
        // roughly 11 900 trips, each stop is named five or six times, which is what the operations
        // on all uses of a name have to find.
        for (std::int64_t k = 0; k < 20; ++k)
            line(StopName((trip * 20 + k) % stops));
        line("");
        ++trip;
    }
    while (lines.LineCount() < kLines)
        line("");
}

// The index describes these very lines, so the two are changed together and passed to the
// operations as a pair.
struct TFile {
    TLineList lines;
    THofIndex index;
    std::int32_t stop = 0;
    std::int32_t trip = 0;
};

// Generated and indexed on the first call, then shared by all benchmarks here. Each one must
// therefore leave the file as it found it, or the next would measure a different document.
TFile& File()
{
    static TFile file = [] {
        TFile made;
        Generate(made.lines);
        made.index.Build(made.lines);
        made.stop = static_cast<std::int32_t>(made.index.Sections().Stops().size() / 2);
        made.trip = static_cast<std::int32_t>(made.index.Sections().Trips().size() / 2);
        return made;
    }();
    return file;
}

using TOperation = std::function<THistoryStep(TFile&)>;

// The operation and its undo, timed together.
void RunWithUndo(benchmark::State& state, const TOperation& operation)
{
    // Fetched before the loop, so that generating the file is not timed.
    TFile& file = File();
    const std::int32_t lines = file.lines.LineCount();
    bool rebuilt = false;
    for (auto _ : state) {
        const THistoryStep step = operation(file);
        rebuilt = rebuilt || (step.index && step.index->rebuild);
        // Undoing inside the iteration gives the next one the same document; otherwise repeated
        // deletes would shrink it and repeated inserts would grow it.
        ApplyStep(file.lines, file.index, step, false);
    }
    // One line too many or too few after the last undo marks the run as failed.
    if (file.lines.LineCount() != lines)
        state.SkipWithError("the undo did not restore the document");
    if (rebuilt)
        state.SkipWithError("the step read the whole file again");
    state.counters["lines"] = lines;
}

void Register(const char* name, const TOperation& operation)
{
    // The lambda captures the operation by copy: it runs long after Register has returned, when
    // the caller's temporary no longer exists.
    benchmark::RegisterBenchmark(name, [operation](benchmark::State& state) {
        RunWithUndo(state, operation);
    })->Unit(benchmark::kMillisecond);
}

// The initializer runs during static initialization, so the benchmarks are registered before main
// starts them. The variable exists only to give that code a place to run.
[[maybe_unused]] const bool registered = [] {
    Register("BM_NewStop", [](TFile& f) { return InsertNewStop(f.lines, f.index, f.stop); });
    Register("BM_DuplicateStop", [](TFile& f) { return DuplicateStop(f.lines, f.index, f.stop); });
    Register("BM_DeleteStop", [](TFile& f) { return DeleteStop(f.lines, f.index, f.stop); });
    // The generated stops hold no "IBIS", so the call has a real change to make.
    Register("BM_SetStopField", [](TFile& f) { return SetStopField(f.lines, f.index, f.stop, 1, "IBIS"); });
    Register("BM_RenameStopEverywhere",
             [](TFile& f) { return RenameStopEverywhere(f.lines, f.index, f.stop, "Umbenannt"); });
    Register("BM_NewTrip", [](TFile& f) { return InsertNewTrip(f.lines, f.index, f.trip); });
    Register("BM_DuplicateTrip", [](TFile& f) { return DuplicateTrip(f.lines, f.index, f.trip); });
    Register("BM_DeleteTrip", [](TFile& f) { return DeleteTrip(f.lines, f.index, f.trip); });
    // Generated names carry the trip number, so the bare "Fahrt" differs from the present name.
    Register("BM_SetTripField",
             [](TFile& f) { return SetTripField(f.lines, f.index, f.trip, TTripField::Name, "Fahrt"); });
    Register("BM_InsertTripStop",
             [](TFile& f) { return InsertTripStop(f.lines, f.index, f.trip, 3, "Haltestelle 1"); });
    Register("BM_RemoveTripStop", [](TFile& f) { return RemoveTripStop(f.lines, f.index, f.trip, 3); });
    Register("BM_MoveTripStop", [](TFile& f) { return MoveTripStop(f.lines, f.index, f.trip, 3, true); });
    Register("BM_ReverseTripStops", [](TFile& f) { return ReverseTripStops(f.lines, f.index, f.trip); });
    // Both names are generated stops. "Haltestelle 7" first occurs in trip 0 and, through the
    // wrapping, six times in all.
    Register("BM_ReplaceStopNameEverywhere",
             [](TFile& f) { return ReplaceStopName(f.lines, f.index, -1, "Haltestelle 7", "Haltestelle 8"); });
    // This operation takes a stop list instead of a trip, so the list is looked up in the index on
    // each call.
    Register("BM_CorrectStopCount", [](TFile& f) {
        return CorrectStopCount(f.lines, f.index,
                                f.index.Sections().Trips()[static_cast<std::size_t>(f.trip)].stopList);
    });
    return true;
}();

} // namespace
} // namespace velmora
