#include "NewFile.h"

#include <string>
#include <utility>

namespace velmora {
namespace {

// The name, an empty service trip and the string counts this bus reads.
// clang-format off
constexpr std::string_view kHead[] = {
    "[name]", kNewFileName, "",
    "[servicetrip]", "", "", "",
    "stringcount_terminus", "6", "",
    "stringcount_busstop", "4",
};
// clang-format on

// The comment that opens a section, framed as the bus's own file frames it,
// with the empty lines around it.
void AddSectionComment(TLineList& lines, std::string_view title)
{
    const std::string frame(38, '#');
    for (int i = 0; i < 3; ++i)
        lines.Append("");
    lines.Append(frame);
    // Appended, not concatenated: gcc 12 at -O3 warns falsely about " " + title.
    std::string titleLine = " ";
    titleLine += title;
    lines.Append(std::move(titleLine));
    lines.Append(frame);
    lines.Append("");
    lines.Append("");
}

} // namespace

TLineList NewFileLines()
{
    TLineList lines;
    for (const std::string_view line : kHead)
        lines.Append(std::string(line));
    AddSectionComment(lines, kDestinationsTitle);
    AddSectionComment(lines, kBusStopsTitle);
    AddSectionComment(lines, kTripsTitle);
    return lines;
}

} // namespace velmora
