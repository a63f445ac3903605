// The lines of a new file: the head the index and the check read (the
// string counts), an empty service trip, the section comments, and nothing
// the index lists.

#include "hof/HofIndex.h"
#include "hof/NewFile.h"

#include "../support/Lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(NewFile, HasTheHeadOfTheBusFileAndNoEntries)
{
    const TLineList lines = NewFileLines();
    const std::vector<std::string> all = testing::LinesOf(lines);
    ASSERT_GE(all.size(), 12U);
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 5),
              (std::vector<std::string>{"[name]", "Neue Zieldatei", "", "[servicetrip]", ""}));

    THofIndex index;
    index.Build(lines);
    EXPECT_EQ(index.Count(), 0);
    EXPECT_TRUE(index.Lists().empty());
    EXPECT_EQ(index.StringCount(), 6);
    const auto busStopKey = std::find(all.begin(), all.end(), "stringcount_busstop");
    ASSERT_NE(busStopKey, all.end());
    EXPECT_EQ(*(busStopKey + 1), "4");

    // The three section comments, in the order of the sections.
    std::vector<std::string> titles;
    for (std::size_t i = 1; i + 1 < all.size(); ++i)
        if (all[i - 1] == std::string(38, '#') && all[i + 1] == std::string(38, '#'))
            titles.push_back(all[i]);
    EXPECT_EQ(titles, (std::vector<std::string>{" TERMINI", " BUS STOPS", " TRIPS / ROUTES"}));
    // No line is a section header the simulator would read as an entry.
    for (const std::string& line : all)
        EXPECT_FALSE(line.starts_with("[add") || line.starts_with("[infosystem")) << line;
}

} // namespace
} // namespace velmora
