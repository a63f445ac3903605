// An import applied: each addition in the form and at the place the
// window's "new" gives it (blocks with the width guide of the one before,
// rows in lists, the first of its kind under its section comment in a new
// file), all of it one step that undoes byte for byte; a second import adds
// nothing; a new file with the fixture map imported passes the check.

#include "timetable/ImportApply.h"

#include "PlanFixture.h"

#include "../support/TempFolder.h"
#include "../support/IndexOracle.h"
#include "check/FileCheck.h"
#include "hof/EntryOps.h"
#include "hof/HofIndex.h"
#include "hof/HofWorkspace.h"
#include "hof/NewFile.h"
#include "timetable/ImportPlan.h"
#include "timetable/MapCheck.h"
#include "timetable/TimetableReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace velmora::testing;

// The line above and below each section title of the template; additions are expected right after
// the lower one.
const std::string kFrame(38, '#');

// Copies the document into plain lines, so that a failed comparison shows which lines differ
// instead of one long text.
TFile Lines(const TLineList& lines)
{
    TFile file;
    for (std::int32_t i = 0; i < lines.LineCount(); ++i)
        file.push_back(lines.LineAt(i));
    return file;
}

// The new file's template with lines put under each section comment.
TFile NewFileWith(const TFile& destinations, const TFile& stops, const TFile& trips)
{
    // The two counts set the size of the blocks expected below: a new destination has six strings
    // after its code and name, a new bus stop four after its name. Empty strings still take a line
    // each, so "Zoo" has two filled lines and four empty ones.
    const TFile head = {"[name]", "Neue Zieldatei",      "", "[servicetrip]", "", "", "", "stringcount_terminus", "6",
                        "",       "stringcount_busstop", "4"};
    // The added lines stand directly under the frame, and the two blank lines that close the
    // section stay behind them. With no lines given, this is the section as the template has it.
    const auto section = [](const std::string& title, const TFile& lines) {
        return Join({{"", "", "", kFrame, " " + title, kFrame}, lines, {"", ""}});
    };
    return Join(
        {head, section("TERMINI", destinations), section("BUS STOPS", stops), section("TRIPS / ROUTES", trips)});
}

// One import: the map goes into the file, and the document must then equal the expected lines
// exactly, blank lines and width guides included.
struct TApplyCase {
    const char* what;
    TFile file;
    TTimetable map;
    TFile expected;
};

// The table serves the test of the result and the test of undo and redo. The workspace test takes
// the expected lines of the first case, so the new file with the trip from "Ring" to "Zoo" must
// stay in front.
std::vector<TApplyCase> Cases()
{
    const TTimetableTrip ringToZoo = MapTrip("2.ttp", "Zoo", "2", {"Ring", "Markt"});
    return {
        {"a new file: each kind under its section comment", LinesOfNewFile(),
         MapOf({MapTrip("1.ttp", "Zoo", "1", {"Ring", "Zoo"})}),
         NewFileWith({"", "[addterminus]", "1", "Zoo", "Zoo", "Zoo", "", "", "", ""},
                     {"", "[addbusstop]", "Ring", "RING", "Ring", "", "Ring", "", "[addbusstop]", "Zoo", "ZOO", "Zoo",
                      "", "Zoo"},
                     {"", "[infosystem_trip]", "101", "Ring  >>  Zoo", "1", "1", "[infosystem_busstop_list]", "2",
                      "Ring", "Zoo"})},

        {"blocks: after the last of each kind, with its width guide",
         Join({Destination("1", "Ring"), BusStop("Ring"), Trip("101", "1", {"Ring"})}), MapOf({ringToZoo}),
         Join({Destination("1", "Ring"),
               {"[addterminus]", "2", "Zoo", "Zoo", "Zoo", "", "", "", "", "................", ""},
               BusStop("Ring"),
               {"[addbusstop]", "Markt", "MARKT", "Markt", "", "Markt", "................", ""},
               {"[infosystem_trip]", "101", "Strecke", "1", "Linie", "", "[infosystem_busstop_list]", "1", "Ring", ""},
               {"[infosystem_trip]", "201", "Ring  >>  Markt", "2", "2", "[infosystem_busstop_list]", "2", "Ring",
                "Markt", ""}})},

        {"lists: rows after the last row, no column beyond the string counts; no trip: one at the end",
         {"stringcount_terminus", "1", "stringcount_busstop", "2", "[addterminus_list]", "\t1\tRing\tRing", "[end]", "",
          "[addbusstop_list]", "Ring\tRING", "[end]"},
         MapOf({ringToZoo}),
         {"stringcount_terminus",
          "1",
          "stringcount_busstop",
          "2",
          "[addterminus_list]",
          "\t1\tRing\tRing",
          "\t2\tZoo\tZoo",
          "[end]",
          "",
          "[addbusstop_list]",
          "Ring\tRING",
          "Markt\tMARKT\tMarkt",
          "[end]",
          "",
          "[infosystem_trip]",
          "201",
          "Ring  >>  Markt",
          "2",
          "2",
          "[infosystem_busstop_list]",
          "2",
          "Ring",
          "Markt"}},

        {"destination blocks only: the stops after the new destinations, the trip at the end", Destination("1", "Ring"),
         MapOf({ringToZoo}),
         Join({{"[addterminus]", "1", "Ring", "Ring", "Ring", "", "", "", "Ring", "................"},
               {"", "[addterminus]", "2", "Zoo", "Zoo", "Zoo", "", "", "", "", "................"},
               {"", "[addbusstop]", "Ring", "RING", "Ring", "", "Ring", "", "[addbusstop]", "Markt", "MARKT", "Markt",
                "", "Markt"},
               {"", "", "[infosystem_trip]", "201", "Ring  >>  Markt", "2", "2", "[infosystem_busstop_list]", "2",
                "Ring", "Markt"}})},
    };
}

