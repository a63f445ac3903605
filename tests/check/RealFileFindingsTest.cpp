// The file check on the real destination files: for each, how many findings
// of each kind it gives. The counts were read by eye against the files once:
// every error is a real fault of its file (a stop name with a typo, a stop
// count one too high, a destination code no destination has). A change in a
// count is a change in what the check reports, to be looked at again.
//
// The folder comes from VELMORA_REAL_DATA, as for the round trips; files the
// table does not know are checked and their counts printed.

#include "check/FileCheck.h"
#include "hof/FileAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using TKeyCounts = std::map<std::string, int>;

// A kind that is not listed must not occur: the maps are compared whole, so an empty one stands
// for a file without findings.
struct TRealFile {
    const char* name; // below VELMORA_REAL_DATA, with "/"
    TKeyCounts counts;
};

// clang-format off
const TRealFile kRealFiles[] = {
    {"berlin.hof", {{"duplicate-code", 5}, {"duplicate-stop", 1}, {"trip-stop-missing", 2}}},
    {"grundorf-list-format.hof", {{"duplicate-code", 2}}},
    {"landkreis-glesien.hof", {}},
    {"corpus/1_HC_2017.hof", {{"display-overflow", 1}, {"duplicate-code", 4}, {"duplicate-stop", 2}, {"overlapping-blocks", 1}, {"stop-count", 1}, {"stop-count-short", 3}, {"trip-stop-missing", 1}}},
    {"corpus/Aachen.hof", {{"duplicate-code", 2}}},
    {"corpus/Aachen_2015.hof", {{"duplicate-code", 2}, {"stop-count-short", 1}}},
    {"corpus/Aachen_Kleinschreibung.hof", {{"display-overflow", 1}, {"duplicate-code", 1}, {"stop-count-short", 1}}},
    {"corpus/Aachen_Kleinschreibung_2015.hof", {{"display-overflow", 1}, {"duplicate-code", 1}, {"stop-count-short", 1}}},
    {"corpus/BRT_Berlin.hof", {{"stop-count", 1}, {"stop-count-short", 1}, {"trip-stop-missing", 2}}},
    {"corpus/Bad_Huegelsdorf_2020_Eurobus.hof", {{"servicetrip-missing", 1}}},
    {"corpus/Bad_Huegelsdorf_2020_Halloween.hof", {{"servicetrip-missing", 1}}},
    {"corpus/Bad_Huegelsdorf_2020_VBBH.hof", {{"servicetrip-missing", 1}}},
    {"corpus/Berlin.hof", {{"duplicate-code", 5}, {"duplicate-stop", 1}, {"trip-stop-missing", 2}}},
    {"corpus/Bukovec_BUSE_V1.2_testing_.hof", {{"display-overflow", 1}}},
    {"corpus/Bukovec_RG_K.hof", {{"stop-count-short", 1}}},
    {"corpus/DolniKounice_BUSE.hof", {{"display-overflow", 3}}},
    {"corpus/F_St-Servan_Blanc.hof", {{"duplicate-trip", 4}}},
    {"corpus/F_St-Servan_Orange.hof", {{"duplicate-trip", 4}}},
    {"corpus/Fiktiv_SzczecinBUSE.hof", {{"display-overflow", 1}, {"stop-count", 5}, {"stop-count-short", 13}, {"trip-stop-missing", 3}}},
    {"corpus/GPM_InterEssonne_GB.hof", {{"display-overflow", 1}, {"duplicate-stop", 11}}},
    {"corpus/Grundorf.hof", {{"duplicate-code", 2}}},
    {"corpus/HK_Routes.hof", {{"servicetrip-missing", 1}}},
    {"corpus/Horizon16KruegerPB.hof", {{"trip-stop-missing", 1}}},
    {"corpus/Hutov.hof", {}},
    {"corpus/Kacerov_Buse.hof", {{"display-overflow", 1}}},
    {"corpus/Krummenaab_2020.hof", {{"stop-count", 1}, {"trip-stop-missing", 5}}},
    {"corpus/Landkreis_Glesien.hof", {}},
    {"corpus/Marseille2018.hof", {}},
    {"corpus/Modrany_BUSE_DPP.hof", {{"display-overflow", 1}}},
    {"corpus/Modrany_BUSE_ROPID.hof", {{"display-overflow", 1}}},
    {"corpus/Pomorze3-Buse.hof", {{"display-overflow", 1}, {"trip-destination-missing", 1}}},
    {"corpus/Projekt_Szczecin_BUSE.hof", {{"display-overflow", 19}, {"duplicate-code", 3}}},
    {"corpus/Vysocina.hof", {{"duplicate-trip", 2}}},
};
// clang-format on

