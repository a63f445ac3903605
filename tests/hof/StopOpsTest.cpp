// New, duplicate, delete, field edits and the rename everywhere of bus
// stops, blocks and rows: each case runs the operation, undoes and redoes
// it, and holds the lines and the index against a fresh scan every time.

#include "hof/StopOps.h"

#include "../support/StepCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Lines = std::vector<std::string>;
using testing::Concat;
using testing::ExpectStep;
using testing::LinesFrom;

// Builds small files from blocks of lines and runs the stop operations on them as table rows: a
// title, the lines before, the operation and the lines or the refusal expected. A stop is stored
// either as an [addbusstop] block or as a tab-separated row of an [addbusstop_list]. The
// operations take one index that counts both kinds together in file order, with -1 for nothing
// selected. This head sets two strings for each stop, and the block helpers below depend on that
// number.
const Lines kHead{"stringcount_busstop", "2", ""};

// A complete block as it stands in a file: Stop("Zoo") gives the header, "Zoo", "Zoo 1", "Zoo 2"
// and the width guide "....". Without the guide the block ends at its second string, which lets
// the cases cover a last block of another shape.
Lines Stop(const std::string& identifier, bool guide = true)
{
    Lines block{"[addbusstop]", identifier, identifier + " 1", identifier + " 2"};
    if (guide)
        block.emplace_back("....");
    return block;
}

// The block an insertion is expected to add. The empty line comes first because the block goes
// directly behind the selected one: the empty line that was already there then separates the new
// block from the next. The two empty strings match the count in kHead, so files without that head
// need their lines written out.
Lines NewStop(const std::string& identifier, bool guide = true)
{
    Lines block{"", "[addbusstop]", identifier, "", ""};
    if (guide)
        block.emplace_back("....");
    return block;
}

// A trip that refers to stops by identifier. The line before the names is their count, taken from
// the vector, so it always agrees with the names that follow; an empty vector gives "0" and no
// names.
Lines Trip(const std::string& code, const Lines& names)
{
    Lines trip{"[infosystem_trip]",         code, "Fahrt " + code, "1", "Linie 1", "[infosystem_busstop_list]",
               std::to_string(names.size())};
    trip.insert(trip.end(), names.begin(), names.end());
    return trip;
}

// Without [end] the list runs on until another section cuts it off. Rows of such a list are still
// found as stops, but the operations on them are refused; a block behind the list can still be
// deleted.
Lines StopList(const Lines& rows, bool closed = true)
{
    Lines list{"[addbusstop_list]"};
    list.insert(list.end(), rows.begin(), rows.end());
    if (closed)
        list.emplace_back("[end]");
    return list;
}

// Stops 0, 1 and 2 are Zoo, Markt and Ring. Ring has neither a guide nor an empty line behind it,
// so an operation on it works at the very end of the file.
const Lines kBlocks = Concat({kHead, Stop("Zoo"), {""}, Stop("Markt"), {""}, Stop("Ring", false)});
// The rows differ in their number of columns: three for Zoo, two for Markt, and four for Ring, the
// last two empty. This shows that a missing column gets its tab and that trailing tabs survive a
// copy.
const Lines kRows = Concat({kHead, StopList({"Zoo\tZ\tZoo", "Markt\tM", "Ring\tR\t\t"}), {""}});

