// velmora-check [--map FOLDER] FILE...: checks destination files without
// changing them, against a map's timetable too, and prints what it finds,
// for a person at a console or for a script.

#include "CheckReport.h"
#include "Console.h"

#include "check/FileCheck.h"
#include "hof/CodePage.h"
#include "hof/Errors.h"
#include "hof/FileAccess.h"
#include "hof/GermanTexts.h"
#include "hof/HofIndex.h"
#include "hof/LineList.h"
#include "hof/LoadCheck.h"
#include "timetable/MapCheck.h"
#include "timetable/TimetableFolder.h"
#include "timetable/TimetableReader.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace velmora;

namespace {

// Scripts depend on these values, and HelpText lists them: change both together.
constexpr int kExitClean = 0;
constexpr int kExitFindingsWithErrors = 1;
// Also the result of a wrong call or of a map folder that cannot be read.
constexpr int kExitUnreadable = 2;

void Write(std::FILE* stream, std::string_view text)
{
    // Written by length, since a string_view need not end in a null character.
    std::fwrite(text.data(), 1, text.size(), stream);
}

// The command's own usage text, here and in Usage below. The texts of the
// findings and of a file that cannot be read are the model's: they stand in
// hof/GermanTexts.
std::string HelpText()
{
    std::string text =
        "Aufruf: velmora-check [--json] [--map ORDNER] DATEI...\n"
        "        velmora-check --help\n"
        "\n"
        "Prüft Zieldateien (.hof) eines Busses für den Simulator und ändert sie nicht.\n"
        "Der Simulator meldet keinen Fehler in diesen Dateien: eine Fahrt, deren Zielcode\n"
        "kein Ziel hat, zeigt eine leere Anzeige; eine Haltestelle, die es nicht gibt,\n"
        "fehlt ohne ein Wort in den Ansagen und im IBIS. Dieses Programm sagt, was und wo.\n"
        "\n"
        "Für jeden Befund schreibt es eine Zeile in der Form, die Compiler verwenden, so\n"
        "dass Editoren zur Stelle springen können (Zeilen zählen ab 1):\n"
        "  DATEI:ZEILE: Fehler: TEXT [schlüssel]\n"
        "  DATEI:ZEILE: Hinweis: TEXT [schlüssel]\n"
        "und zum Schluss eine Zeile mit der Zahl der Fehler und Hinweise.\n"
        "\n"
        "Optionen:\n"
        "  --json         statt der Zeilen ein JSON-Array von Objekten\n"
        "                 {\"file\", \"line\", \"severity\": \"error\"|\"note\", \"key\", \"message\"},\n"
        "                 bei einer Haltestelle, die wohl gemeint ist, dazu \"suggestion\",\n"
        "                 Texte in UTF-8, ohne Schlusszeile\n"
        "  --map ORDNER   prüft die Dateien auch gegen den Fahrplan einer Karte (ihren\n"
        "                 Ordner oder ihren Ordner TTData): jedes Ziel der Fahrten der\n"
        "                 Karte braucht ein Ziel dieses Namens, jede ihrer Haltestellen\n"
        "                 eine Haltestelle. Diese Befunde nennen die .ttp-Datei und\n"
        "                 stehen auf keiner Zeile (DATEI: Fehler: ..., im JSON \"line\": 0).\n"
        "                 Was im Fahrplan nicht lesbar ist, steht in der Fehlerausgabe.\n"
        "  --help         diese Hilfe\n"
        "\n"
        "Rückgabewert:\n"
        "  0  kein Fehler (Hinweise kann es geben)\n"
        "  1  mindestens ein Fehler\n"
        "  2  eine Datei ließ sich nicht lesen (der Grund steht in der Fehlerausgabe,\n"
        "     die übrigen Dateien werden trotzdem geprüft), der Ordner der Karte ließ\n"
        "     sich nicht lesen oder der Aufruf ist falsch\n"
        "\n"
        "Schlüssel der Befunde:\n";
    // Relies on the keys being numbered from 0 without gaps, so that a new key shows up in the
    // help by raising the count.
    for (int k = 0; k < kFindingKeyCount; ++k) {
        const TFindingKey key = static_cast<TFindingKey>(k);
        // Pads the key to a column of 26: a name of 10 characters gets 16 spaces. No name may be
        // longer than 26, because the unsigned difference would wrap to a huge count.
        text += "  " + std::string(KeyName(key)) + std::string(26 - KeyName(key).size(), ' ') +
                std::string(SeverityLabel(SeverityOf(key))) + "\n";
    }
    return text;
}

// Returns the exit code along with writing the message, so that main can end with "return
// Usage(...)".
int Usage(std::string_view problem)
{
    Write(stderr, "velmora-check: " + std::string(problem) +
                      "\nAufruf: velmora-check [--json] [--map ORDNER] DATEI... (mehr mit --help)\n");
    return kExitUnreadable;
}

// The map's timetable; nothing, with the reason on standard error, when its
// folder cannot be read. What could not be read in it goes to standard
// error in the compilers' form.
std::optional<TTimetable> ReadMap(const TArgument& folder)
{
    // Only a failure of the folder as a whole arrives as this exception and ends the run. Trouble
    // with single files in it is listed in timetable.problems, and the timetable is still used.
    try {
        TTimetable timetable = ReadTimetable(folder.path);
        std::string out;
        for (const TTimetableProblem& problem : timetable.problems) {
            // Appended piece by piece: "x" + a temporary string trips a false
            // -Wrestrict warning of GCC 12 at -O3.
            out += "velmora-check: ";
            // The problem's file is joined to the folder, so the message shows a path and not just
            // a name.
            out += FileNameForMessage(timetable.folder / problem.file);
            if (problem.line > 0) {
                out += ':';
                out += std::to_string(problem.line);
            }
            out += ": ";
            out += ProblemText(problem);
            out += '\n';
        }
        Write(stderr, out);
        return timetable;
    } catch (const ETimetableFolderError& failure) {
        Write(stderr, "velmora-check: " + std::string(failure.what()) + "\n");
        return std::nullopt;
    }
}

} // namespace

