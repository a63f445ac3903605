// Reading a map's timetable folder: both kinds of station record, stop IDs
// named by Busstops.cfg, Windows-1252 names, CR LF and LF; each fault with
// its file and line while the rest is read; and nothing read that lies
// outside the folder given or above the size bound.

#include "timetable/TimetableReader.h"

#include "TimetableFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::BusStopRecord;
using testing::Station;
using testing::StationById;
using testing::TempFolder;
using testing::TextOf;
using testing::TripFile;
using testing::WriteBytes;
using Names = std::vector<std::string>;

const std::string kBaren = "B\xE4renplatz"; // ä
// The literal is split after each \xDF because the next letter is an "e", a hex digit, which the
// escape would otherwise swallow. kBaren needs no split, as "r" ends the escape there.
const std::string kStrasse = "Gro\xDF"
                             "e Stra\xDF"
                             "e"; // ß

// A map folder with its TTData: Busstops.cfg in CR LF, one trip in CR LF
// over IDs (one of them unknown) and a [station] record, one in LF.
fs::path WriteMap(const TempFolder& temp)
{
    // The returned path is the map folder, one level above the files, so a caller can pass either
    // it or its TTData to the reader.
    const fs::path timetable = temp / "Karte" / "TTData";
    fs::create_directories(timetable);
    // Two details are planted here: the second name ends in blanks and a tab, which must be
    // trimmed, and its ID is written "0272" while the trips ask for "272", so a leading zero must
    // not stop the match.
    WriteBytes(timetable / "Busstops.cfg", TextOf({"---", "Time Table BusStopList File", ""}) +
                                               BusStopRecord("Hauptbahnhof", "271") +
                                               BusStopRecord(kBaren + "  \t", "0272") + BusStopRecord(kStrasse, "275"));
    // The unknown 999 stands in second place, between known stops, so a reader that gave up at the
    // fault would lose the stops behind it. The blank after the terminus has to be trimmed as
    // well.
    WriteBytes(timetable / "1_hin.ttp",
               TripFile(kBaren + " ", "1",
                        StationById("271") + StationById("999") + Station("Gr\xFCner Weg") + StationById("272")));
    // TextOf ends lines in CR LF unless told otherwise, so taking out every CR leaves a plain LF
    // file with the same line numbers.
    std::string back = TripFile("Hauptbahnhof", "1A", StationById("272") + StationById("275") + StationById("271"));
    std::erase(back, '\r');
    // The extension is in capitals here and must still count as a trip file. The name is split
    // after \xFC because "c" is a hex digit.
    WriteBytes(timetable / "1_zur\xFC"
                           "ck.TTP",
               back);
    // This file lies in the same folder but is no trip file: the tests below count two trips and a
    // progress total of two, so it must add to neither.
    WriteBytes(timetable / "1 Linie.ttl", TextOf({"[addtrip]", "1_hin"}));
    return temp / "Karte";
}

TEST(TimetableReader, ReadsTripsWithTheirStopsAndReportsAnUnknownIdByLine)
{
    const TempFolder temp;
    const fs::path map = WriteMap(temp);
    // Both ways of naming the folder must give the same result: the map folder leads to its
    // TTData, and TTData itself is taken as it is.
    for (const fs::path& given : {map, map / "TTData"}) {
        const TTimetable timetable = ReadTimetable(given);
        EXPECT_EQ(timetable.folder, map / "TTData");
        // A fatal check, because the entries 0 and 1 are used right after it.
        ASSERT_EQ(timetable.trips.size(), 2U) << given;
        // The trips are expected in the order of their file names, "1_hin" before "1_zur...",
        // whatever order the file system lists them in.
        const TTimetableTrip& there = timetable.trips[0];
        EXPECT_EQ(there.file, "1_hin.ttp");
        EXPECT_EQ(there.name, "1_hin");
        EXPECT_EQ(there.terminus, kBaren);
        EXPECT_EQ(there.line, "1");
        // The unknown ID is left out; the stops before and after it stay.
        EXPECT_EQ(there.stops, (Names{"Hauptbahnhof", "Gr\xFCner Weg", kBaren}));

        const TTimetableTrip& back = timetable.trips[1];
        // The name comes back as a Windows-1252 byte string with the extension as it is on the
        // disk, not in UTF-8 and not in small letters.
        EXPECT_EQ(back.file, "1_zur\xFC"
                             "ck.TTP");
        EXPECT_EQ(back.terminus, "Hauptbahnhof");
        EXPECT_EQ(back.line, "1A");
        EXPECT_EQ(back.stops, (Names{kBaren, kStrasse, "Hauptbahnhof"}));

        // [trip] is line 5, the stations start at line 13: the ID 999 is on
        // line 17.
        ASSERT_EQ(timetable.problems.size(), 1U);
        // Each ID record takes three lines: the first fills 13 to 15, the second begins at 16 and
        // has its ID on 17. The fault points at the ID's own line, not at the head of the record.
        EXPECT_EQ(timetable.problems[0], (TTimetableProblem{"1_hin.ttp", 17, TTimetableFault::StopIdUnknown, "999"}));
        EXPECT_EQ(ProblemText(timetable.problems[0]),
                  "Die Haltestelle mit der Kennung „999“ steht nicht in Busstops.cfg: sie fehlt in der Fahrt, die "
                  "übrigen Haltestellen bleiben.");
    }
}

