// velmora-import MAPFOLDER FILE.hof -o OUT.hof: adds to a destination file
// what a map's timetable names and the file lacks (destinations, bus stops,
// trips), exactly as "Übernehmen" does with every addition ticked, and
// writes the result to a new file.

#include "../check/Console.h"

#include "hof/CodePage.h"
#include "hof/EntryOps.h"
#include "hof/Errors.h"
#include "hof/FileAccess.h"
#include "hof/GermanTexts.h"
#include "hof/HofIndex.h"
#include "hof/LineList.h"
#include "hof/LoadCheck.h"
#include "timetable/ImportApply.h"
#include "timetable/ImportPlan.h"
#include "timetable/TimetableFolder.h"
#include "timetable/TimetableReader.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace velmora;

namespace {

// The same three values stand in kHelp and have to change with it.
constexpr int kExitDone = 0;
constexpr int kExitPartlyUnreadable = 1;
// Common to every end without a finished output file: wrong call, unreadable input, refused
// addition or failed save.
constexpr int kExitUnreadable = 2;

void Write(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// The command's own usage text; what it adds and what it cannot read are
// the model's texts, in hof/GermanTexts.
constexpr std::string_view kHelp =
    "Aufruf: velmora-import KARTENORDNER DATEI.hof -o NEU.hof\n"
    "        velmora-import --help\n"
    "\n"
    "Liest den Fahrplan einer Karte (ihren Ordner oder ihren Ordner TTData: jede\n"
    ".ttp-Datei und Busstops.cfg) und ergänzt eine Zieldatei (.hof) um das, was ihr\n"
    "fehlt, genau wie \"Übernehmen\" im Fenster, wenn alles angehakt ist:\n"
    "  - ein Ziel für jeden Zielnamen der Fahrten, den kein Ziel hat (nach dem\n"
    "    letzten Ziel, mit dem nächsten freien Code),\n"
    "  - eine Haltestelle für jede Haltestelle der Fahrten, die es nicht gibt\n"
    "    (nach der letzten Haltestelle),\n"
    "  - eine Fahrt für jede Fahrt der Karte, die die Datei noch nicht hat (nach der\n"
    "    letzten Fahrt).\n"
    "Nichts, was DATEI.hof schon enthält, wird geändert; DATEI.hof selbst bleibt,\n"
    "wie sie ist. Das Ergebnis steht in NEU.hof (Zeilenenden CR LF). Ein zweiter\n"
    "Aufruf mit derselben Karte fügt nichts mehr hinzu.\n"
    "\n"
    "Es schreibt jede Ergänzung in eine Zeile und zum Schluss, wie viele es waren.\n"
    "Was im Fahrplan nicht lesbar ist, steht in der Fehlerausgabe (ORDNER/DATEI:ZEILE: ...).\n"
    "\n"
    "Optionen:\n"
    "  -o NEU.hof   die Datei, in die das Ergebnis geschrieben wird\n"
    "  --help       diese Hilfe\n"
    "\n"
    "Rückgabewert:\n"
    "  0  geschrieben, der Fahrplan war ganz lesbar\n"
    "  1  geschrieben, aber Teile des Fahrplans waren nicht lesbar\n"
    "  2  nichts geschrieben: DATEI.hof oder der Ordner der Karte ließ sich nicht\n"
    "     lesen, die Ergänzung war in DATEI.hof nicht möglich, NEU.hof ließ sich\n"
    "     nicht schreiben oder der Aufruf ist falsch\n";

int Usage(std::string_view problem)
{
    Write(stderr, "velmora-import: " + std::string(problem) +
                      "\nAufruf: velmora-import KARTENORDNER DATEI.hof -o NEU.hof (mehr mit --help)\n");
    return kExitUnreadable;
}

// Writes the reason and returns the exit code, so main can end with "return Fail(...)". ReadHof
// ignores the returned code, and main then returns the same one itself.
int Fail(std::string_view message)
{
    Write(stderr, "velmora-import: " + std::string(message) + "\n");
    return kExitUnreadable;
}

// The file's bytes; nothing, with the reason on standard error, when it
// cannot be read whole.
std::optional<std::string> ReadHof(const TArgument& file)
{
    // The first handler that matches is taken, so the general EVelmoraError has to stay last;
    // ahead of the others it would take over their cases.
    try {
        std::string bytes = ReadWholeFile(file.path);
        CheckLoadableText(bytes, file.path);
        return bytes;
    } catch (const EFileRefused& refused) {
        Fail(refused.what());
    } catch (const EFOpenError& open) {
        // Builds the message from the system's error code instead of using the exception's own
        // text.
        Fail(texts::WhyNotRead(file.path, ProblemOf(open.Code()), SystemErrorText(open.Code())));
    } catch (const EVelmoraError& failure) {
        Fail(failure.what());
    }
    return std::nullopt;
}

// What was added, one line each, in the file's code page.
std::string AdditionLines(const TImportPlan& plan, TCodePage page)
{
    // Names in the plan are bytes in the code page of the destination file, while the console gets
    // UTF-8.
    const auto utf8 = [page](std::string_view bytes) { return BytesToUtf8(bytes, page); };
    std::string out;
    for (const TPlannedDestination& destination : plan.destinations)
        out += texts::ImportedDestination(utf8(destination.name), destination.code) + "\n";
    for (const TPlannedStop& stop : plan.stops)
        out += texts::ImportedStop(utf8(stop.identifier)) + "\n";
    for (const TPlannedTrip& trip : plan.trips)
        out += texts::ImportedTrip(utf8(trip.routeCode), utf8(trip.routeText), FileNameForMessage(trip.file),
                                   trip.stops.size()) +
               "\n";
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    UseUtf8Console();
    std::vector<TArgument> given;
    // Stays empty until -o has been given with a file, which is how main tells a missing output
    // file from a given one.
    std::optional<TArgument> out;
    bool outNext = false;
    bool optionsEnd = false;
    for (TArgument& argument : CommandLineArguments(argc, argv)) {
        // Whatever follows -o is the output file, even "--help" or a name that starts with '-'. A
        // second -o replaces the first.
        if (outNext) {
            out = std::move(argument);
            outNext = false;
        } else if (!optionsEnd && argument.utf8 == "--help") {
            Write(stdout, kHelp);
            return kExitDone;
        } else if (!optionsEnd && argument.utf8 == "-o") {
            outNext = true;
        } else if (!optionsEnd && argument.utf8 == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && argument.utf8.size() > 1 && argument.utf8.front() == '-') {
            // A single "-" does not get here, because of the size test, and counts as a file or
            // folder name.
            return Usage("unbekannte Option " + argument.utf8);
        } else {
            given.push_back(std::move(argument));
        }
    }
    if (outNext)
        return Usage("-o ohne Datei");
    // The order decides the meaning: given[0] is the map's folder, given[1] the destination file.
    if (given.size() != 2)
        return Usage("erwartet werden der Ordner der Karte und eine Zieldatei");
    if (!out)
        return Usage("keine Ausgabedatei angegeben (-o NEU.hof)");

    TTimetable timetable;
    try {
        timetable = ReadTimetable(given[0].path);
    } catch (const ETimetableFolderError& failure) {
        return Fail(failure.what());
    }
    const std::optional<std::string> bytes = ReadHof(given[1]);
    if (!bytes)
        return kExitUnreadable;
    // Gathered now but written later: after the result when all goes well, or just ahead of the
    // reason when the import fails. An unreadable destination file ends the run before this,
    // without these lines.
    std::string problems;
    for (const TTimetableProblem& problem : timetable.problems) {
        problems += "velmora-import: " + FileNameForMessage(timetable.folder / problem.file);
        // Appended piece by piece: gcc 12 at -O3 warns falsely about ":" + text.
        if (problem.line > 0) {
            problems += ':';
            problems += std::to_string(problem.line);
        }
        problems += ": ";
        problems += ProblemText(problem);
        problems += '\n';
    }

    const TCodePage page = DetectCodePage(*bytes);
    TLineList lines;
    // Copies the bytes, since they are held as const.
    lines.SetText(*bytes);
    THofIndex index;
    index.Build(lines);
    // Planned against the document as it was loaded. The same plan is applied below and then
    // serves as the list of what was added, so it must not be computed again after ApplyImport.
    const TImportPlan plan = PlanImport(lines, index, timetable);
    try {
        // All additions are made in memory first. If one is refused, the exception skips
        // WriteToFile and the output file is not touched.
        ApplyImport(lines, index, plan);
        lines.WriteToFile(out->path);
    } catch (const EEntryRefused& refused) {
        Write(stderr, problems);
        // A refusal concerns the content of the input file, so that file is named; the two
        // handlers below name the output file.
        return Fail(texts::Quoted(given[1].path) + ": " + refused.what());
    } catch (const EFCreateError& failure) {
        Write(stderr, problems);
        return Fail(texts::Quoted(out->path) + ": " +
                    texts::WhySaveFailed(ProblemOf(failure.Code()), SystemErrorText(failure.Code())));
    } catch (const EWriteError& failure) {
        Write(stderr, problems);
        return Fail(texts::Quoted(out->path) + ": " +
                    texts::WhySaveFailed(ProblemOf(failure.Code()), SystemErrorText(failure.Code())));
    }
    // Reached only once the file is written, so the additions are not announced for a save that
    // failed.
    Write(stdout, AdditionLines(plan, page) +
                      texts::ImportAdded(plan.destinations.size(), plan.stops.size(), plan.trips.size(),
                                         timetable.problems.size()) +
                      "\n");
    // Keeps the additions ahead of the problems when both streams share a console.
    std::fflush(stdout);
    Write(stderr, problems);
    // Problems in the timetable do not prevent the output; they only change the exit code from 0
    // to 1.
    return timetable.problems.empty() ? kExitDone : kExitPartlyUnreadable;
}
