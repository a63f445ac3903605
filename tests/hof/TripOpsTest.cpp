// New, duplicate and delete of trips, their fields, their stop lists and
// the fixes of the check: each case runs the operation, undoes and redoes
// it, and holds the lines and the index against a fresh scan every time.

#include "hof/TripOps.h"

#include "../support/StepCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Lines = std::vector<std::string>;
using testing::Concat;
using testing::LinesFrom;

// Builds the lines of one trip with its stop list, without an empty line behind it; cases add that
// themselves. An empty count stands for the true number of names. A given one lets count and names
// disagree: Trip("1", {"Zoo", "Markt"}, "1") says one stop but lists two.
Lines Trip(const std::string& code, const Lines& names, const std::string& count = "")
{
    Lines trip{"[infosystem_trip]",
               code,
               "Fahrt " + code,
               "7",
               "Linie 3",
               "[infosystem_busstop_list]",
               count.empty() ? std::to_string(names.size()) : count};
    // The names follow the count, so the first one stands at index 7 of the trip.
    trip.insert(trip.end(), names.begin(), names.end());
    return trip;
}

// The trip with another route code, its text as it was.
Lines WithCode(Lines trip, const std::string& code)
{
    // Index 1 is the line behind the header. The name keeps the old code: a copy of trip 12 with
    // code 13 is still called "Fahrt 12", which is what duplicating is expected to give.
    trip[1] = code;
    return trip;
}

// The lines InsertNewTrip is expected to add, with an empty line in front that sets them off from
// what stands before. The defaults are the destination and line shared by the trips built with
// Trip(); a file without trips offers neither, so that case passes empty texts.
Lines NewTrip(const std::string& code, const std::string& destination = "7", const std::string& line = "Linie 3")
{
    return {"", "[infosystem_trip]", code, "Neue Fahrt", destination, line, "[infosystem_busstop_list]", "0"};
}

// The table brings its own empty line at the end, so a trip can follow directly. It is defined
// before kTrips because kTrips copies it while the globals are initialized, in the order they
// stand here.
const Lines kStops{"[addbusstop_list]", "Zoo", "Markt", "Ring", "[end]", ""};
// The codes 10, 12, 11 are out of order on purpose of the cases: the highest is not the last, and
// the next code above 10 or 11 is taken. The last trip has no stops and no empty line behind it,
// so edits there work at the very end of the file.
const Lines kTrips =
    Concat({kStops, Trip("10", {"Zoo", "Markt"}), {""}, Trip("12", {"Markt", "Ring", "Zoo"}), {""}, Trip("11", {})});

