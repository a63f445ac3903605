// Random sequences of bus stop and trip operations over the real files (the
// folder of VELMORA_REAL_DATA): new, duplicate and delete stops and trips,
// field edits, renames everywhere, stop-list edits and the check's fixes,
// with undo and redo between them. After each step the index is what a
// fresh scan gives, the step's line changes lead from the lines before to
// the lines after, and no line outside what the operation may touch
// differs; a refused operation changes no byte. Undoing everything must
// save what a save right after the load saves, and redoing it all the
// edited state again.

#include "HistoryRounds.h"
#include "../support/IndexOracle.h"
#include "../support/RealFiles.h"
#include "../support/TempFolder.h"
#include "hof/EntryOps.h"
#include "hof/HofWorkspace.h"
#include "hof/StopOps.h"
#include "hof/TripOps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ExpectIndexAsScanned;
using testing::HofFilesBelow;
using testing::ReadBytes;
using testing::TempFolder;
using Lines = std::vector<std::string>;

Lines Snapshot(const TLineList& list)
{
    return list.LinesAt(0, list.LineCount());
}

// The lines a step's changes give when applied to from, forwards (redo) or
// backwards (undo); a change whose removed lines are not there fails.
Lines Replayed(Lines from, const THistoryStep& step, bool forwards)
{
    const auto apply = [&from](const TLineChange& change, const Lines& out, const Lines& in) {
        const auto at = static_cast<std::size_t>(change.position);
        if (at + out.size() > from.size() ||
            !std::equal(out.begin(), out.end(), from.begin() + static_cast<std::ptrdiff_t>(at))) {
            ADD_FAILURE() << "the step's change at line " << change.position << " does not match the lines";
            return false;
        }
        const auto first = from.begin() + static_cast<std::ptrdiff_t>(at);
        from.erase(first, first + static_cast<std::ptrdiff_t>(out.size()));
        from.insert(from.begin() + static_cast<std::ptrdiff_t>(at), in.begin(), in.end());
        return true;
    };
    if (forwards) {
        for (const TLineChange& change : step.changes) {
            if (!apply(change, change.removed, change.inserted))
                break;
        }
    } else {
        // Backwards by index, as the history applies an undo.
        for (std::size_t i = step.changes.size(); i-- > 0;) {
            const TLineChange& change = step.changes[i];
            if (!apply(change, change.inserted, change.removed))
                break;
        }
    }
    return from;
}

// The lines of before that after no longer holds where they were: the
// range [first, end) of before between the longest common head and tail.
struct TDiffered {
    std::size_t first = 0;
    std::size_t end = 0; // in before
    std::size_t endAfter = 0;
};

TDiffered Differing(const Lines& before, const Lines& after)
{
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {head, before.size() - tail, after.size() - tail};
}

// What an operation may change, in the lines before it.
struct TAllowed {
    enum class TKind { Insert, Remove, Within, Lines } kind = TKind::Within;
    // Within: the differing lines lie in [first, end) and the line count
    // changes by at most delta either way.
    std::int32_t first = 0;
    std::int32_t end = 0;
    std::int32_t delta = 0;
    // Lines: only these lines may differ, and the count stays.
    // Lines: whether the line may change from the one text to the other.
    std::function<bool(std::int32_t, const std::string&, const std::string&)> mayChange;
};