// A new stop takes the form of the one it follows, row or block, and a block copies the guide only
// if that neighbour has one: after Zoo it gets "....", after Ring none. A taken identifier gets
// the first free number, so with "Neue Haltestelle" and "Neue Haltestelle 2" present the new one
// is number 3. A copy changes only the identifier: the copy of Markt is named "Markt 2" but keeps
// the strings "Markt 1" and "Markt 2". Deleting a block takes the empty line behind it along, if
// there is one.
TEST(StopOps, EachFormAndPlaceAsWrittenByHandUndoneByteForByte)
{
    // clang-format off
    const std::vector<testing::TStepCase> cases = {
        {"new after the first block: its width guide, the next one untouched", kBlocks,
         [](TLineList& l, THofIndex& i) { return InsertNewStop(l, i, 0); },
         Concat({kHead, Stop("Zoo"), NewStop("Neue Haltestelle"), {""}, Stop("Markt"), {""}, Stop("Ring", false)})},
        {"new with nothing selected: after the last block, which has no guide", kBlocks,
         [](TLineList& l, THofIndex& i) { return InsertNewStop(l, i, -1); },
         Concat({kBlocks, NewStop("Neue Haltestelle", false)})},
        {"new when the identifier is taken", Concat({kHead, Stop("Neue Haltestelle"), {""}, Stop("Neue Haltestelle 2")}),
         [](TLineList& l, THofIndex& i) { return InsertNewStop(l, i, 0); },
         Concat({kHead, Stop("Neue Haltestelle"), NewStop("Neue Haltestelle 3"), {""}, Stop("Neue Haltestelle 2")})},
        {"new in a file without stops: a block after the last destination",
         {"[addterminus]", "1", "Zoo", "", "", "", "", "", "", "", "[infosystem_trip]", "1", "F", "1", "L"},
         [](TLineList& l, THofIndex& i) { return InsertNewStop(l, i, -1); },
         // Four strings where the file names no count; the destination's empty line stays behind the new block.
         {"[addterminus]", "1", "Zoo", "", "", "", "", "", "", "", "[addbusstop]", "Neue Haltestelle", "", "", "", "",
          "", "[infosystem_trip]", "1", "F", "1", "L"}},
        {"new in an empty file", {}, [](TLineList& l, THofIndex& i) { return InsertNewStop(l, i, -1); },
         {"", "[addbusstop]", "Neue Haltestelle", "", "", "", ""}},
        {"new after the middle row", kRows, [](TLineList& l, THofIndex& i) { return InsertNewStop(l, i, 1); },
         Concat({kHead, StopList({"Zoo\tZ\tZoo", "Markt\tM", "Neue Haltestelle", "Ring\tR\t\t"}), {""}})},
        {"new after the last row", kRows, [](TLineList& l, THofIndex& i) { return InsertNewStop(l, i, -1); },
         Concat({kHead, StopList({"Zoo\tZ\tZoo", "Markt\tM", "Ring\tR\t\t", "Neue Haltestelle"}), {""}})},
        {"a stop for a name a trip names: a block with that identifier", kBlocks,
         [](TLineList& l, THofIndex& i) { return InsertNewStop(l, i, -1, "Fichtenb\xfchl"); },
         Concat({kBlocks, NewStop("Fichtenb\xfchl", false)})},
        {"a stop for a name a trip names: a row", kRows,
         [](TLineList& l, THofIndex& i) { return InsertNewStop(l, i, -1, "Nord"); },
         Concat({kHead, StopList({"Zoo\tZ\tZoo", "Markt\tM", "Ring\tR\t\t", "Nord"}), {""}})},

        {"duplicate the middle block: a free identifier, the rest byte for byte", kBlocks,
         [](TLineList& l, THofIndex& i) { return DuplicateStop(l, i, 1); },
         Concat({kHead, Stop("Zoo"), {""}, Stop("Markt"), {""},
                 {"[addbusstop]", "Markt 2", "Markt 1", "Markt 2", "...."}, {""}, Stop("Ring", false)})},
        {"duplicate the last block at the end of the file", kBlocks,
         [](TLineList& l, THofIndex& i) { return DuplicateStop(l, i, 2); },
         Concat({kBlocks, {"", "[addbusstop]", "Ring 2", "Ring 1", "Ring 2"}})},
        {"duplicate the first row: its trailing tabs stay", kRows,
         [](TLineList& l, THofIndex& i) { return DuplicateStop(l, i, 2); },
         Concat({kHead, StopList({"Zoo\tZ\tZoo", "Markt\tM", "Ring\tR\t\t", "Ring 2\tR\t\t"}), {""}})},

        {"delete the first block with its empty line", kBlocks,
         [](TLineList& l, THofIndex& i) { return DeleteStop(l, i, 0); },
         Concat({kHead, Stop("Markt"), {""}, Stop("Ring", false)})},
        {"delete the last block, which has no empty line after it", kBlocks,
         [](TLineList& l, THofIndex& i) { return DeleteStop(l, i, 2); },
         Concat({kHead, Stop("Zoo"), {""}, Stop("Markt"), {""}})},
        {"delete a block whose guide would run on into the text behind it",
         Concat({kHead, Stop("Zoo"), Stop("Markt"), {"", "; Kommentar"}}),
         [](TLineList& l, THofIndex& i) { return DeleteStop(l, i, 1); },
         Concat({kHead, Stop("Zoo"), {"; Kommentar"}})},
        {"delete a block that cut a list off", Concat({kHead, StopList({"A\ta"}, false), Stop("Zoo"), {"", "B\tb"}}),
         [](TLineList& l, THofIndex& i) { return DeleteStop(l, i, 1); },
         Concat({kHead, StopList({"A\ta", "B\tb"}, false)})},
        {"delete the only row: the list stays", Concat({kHead, StopList({"Zoo"})}),
         [](TLineList& l, THofIndex& i) { return DeleteStop(l, i, 0); }, Concat({kHead, StopList({})})},
        {"delete a stop cut off at the end: the scan of destinations reads on",
         {"[addterminus]", "1", "Zoo", "", "", "", "", "", "", "", "[addbusstop]", "Zoo"},
         [](TLineList& l, THofIndex& i) { return DeleteStop(l, i, 0); },
         {"[addterminus]", "1", "Zoo", "", "", "", "", "", "", ""}},

        {"identifier of a block", kBlocks, [](TLineList& l, THofIndex& i) { return SetStopField(l, i, 1, 0, "Markt Süd"); },
         Concat({kHead, Stop("Zoo"), {""}, {"[addbusstop]", "Markt Süd", "Markt 1", "Markt 2", "...."}, {""},
                 Stop("Ring", false)})},
        {"string 2 of a block", kBlocks, [](TLineList& l, THofIndex& i) { return SetStopField(l, i, 0, 2, ""); },
         Concat({kHead, {"[addbusstop]", "Zoo", "Zoo 1", "", "...."}, {""}, Stop("Markt"), {""}, Stop("Ring", false)})},
        {"a string that opens a section: the index reads the file again", kBlocks,
         [](TLineList& l, THofIndex& i) { return SetStopField(l, i, 0, 1, "[addterminus_list]"); },
         Concat({kHead, {"[addbusstop]", "Zoo", "[addterminus_list]", "Zoo 2", "...."}, {""}, Stop("Markt"), {""},
                 Stop("Ring", false)})},
        {"a column the row lacks gets its tab", kRows, [](TLineList& l, THofIndex& i) { return SetStopField(l, i, 1, 2, "Mitte"); },
         Concat({kHead, StopList({"Zoo\tZ\tZoo", "Markt\tM\tMitte", "Ring\tR\t\t"}), {""}})},
        {"a row emptied is no stop any more", Concat({kHead, StopList({"Zoo", "Ring\tR"})}),
         [](TLineList& l, THofIndex& i) { return SetStopField(l, i, 0, 0, ""); },
         Concat({kHead, StopList({"", "Ring\tR"})})},
    };
    // clang-format on
    testing::ExpectSteps(cases);
}

