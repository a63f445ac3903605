// The file check on small files: one file per kind of finding, and a clean
// file that uses every section and finds nothing.

#include "check/FileCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using TFile = std::vector<std::string>;
// A finding as the tests compare it: its line (from 1) and key.
using TSeen = std::pair<std::int32_t, std::string>;

// Sets the parts one after another with nothing between them, so a part that needs a closing empty
// line must bring its own. The line numbers the tests expect are sums of part lengths: kHead has 9
// lines, a Block 10, a BusStop 7 and a Trip 9 plus its stops.
TFile Join(std::initializer_list<TFile> parts)
{
    TFile lines;
    for (const TFile& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

TFile Block(std::string code, std::string name, std::string matrix1 = "ZIEL", std::string matrix2 = "",
            std::string header = "[addterminus]")
{
    return {std::move(header),
            std::move(code),
            std::move(name),
            "IBIS",
            std::move(matrix1),
            std::move(matrix2),
            "",
            "",
            "IBIS 2",
            ""};
}

TFile Trip(std::string code, std::string destination, std::initializer_list<std::string> stops)
{
    TFile lines = {"[infosystem_trip]",
                   std::move(code),
                   "Name der Fahrt",
                   std::move(destination),
                   "Linie",
                   "",
                   "[infosystem_busstop_list]",
                   std::to_string(stops.size())};
    lines.insert(lines.end(), stops.begin(), stops.end());
    // Ends the list of names, so that the part joined next does not follow the last stop directly.
    lines.emplace_back("");
    return lines;
}

// The identifier that trips refer to lies at offset 1. The four strings after it are as many as
// kHead declares under stringcount_busstop, so a block made here has no string too many.
TFile BusStop(std::string name)
{
    return {"[addbusstop]", std::move(name), "NAME", "Name", "Name", "Name", ""};
}

// The "2" announces two global strings, and the two lines after it are those strings, although
// they read like section keywords. A line added here shifts the expected line numbers of nearly
// every test. The definition must stay above kClean, which copies it while the globals of this
// file are initialised in order.
const TFile kHead = {"[global_strings]",
                     "2",
                     "[infosystem_trip]",
                     "[addbusstop]",
                     "stringcount_terminus",
                     "6",
                     "stringcount_busstop",
                     "4",
                     ""};

// Keeps the lines and the index beside the findings, so that a test can look at all three after
// the check.
struct TCheckRun {
    TLineList lines;
    THofIndex index;
    std::vector<TFinding> findings;
};

// Runs the whole chain on a file held in memory: text, lines, index, findings. The order is fixed,
// since the index is built from the lines and the check reads both. The result lives on the heap,
// so its members keep their addresses when the pointer is returned.
std::unique_ptr<TCheckRun> Checked(const TFile& file)
{
    auto run = std::make_unique<TCheckRun>();
    std::string text;
    // Each line gets a CR LF, the last one too, so a case that ends in the middle of a block or
    // list still ends with a complete line.
    for (const std::string& line : file)
        (text += line) += "\r\n";
    run->lines.SetText(std::move(text));
    run->index.Build(run->lines);
    run->findings = CheckFile(run->lines, run->index);
    return run;
}

// Reduces findings to line and key and keeps their order, so one comparison also fails on a
// finding too many, one missing or two exchanged. Severity, message and indices are dropped; the
// tests that need them read the findings directly.
std::vector<TSeen> Seen(const std::vector<TFinding>& findings)
{
    std::vector<TSeen> seen;
    seen.reserve(findings.size());
    for (const TFinding& finding : findings)
        seen.emplace_back(finding.line, std::string(KeyName(finding.key)));
    return seen;
}

// Uses every section in its usual form, with the freedoms the simulator
// allows: trailing blanks and tabs on keywords, names and codes, codes with
// leading zeros, a copy of a destination, global strings that read like
// keywords, destinations and bus stops in both forms.
const TFile kClean = Join({
    kHead,
    Block("10", "Zoo", "ZOO", "Tierpark*B*T"),
    Block("10", "Zoo", "ZOO", "Tierpark*B*T"),
    Block("11", "Markt", "MARKT"),
    {"[addterminus_list] \t", "{ALLEX}\t12\tHbf\tHBF\tHBF\tHauptbahnhof", "\t13\tRing", "[end]\t", ""},
    BusStop("Zoo \t"),
    {"[addbusstop_list]", "Markt\tMARKT\tMarkt", "Ring\tRING", "", "[end]", ""},
    Trip("1", "010 ", {"Zoo", "Markt  ", "Ring"}),
    {"[infosystem_trip] ", "2", "Zurück", "12", "Linie", "[infosystem_busstop_list]\t", "2 ", "Ring", "Zoo", ""},
});

TEST(FileCheck, ACleanFileHasNoFindings)
{
    const auto run = Checked(kClean);
    EXPECT_EQ(Seen(run->findings), std::vector<TSeen>{});
    // Three blocks, the copy among them, and two list rows make 5: the copy counts as an entry of
    // its own, though it is not reported as a duplicate code.
    EXPECT_EQ(run->index.Count(), 5);
}

// The findings are the complete expected list in file order; an empty list demands that the file
// gives none.
struct TFindingCase {
    const char* name;
    TFile file;
    std::vector<TSeen> findings;
};

TEST(FileCheck, EachFaultIsFoundOnItsLine)
{
    // kHead has 9 lines: a block after it starts on line 10.
    const TFindingCase cases[] = {
        {"a trip's destination code no destination has",
         Join({kHead, Block("7", "Zoo"), BusStop("Zoo"), Trip("1", "8", {"Zoo"}), Trip("2", "007", {"Zoo"})}),
         {{30, "trip-destination-missing"}}},
        {"stop names no bus stop has, and an empty one among them",
         Join({kHead, Block("7", "Zoo"), BusStop("Zoo"), Trip("1", "7", {"Zoo", "Markt", "", "zoo"})}),
         {{36, "trip-stop-missing"}, {37, "trip-stop-missing"}, {38, "trip-stop-missing"}}},
        {"a trip without a stop list before the next trip or the end",
         Join({kHead,
               Block("7", "Zoo"),
               {"[infosystem_trip]", "1", "Hin", "7", "Linie", ""},
               {"[infosystem_trip]", "2", "Her", "7", "Linie"}}),
         {{20, "trip-without-stops"}, {26, "trip-without-stops"}}},
        {"stop counts: no number, cut by a section, by empty lines, by the end",
         Join({kHead,
               Block("7", "Zoo"),
               BusStop("Zoo"),
               {"[infosystem_trip]", "1", "Hin", "7", "L", "[infosystem_busstop_list]", "zwei", "Zoo"},
               {"[infosystem_trip]", "2", "Her", "7", "L", "[infosystem_busstop_list]", "3", "Zoo", "[addbusstop]",
                "Markt", "", "", "", "", ""},
               {"[infosystem_trip]", "3", "Hin", "7", "L", "[infosystem_busstop_list]", "3", "Zoo", "", ""},
               {"[infosystem_trip]", "4", "Her", "7", "L", "[infosystem_busstop_list]", "3", "Zoo"}}),
         {{33, "stop-count"}, {41, "stop-count"}, {56, "stop-count"}, {66, "stop-count"}}},
        {"lists without [end]: cut by a section, and by the end",
         Join({kHead, {"[addterminus_list]", "\t7\tZoo", "[addbusstop_list]", "Zoo\tZOO"}}),
         {{10, "list-not-closed"}, {12, "list-not-closed"}}},
        {"a destination header within the block before it",
         Join({kHead, {"[addterminus]", "7", "Zoo", "IBIS", "ZOO"}, Block("8", "Markt")}),
         {{10, "overlapping-blocks"}}},
        {"a code an earlier destination has, also as a row and with leading zeros",
         Join({kHead, Block("7", "Zoo"), Block("007", "Markt"), {"[addterminus_list]", "\t7 \tRing", "[end]"}}),
         {{21, "duplicate-code"}, {31, "duplicate-code"}}},
        {"a trip code an earlier trip has",
         Join({kHead, Block("7", "Zoo"), BusStop("Zoo"), Trip("5", "7", {"Zoo"}), Trip("05", "7", {"Zoo"})}),
         {{37, "duplicate-trip"}}},
        {"destination codes that are no number",
         Join({kHead, Block("7a", "Zoo"), Block("", "Leer"), {"[addterminus_list]", "\tx\tRing", "[end]"}}),
         {{11, "code-not-numeric"}, {21, "code-not-numeric"}, {31, "code-not-numeric"}}},
        {"strings beyond the string counts, blanks beyond them are none",
         Join({{"stringcount_terminus", "2", "stringcount_busstop", "1"},
               {"[addterminus_list]", "\t7\tZoo\tZOO\tZOO\t \t", "\t8\tRing\tRING\tRING\tRING", "[end]"},
               {"[addbusstop_list]", "Zoo\tZOO\t  ", "Ring\tRING\tRing", "[end]"}}),
         {{7, "strings-beyond-count"}, {11, "strings-beyond-count"}}},
        {"matrix lines too wide for the display, in a block and a row",
         Join({kHead,
               Block("7", "Zoo", "ABCDEFGHIJKLMNOPQRSTUVWXYZ*B", "ZOO"),
               Block("8", "Markt", "MARKT", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
               {"[addterminus_list]", "\t9\tRing\tRING\tABCDEFGHIJKLMNOPQRSTUVWXYZ\tRING", "[end]"}}),
         {{14, "display-overflow"}, {25, "display-overflow"}, {31, "display-overflow"}}},
        {"counts smaller than the names that follow, up to a section, an empty line or the end",
         Join({kHead,
               Block("7", "Zoo"),
               BusStop("Zoo"),
               {"[infosystem_trip]", "1", "Hin", "7", "L", "[infosystem_busstop_list]", "1", "Zoo", "Zoo", "Zoo", ""},
               {"[infosystem_trip]", "2", "Her", "7", "L", "[infosystem_busstop_list]", "1", "Zoo", "[addbusstop]",
                "Markt", "", "", "", "", ""},
               {"[infosystem_trip]", "3", "Hin", "7", "L", "[infosystem_busstop_list]", "1", "Zoo", " \t", "Zoo"},
               {"[infosystem_trip]", "4", "Her", "7", "L", "[infosystem_busstop_list]", "2", "", "Zoo", "Zoo"},
               {"[infosystem_trip]", "5", "Her", "7", "L", "[infosystem_busstop_list]", "0", "Zoo"}}),
         {{33, "stop-count-short"}, {70, "trip-stop-missing"}, {79, "stop-count-short"}}},
        {"a stop identifier an earlier stop has, in a block or a row; empty identifiers are none",
         Join({kHead,
               BusStop("Zoo"),
               BusStop(""),
               BusStop(""),
               {"[addbusstop_list]", "Zoo \tZOO", "Markt\tMARKT", "[end]"},
               BusStop("Markt")}),
         {{32, "duplicate-stop"}, {36, "duplicate-stop"}}},
        {"a service trip no destination is named after",
         Join({{"[servicetrip]", "Betriebsfahrt"}, kHead, Block("7", "Zoo")}),
         {{2, "servicetrip-missing"}}},
        {"a service trip named after a destination, or empty",
         Join({{"[servicetrip]", "Zoo \t", "[servicetrip]", "Markt"}, kHead, Block("7", "Zoo")}),
         {}},
        {"an empty service trip", Join({{"[servicetrip]", ""}, kHead, Block("7", "Zoo")}), {}},
    };
    for (const TFindingCase& c : cases) {
        // The cases share one test, so the trace is what tells which of them failed.
        SCOPED_TRACE(c.name);
        const auto run = Checked(c.file);
        EXPECT_EQ(Seen(run->findings), c.findings);
    }
}

// Builds destinations with the codes 1, 2, 3 and so on, of which the first "overflowing" ones have
// a first matrix line that is too wide. Destination 0 also gets a second line that is too wide, so
// its two findings show whether destinations or lines are being counted.
TFile Overflowing(std::int32_t destinations, std::int32_t overflowing)
{
    TFile file = kHead;
    for (std::int32_t k = 0; k < destinations; ++k) {
        const std::string code = std::to_string(k + 1);
        file = Join({file, Block(code, "Ziel " + code, k < overflowing ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : "ZIEL",
                                 k == 0 ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : "")});
    }
    return file;
}

// A file where more than a quarter of the destinations (and at least five)
// overflow is likely for another bus: one finding at the first such line.
TEST(FileCheck, ManyOverflowingDestinationsGiveOneFindingForTheFile)
{
    struct TOverflowCase {
        std::int32_t destinations;
        std::int32_t overflowing;
        std::size_t findings;
    };
    // Below the limit each line that is too wide is reported, and the second line of destination 0
    // adds one: 4 destinations give 5 findings, 5 give 6. A quarter of 20 is exactly 5 and not
    // exceeded; a quarter of 19 is 4.75, so 5 is more. With 4 of 8 the share is large enough, but
    // the minimum of five destinations is not reached.
    const TOverflowCase cases[] = {
        {8, 4, 5},   // four destinations, one with both lines: too few to mean another bus
        {8, 5, 1},   // five of eight
        {20, 5, 6},  // five of twenty is a quarter, not more
        {19, 5, 1},  // five of nineteen is more
        {40, 40, 1}, // all
    };
    for (const TOverflowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.overflowing) + " of " + std::to_string(c.destinations));
        const auto run = Checked(Overflowing(c.destinations, c.overflowing));
        // Asserted rather than expected, because front() below must not be called on an empty
        // list.
        ASSERT_EQ(run->findings.size(), c.findings);
        for (const TFinding& finding : run->findings)
            EXPECT_EQ(finding.key, TFindingKey::DisplayOverflow);
        EXPECT_EQ(run->findings.front().line, 14);
        EXPECT_EQ(run->findings.front().entry, 0);
    }
    // The message must say 5 of 19, not 6: destination 0 counts once although both of its lines
    // are too wide.
    const auto run = Checked(Overflowing(19, 5));
    EXPECT_EQ(run->findings.front().message,
              "In 5 von 19 Zielen ist eine Zeile der Matrix zu lang für die Anzeige dieses Busses (128 Punkte), hier "
              "zum ersten Mal: ist die Datei für einen anderen Bus gemacht?");
}

// The nearest identifier, upper and lower case alike, when it is at most a
// third of the name's length away and no other is as near.
TEST(FileCheck, AMissingStopNamesTheStopMostLikelyMeant)
{
    struct TSuggestionCase {
        const char* name;
        std::vector<std::string> stops;
        std::string missing;
        std::string suggestion; // UTF-8; empty for none
    };
    // The missing name sets the limit. "Abzweigung Mooslohe" has 19 letters and is 3 away from its
    // stop, within a third; "Zo" has 2, so even the single letter to "Zoo" is more than a third.
    // "Markt 3" is 1 away from both stops, and the tie gives none. The names are Windows-1252
    // bytes: an escape such as \xFC ends only because the next letter is no hex digit, so a name
    // that goes on with a to f must be split into two literals.
    const TSuggestionCase cases[] = {
        {"one letter left out", {"Fichtenb\xFChl", "Markt"}, "Fichenb\xFChl", "Fichtenbühl"},
        {"a word shortened by a third", {"Abzweig Mooslohe", "Markt"}, "Abzweigung Mooslohe", "Abzweig Mooslohe"},
        {"upper case, umlauts included", {"Fichtenb\xFChl"}, "FICHTENB\xDCHL", "Fichtenbühl"},
        {"two as near: none", {"Markt 1", "Markt 2"}, "Markt 3", ""},
        {"the nearer of two", {"Markt 1", "Marktplatz"}, "Markt 12", "Markt 1"},
        {"more than a third away: none", {"Rathaus"}, "Ratsplatz", ""},
        {"a short name: nothing is a third of it", {"Zoo"}, "Zo", ""},
        {"the same identifier twice is one stop", {"Markt", "Markt \t"}, "Markz", "Markt"},
    };
    for (const TSuggestionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFile file = Join({kHead, Block("7", "Zoo")});
        for (const std::string& stop : c.stops)
            file = Join({file, BusStop(stop)});
        const auto run = Checked(Join({file, Trip("1", "7", {c.missing})}));
        // The trip comes last in the file and findings are in file order, so the missing stop is
        // the last finding. In the case with the repeated identifier, others may stand before it.
        const TFinding& missing = run->findings.back();
        EXPECT_EQ(missing.key, TFindingKey::TripStopMissing);
        EXPECT_EQ(missing.suggestion, c.suggestion);
        const std::string meant = "; gemeint ist wohl „" + c.suggestion + "“.";
        // Checks both directions: a suggestion must end the message, and without one the message
        // must not end with the phrase around an empty name.
        EXPECT_EQ(missing.message.ends_with(meant), !c.suggestion.empty()) << missing.message;
    }
}

TEST(FileCheck, FindingsComeInFileOrderWithTheirSeverity)
{
    const auto run = Checked(Join({kHead, BusStop("Zoo"), Trip("1", "8", {"Markt"}), Block("x", "Zoo")}));
    ASSERT_EQ(
        Seen(run->findings),
        (std::vector<TSeen>{{20, "trip-destination-missing"}, {25, "trip-stop-missing"}, {28, "code-not-numeric"}}));
    EXPECT_EQ(run->findings[0].severity, TSeverity::Error);
    EXPECT_EQ(run->findings[1].severity, TSeverity::Error);
    EXPECT_EQ(run->findings[2].severity, TSeverity::Note);
    EXPECT_EQ(CountText(CountFindings(run->findings)), "2 Fehler, 1 Hinweis");
    EXPECT_EQ(CountText(TFindingCounts{}), "keine Fehler und keine Hinweise");
}

// The entry index runs from 0 over blocks and list rows together: the blocks are 0 and 1, the row
// is 2. A finding about a trip belongs to no destination and has -1.
TEST(FileCheck, DestinationFindingsNameTheirEntry)
{
    const auto run = Checked(Join({kHead,
                                   Block("1", "Zoo"),
                                   Block("x", "Ring"),
                                   BusStop("Zoo"),
                                   Trip("1", "9", {"Zoo"}),
                                   {"[addterminus_list]", "\t1\tMarkt", "[end]"}}));
    ASSERT_EQ(Seen(run->findings),
              (std::vector<TSeen>{{21, "code-not-numeric"}, {40, "trip-destination-missing"}, {48, "duplicate-code"}}));
    EXPECT_EQ(run->findings[0].entry, 1);
    EXPECT_EQ(run->findings[1].entry, -1);
    EXPECT_EQ(run->findings[2].entry, 2);
}

TEST(FileCheck, StopAndTripFindingsNameWhatTheyAreAbout)
{
    // Trip 0 names a stop none has at its second place; trip 1 goes to a
    // code none has, its count says one less than it lists; stop 2 repeats
    // stop 0.
    const auto run =
        Checked(Join({kHead,
                      Block("1", "Zoo"),
                      BusStop("Zoo"),
                      BusStop("Ring"),
                      BusStop("Zoo"),
                      Trip("1", "1", {"Zoo", "Rinq"}),
                      {"[infosystem_trip]", "2", "F", "9", "L", "[infosystem_busstop_list]", "1", "Zoo", "Ring", ""}}));
    // Indices from 0 into the stops, trips and stop lists, and for tripStop the place within the
    // trip's list; -1 means the finding is not about such a thing.
    struct TAbout {
        std::string key;
        std::int32_t stop, trip, stopList, tripStop;
    };
    const TAbout expected[] = {
        {"duplicate-stop", 2, -1, -1, -1},
        {"trip-destination-missing", -1, 1, -1, -1},
        {"trip-stop-missing", -1, 0, 0, 1},
        {"stop-count-short", -1, 1, 1, -1},
    };
    for (const TAbout& about : expected) {
        SCOPED_TRACE(about.key);
        const auto found = std::find_if(run->findings.begin(), run->findings.end(),
                                        [&](const TFinding& f) { return KeyName(f.key) == about.key; });
        ASSERT_NE(found, run->findings.end());
        EXPECT_EQ(found->stop, about.stop);
        EXPECT_EQ(found->trip, about.trip);
        EXPECT_EQ(found->stopList, about.stopList);
        EXPECT_EQ(found->tripStop, about.tripStop);
        EXPECT_EQ(found->entry, -1);
    }
    // Only a missing stop carries the name that was looked for; in the other findings the field
    // must be empty.
    for (const TFinding& finding : run->findings)
        EXPECT_EQ(finding.missing, finding.key == TFindingKey::TripStopMissing ? "Rinq" : "");
    // Four different keys were each found above, so a total of four means that each occurs exactly
    // once.
    EXPECT_EQ(run->findings.size(), std::size(expected));
}

TEST(FileCheck, MessagesSayWhatToFixInUtf8)
{
    struct TMessageCase {
        TFile file;
        std::string message;
    };
    // Names go in as Windows-1252 bytes and must come out of the message as UTF-8. The code is
    // quoted as written, "07" and not 7, and the earlier destination is named by the line of its
    // code, 11.
    const TMessageCase cases[] = {
        {Join({kHead, Block("7", "Zoo"), {"[addbusstop]", "M\xE4rkt"}, Trip("42", "7", {"M\xFCnze"})}),
         "Die Haltestelle „Münze“ der Fahrt „42“ gibt es nicht: der Simulator lässt sie in den Ansagen und im IBIS "
         "aus."},
        {Join({kHead, Block("7", "Zoo"), Block("07", "Markt")}),
         "Den Zielcode „07“ hat schon das Ziel in Zeile 11: über diesen Code ist nur eines der beiden zu erreichen."},
        {Join({kHead, Block("7", "Zoo", "ABCDEFGHIJKLMNOPQRSTUVWXYZ")}),
         "Zeile 1 der Matrix ist zu lang für die Anzeige: 149 Punkte breit, Platz ist für 128; der Rest wird "
         "abgeschnitten."},
    };
    for (const TMessageCase& c : cases) {
        const auto run = Checked(c.file);
        // Each file must have its one fault and no other; the stop block cut short after
        // "M\xE4rkt" therefore has to pass without a finding.
        ASSERT_EQ(run->findings.size(), 1U);
        EXPECT_EQ(run->findings[0].message, c.message);
    }
}

} // namespace
} // namespace velmora
