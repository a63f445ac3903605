// Benchmarks of the destination-file model on generated files of 1 000,
// 100 000 and 1 000 000 lines: a baseline that only reads the bytes and
// counts line ends, load + index, one write-back, and save. Load + index
// also reports its peak memory relative to the file size.

#include "BenchFiles.h"
#include "LoadMemory.h"
#include "TargetSummary.h"
#include "hof/HofWorkspace.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

namespace velmora::bench {
namespace {

// Reads the whole file the plain way: one buffer of the file's size.
std::string ReadAll(const std::filesystem::path& path)
{
    std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    if (file == nullptr)
        return {};
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    return bytes;
}

void BM_ReadAndCountLineEnds(benchmark::State& state)
{
    const std::filesystem::path& file = DestinationFile(state.range(0));
    std::int64_t lineEnds = 0;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const std::string data = ReadAll(file);
        // The generated files end every line in CR LF: one LF a line.
        lineEnds = std::count(data.begin(), data.end(), '\n');
        benchmark::DoNotOptimize(lineEnds);
        bytes = static_cast<std::int64_t>(data.size());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["lines"] = static_cast<double>(lineEnds);
}

void BM_LoadAndIndex(benchmark::State& state)
{
    const std::filesystem::path& file = DestinationFile(state.range(0));
    const auto bytes = static_cast<double>(std::filesystem::file_size(file));
    THofWorkspace workspace;
    for (auto _ : state) {
        workspace.Load(file); // drops the document of the iteration before, as a new load does
        benchmark::DoNotOptimize(workspace.Index.Count());
    }
    if (workspace.Document.Lines.LineCount() != state.range(0)) {
        state.SkipWithError("the loaded file has the wrong number of lines");
        return;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["entries"] = workspace.Index.Count();
    state.counters["file_bytes"] = bytes;

    // Measured once per file, outside the timed loop.
    static std::map<std::int64_t, TLoadMemory> measured;
    if (!measured.count(state.range(0)))
        measured[state.range(0)] = MeasureLoadMemory(file);
    const TLoadMemory& memory = measured[state.range(0)];
    state.counters["heap_peak_x_file"] = static_cast<double>(memory.heapPeak) / bytes;
    state.counters["heap_held_x_file"] = static_cast<double>(memory.heapHeld) / bytes;
    state.counters["rss_peak_x_file"] = memory.rssPeak < 0 ? -1.0 : static_cast<double>(memory.rssPeak) / bytes;
}

void BM_WriteBack(benchmark::State& state)
{
    THofWorkspace workspace;
    workspace.Load(DestinationFile(state.range(0)));
    const std::int32_t entry = workspace.Index.Count() / 2;
    workspace.Editor.ListBox1Click(entry);
    if (!workspace.Editor.IsArmed()) {
        state.SkipWithError("the selected entry is not editable");
        return;
    }
    const std::string name = workspace.Editor.FieldText(TEditField::Name);
    const std::string names[2] = {name + " Nord", name + " Sued"};
    std::size_t turn = 0;
    for (auto _ : state) {
        turn ^= 1; // a new text each time, so every change writes the block
        workspace.Editor.SetFieldText(TEditField::Name, names[turn]);
    }
    const std::int32_t nameLine = workspace.Index.HeaderPositionAt(entry) + 2;
    if (workspace.Document.Lines.LineView(nameLine) != names[turn])
        state.SkipWithError("the edit did not reach the document");
}

void BM_Save(benchmark::State& state)
{
    THofWorkspace workspace;
    const std::filesystem::path& file = DestinationFile(state.range(0));
    workspace.Load(file);
    workspace.Editor.ListBox1Click(workspace.Index.Count() / 2);
    workspace.Editor.SetFieldText(TEditField::Name, "Neuer Name");
    const std::filesystem::path target = ScratchFolder() / "gespeichert.hof";
    for (auto _ : state) {
        if (!workspace.Save(target)) {
            state.SkipWithError("the save failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(target)));
}

// A workspace on the file with the middle destination selected, as the
// window has it when a button is pressed.
std::int32_t LoadAndSelectMiddle(THofWorkspace& workspace, std::int64_t lines)
{
    workspace.Load(DestinationFile(lines));
    const std::int32_t entry = workspace.Index.Count() / 2;
    workspace.Editor.ListBox1Click(entry);
    return entry;
}

// New, duplicate and delete of the middle destination, each with the index
// update and the selection of the entry that follows; undone untimed.
template <std::int32_t (THofWorkspace::*Operation)(std::int32_t)> void BM_EntryOperation(benchmark::State& state)
{
    THofWorkspace workspace;
    const std::int32_t entry = LoadAndSelectMiddle(workspace, state.range(0));
    const std::int32_t lines = workspace.Document.Lines.LineCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize((workspace.*Operation)(entry));
        state.PauseTiming();
        workspace.Undo();
        state.ResumeTiming();
    }
    if (workspace.Document.Lines.LineCount() != lines || workspace.CanUndo())
        state.SkipWithError("the undo did not restore the document");
    state.counters["entries"] = workspace.Index.Count();
}

// Undo and redo of the delete of the middle destination.
void BM_UndoDelete(benchmark::State& state)
{
    THofWorkspace workspace;
    const std::int32_t entry = LoadAndSelectMiddle(workspace, state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        workspace.Delete(entry);
        state.ResumeTiming();
        benchmark::DoNotOptimize(workspace.Undo());
    }
    if (workspace.CanUndo() || !workspace.CanRedo())
        state.SkipWithError("the undo did not take the delete back");
}

void BM_RedoDelete(benchmark::State& state)
{
    THofWorkspace workspace;
    const std::int32_t entry = LoadAndSelectMiddle(workspace, state.range(0));
    workspace.Delete(entry);
    workspace.Undo();
    for (auto _ : state) {
        benchmark::DoNotOptimize(workspace.Redo());
        state.PauseTiming();
        workspace.Undo();
        state.ResumeTiming();
    }
    if (workspace.CanUndo() || !workspace.CanRedo())
        state.SkipWithError("the redo did not repeat the delete");
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("lines")->Arg(1000)->Arg(100000)->Arg(1000000);
}

BENCHMARK(BM_ReadAndCountLineEnds)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndIndex)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBack)->Apply(Sizes)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_Save)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntryOperation<&THofWorkspace::NewEntry>)
    ->Name("BM_NewEntry")
    ->Apply(Sizes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntryOperation<&THofWorkspace::Duplicate>)
    ->Name("BM_Duplicate")
    ->Apply(Sizes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntryOperation<&THofWorkspace::Delete>)->Name("BM_Delete")->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoDelete)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoDelete)->Apply(Sizes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora::bench

int main(int argc, char** argv)
{
    if (const int status = velmora::bench::RunLoadMemoryChild(argc, argv); status >= 0)
        return status;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    velmora::bench::TTargetSummary reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool met = reporter.PrintTargets(std::cout);
    benchmark::Shutdown();
    return met ? 0 : 1;
}