// Scans the lines anew instead of taking the caller's index, so a second plan rests on what was
// written and not on how well the index followed the changes.
TImportPlan PlanFor(const TLineList& lines, const TTimetable& map)
{
    THofIndex index;
    index.Build(lines);
    return PlanImport(lines, index, map);
}

TEST(ImportApply, AddsEachSectionInTheFormAndAtThePlaceOfNew)
{
    for (const TApplyCase& test : Cases()) {
        SCOPED_TRACE(test.what);
        TLineList lines = LinesOf(test.file);
        THofIndex index;
        index.Build(lines);
        const TImportPlan plan = PlanImport(lines, index, test.map);
        // The index built before the import is kept and must follow the added lines by itself; the
        // comparison with a fresh scan below would show a place that was not moved along.
        ApplyImport(lines, index, plan);
        EXPECT_EQ(Lines(lines), test.expected);
        ExpectIndexAsScanned(lines, index);
        EXPECT_TRUE(PlanFor(lines, test.map).Empty()) << "a second import adds something";
    }
}

// Runs the same cases as the test above, but compares the whole text, which also covers what a
// comparison by lines leaves out, such as the line ends.
TEST(ImportApply, IsOneStepUndoneAndRedoneByteForByte)
{
    for (const TApplyCase& test : Cases()) {
        SCOPED_TRACE(test.what);
        TLineList lines = LinesOf(test.file);
        const std::string before = lines.Text();
        THofIndex index;
        index.Build(lines);
        const THistoryStep step = ApplyImport(lines, index, PlanImport(lines, index, test.map));
        const std::string after = lines.Text();
        // The same step object serves both directions: false takes the changes back, true makes
        // them again. The index is held against a scan after each, because undo and redo have to
        // move its places too.
        ApplyStep(lines, index, step, false);
        EXPECT_EQ(lines.Text(), before);
        ExpectIndexAsScanned(lines, index);
        ApplyStep(lines, index, step, true);
        EXPECT_EQ(lines.Text(), after);
        ExpectIndexAsScanned(lines, index);
    }
}

