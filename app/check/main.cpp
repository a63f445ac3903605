// velmora-check FILE...: checks destination files without changing them and
// prints what it finds, for a person at a console or for a script.

#include "CheckReport.h"
#include "Console.h"

#include "check/FileCheck.h"
#include "hof/CodePage.h"
#include "hof/Errors.h"
#include "hof/FileAccess.h"
#include "hof/HofIndex.h"
#include "hof/LineList.h"
#include "hof/LoadCheck.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

using namespace velmora;

namespace {

constexpr int kExitClean = 0;
constexpr int kExitFindingsWithErrors = 1;
constexpr int kExitUnreadable = 2;

void Write(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// The command's own usage text, here and in Usage below. The texts of the
// findings and of a file that cannot be read are the model's: they stand in
// hof/GermanTexts.
std::string HelpText()
{
    std::string text = "Aufruf: velmora-check [--json] DATEI...\n"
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
                       "  --json   statt der Zeilen ein JSON-Array von Objekten\n"
                       "           {\"file\", \"line\", \"severity\": \"error\"|\"note\", \"key\", \"message\"},\n"
                       "           Texte in UTF-8, ohne Schlusszeile\n"
                       "  --help   diese Hilfe\n"
                       "\n"
                       "Rückgabewert:\n"
                       "  0  kein Fehler (Hinweise kann es geben)\n"
                       "  1  mindestens ein Fehler\n"
                       "  2  eine Datei ließ sich nicht lesen (der Grund steht in der Fehlerausgabe,\n"
                       "     die übrigen Dateien werden trotzdem geprüft) oder der Aufruf ist falsch\n"
                       "\n"
                       "Schlüssel der Befunde:\n";
    for (int k = 0; k < kFindingKeyCount; ++k) {
        const TFindingKey key = static_cast<TFindingKey>(k);
        text += "  " + std::string(KeyName(key)) + std::string(26 - KeyName(key).size(), ' ') +
                std::string(SeverityLabel(SeverityOf(key))) + "\n";
    }
    return text;
}

int Usage(std::string_view problem)
{
    Write(stderr,
          "velmora-check: " + std::string(problem) + "\nAufruf: velmora-check [--json] DATEI... (mehr mit --help)\n");
    return kExitUnreadable;
}

} // namespace

int main(int argc, char** argv)
{
    UseUtf8Console();
    bool json = false;
    bool optionsEnd = false;
    std::vector<TArgument> files;
    for (TArgument& argument : CommandLineArguments(argc, argv)) {
        if (!optionsEnd && argument.utf8 == "--help") {
            Write(stdout, HelpText());
            return kExitClean;
        }
        if (!optionsEnd && argument.utf8 == "--json")
            json = true;
        else if (!optionsEnd && argument.utf8 == "--")
            optionsEnd = true;
        else if (!optionsEnd && argument.utf8.size() > 1 && argument.utf8.front() == '-')
            return Usage("unbekannte Option " + argument.utf8);
        else
            files.push_back(std::move(argument));
    }
    if (files.empty())
        return Usage("keine Datei angegeben");

    std::size_t unreadable = 0;
    TFindingCounts total;
    bool firstObject = true;
    if (json)
        Write(stdout, "[");
    for (const TArgument& file : files) {
        std::string bytes;
        try {
            bytes = ReadWholeFile(file.path);
            CheckLoadableText(bytes, file.path);
        } catch (const EVelmoraError& failure) {
            std::fflush(stdout);
            // The message names the file.
            Write(stderr, "velmora-check: " + std::string(failure.what()) + "\n");
            ++unreadable;
            continue;
        }
        // Names in the file's own code page, as the window shows them.
        const TCodePage page = DetectCodePage(bytes);
        TLineList lines;
        lines.SetText(std::move(bytes));
        THofIndex index;
        index.Build(lines);
        const std::vector<TFinding> findings = CheckFile(lines, index, page);
        total += CountFindings(findings);
        std::string out;
        for (const TFinding& finding : findings) {
            if (json) {
                out += firstObject ? "\n  " : ",\n  ";
                out += FindingJson(file.utf8, finding);
                firstObject = false;
            } else {
                out += FindingLine(file.utf8, finding);
            }
        }
        Write(stdout, out);
    }
    if (json)
        Write(stdout, firstObject ? "]\n" : "\n]\n");
    else
        Write(stdout, ClosingLine(files.size() - unreadable, unreadable, total));
    std::fflush(stdout);
    if (unreadable > 0)
        return kExitUnreadable;
    return total.errors > 0 ? kExitFindingsWithErrors : kExitClean;
}
