// The file against the map: a terminus name no destination has is a Fehler,
// a stop name no bus stop has a Hinweis; one finding per name on line 0,
// naming the first trip file and how many more trips have the name.

#include "timetable/MapCheck.h"

#include "PlanFixture.h"

#include "hof/HofIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace velmora::testing;

TEST(MapCheck, NamesEachMissingTerminusAndStopOnceWithTheTripsThatHaveIt)
{
    const TLineList lines =
        LinesOf(Join({Destination("1", "Zoo "), BusStop("Ring"), {"[addbusstop_list]", "Markt\tMARKT", "[end]"}}));
    THofIndex index;
    index.Build(lines);
    const TTimetable map = MapOf({
        MapTrip("a.ttp", "Zoo", "1", {"Ring", "Markt", "Neu", "Neu"}),
        MapTrip("b.ttp", "B\xE4renplatz", "1", {"Neu"}),
        MapTrip("c.ttp", "B\xE4renplatz", "1", {"Ring"}),
        MapTrip("d.ttp", "Hafen", "2", {"Alt"}),
    });
    const std::vector<TFinding> findings = CheckAgainstMap(lines, index, map);
    ASSERT_EQ(findings.size(), 4U);
    for (const TFinding& finding : findings) {
        EXPECT_EQ(finding.line, 0);
        EXPECT_EQ(finding.entry, -1);
    }
    EXPECT_EQ(KeyName(findings[0].key), "map-terminus-missing");
    EXPECT_EQ(findings[0].severity, TSeverity::Error);
    EXPECT_EQ(findings[0].message, "Die Fahrt „b.ttp“ und eine weitere Fahrt der Karte fahren nach „Bärenplatz“, aber "
                                   "kein Ziel heißt so: KI-Busse auf diesen Fahrten zeigen eine leere Zielanzeige.");
    EXPECT_EQ(findings[1].message, "Die Fahrt „d.ttp“ der Karte fährt nach „Hafen“, aber kein Ziel heißt so: KI-Busse "
                                   "auf dieser Fahrt zeigen eine leere Zielanzeige.");
    EXPECT_EQ(KeyName(findings[2].key), "map-stop-missing");
    EXPECT_EQ(findings[2].severity, TSeverity::Note);
    // Twice in a.ttp, once in b.ttp: two trips.
    EXPECT_EQ(findings[2].message, "Die Fahrt „a.ttp“ und eine weitere Fahrt der Karte halten an „Neu“, aber keine "
                                   "Haltestelle heißt so: der Simulator lässt sie in den Ansagen und im IBIS aus.");
    EXPECT_NE(findings[3].message.find("„Alt“"), std::string::npos);
}

} // namespace
} // namespace velmora
