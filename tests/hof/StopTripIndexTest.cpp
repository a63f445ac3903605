// Where the index finds bus stops and trips, with their exact extents, and
// how it follows lines inserted and removed around them.

#include "hof/HofIndex.h"

#include "../support/IndexOracle.h"
#include "../support/Lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ListOf;

// clang-format off
TLineList File()
{
    return ListOf({
        "stringcount_busstop", "2",                                   // 0-1
        "[addbusstop]", "Zoo", "ZOO", "Zoo", "........", "",          // 2-7: header, identifier, 2 strings, guide
        "[addbusstop]", "Markt \t", "MARKT", "[addbusstop]", "Ring",  // 8-12: the strings stop at a header
        "[addbusstop_list]", "Hbf\tHBF", "", "Post\tPOST", "[end]",   // 13-17
        "[infosystem_trip]", "1", "Hin", "7", "L", "",                // 18-23
        "[infosystem_busstop_list]", "2", "Zoo", "Markt", "",         // 24-28
        "[infosystem_trip]", "2", "Her", "7", "L",                    // 29-33: no stop list
        "[infosystem_trip]", "3", "Zur\xFC\x63k", "7", "L",           // 34-38
        "[infosystem_busstop_list]", "0",                             // 39-40: no names
        "[addbusstop_list]", "Zoo\tZOO",                              // 41-42: not closed
    });
}
// clang-format on

TEST(StopTripIndex, ListsStopsAndTripsWithTheirExtents)
{
    const TLineList lines = File();
    THofIndex index;
    index.Build(lines);
    const TStopTripIndex& sections = index.Sections();

    const std::vector<TBusStop> stops = {
        {TStopForm::Block, 2, 7},
        {TStopForm::Block, 8, 11},
        {TStopForm::Block, 11, 13},
        {TStopForm::ListRow, 14, 15, 13, true},
        {TStopForm::ListRow, 16, 17, 13, true},
        {TStopForm::ListRow, 42, 43, 41, false},
    };
    EXPECT_EQ(sections.Stops(), stops);
    std::vector<std::string> identifiers;
    identifiers.reserve(stops.size());
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(stops.size()); ++k)
        identifiers.emplace_back(sections.IdentifierAt(lines, k));
    EXPECT_EQ(identifiers, (std::vector<std::string>{"Zoo", "Markt", "Ring", "Hbf", "Post", "Zoo"}));

    ASSERT_EQ(sections.Trips().size(), 3U);
    EXPECT_EQ(sections.Trips()[0], (TTrip{18, 22, true, 0, 28}));
    EXPECT_EQ(sections.Trips()[1], (TTrip{29, 33, false, -1, 34}));
    EXPECT_EQ(sections.Trips()[2], (TTrip{34, 38, true, 1, 41}));
    EXPECT_EQ(sections.TripField(lines, 2, TTripField::Name), "Zur\xFC"
                                                              "ck");
    ASSERT_EQ(sections.StopLists().size(), 2U);
    EXPECT_EQ(sections.StopLists()[0].firstName, 26);
    EXPECT_EQ(sections.StopLists()[0].names, 2);
    EXPECT_EQ(sections.StopLists()[1].names, 0);
    EXPECT_EQ(sections.BusStopStrings(), 2);
}

TEST(StopTripIndex, WithoutAStringCountABusStopHasFourStrings)
{
    const TLineList lines = ListOf({"[addbusstop]", "Zoo", "A", "B", "C", "D", "guide", "", "x"});
    THofIndex index;
    index.Build(lines);
    ASSERT_EQ(index.Sections().Stops().size(), 1U);
    EXPECT_EQ(index.Sections().Stops()[0].end, 7);
}

// Lines inserted or removed at any place outside an extent, or before the
// first line of one, move what follows as a new scan would find it. (Not
// behind a stop cut off by a header, nor behind a list without [end]: lines
// there become part of them, which only a new scan finds.)
TEST(StopTripIndex, FollowsInsertedAndRemovedLines)
{
    const TLineList file = File();
    // Places between sections and at their first lines.
    for (const std::int32_t at : {0, 2, 7, 8, 18, 23, 24, 29, 34, 41}) {
        SCOPED_TRACE("at line " + std::to_string(at));
        TLineList lines = file;
        THofIndex index;
        index.Build(lines);
        lines.InsertLines(at, {"", "x", ""});
        index.ShiftLines(at, 3);
        testing::ExpectIndexAsScanned(lines, index);
        lines.RemoveLines(at, 3);
        index.ShiftLines(at, -3);
        testing::ExpectIndexAsScanned(lines, index);
    }
}

} // namespace
} // namespace velmora
