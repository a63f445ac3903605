#pragma once
// Runs an operation of the model, then holds what it did: the lines it
// should give, the index against a fresh scan after the operation, its undo
// and its redo, and the loaded bytes back after the undo; and a table of
// refused operations.

#include "hof/EntryOps.h"
#include "hof/History.h"
#include "hof/HofIndex.h"
#include "hof/LineList.h"

#include "IndexOracle.h"
#include "Lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora::testing {

using TOperation = std::function<THistoryStep(TLineList&, THofIndex&)>;

inline TLineList LinesFrom(const std::vector<std::string>& file)
{
    TLineList lines;
    for (const std::string& line : file)
        lines.Append(line);
    return lines;
}

inline void ExpectStep(const std::vector<std::string>& file, const TOperation& operation,
                       const std::vector<std::string>& expected)
{
    TLineList lines = LinesFrom(file);
    THofIndex index;
    index.Build(lines);
    const THistoryStep step = operation(lines, index);
    EXPECT_EQ(LinesOf(lines), expected);
    ExpectIndexAsScanned(lines, index);
    ApplyStep(lines, index, step, false);
    EXPECT_EQ(LinesOf(lines), file) << "undo";
    ExpectIndexAsScanned(lines, index);
    ApplyStep(lines, index, step, true);
    EXPECT_EQ(LinesOf(lines), expected) << "redo";
    ExpectIndexAsScanned(lines, index);
}

// A case of a table of operations: the lines before, and after it.
struct TStepCase {
    const char* name;
    std::vector<std::string> file;
    TOperation operation;
    std::vector<std::string> expected;
};

// The table's cases one by one.
inline void ExpectSteps(const std::vector<TStepCase>& cases)
{
    for (const TStepCase& test : cases) {
        SCOPED_TRACE(test.name);
        ExpectStep(test.file, test.operation, test.expected);
    }
}

// A case the model refuses, and why.
struct TRefusedCase {
    const char* name;
    std::vector<std::string> file;
    TOperation operation;
    TEntryRefusal why;
};

// Each case refused with its reason and a sentence, its lines and the
// index untouched.
inline void ExpectRefusals(const std::vector<TRefusedCase>& cases)
{
    for (const TRefusedCase& test : cases) {
        SCOPED_TRACE(test.name);
        TLineList lines = LinesFrom(test.file);
        THofIndex index;
        index.Build(lines);
        try {
            test.operation(lines, index);
            ADD_FAILURE() << "not refused";
        } catch (const EEntryRefused& refused) {
            EXPECT_EQ(refused.Why(), test.why);
            EXPECT_FALSE(std::string(refused.what()).empty());
        }
        EXPECT_EQ(LinesOf(lines), test.file);
        ExpectIndexAsScanned(lines, index);
    }
}

} // namespace velmora::testing