// Each case gives a title, the lines before, the operation and the lines after. Trips are
// addressed by their index in the file, not by route code: index 1 is trip 12. The value -1
// depends on the operation: no selection for InsertNewTrip, every trip for ReplaceStopName, and a
// place before the first name as the stop index of InsertTripStop, which otherwise inserts behind
// the given stop.
TEST(TripOps, EachPlaceAsWrittenByHandUndoneByteForByte)
{
    // The expected results are put together from these parts of kTrips. New codes count up from
    // the selected trip, or the last one if none is selected, to a free code: from 10, the codes
    // 11 and 12 are taken, so 13 results; "007" gives "008" with its width kept. Deleting takes
    // the empty line behind a trip along. Where trip 2 had cut off trip 1's count of 3, its
    // removal lets that count reach "Zoo", "Markt" and "Ring".
    const Lines first = Trip("10", {"Zoo", "Markt"});
    const Lines middle = Trip("12", {"Markt", "Ring", "Zoo"});
    const Lines last = Trip("11", {});
    // clang-format off
    const std::vector<testing::TStepCase> cases = {
        {"new after the first trip: the free code above its own", kTrips,
         [](TLineList& l, THofIndex& i) { return InsertNewTrip(l, i, 0); },
         Concat({kStops, first, NewTrip("13"), {""}, middle, {""}, last})},
        {"new after the last trip, its list empty, nothing selected", kTrips,
         [](TLineList& l, THofIndex& i) { return InsertNewTrip(l, i, -1); }, Concat({kTrips, NewTrip("13")})},
        {"new keeps the digits of the selected code", Concat({kStops, Trip("007", {"Zoo"})}),
         [](TLineList& l, THofIndex& i) { return InsertNewTrip(l, i, 0); },
         Concat({kStops, Trip("007", {"Zoo"}), NewTrip("008")})},
        {"new in a file without trips", kStops, [](TLineList& l, THofIndex& i) { return InsertNewTrip(l, i, -1); },
         Concat({kStops, NewTrip("1", "", "")})},
        {"new after a trip whose count is short: its names beyond stay its own",
         Concat({kStops, Trip("1", {"Zoo", "Markt"}, "1"), {""}}),
         [](TLineList& l, THofIndex& i) { return InsertNewTrip(l, i, 0); },
         Concat({kStops, Trip("1", {"Zoo", "Markt"}, "1"), NewTrip("2"), {""}})},

        {"duplicate the middle trip", kTrips, [](TLineList& l, THofIndex& i) { return DuplicateTrip(l, i, 1); },
         Concat({kStops, first, {""}, middle, {""}, WithCode(middle, "13"), {""}, last})},
        {"duplicate the last trip, with no stops", kTrips,
         [](TLineList& l, THofIndex& i) { return DuplicateTrip(l, i, 2); },
         Concat({kTrips, {""}, WithCode(last, "13")})},

        {"delete the first trip with its empty line", kTrips, [](TLineList& l, THofIndex& i) { return DeleteTrip(l, i, 0); },
         Concat({kStops, middle, {""}, last})},
        {"delete the middle trip", kTrips, [](TLineList& l, THofIndex& i) { return DeleteTrip(l, i, 1); },
         Concat({kStops, first, {""}, last})},
        {"delete the last trip", kTrips, [](TLineList& l, THofIndex& i) { return DeleteTrip(l, i, 2); },
         Concat({kStops, first, {""}, middle, {""}})},
        {"delete a trip that cut the count of the one before",
         Concat({kStops, Trip("1", {"Zoo"}, "3"), Trip("2", {"Ring"}), {"", "Markt", "Ring"}}),
         [](TLineList& l, THofIndex& i) { return DeleteTrip(l, i, 1); },
         Concat({kStops, Trip("1", {"Zoo"}, "3"), {"Markt", "Ring"}})},

        {"route code", kTrips, [](TLineList& l, THofIndex& i) { return SetTripField(l, i, 1, TTripField::Code, "99"); },
         Concat({kStops, first, {""}, WithCode(middle, "99"), {""}, last})},
        {"destination code", kTrips,
         [](TLineList& l, THofIndex& i) { return SetTripField(l, i, 2, TTripField::Destination, "8"); },
         Concat({kStops, first, {""}, middle, {""}, {"[infosystem_trip]", "11", "Fahrt 11", "8", "Linie 3",
                 "[infosystem_busstop_list]", "0"}})},

        {"insert a stop first", kTrips, [](TLineList& l, THofIndex& i) { return InsertTripStop(l, i, 0, -1, "Ring"); },
         Concat({kStops, Trip("10", {"Ring", "Zoo", "Markt"}), {""}, middle, {""}, last})},
        {"insert a stop after the last", kTrips, [](TLineList& l, THofIndex& i) { return InsertTripStop(l, i, 1, 2, "Ring"); },
         Concat({kStops, first, {""}, Trip("12", {"Markt", "Ring", "Zoo", "Ring"}), {""}, last})},
        {"insert into an empty list at the end of the file", kTrips,
         [](TLineList& l, THofIndex& i) { return InsertTripStop(l, i, 2, -1, "Zoo"); },
         Concat({kStops, first, {""}, middle, {""}, Trip("11", {"Zoo"})})},
        {"insert into a list whose count is short: the names beyond are counted",
         Concat({kStops, Trip("1", {"Zoo", "Markt"}, "1"), {""}}),
         [](TLineList& l, THofIndex& i) { return InsertTripStop(l, i, 0, 0, "Ring"); },
         Concat({kStops, Trip("1", {"Zoo", "Ring", "Markt"}), {""}})},
        {"remove the middle stop", kTrips, [](TLineList& l, THofIndex& i) { return RemoveTripStop(l, i, 1, 1); },
         Concat({kStops, first, {""}, Trip("12", {"Markt", "Zoo"}), {""}, last})},
        {"remove the only stop", Concat({kStops, Trip("1", {"Zoo"}), {"[infosystem_trip]", "2", "F", "7", "L"}}),
         [](TLineList& l, THofIndex& i) { return RemoveTripStop(l, i, 0, 0); },
         Concat({kStops, Trip("1", {}), {"[infosystem_trip]", "2", "F", "7", "L"}})},
        {"move the last stop up", kTrips, [](TLineList& l, THofIndex& i) { return MoveTripStop(l, i, 1, 2, true); },
         Concat({kStops, first, {""}, Trip("12", {"Markt", "Zoo", "Ring"}), {""}, last})},
        {"move the first stop down", kTrips, [](TLineList& l, THofIndex& i) { return MoveTripStop(l, i, 0, 0, false); },
         Concat({kStops, Trip("10", {"Markt", "Zoo"}), {""}, middle, {""}, last})},
        {"reverse", kTrips, [](TLineList& l, THofIndex& i) { return ReverseTripStops(l, i, 1); },
         Concat({kStops, first, {""}, Trip("12", {"Zoo", "Ring", "Markt"}), {""}, last})},

        {"replace a missing name in one trip, its trailing blanks kept",
         Concat({kStops, Trip("1", {"Zo \t", "Ring"}), {""}, Trip("2", {"Zo"})}),
         [](TLineList& l, THofIndex& i) { return ReplaceStopName(l, i, 0, "Zo", "Zoo"); },
         Concat({kStops, Trip("1", {"Zoo \t", "Ring"}), {""}, Trip("2", {"Zo"})})},
        {"replace a missing name in every trip", Concat({kStops, Trip("1", {"Zo", "Ring"}), {""}, Trip("2", {"Zo"})}),
         [](TLineList& l, THofIndex& i) { return ReplaceStopName(l, i, -1, "Zo", "Zoo"); },
         Concat({kStops, Trip("1", {"Zoo", "Ring"}), {""}, Trip("2", {"Zoo"})})},
        {"a short count set to the names listed", Concat({kStops, Trip("1", {"Zoo", "Markt", "Ring"}, "1"), {""}}),
         [](TLineList& l, THofIndex& i) { return CorrectStopCount(l, i, 0); },
         Concat({kStops, Trip("1", {"Zoo", "Markt", "Ring"}), {""}})},
        {"a count cut by the next trip set to the names before it",
         Concat({kStops, Trip("1", {"Zoo"}, "4"), Trip("2", {"Ring"})}),
         [](TLineList& l, THofIndex& i) { return CorrectStopCount(l, i, 0); },
         Concat({kStops, Trip("1", {"Zoo"}), Trip("2", {"Ring"})})},
        {"a count reaching over an empty line", Concat({kStops, Trip("1", {"Zoo", "", "Ring"}, "3"), {""}}),
         [](TLineList& l, THofIndex& i) { return CorrectStopCount(l, i, 0); },
         Concat({kStops, Trip("1", {"Zoo", "", "Ring"}, "1"), {""}})},
    };
    // clang-format on
    testing::ExpectSteps(cases);
}

