// The workspace's operations on bus stops and trips: each one step of the
// one history, announced once with its subject and the stop or trip selected
// after it; undo and redo select it where the change was made, the
// destination selected stays, and undoing gives back the loaded bytes.

#include "hof/HofWorkspace.h"

#include "../support/IndexOracle.h"
#include "../support/ChangeRecorder.h"
#include "../support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using TKind = TDocumentChange::TKind;

// One destination, three stop blocks, two trips; the second trip's count
// says three where two names follow, and it names "Gama", a stop none has.
const std::string kFile = "[addterminus]\r\n10\r\nZoo\r\nZOO\r\nZoo\r\nMarkt\r\n6\r\n7\r\nI2\r\n\r\n"
                          "[addbusstop]\r\nAlpha\r\nA1\r\nA2\r\nA3\r\nA4\r\n\r\n"
                          "[addbusstop]\r\nBeta\r\nB1\r\nB2\r\nB3\r\nB4\r\n\r\n"
                          "[addbusstop]\r\nGamma\r\nG1\r\nG2\r\nG3\r\nG4\r\n\r\n"
                          "[infosystem_trip]\r\n100\r\nHin\r\n10\r\nLinie 1\r\n"
                          "[infosystem_busstop_list]\r\n2\r\nAlpha\r\nBeta\r\n\r\n"
                          "[infosystem_trip]\r\n200\r\nZurück\r\n10\r\nLinie 1\r\n"
                          "[infosystem_busstop_list]\r\n3\r\nBeta\r\nGama\r\n";

using TRecorder = testing::TChangeRecorder;

// Every test starts from kFile with the destination selected, no stop or trip selected and no
// records. The tests do not save, so the file on disk stays as written and Reload can return to it
// at any time.
class WorkspaceSections : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::WriteBytes(folder / "a.hof", kFile);
        // Subscribed once only; Reload keeps the same workspace, so the subscription carries over
        // from load to load.
        workspace.Subscribe(&recorder);
        Reload();
    }
    void Reload()
    {
        workspace.Load(folder / "a.hof");
        workspace.Select(0);
        // Loading and selecting announce themselves too. Their records are dropped so that a test
        // sees only what its own step announces.
        recorder.changes.clear();
    }
    // The text that is compared with kFile to show that undoing gives back every byte, line ends
    // included.
    std::string Bytes() const { return workspace.Document.Lines.Text(); }

    testing::TempFolder folder;
    THofWorkspace workspace;
    TRecorder recorder;
};

// What a record says: its kind and subject, the entry it names, and the stop
// or trip selected after it (with the name in the trip's stop list).
struct TSays {
    TKind kind;
    // The index of the stop or trip concerned, or -1 when the index was rebuilt and the record
    // names no single one.
    std::int32_t entry;
    std::int32_t selected;
    // -1 means that no name in the stop list is selected; the rows for stops leave it so, and it
    // is not compared for them.
    std::int32_t position = -1;
};

// Used alike after an operation, its undo and its redo; what is added to every failure so that the
// row and the stage can be told apart.
void ExpectRecord(const TDocumentChange& change, TSubject subject, const TSays& says, const std::string& what)
{
    EXPECT_EQ(change.kind, says.kind) << what;
    EXPECT_EQ(change.subject, subject) << what;
    EXPECT_EQ(change.entry, says.entry) << what;
    // A record carries both selections. Only the one belonging to its subject is compared, as the
    // expected values say nothing about the other.
    EXPECT_EQ(subject == TSubject::Stop ? change.selectedStop : change.selectedTrip, says.selected) << what;
    if (subject == TSubject::Trip) {
        EXPECT_EQ(change.selectedTripStop, says.position) << what;
    }
    // The destination selected in the main window stays.
    EXPECT_EQ(change.selected, 0) << what;
}