// The file has the destination "Ring" but no bus stop and no trip, so the plan holds two
// destinations, "Zoo" and "Markt", the stops "Ring" and "Zoo", and both trips.
TEST(ImportApply, SelectsTheFirstNewDestinationAndTakesOnlyTheTickedAdditions)
{
    TLineList lines = LinesOf(Destination("1", "Ring"));
    THofIndex index;
    index.Build(lines);
    const TImportPlan plan = PlanImport(
        lines, index, MapOf({MapTrip("a.ttp", "Zoo", "1", {"Ring", "Zoo"}), MapTrip("b.ttp", "Markt", "2", {"Ring"})}));
    // The indexing below needs these sizes, so the test stops here if they differ.
    ASSERT_EQ(plan.destinations.size(), 2U);
    ASSERT_EQ(plan.trips.size(), 2U);
    // The ticks stand for destinations, stops and trips in that order: "Zoo" off and "Markt" on,
    // one tick for two stops, a.ttp on and b.ttp off. The kept trip runs to "Zoo", whose tick is
    // off, so choosing a trip does not bring its destination along.
    const TImportPlan chosen = ChosenPart(plan, TImportChoice{{false, true}, {true}, {true, false}});
    EXPECT_EQ(chosen.destinations, std::vector<TPlannedDestination>{plan.destinations[1]});
    EXPECT_EQ(chosen.stops, plan.stops); // a tick left out counts as ticked
    EXPECT_EQ(chosen.trips, std::vector<TPlannedTrip>{plan.trips[0]});
    const THistoryStep step = ApplyImport(lines, index, chosen);
    // "Ring" stays entry 0, so the one destination added becomes entry 1, and that is what the
    // step selects.
    EXPECT_EQ(step.selectOnRedo, 1);
    EXPECT_EQ(index.NameAt(1), "Markt");
    EXPECT_EQ(index.Sections().Trips().size(), 1U);
}

TEST(ImportApply, RefusedWhereNewIsRefusedAndThenChangesNothing)
{
    // Each pair is a file and a map whose plan can be made but not applied. The second file has no
    // destination, so its plan holds the terminus "Ring" besides the stop with the tab; the
    // refusal must leave neither in the document.
    const std::vector<std::pair<TFile, TTimetable>> refused = {
        // A destination list without "[end]".
        {{"[addterminus_list]", "\t1\tRing"}, MapOf({MapTrip("a.ttp", "Zoo", "1", {})})},
        // A name with a tab would split a bus stop row.
        {{"[addbusstop_list]", "Ring", "[end]"}, MapOf({MapTrip("a.ttp", "Ring", "1", {"Am\tRing"})})},
    };
    for (const auto& [file, map] : refused) {
        TLineList lines = LinesOf(file);
        THofIndex index;
        index.Build(lines);
        // Planning stands outside the expected throw: the refusal has to come from applying the
        // plan.
        const TImportPlan plan = PlanImport(lines, index, map);
        EXPECT_THROW(ApplyImport(lines, index, plan), EEntryRefused);
        // The lines are compared after the throw, and the index with them, so a part of the plan
        // written before the refusal would be noticed.
        EXPECT_EQ(Lines(lines), file);
        ExpectIndexAsScanned(lines, index);
    }
}

TEST(ImportApply, AnEmptyPlanChangesNothing)
{
    TLineList lines = NewFileLines();
    THofIndex index;
    index.Build(lines);
    // A default plan has no additions. The step that comes back must hold no changes, which is how
    // an import with nothing to add stays out of the history.
    const THistoryStep step = ApplyImport(lines, index, TImportPlan{});
    EXPECT_TRUE(step.changes.empty());
    EXPECT_EQ(lines.Text(), NewFileLines().Text());
}

// A new file with the map imported: no trip, terminus or stop of it missing;
// undone, the template again.
void ExpectImportedIntoANewFile(const TTimetable& map)
{
    // Two maps go through here, the fixture and the one from the environment, so it holds what
    // should be true of either and names no codes or lines.
    TLineList lines = NewFileLines();
    THofIndex index;
    index.Build(lines);
    const THistoryStep step = ApplyImport(lines, index, PlanImport(lines, index, map));
    // The template has no trips, so the counts match if each trip of the map was added. A map with
    // the same trip twice would not fit here, as the plan takes such a trip once.
    EXPECT_EQ(index.Sections().Trips().size(), map.trips.size());
    std::vector<TFinding> findings = CheckFile(lines, index);
    // Findings of the file check and of the map check go into one list; the four kinds below come
    // from either.
    for (TFinding& finding : CheckAgainstMap(lines, index, map))
        findings.push_back(std::move(finding));
    // Findings of other kinds are let through: this is about names that the import should have
    // supplied.
    for (const TFinding& finding : findings) {
        EXPECT_NE(finding.key, TFindingKey::TripStopMissing) << finding.message;
        EXPECT_NE(finding.key, TFindingKey::TripDestinationMissing) << finding.message;
        EXPECT_NE(finding.key, TFindingKey::MapTerminusMissing) << finding.message;
        EXPECT_NE(finding.key, TFindingKey::MapStopMissing) << finding.message;
    }
    ApplyStep(lines, index, step, false);
    EXPECT_EQ(lines.Text(), NewFileLines().Text());
}