TEST(TimetableReader, TellsItsProgressAndStopsWhenAsked)
{
    const TempFolder temp;
    const fs::path map = WriteMap(temp);
    std::vector<std::pair<std::size_t, std::size_t>> told;
    // With a callback the result is optional, since the callback can end the reading by returning
    // false.
    const std::optional<TTimetable> whole = ReadTimetable(map, [&told](std::size_t done, std::size_t total) {
        told.emplace_back(done, total);
        return true;
    });
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->trips.size(), 2U);
    // The callback comes before each trip file with the number already done, so two files give 0
    // and 1 and there is no closing call with 2 of 2. Busstops.cfg is not part of the total.
    EXPECT_EQ(told, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 2}, {1, 2}}));

    // Asked to stop before the second trip file: no timetable at all, not half of one.
    const std::optional<TTimetable> stopped =
        ReadTimetable(map, [](std::size_t done, std::size_t) { return done < 1; });
    EXPECT_FALSE(stopped.has_value());
}

// One row of the fault table. Where "read" is false no trip may come out, and "stops" is left
// empty and not looked at.
struct TFaultCase {
    const char* what;
    std::string file;
    std::vector<TTimetableProblem> problems;
    bool read;   // a trip comes of it
    Names stops; // its stops
};

TEST(TimetableReader, ReportsEachFaultWithItsLineAndReadsTheRest)
{
    const std::string head = TextOf({"[trip]", "", "Zoo", "5"});
    const std::string cutStation = TextOf({"[station]", "3", "0", "Halb"}); // the file ends after four lines
    // A cut-off record is reported at its head, but an empty name or terminus at the line where
    // the text should stand: Station("") after the head starts at 5 and has its name on 8. Faults
    // within a station cost only that station, while a broken [trip] or a NUL costs the whole
    // trip. The NUL string is given its length of 12, since it would otherwise end at the NUL.
    const std::vector<TFaultCase> cases = {
        {"no [trip]", TextOf({"[station_typ2]", "271"}), {{"t.ttp", 0, TTimetableFault::NoTrip, ""}}, false, {}},
        {"[trip] cut off",
         TextOf({"x", "[trip]", "", "Zoo"}),
         {{"t.ttp", 2, TTimetableFault::TripCutOff, ""}},
         false,
         {}},
        {"no terminus",
         TextOf({"[trip]", "Spur", "  ", "5"}),
         {{"t.ttp", 3, TTimetableFault::TerminusEmpty, ""}},
         false,
         {}},
        {"a [station] cut by the next record",
         head + TextOf({"[station]", "3", "0"}) + StationById("271"),
         {{"t.ttp", 5, TTimetableFault::StationCutOff, ""}},
         true,
         {"Hauptbahnhof"}},
        {"a [station] cut by the end",
         head + StationById("271") + cutStation,
         {{"t.ttp", 8, TTimetableFault::StationCutOff, ""}},
         true,
         {"Hauptbahnhof"}},
        {"a [station] without a name",
         head + Station("") + Station("Ring"),
         {{"t.ttp", 8, TTimetableFault::StopNameEmpty, ""}},
         true,
         {"Ring"}},
        {"[station_typ2] without an ID",
         head + TextOf({"[station_typ2]", ""}) + StationById("271"),
         {{"t.ttp", 5, TTimetableFault::StationIdMissing, ""}},
         true,
         {"Hauptbahnhof"}},
        {"a second [trip]",
         head + StationById("271") + TextOf({"[trip]", "", "Anderswo", "6"}),
         {{"t.ttp", 8, TTimetableFault::TripRepeated, ""}},
         true,
         {"Hauptbahnhof"}},
        {"a NUL byte",
         head + std::string("[stat\0ion]\r\n", 12),
         {{"t.ttp", 5, TTimetableFault::HoldsANul, ""}},
         false,
         {}},
    };
    for (const TFaultCase& test : cases) {
        // A new folder for each case, so that no file of an earlier case is read along with this
        // one.
        const TempFolder temp;
        WriteBytes(temp / "Busstops.cfg", BusStopRecord("Hauptbahnhof", "271"));
        WriteBytes(temp / "t.ttp", test.file);
        // The files lie directly in the folder given, without a TTData below it, which the reader
        // accepts too.
        const TTimetable timetable = ReadTimetable(temp.Path());
        EXPECT_EQ(timetable.problems, test.problems) << test.what;
        // Fatal, because the stops of trip 0 are read next; in a loop it also ends the remaining
        // cases.
        ASSERT_EQ(timetable.trips.size(), test.read ? 1U : 0U) << test.what;
        if (test.read) {
            EXPECT_EQ(timetable.trips[0].stops, test.stops) << test.what;
        }
        // The exact wording is left open here; each kind of fault only has to have some text for
        // the user.
        for (const TTimetableProblem& problem : timetable.problems)
            EXPECT_FALSE(ProblemText(problem).empty()) << test.what;
    }
}

