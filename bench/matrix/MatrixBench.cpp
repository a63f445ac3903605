// The preview lays out the display again after every keystroke in a matrix
// field or click on a flag, so one layout must take far less than a frame.

#include "matrix/MatrixLayout.h"

#include <benchmark/benchmark.h>

#include <string>

namespace velmora {
namespace {

void BM_TypicalTwoLineDestination(benchmark::State& state)
{
    TMatrixFlags flags;
    flags.boldLine1 = true;
    flags.symbol = TSymbol::Tram;
    for (auto _ : state) {
        TMatrixDisplay display = LayoutDisplay("U-Bahnhof", "Rathaus Spandau", flags);
        benchmark::DoNotOptimize(display);
    }
}
BENCHMARK(BM_TypicalTwoLineDestination);

void BM_TypicalOneLineDestination(benchmark::State& state)
{
    for (auto _ : state) {
        TMatrixDisplay display = LayoutDisplay("", "Betriebsfahrt", TMatrixFlags{});
        benchmark::DoNotOptimize(display);
    }
}
BENCHMARK(BM_TypicalOneLineDestination);

// A pasted text far wider than the display, inverted: the worst a field holds.
void BM_LongTextCutAtTheEdge(benchmark::State& state)
{
    std::string text;
    while (text.size() < 200)
        text += "Hauptbahnhof \xB5 [ ] ";
    text.resize(200);
    TMatrixFlags flags;
    flags.boldLine1 = true;
    flags.inverted = true;
    for (auto _ : state) {
        TMatrixDisplay display = LayoutDisplay(text, "Zoologischer Garten", flags);
        benchmark::DoNotOptimize(display);
    }
}
BENCHMARK(BM_LongTextCutAtTheEdge);

void BM_TextWidth200Characters(benchmark::State& state)
{
    const std::string text(200, 'M');
    for (auto _ : state)
        benchmark::DoNotOptimize(TextWidth(TFontSize::Small, text, true));
}
BENCHMARK(BM_TextWidth200Characters);

} // namespace
} // namespace velmora
