// What an import adds, case by case: termini and stops present or not (in
// block or list form), trips held already, route codes that collide, lines
// without a leading number, the new file's template. Every plan, once
// written into its file, plans nothing more; and a new file with a map's
// trips imported passes the check and the map check.

#include "timetable/ImportPlan.h"

#include "PlanFixture.h"

#include "check/FileCheck.h"
#include "hof/HofIndex.h"
#include "hof/NewFile.h"
#include "timetable/MapCheck.h"
#include "timetable/TimetableReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {

// GoogleTest finds PrintTo through the namespace of the argument's type, so these overloads stand
// in velmora and not in the unnamed namespace below, where that lookup would miss them. Without
// them a failed comparison would show raw bytes.
void PrintTo(const TPlannedDestination& destination, std::ostream* out)
{
    *out << "{" << destination.code << " " << destination.name << "}";
}

void PrintTo(const TPlannedStop& stop, std::ostream* out)
{
    *out << "{" << stop.identifier << " | " << stop.ibis << " | " << stop.insideLine1 << " | " << stop.fullName << "}";
}

// Prints the number of stops, not their names. If a failed comparison shows two trips that read
// the same, the difference is in the stops.
void PrintTo(const TPlannedTrip& trip, std::ostream* out)
{
    *out << "{" << trip.file << " " << trip.routeCode << " \"" << trip.routeText << "\" to " << trip.destinationCode
         << " line " << trip.lineText << ", " << trip.stops.size() << " stops}";
}

