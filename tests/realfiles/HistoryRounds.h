#pragma once
// Rounds of a random session on every real file: a round plays its steps,
// undoes everything (a save must then give the bytes a save right after the
// load gave) and redoes everything (the edited text again), with the index
// as a fresh scan finds it after both.

#include "../support/IndexOracle.h"
#include "../support/TempFolder.h"
#include "hof/HofWorkspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::testing {

// The index a fresh scan gives. Typed names and codes reach the document but
// not the index (a row whose code the user made no number stays writable).
inline void ExpectIndexAsScanned(const THofWorkspace& workspace)
{
    ExpectIndexAsScanned(workspace.Document.Lines, workspace.Index, {.rowStates = false, .names = false});
}

inline std::string SavedBytes(THofWorkspace& workspace, const std::filesystem::path& folder)
{
    EXPECT_TRUE(workspace.Save(folder / "saved.hof"));
    return ReadBytes(folder / "saved.hof");
}

struct THistoryRounds {
    int rounds;
    int steps;
    // Of the first round on the first file; each round takes the next one.
    unsigned seed;
};

// Session(workspace, seed) makes a session, session.Step(total) plays a step.
template <class Session, class Counts>
void PlayHistoryRounds(const std::vector<std::filesystem::path>& files, const std::filesystem::path& folder,
                       const THistoryRounds& plan, Counts& total)
{
    unsigned seed = plan.seed;
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(std::filesystem::relative(file, folder).generic_string());
        const TempFolder work;
        THofWorkspace workspace;
        workspace.Load(file);
        const std::string loaded = SavedBytes(workspace, work.Path());

        for (int round = 0; round < plan.rounds; ++round) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            Session session(workspace, seed++);
            for (int i = 0; i < plan.steps; ++i)
                session.Step(total);
            const std::string edited = workspace.Document.Lines.Text();

            int undone = 0;
            while (workspace.CanUndo()) {
                workspace.Undo();
                ++undone;
            }
            EXPECT_EQ(SavedBytes(workspace, work.Path()), loaded) << "round " << round;
            ExpectIndexAsScanned(workspace);
            for (int i = 0; i < undone; ++i)
                workspace.Redo();
            EXPECT_EQ(workspace.Document.Lines.Text(), edited) << "round " << round;
            ExpectIndexAsScanned(workspace);
        }
    }
}

} // namespace velmora::testing
