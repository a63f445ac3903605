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
#include <vector>

namespace velmora {
namespace {

using TKeyCounts = std::map<std::string, int>;

struct TRealFile {
    const char* name; // below VELMORA_REAL_DATA, with "/"
    TKeyCounts counts;
};

// clang-format off
const TRealFile kRealFiles[] = {
    {"berlin.hof", {{"duplicate-code", 5}, {"trip-stop-missing", 2}}},
    {"grundorf-list-format.hof", {{"duplicate-code", 2}}},
    {"landkreis-glesien.hof", {}},
    {"corpus/1_HC_2017.hof", {{"display-overflow", 30}, {"duplicate-code", 4}, {"overlapping-blocks", 1}, {"stop-count", 1}, {"trip-stop-missing", 1}}},
    {"corpus/Aachen.hof", {{"duplicate-code", 2}}},
    {"corpus/Aachen_2015.hof", {{"duplicate-code", 2}}},
    {"corpus/Aachen_Kleinschreibung.hof", {{"display-overflow", 1}, {"duplicate-code", 1}}},
    {"corpus/Aachen_Kleinschreibung_2015.hof", {{"display-overflow", 1}, {"duplicate-code", 1}}},
    {"corpus/BRT_Berlin.hof", {{"stop-count", 1}, {"trip-stop-missing", 2}}},
    {"corpus/Bad_Huegelsdorf_2020_Eurobus.hof", {}},
    {"corpus/Bad_Huegelsdorf_2020_Halloween.hof", {}},
    {"corpus/Bad_Huegelsdorf_2020_VBBH.hof", {}},
    {"corpus/Berlin.hof", {{"duplicate-code", 5}, {"trip-stop-missing", 2}}},
    {"corpus/Bukovec_BUSE_V1.2_testing_.hof", {{"display-overflow", 57}}},
    {"corpus/Bukovec_RG_K.hof", {}},
    {"corpus/DolniKounice_BUSE.hof", {{"display-overflow", 3}}},
    {"corpus/F_St-Servan_Blanc.hof", {{"duplicate-trip", 4}}},
    {"corpus/F_St-Servan_Orange.hof", {{"duplicate-trip", 4}}},
    {"corpus/Fiktiv_SzczecinBUSE.hof", {{"display-overflow", 39}, {"stop-count", 5}, {"trip-stop-missing", 3}}},
    {"corpus/GPM_InterEssonne_GB.hof", {{"display-overflow", 1}}},
    {"corpus/Grundorf.hof", {{"duplicate-code", 2}}},
    {"corpus/HK_Routes.hof", {}},
    {"corpus/Horizon16KruegerPB.hof", {{"trip-stop-missing", 1}}},
    {"corpus/Hutov.hof", {}},
    {"corpus/Kacerov_Buse.hof", {{"display-overflow", 11}}},
    {"corpus/Krummenaab_2020.hof", {{"stop-count", 1}, {"trip-stop-missing", 5}}},
    {"corpus/Landkreis_Glesien.hof", {}},
    {"corpus/Marseille2018.hof", {}},
    {"corpus/Modrany_BUSE_DPP.hof", {{"display-overflow", 32}}},
    {"corpus/Modrany_BUSE_ROPID.hof", {{"display-overflow", 32}}},
    {"corpus/Pomorze3-Buse.hof", {{"display-overflow", 10}, {"trip-destination-missing", 1}}},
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

std::string Shown(const TKeyCounts& counts)
{
    std::string text;
    for (const auto& [key, count] : counts)
        text += key + " " + std::to_string(count) + "; ";
    return text.empty() ? "none" : text;
}

bool IsHofName(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".hof";
}

TEST(RealFileFindings, EachRealFileGivesTheFindingsReadByEye)
{
    const char* folder = std::getenv("VELMORA_REAL_DATA");
    if (folder == nullptr || *folder == '\0')
        GTEST_SKIP() << "VELMORA_REAL_DATA is not set: no folder of real destination files to check";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << "VELMORA_REAL_DATA is no folder: " << folder;

    int known = 0;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file() || !IsHofName(item.path()))
            continue;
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
    if (known == 0)
        GTEST_SKIP() << "none of the files the table knows lies below " << folder;
    EXPECT_EQ(known, static_cast<int>(std::size(kRealFiles))) << "files of the table missing below " << folder;
}

} // namespace
} // namespace velmora