void ExpectOnlyAllowed(const Lines& before, const Lines& after, const TAllowed& allowed, const std::string& what)
{
    const TDiffered differed = Differing(before, after);
    const auto grown = static_cast<std::ptrdiff_t>(after.size()) - static_cast<std::ptrdiff_t>(before.size());
    switch (allowed.kind) {
    case TAllowed::TKind::Insert:
        EXPECT_GT(grown, 0) << what;
        EXPECT_EQ(differed.first, differed.end) << what << ": a line of the file changed beside the insert";
        break;
    case TAllowed::TKind::Remove:
        EXPECT_LT(grown, 0) << what;
        EXPECT_EQ(differed.first, differed.endAfter) << what << ": a line of the file changed beside the removal";
        EXPECT_LE(-grown, allowed.end - allowed.first) << what << ": more lines removed than the extent";
        break;
    case TAllowed::TKind::Within:
        EXPECT_LE(std::abs(grown), allowed.delta) << what;
        if (differed.first < differed.end || differed.first < differed.endAfter) {
            EXPECT_GE(static_cast<std::int32_t>(differed.first), allowed.first) << what << ": a line before changed";
            EXPECT_LE(static_cast<std::int32_t>(differed.end), allowed.end) << what << ": a line after changed";
        }
        break;
    case TAllowed::TKind::Lines:
        ASSERT_EQ(after.size(), before.size()) << what;
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] != after[i]) {
                EXPECT_TRUE(allowed.mayChange(static_cast<std::int32_t>(i), before[i], after[i]))
                    << what << ": line " << i << " changed";
            }
        }
        break;
    }
}

struct TCounts {
    int done = 0;
    int refused = 0;
    int unchanged = 0;
    int undos = 0;
    int redos = 0;
};

class TRandomSession {
public:
    TRandomSession(THofWorkspace& workspace, unsigned seed) : workspace_(workspace), random_(seed) {}