TKeyCounts CountsOf(const std::filesystem::path& file)
{
    TLineList lines;
    lines.SetText(ReadWholeFile(file));
    THofIndex index;
    index.Build(lines);
    TKeyCounts counts;
    for (const TFinding& finding : CheckFile(lines, index))
        ++counts[std::string(KeyName(finding.key))];
    return counts;
}

// Gives the counts in the order of the map, sorted by key, for instance "duplicate-code 2;
// stop-count-short 1; ", and "none" for an empty map.
std::string Shown(const TKeyCounts& counts)
{
    std::string text;
    for (const auto& [key, count] : counts)
        text += key + " " + std::to_string(count) + "; ";
    return text.empty() ? "none" : text;
}

// Takes ".HOF" as well as ".hof". The cast to unsigned char is needed because std::tolower is
// undefined for negative values, which a plain char can hold for letters beyond ASCII. A file
// called just ".hof" is not taken, since std::filesystem sees no extension in it.
bool IsHofName(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".hof";
}

// Without the variable the test is skipped, so it does not fail on a machine that lacks the files.
// A variable that is set but names no folder is a failure, as otherwise a typo in the path would
// look like a skipped test.
TEST(RealFileFindings, EachRealFileGivesTheFindingsReadByEye)
{
    const char* folder = std::getenv("VELMORA_REAL_DATA");
    if (folder == nullptr || *folder == '\0')
        GTEST_SKIP() << "VELMORA_REAL_DATA is not set: no folder of real destination files to check";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << "VELMORA_REAL_DATA is no folder: " << folder;

    int known = 0;
    // Goes through subfolders too, since the table holds files directly below the folder and
    // others in corpus.
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file() || !IsHofName(item.path()))
            continue;
        // Relative and with "/" on every platform, as the table writes its names; the comparison
        // below is exact, so "berlin.hof" and "corpus/Berlin.hof" are separate rows.
        const std::string name = std::filesystem::relative(item.path(), folder).generic_string();
        SCOPED_TRACE(name);
        const TKeyCounts counts = CountsOf(item.path());
        const auto row = std::find_if(std::begin(kRealFiles), std::end(kRealFiles),
                                      [&](const TRealFile& file) { return name == file.name; });
        if (row == std::end(kRealFiles)) {
            std::cout << "[ real file ] " << name << " (not in the table): " << Shown(counts) << "\n";
            continue;
        }
        ++known;
        EXPECT_EQ(counts, row->counts) << "found " << Shown(counts) << "; the table says " << Shown(row->counts);
    }
    // With no known file the folder is taken to hold other data and the test is skipped. As soon
    // as one row matches, all of them must, so a file that was renamed or removed does not
    // silently drop out of the check.
    if (known == 0)
        GTEST_SKIP() << "none of the files the table knows lies below " << folder;
    EXPECT_EQ(known, static_cast<int>(std::size(kRealFiles))) << "files of the table missing below " << folder;
}

// The lines and the index are gone when this returns, so callers work with what the findings
// themselves hold: line, key, message and suggestion.
std::vector<TFinding> FindingsOf(const std::filesystem::path& file)
{
    TLineList lines;
    lines.SetText(ReadWholeFile(file));
    THofIndex index;
    index.Build(lines);
    return CheckFile(lines, index);
}