// The fixture map of the command's tests: Busstops.cfg in CR LF, a trip in
// CR LF over IDs (one unknown) and a "[station]", one in LF; ä, ü, ß.
TEST(ImportApply, ANewFileWithTheFixtureMapImportedHasNoMissingTerminusOrStop)
{
    // The fixture's path is set when the test is built; the folder below is looked up in the
    // environment at run time.
    const TTimetable map = ReadTimetable(std::filesystem::path(VELMORA_IMPORT_FIXTURE_MAP));
    // Exact counts make sure the fixture was really read. An empty map would pass the import check
    // without testing anything.
    ASSERT_EQ(map.trips.size(), 2U);
    ASSERT_EQ(map.problems.size(), 1U);
    ExpectImportedIntoANewFile(map);
    const char* folder = std::getenv("VELMORA_TTDATA");
    // The skip comes after the fixture map has been checked, so a failure there still counts; just
    // the run over the larger folder is left out.
    if (folder == nullptr || !std::filesystem::is_directory(folder))
        GTEST_SKIP() << "VELMORA_TTDATA names no folder: the fixture map only";
    ExpectImportedIntoANewFile(ReadTimetable(folder));
}

// Keeps the kind of each change the workspace reports, in order, so the test can tell what was
// reported and also that nothing was.
struct TRecorder : TDocumentObserver {
    std::vector<TDocumentChange::TKind> kinds;
    void DocumentChanged(const TDocumentChange& change) override { kinds.push_back(change.kind); }
};

// The window's path: a new file, the map imported through the workspace as
// one step, undone; unsaved until a save.
TEST(ImportApply, IntoANewFileOfTheWorkspaceAsOneStepOfItsHistory)
{
    THofWorkspace workspace;
    TRecorder recorder;
    workspace.Subscribe(&recorder);
    workspace.NewFile();
    EXPECT_EQ(recorder.kinds, std::vector{TDocumentChange::TKind::Loaded});
    EXPECT_EQ(workspace.Document.Lines.Text(), NewFileLines().Text());
    EXPECT_EQ(workspace.LoadedFile, std::filesystem::path("Neue Zieldatei.hof"));
    EXPECT_TRUE(workspace.IsModified()) << "a new file is unsaved";
    // Creating the file is not a step of the history, so there is nothing to undo even though the
    // document counts as modified.
    EXPECT_FALSE(workspace.CanUndo());

    const TTimetable map = MapOf({MapTrip("1.ttp", "Zoo", "1", {"Ring", "Zoo"})});
    // Perform hands the workspace's own lines and index to the operation and returns the entry to
    // select, here 0 for "Zoo", the first destination of the file.
    const std::int32_t selected = workspace.Perform([&map](TLineList& lines, THofIndex& index) {
        return ApplyImport(lines, index, PlanImport(lines, index, map));
    });
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(workspace.Selected(), 0);
    EXPECT_EQ(recorder.kinds.back(), TDocumentChange::TKind::Rebuilt);
    EXPECT_EQ(Lines(workspace.Document.Lines), Cases().front().expected);
    ExpectIndexAsScanned(workspace.Document.Lines, workspace.Index);

    // Nothing more to add: no step.
    const std::size_t told = recorder.kinds.size();
    // The same map again gives an empty plan and so a step without changes. The observer must not
    // be told, and the undo below must take back the first import, not this one.
    workspace.Perform([&map](TLineList& lines, THofIndex& index) {
        return ApplyImport(lines, index, PlanImport(lines, index, map));
    });
    EXPECT_EQ(recorder.kinds.size(), told);

    // The template has no destinations, so after the undo there is no entry to select and the
    // result is -1.
    EXPECT_EQ(workspace.Undo(), -1);
    EXPECT_EQ(workspace.Document.Lines.Text(), NewFileLines().Text());
    EXPECT_EQ(workspace.Index.Count(), 0);
    EXPECT_FALSE(workspace.CanUndo());
    EXPECT_TRUE(workspace.IsModified()) << "undone back to a file that was never saved";

    const TempFolder temp;
    ASSERT_TRUE(workspace.Save(temp / "neu.hof"));
    EXPECT_FALSE(workspace.IsModified());
    // The workspace was given a plain pointer, and the recorder is destroyed before it, being
    // declared later. Taking it off the list leaves no pointer to a dead object.
    workspace.Unsubscribe(&recorder);
}

} // namespace
} // namespace velmora
