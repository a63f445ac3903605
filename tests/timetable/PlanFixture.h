#pragma once
// Destination files and map trips for the tests of the import plan and the
// map check, and a plan written into a file as plainly as the format allows
// (blocks at the end), so that a second plan and the check can read it.

#include "timetable/ImportPlan.h"

#include "hof/LineList.h"
#include "hof/NewFile.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace velmora::testing {

using TFile = std::vector<std::string>;
using TNames = std::vector<std::string>;

inline TFile Join(std::initializer_list<TFile> parts)
{
    TFile lines;
    for (const TFile& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

inline TLineList LinesOf(const TFile& file)
{
    TLineList lines;
    for (const std::string& line : file)
        lines.Append(line);
    return lines;
}

// The lines of a new file from the template.
inline TFile LinesOfNewFile()
{
    const TLineList lines = NewFileLines();
    TFile file;
    for (std::int32_t i = 0; i < lines.LineCount(); ++i)
        file.push_back(lines.LineAt(i));
    return file;
}

inline TFile Destination(const std::string& code, const std::string& name)
{
    return {"[addterminus]", code, name, name, name, "", "", "", name, "................", ""};
}

inline TFile BusStop(const std::string& name)
{
    return {"[addbusstop]", name, name, name, "", name, "................", ""};
}

inline TFile Trip(const std::string& code, const std::string& destination, const TNames& stops)
{
    TFile lines = {"[infosystem_trip]",         code, "Strecke", destination, "Linie", "", "[infosystem_busstop_list]",
                   std::to_string(stops.size())};
    lines.insert(lines.end(), stops.begin(), stops.end());
    lines.emplace_back("");
    return lines;
}

inline TTimetableTrip MapTrip(const std::string& file, const std::string& terminus, const std::string& line,
                              const TNames& stops)
{
    return TTimetableTrip{file, file.substr(0, file.size() - 4), terminus, line, stops};
}

inline TTimetable MapOf(std::initializer_list<TTimetableTrip> trips)
{
    TTimetable timetable;
    timetable.trips = trips;
    return timetable;
}

// Every addition of the plan at the end of the file, in the block form.
inline void AppendPlan(TLineList& lines, const TImportPlan& plan)
{
    const auto append = [&](const TFile& part) {
        for (const std::string& line : part)
            lines.Append(line);
    };
    for (const TPlannedDestination& destination : plan.destinations)
        append(Destination(destination.code, destination.name));
    for (const TPlannedStop& stop : plan.stops)
        append({"[addbusstop]", stop.identifier, stop.ibis, stop.insideLine1, "", stop.fullName, ""});
    for (const TPlannedTrip& trip : plan.trips) {
        TFile lines = Trip(trip.routeCode, trip.destinationCode, trip.stops);
        lines[2] = trip.routeText;
        lines[4] = trip.lineText;
        append(lines);
    }
}

} // namespace velmora::testing
