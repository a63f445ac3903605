// The scan a load makes, which reads only the lines the split noted as
// beginning with a keyword's first byte (and the rows of destination lists),
// finds exactly what the scan of every line finds: on random documents made
// of the lines the scans give a meaning, cut off anywhere.

#include "hof/HofIndex.h"
#include "hof/LineList.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

// clang-format off
const char* const kVocabulary[] = {
    "[addterminus]", "[addterminus_allexit]", "[addbusstop]", "[addterminus_list]", "[addterminus_list] \t",
    "[end]", "[end]\t", "[addbusstop_list]", "[infosystem_trip]", "[infosystem_busstop_list]",
    "[global_strings]", "[servicetrip]", "stringcount_terminus", "stringcount_busstop", "stringcount_busstop ",
    "[other]", "[", "s", "stop", "2", "3", "007", "x", "Ziel", "", " ", "\t",
    "0\tEins\tEINS", "{ALLEX}\t12\tZwei", "Hbf\tHBF", "12\tDrei\t\tD", "a\tb", "........",
};
// clang-format on

std::string RandomDocument(std::mt19937& random)
{
    const std::size_t lines = std::uniform_int_distribution<std::size_t>(0, 120)(random);
    std::string text;
    for (std::size_t i = 0; i < lines; ++i) {
        text += kVocabulary[std::uniform_int_distribution<std::size_t>(0, std::size(kVocabulary) - 1)(random)];
        text += "\r\n";
    }
    return text;
}

void ExpectSameIndex(const THofIndex& index, const THofIndex& expected)
{
    ASSERT_EQ(index.Count(), expected.Count());
    for (std::int32_t k = 0; k < expected.Count(); ++k) {
        EXPECT_EQ(index.PlaceAt(k), expected.PlaceAt(k)) << "entry " << k;
        EXPECT_EQ(index.NameAt(k), expected.NameAt(k)) << "entry " << k;
    }
    EXPECT_EQ(index.Lists(), expected.Lists());
    EXPECT_EQ(index.ScanStop(), expected.ScanStop());
    EXPECT_EQ(index.StringCount(), expected.StringCount());
    EXPECT_EQ(index.Sections(), expected.Sections());
    EXPECT_EQ(index.Sections().BusStopStringCount(), expected.Sections().BusStopStringCount());
}

TEST(IndexScan, TheScanOfTheNotedLinesFindsWhatTheScanOfAllLinesFinds)
{
    std::mt19937 random(23);
    std::size_t entries = 0;
    std::size_t stops = 0;
    std::size_t trips = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = RandomDocument(random);
        SCOPED_TRACE(::testing::PrintToString(text));
        TLineList lines;
        std::vector<std::int32_t> keywordLines;
        lines.SetText(text, CountLines(text), kKeywordFirstBytes, keywordLines);
        THofIndex everyLine;
        everyLine.Build(lines);
        THofIndex noted;
        noted.Build(lines, keywordLines);
        ExpectSameIndex(noted, everyLine);
        if (HasFailure())
            return;
        entries += static_cast<std::size_t>(everyLine.Count());
        stops += everyLine.Sections().Stops().size();
        trips += everyLine.Sections().Trips().size();
    }
    // The documents hold what the scans look for.
    EXPECT_GT(entries, 1000u);
    EXPECT_GT(stops, 1000u);
    EXPECT_GT(trips, 1000u);
}

} // namespace
} // namespace velmora