TEST_F(WorkspaceSections, EachOperationIsOneStepThatUndoAndRedoSelectWhereItWasMade)
{
    using W = THofWorkspace;
    // One row of the table: a selection to start from, the operation, and the record expected
    // after it and after its undo. Redo has no column of its own because it must give the same
    // record as the operation.
    struct TCase {
        const char* what;
        // Often differs on purpose from what run works on. The stop's string is changed in stop 1
        // while stop 0 is selected, which shows that the selection follows the change and not the
        // other way round.
        std::function<void(W&)> select; // the selection before
        std::function<void(W&)> run;
        TSubject subject;
        // A new stop or trip is selected itself. After a deletion the one that moved into its
        // place is selected, or the one before if it was the last: deleting stop 2 of 0 to 2
        // selects 1. In a trip the selected name is followed, so reversing two names moves
        // position 0 to 1.
        TSays done;
        // Undoing an insertion selects the one it was made from, not what was selected before:
        // trip 0 is duplicated while trip 1 is selected, and the undo selects 0. With no starting
        // point, as in NewStop(-1), it is -1. Undoing a deletion selects the one that came back.
        TSays undone;
    };
    // The index is captured by value, since the returned function runs in the loop, long after the
    // call that made it.
    const auto stop = [](std::int32_t k) { return [k](W& w) { w.SelectStop(k); }; };
    const auto trip = [](std::int32_t k, std::int32_t at = -1) { return [k, at](W& w) { w.SelectTrip(k, at); }; };
    const auto none = [](W&) {};
    // clang-format off
    const TCase cases[] = {
        {"new stop after the first", stop(0), [](W& w) { w.NewStop(0); }, TSubject::Stop,
         {TKind::Inserted, 1, 1}, {TKind::Removed, 1, 0}},
        {"new stop, none selected", none, [](W& w) { w.NewStop(-1); }, TSubject::Stop,
         {TKind::Inserted, 3, 3}, {TKind::Removed, 3, -1}},
        {"duplicate the last stop", stop(2), [](W& w) { w.DuplicateStop(2); }, TSubject::Stop,
         {TKind::Inserted, 3, 3}, {TKind::Removed, 3, 2}},
        {"delete the last stop", stop(2), [](W& w) { w.DeleteStop(2); }, TSubject::Stop,
         {TKind::Removed, 2, 1}, {TKind::Inserted, 2, 2}},
        {"delete the first stop", stop(0), [](W& w) { w.DeleteStop(0); }, TSubject::Stop,
         {TKind::Removed, 0, 0}, {TKind::Inserted, 0, 0}},
        {"a stop's string", stop(0), [](W& w) { w.SetStopField(1, 2, "Bahnhof"); }, TSubject::Stop,
         {TKind::Edited, 1, 1}, {TKind::Edited, 1, 1}},
        {"rename everywhere", stop(1), [](W& w) { w.RenameStopEverywhere(1, "Beta Nord"); }, TSubject::Stop,
         {TKind::Edited, 1, 1}, {TKind::Edited, 1, 1}},
        {"a stop for a name no stop has", none, [](W& w) { w.NewStopNamed("Gama"); }, TSubject::Stop,
         {TKind::Inserted, 3, 3}, {TKind::Removed, 3, -1}},
        {"new trip after the first", trip(0), [](W& w) { w.NewTrip(0); }, TSubject::Trip,
         {TKind::Inserted, 1, 1}, {TKind::Removed, 1, 0}},
        {"duplicate the first trip", trip(1), [](W& w) { w.DuplicateTrip(0); }, TSubject::Trip,
         {TKind::Inserted, 1, 1}, {TKind::Removed, 1, 0}},
        // Its count reads on into whatever follows: the index reads the file again.
        {"duplicate the last trip", trip(1), [](W& w) { w.DuplicateTrip(1); }, TSubject::Trip,
         {TKind::Rebuilt, -1, 2}, {TKind::Rebuilt, -1, 1}},
        {"delete the first trip", trip(0), [](W& w) { w.DeleteTrip(0); }, TSubject::Trip,
         {TKind::Removed, 0, 0}, {TKind::Inserted, 0, 0}},
        {"a trip's destination", trip(0), [](W& w) { w.SetTripField(1, TTripField::Destination, "11"); },
         TSubject::Trip, {TKind::Edited, 1, 1}, {TKind::Edited, 1, 1}},
        {"a stop put in", trip(0, 0), [](W& w) { w.InsertTripStop(0, 0, "Gamma"); }, TSubject::Trip,
         {TKind::Edited, 0, 0, 1}, {TKind::Edited, 0, 0, 0}},
        {"the last stop taken out", trip(0, 1), [](W& w) { w.RemoveTripStop(0, 1); }, TSubject::Trip,
         {TKind::Edited, 0, 0, 0}, {TKind::Edited, 0, 0, 1}},
        {"a stop moved up", trip(0, 1), [](W& w) { w.MoveTripStop(0, 1, true); }, TSubject::Trip,
         {TKind::Edited, 0, 0, 0}, {TKind::Edited, 0, 0, 1}},
        {"the order reversed", trip(0, 0), [](W& w) { w.ReverseTripStops(0); }, TSubject::Trip,
         {TKind::Edited, 0, 0, 1}, {TKind::Edited, 0, 0, 0}},
        {"a misspelt name replaced", none, [](W& w) { w.ReplaceStopName(1, 1, "Gamma", false); }, TSubject::Trip,
         {TKind::Edited, 1, 1, 1}, {TKind::Edited, 1, 1, 1}},
        {"a misspelt name replaced everywhere", none, [](W& w) { w.ReplaceStopName(1, 1, "Gamma", true); },
         TSubject::Trip, {TKind::Edited, 1, 1, 1}, {TKind::Edited, 1, 1, 1}},
        {"the count corrected", none, [](W& w) { w.CorrectStopCount(1); }, TSubject::Trip,
         {TKind::Edited, 1, 1}, {TKind::Edited, 1, 1}},
    };
    // clang-format on
    for (const TCase& c : cases) {
        // Starts every row from the loaded bytes, so the rows do not depend on each other or on
        // their order.
        Reload();
        c.select(workspace);
        // Selecting has announced itself as well, and Only() is to see nothing but the operation.
        recorder.changes.clear();
        c.run(workspace);
        const std::string after = Bytes();
        // An operation without effect would make the comparison after the undo pass for nothing.
        EXPECT_NE(after, kFile) << c.what;
        TDocumentChange change = recorder.Only();
        ExpectRecord(change, c.subject, c.done, c.what);
        EXPECT_TRUE(change.canUndo && change.modified) << c.what;
        // The index is checked against the lines after each of the three stages, because an index
        // gone wrong would not show in the bytes and would only harm a later operation.
        testing::ExpectIndexAsScanned(workspace.Document.Lines, workspace.Index);

        workspace.Undo();
        ExpectRecord(recorder.Only(), c.subject, c.undone, std::string(c.what) + ", undone");
        EXPECT_EQ(Bytes(), kFile) << c.what;
        testing::ExpectIndexAsScanned(workspace.Document.Lines, workspace.Index);

        workspace.Redo();
        ExpectRecord(recorder.Only(), c.subject, c.done, std::string(c.what) + ", redone");
        // Redo must give the very same bytes as the first run, not just an equivalent change.
        EXPECT_EQ(Bytes(), after) << c.what;
        testing::ExpectIndexAsScanned(workspace.Document.Lines, workspace.Index);
    }
}

