#pragma once
// Runs an operation of the model, then holds what it did: the lines it
// should give, the index against a fresh scan after the operation, its undo
// and its redo, and the loaded bytes back after the undo.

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

} // namespace velmora::testing
