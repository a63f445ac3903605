#pragma once
// Line lists as plain vectors, for comparisons in tests.

#include "hof/LineList.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace velmora::testing {

inline std::vector<std::string> LinesOf(const TLineList& list)
{
    std::vector<std::string> lines;
    for (std::int32_t i = 0; i < list.LineCount(); ++i)
        lines.push_back(list.LineAt(i));
    return lines;
}

inline TLineList ListOf(std::initializer_list<std::string> lines)
{
    TLineList list;
    for (const std::string& line : lines)
        list.Append(line);
    return list;
}

} // namespace velmora::testing