TEST(TimetableReader, BusStopFileFaults)
{
    const TempFolder temp;
    // A record cut off by the next one, and one without a name.
    WriteBytes(temp / "busstops.cfg",
               TextOf({"[busstop]", "Kurz", "0"}) + BusStopRecord("", "7") + BusStopRecord("Ring", "8"));
    // The ID of the nameless record is asked for last. Having no name it counts as unknown, so one
    // fault in the bus stop file shows up again in the trip.
    WriteBytes(temp / "t.ttp", TextOf({"[trip]", "", "Zoo", "5"}) + StationById("8") + StationById("7"));
    const TTimetable timetable = ReadTimetable(temp.Path());
    EXPECT_EQ(timetable.problems, (std::vector<TTimetableProblem>{
                                      {"busstops.cfg", 1, TTimetableFault::BusStopCutOff, ""},
                                      {"busstops.cfg", 5, TTimetableFault::StopNameEmpty, ""},
                                      {"t.ttp", 9, TTimetableFault::StopIdUnknown, "7"},
                                  }));
    ASSERT_EQ(timetable.trips.size(), 1U);
    EXPECT_EQ(timetable.trips[0].stops, Names{"Ring"});
}

TEST(TimetableReader, WithoutBusStopFileSaysSoOnceAndKeepsNamedStations)
{
    const TempFolder temp;
    // Two ID stations around a named one, used in both trips: four IDs in all that nothing can
    // resolve.
    const std::string stations = StationById("1") + Station("Ring") + StationById("2");
    WriteBytes(temp / "a.ttp", TripFile("Zoo", "5", stations));
    WriteBytes(temp / "b.ttp", TripFile("Ring", "5", stations));
    const TTimetable timetable = ReadTimetable(temp.Path());
    EXPECT_EQ(timetable.problems,
              (std::vector<TTimetableProblem>{{"Busstops.cfg", 0, TTimetableFault::NoBusStopFile, ""}}));
    ASSERT_EQ(timetable.trips.size(), 2U);
    EXPECT_EQ(timetable.trips[1].stops, Names{"Ring"});
}