TEST_F(WorkspaceSections, AStopComingOrGoingIsNoDestinationComingOrGoing)
{
    // With -1 the stop goes behind the last one, so it becomes the fourth, at index 3.
    workspace.NewStop(-1);
    const TDocumentChange change = recorder.Only();
    // Without an argument the question is about destinations. A listener that shows only these can
    // thus leave its list alone, although the bytes did change.
    EXPECT_FALSE(change.ChangesEntries());
    EXPECT_TRUE(change.ChangesEntries(TSubject::Stop));
    EXPECT_FALSE(change.ChangesEntries(TSubject::Trip));
    EXPECT_TRUE(change.ChangesBytes());
    // The destination's fields still read its own lines.
    EXPECT_EQ(workspace.Editor.FieldText(TEditField::Name), "Zoo");
}

TEST_F(WorkspaceSections, TypingIntoOneFieldIsOneStepUntilAPauseOrAnotherField)
{
    for (const char* text : {"A", "Al", "Alp"})
        workspace.SetStopField(0, 1, text);
    workspace.SetTripField(0, TTripField::Name, "H");
    workspace.SetTripField(0, TTripField::Name, "Hi");
    workspace.BreakTyping();
    workspace.SetTripField(0, TTripField::Name, "Hin2");
    // "A", "Al" and "Alp" are one step, "H" and "Hi" the second. "Hin2" would have joined them but
    // for BreakTyping, which makes it the third.
    EXPECT_EQ(workspace.History.StepCount(), 3U);
    // Another stop, the same field: a step of its own.
    workspace.SetStopField(1, 1, "B");
    EXPECT_EQ(workspace.History.StepCount(), 4U);
    // A keystroke that changes nothing is no step and no record.
    recorder.changes.clear();
    workspace.SetStopField(1, 1, "B");
    EXPECT_TRUE(recorder.changes.empty());

    while (workspace.CanUndo())
        workspace.Undo();
    // Four undos lead back to the loaded state, and the document then counts as unmodified again
    // although steps were made.
    EXPECT_EQ(Bytes(), kFile);
    EXPECT_FALSE(workspace.IsModified());
}