namespace {

using namespace velmora::testing;

// Umlauts are written as single bytes, since a letter typed into a UTF-8 source would become two.
const std::string kBaren = "B\xE4renplatz"; // ä
// The literal is split after each \xDF because a hex escape takes in every hex digit that follows,
// and the "e" would be read as one.
const std::string kLongStop = "Gro\xDF"
                              "e Stra\xDF"
                              "e am H\xFCgel"; // ß, ü
// The name has 21 characters and is cut after 16, which leaves the blank after "AM" at the end.
// The ß stays one character in capitals; as "SS" it would shift the cut.
const std::string kLongStopIbis = "GRO\xDF"
                                  "E STRA\xDF"
                                  "E AM "; // 16 characters

// For a stop taken from a map the texts are all the map's name except the IBIS one, which each
// case spells out.
TPlannedStop StopFor(const std::string& name, const std::string& ibis)
{
    return TPlannedStop{name, ibis, name, name};
}

// The three lists are the whole plan in its order, so an empty list states that nothing of that
// kind may be added.
struct TPlanCase {
    const char* what;
    TFile file;
    TTimetable map;
    std::vector<TPlannedDestination> destinations;
    std::vector<TPlannedStop> stops;
    std::vector<TPlannedTrip> trips;
};

std::vector<TPlanCase> Cases()
{
    // Names match without trailing blanks and tabs, and a destination's code is passed on as the
    // file writes it, "007" or "010". Two destinations may share a name: a trip is held if its
    // stops match one to either of them, and a new trip goes to the first. A trip without stops
    // has the terminus alone as its route text. The first case must stay a new file, since its map
    // is used again below.
    return {
        {"a new file: every terminus, stop and trip; the second route code of a line the next free one",
         LinesOfNewFile(),
         MapOf({MapTrip("1_hin.ttp", kBaren, "1", {"Hauptbahnhof", kLongStop, kBaren}),
                MapTrip("1_rueck.ttp", "Hauptbahnhof", "1", {kBaren, kLongStop, "Hauptbahnhof"})}),
         {{kBaren, "1"}, {"Hauptbahnhof", "2"}},
         {StopFor("Hauptbahnhof", "HAUPTBAHNHOF"), StopFor(kLongStop, kLongStopIbis), StopFor(kBaren, "B\xC4RENPLATZ")},
         {{"1_hin.ttp", "101", "Hauptbahnhof  >>  " + kBaren, "1", "1", {"Hauptbahnhof", kLongStop, kBaren}},
          {"1_rueck.ttp", "102", kBaren + "  >>  Hauptbahnhof", "2", "1", {kBaren, kLongStop, "Hauptbahnhof"}}}},

        {"terminus and stops present (block and list row, names with trailing blanks); a taken route code",
         Join({Destination("007", "Zoo \t"),
               BusStop("Ring "),
               {"[addbusstop_list]", "Markt\tMARKT", "[end]", ""},
               Trip("501", "7", {"Ring"}),
               Trip("502", "7", {"Ring", "Markt"})}),
         MapOf({MapTrip("5.ttp", "Zoo", "5", {"Ring", "Markt", "Neu"})}),
         {},
         {StopFor("Neu", "NEU")},
         {{"5.ttp", "503", "Ring  >>  Neu", "007", "5", {"Ring", "Markt", "Neu"}}}},

        {"trips held already: the same stops to a destination of the terminus' name, code 010 = 10",
         Join({Destination("010", "Zoo"), Destination("011", "Zoo"), BusStop("Ring"), BusStop("Markt"),
               Trip("77", "10", {"Ring", "Markt"}), Trip("78", "11", {"Markt", "Ring"})}),
         MapOf({MapTrip("a.ttp", "Zoo", "3", {"Ring", "Markt"}), MapTrip("b.ttp", "Zoo", "3", {"Markt", "Ring"}),
                MapTrip("c.ttp", "Zoo", "3", {"Ring"})}),
         {},
         {},
         {{"c.ttp", "301", "Ring  >>  Ring", "010", "3", {"Ring"}}}},

        {"no leading number: the next code above the largest; the same trip twice in the map is added once",
         Join({Destination("1", "Zoo"), BusStop("Ring"), Trip("501", "1", {"Ring"}), Trip("X1", "1", {"Ring"}),
               Trip("9000", "1", {"Ring", "Ring"})}),
         MapOf({MapTrip("n5.ttp", "Zoo", "N5", {"Ring", "Ring", "Ring"}), MapTrip("n6.ttp", "Zoo", "", {}),
                MapTrip("n7.ttp", "Zoo", "N5", {"Ring", "Ring", "Ring"})}),
         {},
         {},
         {{"n5.ttp", "9001", "Ring  >>  Ring", "1", "N5", {"Ring", "Ring", "Ring"}},
          {"n6.ttp", "9002", "Zoo", "1", "", {}}}},

        {"destinations in the list form: a present name, and a new one with the next code above the largest",
         {"[addterminus_list]", "\t20\tRing\tRING", "\t009\tMarkt", "[end]", "", "[addbusstop]", "Ring", ""},
         MapOf({MapTrip("a.ttp", "Ring", "2", {"Ring"}), MapTrip("b.ttp", "Neu", "2", {"Ring"}),
                MapTrip("c.ttp", "Neu", "2x", {"Ring", "Ring"})}),
         {{"Neu", "21"}},
         {},
         {{"a.ttp", "201", "Ring  >>  Ring", "20", "2", {"Ring"}},
          {"b.ttp", "202", "Ring  >>  Ring", "21", "2", {"Ring"}},
          {"c.ttp", "203", "Ring  >>  Ring", "21", "2x", {"Ring", "Ring"}}}},
    };
}

// Builds the index from the lines on each call, so a plan made after lines were added sees them.
TImportPlan PlanFor(const TLineList& lines, const TTimetable& map)
{
    THofIndex index;
    index.Build(lines);
    return PlanImport(lines, index, map);
}

TEST(ImportPlan, AddsWhatTheFileLacksAndNothingItHolds)
{
    for (const TPlanCase& test : Cases()) {
        const TImportPlan plan = PlanFor(LinesOf(test.file), test.map);
        EXPECT_EQ(plan.destinations, test.destinations) << test.what;
        EXPECT_EQ(plan.stops, test.stops) << test.what;
        EXPECT_EQ(plan.trips, test.trips) << test.what;
    }
}

TEST(ImportPlan, AppliedOncePlansNothingMore)
{
    for (const TPlanCase& test : Cases()) {
        TLineList lines = LinesOf(test.file);
        const TImportPlan plan = PlanFor(lines, test.map);
        // A case with nothing to add would pass the check below without showing anything.
        ASSERT_FALSE(plan.Empty()) << test.what;
        // Works on the lines alone, without an index, so what is tested is the plan and not the
        // way an import is applied to an open document.
        AppendPlan(lines, plan);
        const TImportPlan again = PlanFor(lines, test.map);
        EXPECT_TRUE(again.Empty()) << test.what << ": " << again.destinations.size() << " destinations, "
                                   << again.stops.size() << " stops, " << again.trips.size() << " trips";
    }
}

// A new file with a map imported: no finding of a trip or the map left.
void ExpectImportedCleanly(const TTimetable& map)
{
    TLineList lines = NewFileLines();
    AppendPlan(lines, PlanFor(lines, map));
    // The index is built after the lines were added; one built earlier would not know them.
    THofIndex index;
    index.Build(lines);
    // Notes are allowed from the file check, but the map check must find nothing at all: it
    // reports a missing stop as a mere note, which a test of the severity would let pass.
    for (const TFinding& finding : CheckFile(lines, index))
        EXPECT_EQ(finding.severity, TSeverity::Note) << finding.line << ": " << finding.message;
    EXPECT_TRUE(CheckAgainstMap(lines, index, map).empty());
}

TEST(ImportPlan, ANewFileWithAMapImportedPassesTheCheck)
{
    // The map of the first case runs even without the folder, so the test has checked something
    // before it is skipped.
    ExpectImportedCleanly(Cases().front().map);
    const char* folder = std::getenv("VELMORA_TTDATA");
    if (folder == nullptr || !std::filesystem::is_directory(folder))
        GTEST_SKIP() << "VELMORA_TTDATA names no folder: the fixture map only";
    const TTimetable real = ReadTimetable(folder);
    // The folder is expected to hold exactly four trips; with another number the test stops before
    // the import.
    ASSERT_EQ(real.trips.size(), 4U);
    ExpectImportedCleanly(real);
}

} // namespace
} // namespace velmora