TEST(TimetableReader, ReadsNothingAboveTheBoundOrOutsideTheFolder)
{
    const TempFolder temp;
    const fs::path map = temp / "Karte";
    // A folder whose name ends like a trip file. The call creates TTData on the way, so it has to
    // come before the files are written.
    fs::create_directories(map / "TTData" / "ordner.ttp");
    WriteBytes(map / "TTData" / "gut.ttp", TripFile("Zoo", "5", Station("Ring")));
    // Sparse: the size counts, not the bytes on the disk.
    WriteBytes(map / "TTData" / "gross.ttp", TripFile("Zoo", "5", ""));
    // One byte above the bound, the smallest size that must be refused.
    fs::resize_file(map / "TTData" / "gross.ttp", kLargestTimetableFile + 1);
    WriteBytes(temp / "fremd.ttp", TripFile("Fremd", "9", Station("Fremd")));
    // The problems are compared in order, which is by file name: gross, link, ordner. That is why
    // the link's entry is inserted at position 1 further down.
    std::vector<TTimetableProblem> expected = {
        {"gross.ttp", 0, TTimetableFault::TooLarge, std::to_string(kLargestTimetableFile + 1)},
        {"ordner.ttp", 0, TTimetableFault::NotARegularFile, ""},
    };
    try {
        fs::create_symlink(temp / "fremd.ttp", map / "TTData" / "link.ttp");
        // A link whose target lies in the same folder is read like a file: only where it leads
        // decides, not that it is a link.
        fs::create_symlink("gut.ttp", map / "TTData" / "nah.ttp");
        expected.insert(expected.begin() + 1, {"link.ttp", 0, TTimetableFault::OutsideFolder, ""});
    } catch (const fs::filesystem_error&) {
        // No links on this system (Windows without the right): the rest still holds.
    }
    const TTimetable timetable = ReadTimetable(map);
    EXPECT_EQ(timetable.problems, expected);
    // The length of the expected list tells whether the links could be made: three entries with
    // them, two without.
    const std::size_t trips = expected.size() == 3 ? 2 : 1; // gut.ttp, and nah.ttp through its link
    ASSERT_EQ(timetable.trips.size(), trips);
    // The file outside has the terminus "Fremd", so a trip read through the link would show here
    // even if the count were right.
    for (const TTimetableTrip& trip : timetable.trips)
        EXPECT_EQ(trip.terminus, "Zoo");
}

TEST(TimetableReader, RefusesAFolderWithoutTimetable)
{
    const TempFolder temp;
    fs::create_directories(temp / "leer");
    WriteBytes(temp / "datei.ttp", "");
    // Returns the fault the reader throws and checks that its message quotes something.
    // ADD_FAILURE does not leave the lambda, so a value must still be returned; the test fails in
    // that case whatever the value.
    const auto faultOf = [](const fs::path& folder) {
        try {
            ReadTimetable(folder);
        } catch (const ETimetableFolderError& failure) {
            EXPECT_NE(std::string(failure.what()).find("„"), std::string::npos) << failure.what();
            return failure.Fault();
        }
        ADD_FAILURE() << folder << " was read";
        return TTimetableFolderFault::Missing;
    };
    EXPECT_EQ(faultOf(temp / "fehlt"), TTimetableFolderFault::Missing);
    EXPECT_EQ(faultOf(temp / "datei.ttp"), TTimetableFolderFault::NotAFolder);
    // The folder exists but holds neither a TTData nor a timetable file of its own.
    EXPECT_EQ(faultOf(temp / "leer"), TTimetableFolderFault::NoTimetable);
    try {
        fs::create_directories(temp / "anderswo");
        // The target of the link is given a bus stop file, so that it is not simply an empty
        // folder that gets refused.
        WriteBytes(temp / "anderswo" / "Busstops.cfg", BusStopRecord("Ring", "1"));
        fs::create_directories(temp / "karte");
        fs::create_directory_symlink(temp / "anderswo", temp / "karte" / "TTData");
    } catch (const fs::filesystem_error&) {
        return; // no links on this system
    }
    // TTData itself is the link here. The rule for single files holds for the folder too, and
    // breaking it ends the reading with an exception instead of a problem in the list.
    EXPECT_EQ(faultOf(temp / "karte"), TTimetableFolderFault::OutsideFolder);
}

// The TTData of a small real map, when it is beside the project: four trips
// over IDs, every one named by its Busstops.cfg.
TEST(TimetableReader, ReadsARealMapWithoutProblems)
{
    const char* folder = std::getenv("VELMORA_TTDATA");
    // The null test comes first, as a path cannot be made from a null pointer. GTEST_SKIP returns
    // from the test, so nothing below runs without the folder.
    if (folder == nullptr || !fs::is_directory(folder))
        GTEST_SKIP() << "VELMORA_TTDATA names no folder";
    const TTimetable timetable = ReadTimetable(folder);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(timetable.problems.empty()) << ProblemText(timetable.problems.front());
    ASSERT_EQ(timetable.trips.size(), 4U);
    EXPECT_EQ(timetable.trips[2].name, "42_0_42A");
    EXPECT_EQ(timetable.trips[2].terminus, "42A Cummer EB");
    EXPECT_EQ(timetable.trips[2].line, "42A");
    EXPECT_EQ(timetable.trips[2].stops.size(), 6U);
    for (const TTimetableTrip& trip : timetable.trips)
        EXPECT_GE(trip.stops.size(), 6U) << trip.name;
}

} // namespace
} // namespace velmora