TEST_F(WorkspaceSections, DestinationAndSectionStepsShareTheOneHistory)
{
    // Goes through Edit so that the destination's change becomes a step in the same history as the
    // operations on stops and trips.
    workspace.Edit([](TEntryEditor& editor) { editor.SetFieldText(TEditField::Name, "Zoo2"); });
    workspace.RenameStopEverywhere(1, "Beta Nord");
    workspace.DuplicateTrip(0);
    workspace.NewEntry(0);
    EXPECT_EQ(workspace.TripCount(), 3);
    // The four operations have left their records; from here on each undo is read alone.
    recorder.changes.clear();
    // Back through all four, each selecting what it changed.
    const TSubject subjects[] = {TSubject::Destination, TSubject::Trip, TSubject::Stop, TSubject::Destination};
    // The reverse of the order above: new entry, duplicated trip, renamed stop, edited name.
    // Separate histories for each subject could not give this sequence.
    for (const TSubject subject : subjects) {
        workspace.Undo();
        EXPECT_EQ(recorder.Only().subject, subject);
    }
    EXPECT_EQ(Bytes(), kFile);
    EXPECT_EQ(workspace.TripCount(), 2);
}

TEST_F(WorkspaceSections, ARefusedOperationChangesAndAnnouncesNothing)
{
    // Kept as functions so that each call runs inside EXPECT_THROW. -1 is refused for deleting
    // though NewStop accepts it, and 7 and 5 lie beyond the two trips. Trip 1 claims three names
    // but has two, so no name can be put in until its count is corrected.
    const std::function<void()> refused[] = {
        [&] { workspace.DeleteStop(-1); },
        [&] { workspace.DuplicateTrip(7); },
        [&] { workspace.RenameStopEverywhere(0, "Beta"); },        // taken
        [&] { workspace.NewStopNamed("Alpha"); },                  // taken
        [&] { workspace.InsertTripStop(1, 0, "Alpha"); },          // its count is off
        [&] { workspace.SetTripField(5, TTripField::Code, "1"); }, // no such trip
    };
    // There is no reload between the calls: a refusal must leave the starting state for the next
    // one, and CanUndo shows that no empty step was left either.
    for (const auto& run : refused) {
        EXPECT_THROW(run(), EEntryRefused);
        EXPECT_TRUE(recorder.changes.empty());
        EXPECT_EQ(Bytes(), kFile);
        EXPECT_FALSE(workspace.CanUndo());
    }
}

TEST_F(WorkspaceSections, SelectionStaysWithinWhatTheFileHoldsAndALoadClearsIt)
{
    workspace.SelectTrip(1, 1);
    TDocumentChange change = recorder.Only();
    EXPECT_EQ(change.kind, TKind::Selected);
    EXPECT_EQ(change.subject, TSubject::Trip);
    EXPECT_EQ(change.selectedTripStop, 1);
    EXPECT_FALSE(change.ChangesBytes());
    workspace.SelectStop(9);
    // An index outside the three stops selects none; it is neither refused nor moved to the last
    // stop.
    EXPECT_EQ(recorder.Only().selectedStop, -1);
    // Deleting the selected trip from elsewhere leaves no stale selection.
    workspace.DeleteTrip(1);
    // Two trips were there and the last was deleted, so the selection falls back to trip 0. Kept
    // at 1, it would point past the end.
    EXPECT_EQ(recorder.Only().selectedTrip, 0);
    workspace.Load(folder / "a.hof");
    change = recorder.Only();
    // The file loaded is the same one, and still the selection is not carried over: trip 0 was
    // valid in it as well.
    EXPECT_EQ(change.selectedTrip, -1);
    EXPECT_EQ(change.selectedStop, -1);
}

} // namespace
} // namespace velmora