TEST(StopOps, RenameEverywhereTakesEveryReferenceInOneStep)
{
    // Markt is named once in each of the first two trips, the first time with a space and a tab
    // behind it. The match must ignore such trailing blanks. The third trip has no stops, so the
    // search also meets an empty list.
    const Lines file = Concat({kHead,
                               StopList({"Zoo\tZ", "Markt\tM"}),
                               {""},
                               Trip("1", {"Zoo", "Markt \t", "Zoo"}),
                               {""},
                               Trip("2", {"Markt", "Zoo"}),
                               {""},
                               Trip("3", {})});
    // Three lines change: the row and one line in each of two trips. The row keeps its second
    // column and the first trip keeps its trailing blanks, so only the identifier itself is
    // replaced.
    const Lines expected = Concat({kHead,
                                   StopList({"Zoo\tZ", "Marktplatz\tM"}),
                                   {""},
                                   Trip("1", {"Zoo", "Marktplatz \t", "Zoo"}),
                                   {""},
                                   Trip("2", {"Marktplatz", "Zoo"}),
                                   {""},
                                   Trip("3", {})});
    // Index 1 is the Markt row. One undo has to bring back the row and both trips together, or the
    // trips would name a stop that is not there.
    ExpectStep(
        file, [](TLineList& l, THofIndex& i) { return RenameStopEverywhere(l, i, 1, "Marktplatz"); }, expected);
}