// Runs in three steps: sort the arguments, read the map once, then check each file by itself with
// a fresh line list and index. Only the counts, the number of unreadable files and the state of
// the JSON array carry over from one file to the next.
int main(int argc, char** argv)
{
    UseUtf8Console();
    bool json = false;
    bool optionsEnd = false;
    // Set by "--map": the next argument is the folder whatever it looks like, so "--map --json"
    // takes "--json" as the folder.
    bool mapNext = false;
    std::optional<TArgument> mapFolder;
    std::vector<TArgument> files;
    for (TArgument& argument : CommandLineArguments(argc, argv)) {
        if (mapNext) {
            // A second --map replaces the folder of the first.
            mapFolder = std::move(argument);
            mapNext = false;
            continue;
        }
        // Acts as soon as it is reached, so wrong arguments after it no longer matter, while an
        // unknown option before it has already ended the run.
        if (!optionsEnd && argument.utf8 == "--help") {
            Write(stdout, HelpText());
            return kExitClean;
        }
        // After "--" everything is a file, even a name that starts with '-'. A single "-" is a
        // file name too, as the size test lets it through to the last branch.
        if (!optionsEnd && argument.utf8 == "--json")
            json = true;
        else if (!optionsEnd && argument.utf8 == "--map")
            mapNext = true;
        else if (!optionsEnd && argument.utf8 == "--")
            optionsEnd = true;
        else if (!optionsEnd && argument.utf8.size() > 1 && argument.utf8.front() == '-')
            return Usage("unbekannte Option " + argument.utf8);
        else
            files.push_back(std::move(argument));
    }
    // Still set only when "--map" was the last argument.
    if (mapNext)
        return Usage("--map ohne Ordner");
    if (files.empty())
        return Usage("keine Datei angegeben");
    // Read before anything goes to standard output, so a failure here does not leave an opened
    // JSON array behind.
    std::optional<TTimetable> map;
    if (mapFolder) {
        map = ReadMap(*mapFolder);
        if (!map)
            return kExitUnreadable;
    }

    std::size_t unreadable = 0;
    TFindingCounts total;
    // Stays across the files, because all their findings share one array.
    bool firstObject = true;
    if (json)
        Write(stdout, "[");
    for (const TArgument& file : files) {
        std::string bytes;
        try {
            bytes = ReadWholeFile(file.path);
            CheckLoadableText(bytes, file.path);
        } catch (const EVelmoraError& failure) {
            // Sends out the findings of the files before, so that they stand ahead of this message
            // when both streams go to the same console.
            std::fflush(stdout);
            // Each message names the file, in German.
            std::string message = failure.what();
            // A refused file keeps the text it was thrown with. For a failed open the text is
            // built anew from the system's error code, and any other error keeps its own text.
            if (const auto* refused = dynamic_cast<const EFileRefused*>(&failure); !refused) {
                if (const auto* open = dynamic_cast<const EFOpenError*>(&failure))
                    message = texts::WhyNotRead(file.path, ProblemOf(open->Code()), SystemErrorText(open->Code()));
            }
            Write(stderr, "velmora-check: " + message + "\n");
            // One unreadable file does not stop the others from being checked; it only decides the
            // exit code at the end.
            ++unreadable;
            continue;
        }
        // Names in the file's own code page, as the window shows them.
        const TCodePage page = DetectCodePage(bytes);
        TLineList lines;
        // Takes the bytes over, so the code page has to be detected before this line.
        lines.SetText(std::move(bytes));
        THofIndex index;
        index.Build(lines);
        // The findings about the whole file first, as they stand on line 0.
        std::vector<TFinding> findings;
        if (map)
            findings = CheckAgainstMap(lines, index, *map);
        for (TFinding& finding : CheckFile(lines, index, page))
            findings.push_back(std::move(finding));
        // Counts the findings against the map and those of the file together.
        total += CountFindings(findings);
        std::string out;
        for (const TFinding& finding : findings) {
            if (json) {
                // The comma goes in front of every object but the first, so none is left over at
                // the end and files without findings need no special case.
                out += firstObject ? "\n  " : ",\n  ";
                out += FindingJson(file.utf8, finding);
                firstObject = false;
            } else {
                out += FindingLine(file.utf8, finding);
            }
        }
        Write(stdout, out);
    }
    // Without any finding the array closes on the same line, as "[]"; otherwise the bracket gets a
    // line of its own. The closing line counts only files that were read: of 3 files with 1
    // unreadable, 2 were checked.
    if (json)
        Write(stdout, firstObject ? "]\n" : "\n]\n");
    else
        Write(stdout, ClosingLine(files.size() - unreadable, unreadable, total));
    std::fflush(stdout);
    // An unreadable file outranks errors: with 4 errors and 1 unreadable file the result is 2.
    // Notes alone give 0.
    if (unreadable > 0)
        return kExitUnreadable;
    return total.errors > 0 ? kExitFindingsWithErrors : kExitClean;
}
