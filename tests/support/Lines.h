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

// The parts one after the other.
inline std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const std::vector<std::string>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace velmora::testing
