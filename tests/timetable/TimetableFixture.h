#pragma once
// Timetable folders for the tests, written byte for byte: records as the
// map editor writes them, in CR LF or LF.

#include "timetable/Timetable.h"

#include "../support/TempFolder.h"

#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>

namespace velmora {

// For the messages of failed comparisons.
inline void PrintTo(const TTimetableProblem& problem, std::ostream* out)
{
    *out << "{" << problem.file << ", line " << problem.line << ", fault " << static_cast<int>(problem.fault) << ", \""
         << problem.detail << "\"}";
}

} // namespace velmora

namespace velmora::testing {

// Lines joined with the line end given, the last one ended too.
inline std::string TextOf(std::initializer_list<std::string> lines, const std::string& end = "\r\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

// A "[busstop]" record of Busstops.cfg: name, a number, the ID, more numbers.
inline std::string BusStopRecord(const std::string& name, const std::string& id)
{
    return TextOf({"[busstop]", name, "0", id, "15.0000000000", "0", "0", "", ""});
}

inline std::string StationById(const std::string& id)
{
    return TextOf({"[station_typ2]", id, ""});
}

// A "[station]" record: eight lines, the third the name.
inline std::string Station(const std::string& name)
{
    return TextOf({"[station]", "3", "0", name, "17", "-120.5", "8.25", "0", "1", ""});
}

// A trip file: the head the editor writes, "[trip]" with an empty track,
// the stations, and a profile the reader passes over.
inline std::string TripFile(const std::string& terminus, const std::string& line, const std::string& stations)
{
    return TextOf({"-----------------------", "Time Table Trip File", "-----------------------", "", "[trip]", "",
                   terminus, line, "", ".........................", "        Stations", "........................."}) +
           stations + TextOf({"", "[profile]", "standard", "8.000", "[profile_man_arr_time]", "0", "0.000"});
}

} // namespace velmora::testing