// Returns an empty path when the variable is unset or empty or there is no corpus folder below it;
// both callers test for that and skip.
std::filesystem::path CorpusFolder()
{
    const char* folder = std::getenv("VELMORA_REAL_DATA");
    if (folder == nullptr || *folder == '\0' ||
        !std::filesystem::is_directory(std::filesystem::path(folder) / "corpus"))
        return {};
    return std::filesystem::path(folder) / "corpus";
}

// The numbers the issue that brought these keys counted in the corpus by
// hand: 21 stop lists that declare fewer stops than they list, 14 stop
// identifiers defined a second time.
TEST(RealFileFindings, TheCorpusHoldsTheShortCountsAndDuplicateStopsCountedByHand)
{
    const std::filesystem::path corpus = CorpusFolder();
    if (corpus.empty())
        GTEST_SKIP() << "no corpus folder below VELMORA_REAL_DATA";
    TKeyCounts total;
    // Looks only at the files directly in corpus. The copies beside it, such as berlin.hof with
    // its one duplicate stop, would otherwise add to the totals.
    for (const auto& item : std::filesystem::directory_iterator(corpus)) {
        if (!item.is_regular_file() || !IsHofName(item.path()))
            continue;
        for (const TFinding& finding : FindingsOf(item.path()))
            ++total[std::string(KeyName(finding.key))];
    }
    // The table's rows for the corpus give the same sums: 3 + 1 + 1 + 1 + 1 + 1 + 13 = 21 short
    // counts and 2 + 1 + 11 = 14 duplicate stops. A changed row for one of these kinds needs its
    // total here changed as well. A corpus file the table does not know counts here too.
    EXPECT_EQ(total["stop-count-short"], 21);
    EXPECT_EQ(total["duplicate-stop"], 14);

    // Aachen_2015 line 1225 declares 40 stops, and 43 follow.
    const std::vector<TFinding> aachen = FindingsOf(corpus / "Aachen_2015.hof");
    // Takes the first finding of this kind; the table gives the file just one.
    const auto short40 = std::find_if(aachen.begin(), aachen.end(), [](const TFinding& finding) {
        return finding.key == TFindingKey::StopCountShort;
    });
    // Must stop the test here, since the iterator is dereferenced next.
    ASSERT_NE(short40, aachen.end());
    EXPECT_EQ(short40->line, 1225);
    EXPECT_EQ(short40->message,
              "Die Haltestellenliste nennt 40 Haltestellen, es folgen aber 43: der Simulator liest die "
              "letzten 3 nie: sie fehlen in den Ansagen und im IBIS.");
}

// In Krummenaab_2020 the trips name "Fichenbühl" and "Abzweigung Mooslohe";
// the stops are "Fichtenbühl" and "Abzweig Mooslohe".
TEST(RealFileFindings, KrummenaabGetsItsTwoSuggestions)
{
    const std::filesystem::path corpus = CorpusFolder();
    if (corpus.empty())
        GTEST_SKIP() << "no corpus folder below VELMORA_REAL_DATA";
    // Pairs of line and suggestion in file order. The file's other finding, a wrong stop count, is
    // filtered out, and a missing stop without a suggestion would show up as an empty string.
    std::vector<std::pair<std::int32_t, std::string>> suggestions;
    for (const TFinding& finding : FindingsOf(corpus / "Krummenaab_2020.hof")) {
        if (finding.key == TFindingKey::TripStopMissing)
            suggestions.emplace_back(finding.line, finding.suggestion);
    }
    // Five findings but only two different stops: each place that names the misspelt stop is
    // reported with its own line and gets the same suggestion.
    const std::vector<std::pair<std::int32_t, std::string>> expected = {{439, "Abzweig Mooslohe"},
                                                                        {443, "Fichtenbühl"},
                                                                        {469, "Fichtenbühl"},
                                                                        {493, "Abzweig Mooslohe"},
                                                                        {497, "Fichtenbühl"}};
    EXPECT_EQ(suggestions, expected);
}

} // namespace
} // namespace velmora