TEST(StopOps, RefusedCasesSayWhyAndChangeNothing)
{
    // The list is ended by the trip header instead of [end]. Its row is still stop 0, so the
    // refusal comes from the open list and not from a bad index.
    const Lines open = Concat({kHead, StopList({"Zoo\tZ"}, false), {"[infosystem_trip]"}});
    // The next header comes after one string, where the head asks for two. Stop 0 therefore has a
    // string 1 but no string 2, and writing string 2 would overwrite the header of Ring.
    const Lines cut = Concat({kHead, {"[addbusstop]", "Zoo", "Zoo 1", "[addbusstop]", "Ring", "1", "2"}});
    // Stop 0 is a block and stop 1 a row. As the row is last, an insertion with nothing selected
    // would add a row, which is why the name "A\tB" is refused: the tab would split it into two
    // columns. Identifiers are compared without trailing blanks, so " " counts as empty and
    // "Ring\t" as taken.
    const Lines two = Concat({kHead, Stop("Zoo"), {""}, StopList({"Ring\tR"})});
    // clang-format off
    const std::vector<testing::TRefusedCase> cases = {
        {"new in a list without [end]", open, [](TLineList& l, THofIndex& i) { return InsertNewStop(l, i, 0); },
         TEntryRefusal::BusStopListNotClosed},
        {"duplicate in a list without [end]", open, [](TLineList& l, THofIndex& i) { return DuplicateStop(l, i, 0); },
         TEntryRefusal::BusStopListNotClosed},
        {"delete in a list without [end]", open, [](TLineList& l, THofIndex& i) { return DeleteStop(l, i, 0); },
         TEntryRefusal::BusStopListNotClosed},
        {"an edit in a list without [end]", open, [](TLineList& l, THofIndex& i) { return SetStopField(l, i, 0, 1, "x"); },
         TEntryRefusal::BusStopListNotClosed},
        {"nothing selected", two, [](TLineList& l, THofIndex& i) { return DeleteStop(l, i, -1); }, TEntryRefusal::NoStop},
        {"copy of a block cut short", cut, [](TLineList& l, THofIndex& i) { return DuplicateStop(l, i, 0); },
         TEntryRefusal::StopCutOff},
        {"a string the cut block lacks", cut, [](TLineList& l, THofIndex& i) { return SetStopField(l, i, 0, 2, "x"); },
         TEntryRefusal::StopCutOff},
        {"a tab in a row", two, [](TLineList& l, THofIndex& i) { return SetStopField(l, i, 1, 1, "a\tb"); },
         TEntryRefusal::TabInRow},
        {"rename to nothing", two, [](TLineList& l, THofIndex& i) { return RenameStopEverywhere(l, i, 0, " "); },
         TEntryRefusal::EmptyIdentifier},
        {"rename to another stop's identifier", two,
         [](TLineList& l, THofIndex& i) { return RenameStopEverywhere(l, i, 0, "Ring\t"); }, TEntryRefusal::IdentifierTaken},
        {"a named stop that exists", two, [](TLineList& l, THofIndex& i) { return InsertNewStop(l, i, -1, "Zoo"); },
         TEntryRefusal::IdentifierTaken},
        {"a named stop of nothing", two, [](TLineList& l, THofIndex& i) { return InsertNewStop(l, i, -1, ""); },
         TEntryRefusal::EmptyIdentifier},
        {"a named row with a tab", two, [](TLineList& l, THofIndex& i) { return InsertNewStop(l, i, -1, "A\tB"); },
         TEntryRefusal::TabInRow},
    };
    // clang-format on
    testing::ExpectRefusals(cases);
}

} // namespace
} // namespace velmora