    void Step(TCounts& counts)
    {
        const std::int32_t stops = workspace_.StopCount();
        const std::int32_t trips = workspace_.TripCount();
        const std::int32_t stop = stops > 0 ? Pick(stops) : -1;
        const std::int32_t trip = trips > 0 ? Pick(trips) : -1;
        switch (Pick(19)) {
        case 0: Run("new stop", counts, Insert(), [&] { workspace_.NewStop(Pick(2) == 0 ? -1 : stop); }); break;
        case 1:
            if (stop >= 0)
                Run("duplicate stop", counts, Insert(), [&] { workspace_.DuplicateStop(stop); });
            break;
        case 2:
            if (stop >= 0)
                Run("delete stop", counts, RemoveStop(stop), [&] { workspace_.DeleteStop(stop); });
            break;
        case 3:
        case 4:
            if (stop >= 0)
                TypeIntoStop(stop, counts);
            break;
        case 5:
            if (stop >= 0)
                RenameEverywhere(stop, counts);
            break;
        case 6: Run("new trip", counts, Insert(), [&] { workspace_.NewTrip(Pick(2) == 0 ? -1 : trip); }); break;
        case 7:
            if (trip >= 0)
                Run("duplicate trip", counts, Insert(), [&] { workspace_.DuplicateTrip(trip); });
            break;
        case 8:
            if (trip >= 0)
                Run("delete trip", counts, RemoveTrip(trip), [&] { workspace_.DeleteTrip(trip); });
            break;
        case 9:
        case 10:
            if (trip >= 0)
                TypeIntoTrip(trip, counts);
            break;
        case 11:
            if (trip >= 0)
                EditStopList(trip, counts);
            break;
        case 12:
            if (trip >= 0)
                ReplaceName(trip, counts);
            break;
        case 13: CorrectCount(counts); break;
        case 14: {
            const std::string identifier = Pick(3) == 0 && stop >= 0 ? StopField(Doc(), stop, 0) : NewName("Fehlt");
            Run("new stop named " + identifier, counts, Insert(), [&] { workspace_.NewStopNamed(identifier); });
            break;
        }
        case 15:
        case 16: UndoOrRedo(true, counts); break;
        case 17: UndoOrRedo(false, counts); break;
        default: workspace_.BreakTyping(); break;
        }
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    const TLineList& Doc() const { return workspace_.Document.Lines; }
    const TStopTripIndex& Sections() const { return workspace_.Index.Sections(); }

    std::string NewName(const std::string& base) { return base + " " + std::to_string(++names_); }

    std::string StopField(const TLineList& lines, std::int32_t stop, std::int32_t field) const
    {
        return velmora::StopField(lines, workspace_.Index, stop, field);
    }

    static TAllowed Insert() { return {.kind = TAllowed::TKind::Insert, .mayChange = {}}; }

    TAllowed RemoveStop(std::int32_t stop) const
    {
        const TBusStop& place = Sections().Stops()[static_cast<std::size_t>(stop)];
        // A block takes one empty line after it along.
        return {.kind = TAllowed::TKind::Remove, .first = place.line, .end = place.end + 1, .mayChange = {}};
    }

    TAllowed RemoveTrip(std::int32_t trip) const
    {
        const TTrip& place = Sections().Trips()[static_cast<std::size_t>(trip)];
        return {.kind = TAllowed::TKind::Remove, .first = place.header, .end = place.end + 1, .mayChange = {}};
    }

    TAllowed WithinStop(std::int32_t stop) const
    {
        const TBusStop& place = Sections().Stops()[static_cast<std::size_t>(stop)];
        return {.kind = TAllowed::TKind::Within, .first = place.line, .end = place.end, .mayChange = {}};
    }

    TAllowed WithinTrip(std::int32_t trip, std::int32_t delta) const
    {
        const TTrip& place = Sections().Trips()[static_cast<std::size_t>(trip)];
        return {
            .kind = TAllowed::TKind::Within, .first = place.header, .end = place.end, .delta = delta, .mayChange = {}};
    }

    // Whether line is a stop name of a stop list (of trip only, unless -1),
    // the names beyond a short count included.
    bool IsStopNameLine(std::int32_t line, std::int32_t trip) const
    {
        const std::vector<TTrip>& trips = Sections().Trips();
        for (std::size_t t = 0; t < trips.size(); ++t) {
            if (trip >= 0 && static_cast<std::int32_t>(t) != trip)
                continue;
            if (line >= trips[t].header && line < trips[t].end && trips[t].stopList >= 0) {
                const TStopList& list = Sections().StopLists()[static_cast<std::size_t>(trips[t].stopList)];
                if (list.countLine >= 0 && line >= list.firstName)
                    return true;
            }
        }
        return false;
    }

    std::string Typed(std::string text)
    {
        static const std::string kKeys = "AZaz09 -.\xB5\xE4";
        for (int keys = 1 + Pick(3); keys > 0; --keys) {
            if (!text.empty() && Pick(4) == 0)
                text.pop_back();
            else
                text += kKeys[static_cast<std::size_t>(Pick(static_cast<int>(kKeys.size())))];
        }
        return text;
    }

    void TypeIntoStop(std::int32_t stop, TCounts& counts)
    {
        const std::int32_t field = Pick(Sections().BusStopStrings() + 1);
        // Now and then a tab, which a row refuses.
        std::string text = Pick(12) == 0 ? "a\tb" : Typed(StopField(Doc(), stop, field));
        Run("stop " + std::to_string(stop) + " field " + std::to_string(field), counts, WithinStop(stop),
            [&] { workspace_.SetStopField(stop, field, text); });
    }

    void RenameEverywhere(std::int32_t stop, TCounts& counts)
    {
        const std::string old = StopField(Doc(), stop, 0);
        const std::int32_t identifierLine = Sections().Stops()[static_cast<std::size_t>(stop)].IdentifierLine();
        // Now and then the identifier of another stop, which is taken.
        const std::int32_t other = Pick(workspace_.StopCount());
        const std::string identifier = Pick(5) == 0 ? StopField(Doc(), other, 0) : NewName("Umbenannt");
        // Beside the stop's own line, only names of the old identifier in
        // stop lists become the new one (trailing blanks stay).
        TAllowed allowed{.kind = TAllowed::TKind::Lines,
                         .mayChange = [this, identifierLine, old, identifier](std::int32_t line, const std::string& was,
                                                                              const std::string& is) {
                             return line == identifierLine ||
                                    (IsStopNameLine(line, -1) && was.starts_with(old) && is.starts_with(identifier));
                         }};
        Run("rename stop " + std::to_string(stop) + " to " + identifier, counts, allowed,
            [&] { workspace_.RenameStopEverywhere(stop, identifier); });
    }

    void TypeIntoTrip(std::int32_t trip, TCounts& counts)
    {
        const auto field = static_cast<TTripField>(1 + Pick(4));
        const std::string text = Typed(std::string(Sections().TripField(Doc(), trip, field)));
        Run("trip " + std::to_string(trip) + " field " + std::to_string(static_cast<int>(field)), counts,
            WithinTrip(trip, 0), [&] { workspace_.SetTripField(trip, field, text); });
    }

    void EditStopList(std::int32_t trip, TCounts& counts)
    {
        const auto names = static_cast<std::int32_t>(TripStopNames(Doc(), workspace_.Index, trip).size());
        const std::string where = "trip " + std::to_string(trip);
        switch (names == 0 ? 0 : Pick(4)) {
        case 0: {
            const std::int32_t after = Pick(names + 1) - 1;
            std::string name = workspace_.StopCount() > 0 && Pick(3) > 0
                                   ? StopField(Doc(), Pick(workspace_.StopCount()), 0)
                                   : NewName("Halt");
            Run(where + " insert stop after " + std::to_string(after), counts, WithinTrip(trip, 1),
                [&] { workspace_.InsertTripStop(trip, after, name); });
            break;
        }
        case 1: {
            const std::int32_t position = Pick(names);
            Run(where + " remove stop " + std::to_string(position), counts, WithinTrip(trip, 1),
                [&] { workspace_.RemoveTripStop(trip, position); });
            break;
        }
        case 2: {
            const bool up = Pick(2) == 0;
            const std::int32_t position = Pick(names);
            if ((up && position == 0) || (!up && position == names - 1))
                return;
            Run(where + " move stop " + std::to_string(position), counts, WithinTrip(trip, 0),
                [&] { workspace_.MoveTripStop(trip, position, up); });
            break;
        }
        default:
            Run(where + " reverse", counts, WithinTrip(trip, 0), [&] { workspace_.ReverseTripStops(trip); });
            break;
        }
    }

    void ReplaceName(std::int32_t trip, TCounts& counts)
    {
        const std::vector<std::string> names = TripStopNames(Doc(), workspace_.Index, trip);
        if (names.empty())
            return;
        const std::int32_t position = Pick(static_cast<std::int32_t>(names.size()));
        const bool everywhere = Pick(2) == 0;
        const std::string meant = workspace_.StopCount() > 0 && Pick(2) == 0
                                      ? StopField(Doc(), Pick(workspace_.StopCount()), 0)
                                      : NewName("Gemeint");
        const std::int32_t only = everywhere ? -1 : trip;
        TAllowed allowed{.kind = TAllowed::TKind::Lines,
                         .mayChange = [this, only](std::int32_t line, const std::string&, const std::string&) {
                             return IsStopNameLine(line, only);
                         }};
        Run("trip " + std::to_string(trip) + " replace name " + std::to_string(position) +
                (everywhere ? " everywhere" : ""),
            counts, allowed, [&] { workspace_.ReplaceStopName(trip, position, meant, everywhere); });
    }

    void CorrectCount(TCounts& counts)
    {
        const std::vector<TStopList>& lists = Sections().StopLists();
        if (lists.empty())
            return;
        const std::int32_t list = Pick(static_cast<std::int32_t>(lists.size()));
        const std::int32_t countLine = lists[static_cast<std::size_t>(list)].countLine;
        TAllowed allowed{.kind = TAllowed::TKind::Lines,
                         .mayChange = [countLine](std::int32_t line, const std::string&, const std::string&) {
                             return line == countLine;
                         }};
        Run("correct count of list " + std::to_string(list), counts, allowed,
            [&] { workspace_.CorrectStopCount(list); });
    }

    // Runs one operation and holds what it did.
    void Run(const std::string& what, TCounts& counts, const TAllowed& allowed, const std::function<void()>& operation)
    {
        SCOPED_TRACE(what);
        const Lines before = Snapshot(Doc());
        const std::size_t steps = workspace_.History.StepCount();
        const THistoryStep* last = workspace_.History.LastDone();
        const std::size_t lastChanges = last == nullptr ? 0 : last->changes.size();
        // Mostly each operation a step of its own; now and then a keystroke
        // continues a typing run.
        if (Pick(4) > 0)
            workspace_.BreakTyping();
        try {
            operation();
        } catch (const EEntryRefused&) {
            ++counts.refused;
            EXPECT_EQ(Snapshot(Doc()), before) << "a refused operation changed the file";
            EXPECT_EQ(workspace_.History.StepCount(), steps) << "a refused operation went into the history";
            ExpectIndexAsScanned(workspace_);
            return;
        }
        const Lines after = Snapshot(Doc());
        ExpectIndexAsScanned(workspace_);
        if (after == before) {
            ++counts.unchanged;
            return;
        }
        ++counts.done;
        ExpectOnlyAllowed(before, after, allowed, what);
        const THistoryStep* step = workspace_.History.LastDone();
        ASSERT_NE(step, nullptr);
        if (workspace_.History.StepCount() == steps + 1 || step != last) {
            // A step of its own: its changes lead from before to after.
            EXPECT_EQ(Replayed(before, *step, true), after) << "the step's changes are not what was done";
            EXPECT_EQ(Replayed(after, *step, false), before) << "the step's changes do not lead back";
        } else {
            // A keystroke that continued the last typing run.
            EXPECT_GE(step->changes.size(), lastChanges);
        }
    }

    void UndoOrRedo(bool undo, TCounts& counts)
    {
        if (undo ? !workspace_.CanUndo() : !workspace_.CanRedo())
            return;
        const Lines before = Snapshot(Doc());
        if (undo) {
            const THistoryStep step = *workspace_.History.LastDone();
            workspace_.Undo();
            ++counts.undos;
            EXPECT_EQ(Replayed(before, step, false), Snapshot(Doc())) << "undo did not apply the step's changes";
        } else {
            workspace_.Redo();
            ++counts.redos;
            const THistoryStep* step = workspace_.History.LastDone();
            ASSERT_NE(step, nullptr);
            EXPECT_EQ(Replayed(before, *step, true), Snapshot(Doc())) << "redo did not apply the step's changes";
        }
        ExpectIndexAsScanned(workspace_);
    }

    THofWorkspace& workspace_;
    std::mt19937 random_;
    int names_ = 0;
};

TEST(RealFilesSectionHistory, RandomStopAndTripEditsTouchOnlyTheirLinesAndUndoToTheLoadedBytes)
{
    const char* folder = std::getenv("VELMORA_REAL_DATA");
    if (folder == nullptr || *folder == '\0')
        GTEST_SKIP() << "VELMORA_REAL_DATA is not set: no folder of real destination files to check";
    const std::vector<std::filesystem::path> files = HofFilesBelow(folder);
    ASSERT_FALSE(files.empty()) << "no *.hof file below " << folder;

    TCounts total;
    testing::PlayHistoryRounds<TRandomSession>(files, folder, {2, 60, 22}, total);
    std::cout << "[ sections ] " << files.size() << " files: " << total.done << " changes, " << total.refused
              << " refused, " << total.unchanged << " without a change, " << total.undos << " undos, " << total.redos
              << " redos\n";
    EXPECT_GT(total.done, 0);
    EXPECT_GT(total.refused, 0);
}

} // namespace
} // namespace velmora
