#include "BenchDestinations.h"

#include "ui/system/PathText.h"

#include "../../tests/support/TempFolder.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace velmora::uibench {
namespace {

testing::TempFolder& Folder()
{
    static testing::TempFolder folder;
    return folder;
}

const char* const kPlaces[] = {"Hauptbahnhof",      "Rathausplatz", "Betriebshof Nord", "Messe Eingang Sued",
                               "Klinikum Westpark", "Am Stadtpark", "Flughafen T2",     "Marktplatz"};
const char* const kMatrix1Codes[] = {"", "*B", "", "*I", "*B*I", ""};
const char* const kMatrix2Codes[] = {"", "*T", "*B", "", "*F", "*P", ""};

// One block as real files lay it out: header, code, name, IBIS text, the two
// matrix lines, two unused lines, the second IBIS text, then a dot line.
// Texts of 10 to 28 bytes; n makes every name differ.
void AppendBlock(std::string& out, int n)
{
    const std::string number = std::to_string(n);
    const std::string place = kPlaces[n % std::size(kPlaces)];
    const auto line = [&out](const std::string& text) { (out += text) += "\r\n"; };
    line(n % 10 == 7 ? "[addterminus_allexit]" : "[addterminus]");
    line(std::string(6 - std::min<std::size_t>(6, number.size()), '0') + number);
    line(place + " " + number);
    line("Linie " + std::to_string(n % 300) + " " + place);
    line(place + kMatrix1Codes[n % std::size(kMatrix1Codes)]);
    line("ueber Zentrum " + std::to_string(n % 90) + kMatrix2Codes[n % std::size(kMatrix2Codes)]);
    line("");
    line("LG_Ziel_" + number + ".bmp");
    line(place + " " + number + " \xB5");
    line(".........................");
}

QString Generate()
{
    std::string out = "[name]\r\nMessungen Grossstadt\r\n\r\n";
    out.reserve(static_cast<std::size_t>(kBenchBlocks) * 200);
    for (int n = 0; n < kBenchBlocks; ++n)
        AppendBlock(out, n);
    const std::filesystem::path path = Folder() / "ziele.hof";
    testing::WriteBytes(path, out);
    return PathToQString(path);
}

} // namespace

const QString& BenchDestinationFile()
{
    static const QString path = Generate();
    return path;
}

const QString& BenchFolder()
{
    static const QString path = PathToQString(Folder().Path());
    return path;
}

} // namespace velmora::uibench
