/*
 * Generates destination files for the benchmarks and hands out their paths. DestinationFile
 * remembers the path for each line count and calls Generate only for a new one. Generate gathers
 * comment lines and the blocks of AppendBlock in one string and writes it at the end. These files
 * and the scratch folder share one temporary folder.
 */
#include "BenchFiles.h"

#include "../tests/support/TempFolder.h"

#include <map>
#include <string>

namespace velmora::bench {
namespace {

testing::TempFolder& Folder()
{
    static testing::TempFolder folder;
    return folder;
}

const char* const kPlaces[] = {"Hauptbahnhof/ZOB",       "Rathausplatz Mitte",   "Betriebshof Nordwest",
                               "Messe/ICC Eingang Sued", "Klinikum am Westpark", "Am Stadtpark",
                               "Flughafen Terminal 2",   "Marktplatz Altstadt"};
// With 6 and 7 entries, the two lists meet in the same pair again only after 42 blocks.
const char* const kMatrix1Codes[] = {"", "*B", "", "*I", "*B*I", ""};
const char* const kMatrix2Codes[] = {"", "*T", "*B", "", "*F", "*P", ""};

// One destination block of nine lines; n makes the texts differ.
void AppendBlock(std::string& out, std::int64_t n)
{
    const std::string number = std::to_string(n);
    const char* place = kPlaces[n % std::size(kPlaces)];
    const auto line = [&out](const std::string& text) { (out += text) += "\r\n"; };
    line(n % 10 == 7 ? "[addterminus_allexit]" : "[addterminus]");
    // Pads to five digits: 42 becomes "00042". The minimum keeps the unsigned difference from
    // wrapping for longer numbers such as 100000.
    line(std::string(5 - std::min<std::size_t>(5, number.size()), '0') + number);
    line(std::string(place) + " " + number);
    line(std::string(place) + " " + number + " via Ring und Markt");
    line(std::string(place) + kMatrix1Codes[n % std::size(kMatrix1Codes)]);
    // The single byte 0xB5 is the micro sign in Windows-1252 and not valid UTF-8.
    line("Linie " + std::to_string(n % 300) + " \xB5 ueber Zentrum" + kMatrix2Codes[n % std::size(kMatrix2Codes)]);
    line("");
    line("LG_Zielschild_" + number + "_Matrix.bmp");
    line(std::string(place) + " " + number);
}

void Generate(const std::filesystem::path& path, std::int64_t lines)
{
    std::string out;
    std::int64_t written = 0;
    const auto line = [&](const std::string& text) {
        (out += text) += "\r\n";
        ++written;
    };
    line("; Zielschilder, erzeugt fuer Messungen");
    line("");
    std::int64_t block = 0;
    while (written < lines) {
        if (block % 1000 == 50)
            line("; " + std::string(3000, block % 2 ? '#' : '.')); // a pixel picture
        // A rest too short for a block is filled with comments. For 1000 lines, 2 of preamble, 1
        // picture and 110 blocks make 993, so 7 follow. The second test covers a picture that took
        // the last line.
        if (written + 9 <= lines) {
            AppendBlock(out, block);
            // AppendBlock writes to the string directly, past the counting lambda.
            written += 9;
        } else if (written < lines) {
            line("; Ende");
        }
        ++block;
    }
    testing::WriteBytes(path, out);
}

} // namespace

const std::filesystem::path& DestinationFile(std::int64_t lines)
{
    static std::map<std::int64_t, std::filesystem::path> files;
    auto found = files.find(lines);
    if (found == files.end()) {
        const std::filesystem::path path = Folder().Path() / ("ziele-" + std::to_string(lines) + ".hof");
        Generate(path, lines);
        found = files.emplace(lines, path).first;
    }
    // Map elements do not move on later insertions, so the reference stays valid.
    return found->second;
}

const std::filesystem::path& ScratchFolder()
{
    static const std::filesystem::path scratch = [] {
        std::filesystem::path path = Folder().Path() / "saved";
        std::filesystem::create_directories(path);
        return path;
    }();
    return scratch;
}

} // namespace velmora::bench