// Each case names the reason expected for the refusal. Where [addbusstop] stands between a trip
// and its stop list, the range from the trip's header to its last name also holds a foreign
// section, so deleting it would take that stop along. An empty name inside the counted range makes
// a list inexact even though count and lines agree.
TEST(TripOps, RefusedCasesSayWhyAndChangeNothing)
{
    // The count of 4 covers "Zoo" and then three lines of the next trip: its header, its code and
    // its name. Editing the list by that count would touch trip 2. CorrectStopCount is the
    // operation that accepts such a list and sets the count to 1.
    const Lines cut = Concat({kStops, Trip("1", {"Zoo"}, "4"), Trip("2", {"Ring"})});
    const Lines overlapping = Concat({kStops,
                                      {"[infosystem_trip]", "1", "F", "7", "L", "[addbusstop]", "X", "", "", "", ""},
                                      {"[infosystem_busstop_list]", "1", "Zoo"}});
    // The file ends behind the trip's name, so destination and line are missing. Nothing can be
    // put behind such a trip, as the first line added would stand where the destination belongs.
    // That is why InsertNewTrip is refused even with -1: without a selection it would go behind
    // the last trip, which is this one.
    const Lines cutOff = Concat({kStops, {"[infosystem_trip]", "1", "F"}});
    // clang-format off
    const std::vector<testing::TRefusedCase> cases = {
        {"nothing selected", kTrips, [](TLineList& l, THofIndex& i) { return DeleteTrip(l, i, -1); }, TEntryRefusal::NoTrip},
        {"a stop list edit where the count reaches into the next trip", cut,
         [](TLineList& l, THofIndex& i) { return InsertTripStop(l, i, 0, 0, "Ring"); }, TEntryRefusal::StopListNotExact},
        {"reverse with an empty name among the names", Concat({kStops, Trip("1", {"Zoo", "", "Ring"})}),
         [](TLineList& l, THofIndex& i) { return ReverseTripStops(l, i, 0); }, TEntryRefusal::StopListNotExact},
        {"a stop list edit for a trip without one", Concat({kStops, {"[infosystem_trip]", "1", "F", "7", "L"}}),
         [](TLineList& l, THofIndex& i) { return RemoveTripStop(l, i, 0, 0); }, TEntryRefusal::NoStopList},
        {"delete where another section stands before the stop list", overlapping,
         [](TLineList& l, THofIndex& i) { return DeleteTrip(l, i, 0); }, TEntryRefusal::TripOverlaps},
        {"copy of a trip cut off by the end", cutOff, [](TLineList& l, THofIndex& i) { return DuplicateTrip(l, i, 0); },
         TEntryRefusal::TripCutOff},
        {"new after a trip cut off by the end", cutOff, [](TLineList& l, THofIndex& i) { return InsertNewTrip(l, i, -1); },
         TEntryRefusal::TripCutOff},
        {"a field the cut-off trip lacks", cutOff,
         [](TLineList& l, THofIndex& i) { return SetTripField(l, i, 0, TTripField::Line, "L"); }, TEntryRefusal::TripCutOff},
        {"a replacement that is empty", kTrips, [](TLineList& l, THofIndex& i) { return ReplaceStopName(l, i, 0, "Zoo", ""); },
         TEntryRefusal::EmptyIdentifier},
    };
    // clang-format on
    testing::ExpectRefusals(cases);
}

