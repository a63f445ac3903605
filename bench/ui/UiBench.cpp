// How fast the windows answer: the start up to a usable main window, a load
// of 100 000 destinations up to a filled list, one keystroke in a field and
// one selection in that list. Every figure runs up to the paint that shows
// the result, on the platform QT_QPA_PLATFORM names (offscreen if unset).
// The Time column is wall-clock time; cpu_ms is the CPU time of the same
// steps, and pct_of_* sets the wall-clock time against the target.

#include "BenchDesktop.h"
#include "BenchDestinations.h"
#include "BenchSettingsFile.h"
#include "BenchStartup.h"
#include "PaintWait.h"
#include "Stopwatch.h"

#include "ui/windows/EinstellungenUNIT.h"
#include "ui/widgets/FieldText.h"
#include "ui/windows/EntryActions.h"
#include "ui/windows/MainUNIT.h"
#include "ui/system/PathText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

namespace velmora::uibench {
namespace {

// The targets: start-up steps within the fade, a load, one frame.
constexpr double kStartupBudget = 0.150;
constexpr double kLoadTarget = 0.500;
constexpr double kFrame = 0.016;

// Run as a child with one of these, the program starts the windows once
// (and loads the file named next) and prints the times.
constexpr const char* kFreshStartFlag = "--fresh-start";
constexpr const char* kFreshLoadFlag = "--fresh-load";

TBenchDesktop* desktop = nullptr;

benchmark::Counter Average(double sum)
{
    return benchmark::Counter(sum, benchmark::Counter::kAvgIterations);
}

// The timed steps of one benchmark: each sets the iteration's time, and the
// sums become the counters.
class TTally {
public:
    void Add(benchmark::State& state, const TSpan& span)
    {
        state.SetIterationTime(span.wall);
        sum_ += span;
    }
    void Report(benchmark::State& state, const char* targetName, double target) const
    {
        state.counters["cpu_ms"] = Average(sum_.cpu * 1e3);
        state.counters[targetName] = Average(sum_.wall / target * 100);
    }

private:
    TSpan sum_;
};

// The start-up steps (ms, wall-clock) beside the usual counters.
void ReportStartup(benchmark::State& state, const TStartupTimes& sum)
{
    state.counters["create_ms"] = Average(sum.create.wall * 1e3);
    state.counters["intro_paint_ms"] = Average(sum.introPaint.wall * 1e3);
    state.counters["hand_over_ms"] = Average(sum.handOver.wall * 1e3);
    state.counters["main_paint_ms"] = Average(sum.mainPaint.wall * 1e3);
    state.counters["cpu_ms"] = Average(sum.Added().cpu * 1e3);
    state.counters["pct_of_150ms"] = Average(sum.Added().wall / kStartupBudget * 100);
}

void CloseWindows()
{
    if (FrmMain)
        DestroyAppWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The settings load has run: it determines the program folder first.
bool SettingsRead()
{
    return FrmEinstellungen->Settings().ProgramFolder != TSettings().ProgramFolder;
}

QListWidget* List()
{
    return FrmMain->findChild<QListWidget*>(QStringLiteral("ListBox1"));
}

// The field of a block line: 2 the name (Edit2), 4 matrix line 1 (Edit6).
QLineEdit* FieldAt(int offset)
{
    const QString name = offset == 2 ? QStringLiteral("Edit2") : QStringLiteral("Edit6");
    return FrmMain->findChild<QLineEdit*>(name);
}

// Step 1 as the user takes it: "Durchsuchen...", the file chosen in the
// open dialog.
void OpenThroughDialog(const QString& file)
{
    desktop->openAnswer = file;
    FrmMain->findChild<QPushButton*>(QStringLiteral("Button4"))->click();
}

// Step 1 up to the list's repaint; false when the list was not filled.
bool LoadUntilShown(const QString& file, TSpan& took)
{
    TPaintWatch shown(List()->viewport());
    const TStopwatch watch;
    OpenThroughDialog(file);
    const bool painted = shown.Wait();
    took = watch.Elapsed();
    return painted && List()->count() == kBenchBlocks && desktop->messages == 0;
}

// The windows started and the big file in the list, for the benchmarks
// that work on it.
bool BigFileShown()
{
    if (!FrmMain && !StartUpWindows().shown)
        return false;
    TSpan ignored;
    return List()->count() == kBenchBlocks || LoadUntilShown(BenchDestinationFile(), ignored);
}

void SendKey(QWidget* target, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

// Runs this program as a child with the arguments; its output, or nothing
// when it failed.
std::optional<QByteArray> RunChild(const QStringList& arguments)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    return child.readAllStandardOutput();
}

// --- Start-up ---

// The start in a fresh process, the way the user meets it: fonts, styles,
// pictures and the settings file all read for the first time.
void BM_StartupFreshProcess(benchmark::State& state)
{
    CloseWindows();
    TStartupTimes sum;
    for (auto _ : state) {
        const std::optional<QByteArray> output = RunChild({QString::fromLatin1(kFreshStartFlag)});
        TStartupTimes times;
        double cpu = 0;
        if (!output || std::sscanf(output->constData(), "%lf %lf %lf %lf %lf", &times.create.wall,
                                   &times.introPaint.wall, &times.handOver.wall, &times.mainPaint.wall, &cpu) != 5) {
            state.SkipWithError("the fresh start failed");
            break;
        }
        times.create.cpu = cpu; // the child reports the CPU time of all steps together
        state.SetIterationTime(times.Added().wall);
        sum += times;
    }
    ReportStartup(state, sum);
}
BENCHMARK(BM_StartupFreshProcess)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The same start again within one process: what the windows themselves cost
// once the first-use loading of fonts and plugins is behind.
void BM_StartupAgainInProcess(benchmark::State& state)
{
    CloseWindows();
    TStartupTimes sum;
    for (auto _ : state) {
        const TStartupTimes times = StartUpWindows();
        const bool settingsRead = SettingsRead();
        CloseWindows();
        if (!times.shown || !settingsRead) {
            state.SkipWithError("the main window was not shown with its settings");
            break;
        }
        state.SetIterationTime(times.Added().wall);
        sum += times;
    }
    ReportStartup(state, sum);
}
BENCHMARK(BM_StartupAgainInProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

// The settings load alone, as the main window's show handler runs it.
void BM_SettingsLoad(benchmark::State& state)
{
    if (!FrmMain && !StartUpWindows().shown) {
        state.SkipWithError("no main window");
        return;
    }
    QPushButton* button9 = FrmEinstellungen->Button9();
    for (auto _ : state)
        button9->click();
    if (!SettingsRead() || desktop->messages != 0)
        state.SkipWithError("the settings file was not read");
}
BENCHMARK(BM_SettingsLoad)->Unit(benchmark::kMicrosecond);

// --- Load ---

// The model alone: read the file and index its destinations.
void BM_LoadModelOnly(benchmark::State& state)
{
    const std::filesystem::path file = PathFromQString(BenchDestinationFile());
    THofWorkspace workspace;
    for (auto _ : state) {
        workspace.Load(file);
        benchmark::DoNotOptimize(workspace.Index.Count());
    }
    if (workspace.Index.Count() != kBenchBlocks || workspace.Document.Lines.LineCount() != kBenchLines)
        state.SkipWithError("the generated file did not load as written");
}
BENCHMARK(BM_LoadModelOnly)->Unit(benchmark::kMillisecond);

// The first load after a fresh start, as the user meets it: every byte of
// the document and every list item on memory the process never used.
void BM_LoadFreshProcess(benchmark::State& state)
{
    CloseWindows();
    const QString& file = BenchDestinationFile();
    TTally tally;
    for (auto _ : state) {
        const std::optional<QByteArray> output = RunChild({QString::fromLatin1(kFreshLoadFlag), file});
        TSpan took;
        if (!output || std::sscanf(output->constData(), "%lf %lf", &took.wall, &took.cpu) != 2) {
            state.SkipWithError("the load in a fresh process failed");
            break;
        }
        tally.Add(state, took);
    }
    tally.Report(state, "pct_of_500ms", kLoadTarget);
}
BENCHMARK(BM_LoadFreshProcess)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Open dialog answered, file read, list filled and painted, starting from an
// empty list (a file that does not exist loads as an empty one).
void BM_LoadIntoEmptyList(benchmark::State& state)
{
    const QString& file = BenchDestinationFile();
    if (!FrmMain && !StartUpWindows().shown) {
        state.SkipWithError("no main window");
        return;
    }
    TTally tally;
    for (auto _ : state) {
        OpenThroughDialog(BenchFolder() + QStringLiteral("/fehlt.hof"));
        List()->viewport()->update();
        WaitForPaint(List()->viewport());

        TSpan took;
        if (!LoadUntilShown(file, took)) {
            state.SkipWithError("the list was not filled");
            break;
        }
        tally.Add(state, took);
    }
    tally.Report(state, "pct_of_500ms", kLoadTarget);
}
BENCHMARK(BM_LoadIntoEmptyList)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same file again over the full list: the old 100 000 rows go first.
void BM_ReloadOverFullList(benchmark::State& state)
{
    if (!BigFileShown()) {
        state.SkipWithError("the big file is not in the list");
        return;
    }
    const QString& file = BenchDestinationFile();
    TTally tally;
    for (auto _ : state) {
        TSpan took;
        if (!LoadUntilShown(file, took)) {
            state.SkipWithError("the list was not filled");
            break;
        }
        tally.Add(state, took);
    }
    tally.Report(state, "pct_of_500ms", kLoadTarget);
}
BENCHMARK(BM_ReloadOverFullList)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- Editing in the big file ---

// One key typed into a field with an entry in the middle of the list
// selected: validator, write-back of the block into the document of a
// million lines, and the repaint. Keys alternate between a letter and
// Backspace, so the text keeps its length. The argument is the field's line
// in the block: 2 the name ("Name des Ziels", Edit2), 4 matrix line 1
// (Edit6), which also redraws everything that shows the display.
void BM_KeystrokeInField(benchmark::State& state)
{
    if (!BigFileShown()) {
        state.SkipWithError("the big file is not in the list");
        return;
    }
    const int offset = static_cast<int>(state.range(0));
    QLineEdit* field = FieldAt(offset);
    const int row = kBenchBlocks / 2;
    List()->setCurrentRow(row);
    WaitForPaint(List()->viewport());
    field->setFocus();
    const TLineList& lines = FrmMain->Workspace.Document.Lines;
    const std::int32_t position = FrmMain->Workspace.Index.HeaderPositionAt(row) + offset;

    // The write-back must reach the document, or nothing is measured.
    const std::string before = lines.LineAt(position);
    SendKey(field, Qt::Key_X, QStringLiteral("x"));
    const bool writtenBack = lines.LineAt(position) != before;
    SendKey(field, Qt::Key_Backspace, QString());
    if (!writtenBack || lines.LineAt(position) != before) {
        state.SkipWithError("the keystroke did not reach the document");
        return;
    }

    bool letter = true;
    TTally tally;
    for (auto _ : state) {
        TPaintWatch shown(field);
        const TStopwatch watch;
        if (letter)
            SendKey(field, Qt::Key_X, QStringLiteral("x"));
        else
            SendKey(field, Qt::Key_Backspace, QString());
        const bool painted = shown.Wait();
        const TSpan took = watch.Elapsed();
        if (!painted) {
            state.SkipWithError("the field was not repainted");
            break;
        }
        letter = !letter;
        tally.Add(state, took);
    }
    // The document holds the field's text (a matrix line its codes after it).
    const std::optional<std::string> typed = FieldFromQString(field->text(), FrmMain->Workspace.CodePage);
    if (!typed || !lines.LineAt(position).starts_with(*typed))
        state.SkipWithError("the document does not hold the typed text");
    // Back to the text as loaded, for the next run.
    if (!letter)
        SendKey(field, Qt::Key_Backspace, QString());
    tally.Report(state, "pct_of_frame", kFrame);
}
BENCHMARK(BM_KeystrokeInField)->ArgName("line")->Arg(2)->Arg(4)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A click on another entry of the 100 000: the fields and flags filled from
// its block, the list scrolled to it and repainted. Rows jump across the
// whole list.
void BM_SelectEntryInBigList(benchmark::State& state)
{
    if (!BigFileShown()) {
        state.SkipWithError("the big file is not in the list");
        return;
    }
    // Never the row selected already: that would change nothing.
    int row = std::max(List()->currentRow(), 0);
    TTally tally;
    for (auto _ : state) {
        row = (row + 7919) % kBenchBlocks;
        TPaintWatch shown(List()->viewport());
        const TStopwatch watch;
        List()->setCurrentRow(row);
        const bool painted = shown.Wait();
        const TSpan took = watch.Elapsed();
        if (!painted) {
            state.SkipWithError("the list was not repainted");
            break;
        }
        tally.Add(state, took);
    }
    const THofWorkspace& workspace = FrmMain->Workspace;
    const std::string name = workspace.Document.Lines.LineAt(workspace.Index.HeaderPositionAt(row) + 2);
    if (FieldAt(2)->text() != FieldToQString(name, workspace.CodePage))
        state.SkipWithError("the selected entry's name is not in the field");
    tally.Report(state, "pct_of_frame", kFrame);
}
BENCHMARK(BM_SelectEntryInBigList)->UseManualTime()->Unit(benchmark::kMicrosecond);

// New, duplicate, delete, undo and redo on the middle entry of the 100 000:
// the document, the index, the history, the list's rows and the selected
// entry's fields, up to the repainted list. Whatever a step adds is taken
// back outside the timed part, so the file keeps its size.
enum class TEntryAction { New, Duplicate, Delete, Undo, Redo };

void BM_EntryActionInBigList(benchmark::State& state)
{
    if (!BigFileShown()) {
        state.SkipWithError("the big file is not in the list");
        return;
    }
    const auto action = static_cast<TEntryAction>(state.range(0));
    const int row = kBenchBlocks / 2;
    const auto settle = [] {
        // The file check and other queued work of the step before.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    TTally tally;
    for (auto _ : state) {
        List()->setCurrentRow(row);
        if (action == TEntryAction::Undo || action == TEntryAction::Redo)
            FrmMain->EntryActions().DeleteClick();
        if (action == TEntryAction::Redo)
            FrmMain->EntryActions().UndoClick();
        settle();
        const int rowsBefore = List()->count();
        TPaintWatch shown(List()->viewport());
        const TStopwatch watch;
        switch (action) {
        case TEntryAction::New: FrmMain->EntryActions().NewEntryClick(); break;
        case TEntryAction::Duplicate: FrmMain->EntryActions().DuplicateClick(); break;
        case TEntryAction::Delete: FrmMain->EntryActions().DeleteClick(); break;
        case TEntryAction::Undo: FrmMain->EntryActions().UndoClick(); break;
        case TEntryAction::Redo: FrmMain->EntryActions().RedoClick(); break;
        }
        const bool painted = shown.Wait();
        const TSpan took = watch.Elapsed();
        const int rowsAfter = List()->count();
        if (!painted || rowsAfter == rowsBefore) {
            state.SkipWithError("the list did not change");
            break;
        }
        tally.Add(state, took);
        if (action != TEntryAction::Undo)
            FrmMain->EntryActions().UndoClick();
        settle();
    }
    if (List()->count() != kBenchBlocks)
        state.SkipWithError("the list does not hold the file's destinations again");
    tally.Report(state, "pct_of_frame", kFrame);
}
BENCHMARK(BM_EntryActionInBigList)->ArgName("action")->DenseRange(0, 4)->UseManualTime()->Unit(benchmark::kMillisecond);

// The offscreen platform cannot fade or raise windows and says so on every
// tick; other messages go through.
QtMessageHandler qtHandler = nullptr;

void QuietPlatformLimits(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    qtHandler(type, context, message);
}

// The child of the fresh-process benchmarks: one start, and with a file
// one load after it; the times on stdout.
int RunFreshChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    TBenchDesktop fresh;
    desktop = &fresh;
    const TDesktopReplacement replacement(fresh);
    const TStartupTimes times = StartUpWindows();
    bool ok = times.shown && SettingsRead();
    if (argc == 3) {
        TSpan took;
        ok = LoadUntilShown(QString::fromLocal8Bit(argv[2]), took) && ok;
        std::printf("%.9f %.9f\n", took.wall, took.cpu);
    } else {
        std::printf("%.9f %.9f %.9f %.9f %.9f\n", times.create.wall, times.introPaint.wall, times.handOver.wall,
                    times.mainPaint.wall, times.Added().cpu);
    }
    DestroyAppWindows();
    desktop = nullptr;
    return ok && fresh.messages == 0 ? 0 : 1;
}

} // namespace
} // namespace velmora::uibench

int main(int argc, char** argv)
{
    using namespace velmora::uibench;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(QuietPlatformLimits);
    if ((argc == 2 && std::strcmp(argv[1], kFreshStartFlag) == 0) ||
        (argc == 3 && std::strcmp(argv[1], kFreshLoadFlag) == 0))
        return RunFreshChild(argc, argv);

    QApplication app(argc, argv);
    TBenchSettingsFile settingsFile(BenchFolder());
    TBenchDesktop benchDesktop;
    desktop = &benchDesktop;
    const velmora::TDesktopReplacement replacement(benchDesktop);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    CloseWindows();
    desktop = nullptr;
    return 0;
}