// The count says 2, but three names stand before the empty line, and all three are returned.
// Operations that insert a stop count the same way, so a name beyond a short count is not lost.
TEST(TripOps, StopNamesAreTheListedOnes)
{
    // The empty line at the end closes the list of names; the count does not.
    TLineList lines = LinesFrom(Concat({kStops, Trip("1", {"Zoo", "Markt \t", "Ring"}, "2"), {""}}));
    THofIndex index;
    index.Build(lines);
    // The trailing blanks of "Markt" come back as they stand in the file, although comparisons of
    // names pass over them.
    EXPECT_EQ(TripStopNames(lines, index, 0), (Lines{"Zoo", "Markt \t", "Ring"}));
}

TEST(TripOps, TheTripsNamingAStopIncludeNamesBeyondTheCount)
{
    // Trip 1's count says 2: "Ring" stands beyond it. Trip 3 has no stop list.
    TLineList lines = LinesFrom(Concat({kStops,
                                        Trip("1", {"Zoo", "Markt \t", "Ring"}, "2"),
                                        {""},
                                        Trip("2", {"Ring"}),
                                        {""},
                                        {"[infosystem_trip]", "3", "F", "7", "L"}}));
    // The index holds line numbers, so it has to be built from the same lines that are handed over
    // with it below.
    THofIndex index;
    index.Build(lines);
    using Trips = std::vector<std::int32_t>;
    // The result holds indexes, so the trip with code 1 appears as 0. "Markt" matches the line
    // "Markt \t" because trailing blanks do not count in the comparison. The braces make a list
    // with the one element 0.
    EXPECT_EQ(TripsNaming(lines, index, "Markt"), Trips{0});
    // Trips come in file order. The trip without a stop list is passed over and does not end the
    // search.
    EXPECT_EQ(TripsNaming(lines, index, "Ring"), (Trips{0, 1}));
    // A name that no trip lists gives an empty result, not a failure.
    EXPECT_EQ(TripsNaming(lines, index, "Wiese"), Trips{});
}

} // namespace
} // namespace velmora
