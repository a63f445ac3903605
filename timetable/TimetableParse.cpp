/*
 * Turns the lines of the two timetable formats into stop names and trips. Both parsers walk the
 * lines with one position, look for a keyword in square brackets and step over lines they do not
 * know. A record cut short is reported, and the walk resumes early enough to see the line that cut
 * it as a keyword. IdKey joins the two: it forms the keys ParseBusStops stores and those ParseTrip
 * looks up, so both must go through it.
 */
#include "TimetableParse.h"

#include "TimetableFolder.h"

#include "hof/HofFormat.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr std::string_view kBusStopRecord = "[busstop]";
constexpr std::string_view kTripRecord = "[trip]";
constexpr std::string_view kStationById = "[station_typ2]";
constexpr std::string_view kStation = "[station]";
// The lines of a "[station]" record after its keyword, and which is the name.
constexpr std::int32_t kStationLines = 8;
// Counted from the keyword: with "[station]" at position 10 the name is at 13, the record ends at
// 18 and the walk goes on at 19.
constexpr std::int32_t kStationNameLine = 3;

std::string_view Cut(const TLineList& lines, std::int32_t position)
{
    return WithoutTrailingBlanks(lines.LineView(position));
}

// Lines are reported as the user counts them, from 1.
void Report(std::vector<TTimetableProblem>& problems, const std::filesystem::path& file, std::int32_t position,
            TTimetableFault fault, std::string detail = {})
{
    problems.emplace_back(file, position + 1, fault, std::move(detail));
}

// Whether the count lines after position exist and none of them starts a
// record; else the line that cuts the record (or the line count).
std::int32_t RecordCut(const TLineList& lines, std::int32_t position, std::int32_t count)
{
    // For a keyword at 10 and a count of 3 the positions 11 to 13 are looked at; a '[' at 12 gives
    // 12, and a file of 12 lines gives 12 as well.
    for (std::int32_t i = position + 1; i <= position + count; ++i)
        if (i >= lines.LineCount() || lines.LineView(i).starts_with('['))
            return i;
    return -1;
}

} // namespace

std::string IdKey(std::string_view id)
{
    id = WithoutTrailingBlanks(id);
    const bool number = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!number)
        return std::string(id);
    // "007" becomes "7" and "000" keeps its last zero as "0"; "00a1" is no number and has been
    // returned above with its zeros.
    const std::size_t first = id.find_first_not_of('0');
    return std::string(first == std::string_view::npos ? id.substr(id.size() - 1) : id.substr(first));
}

TStopNames ParseBusStops(const TLineList& lines, const std::filesystem::path& file,
                         std::vector<TTimetableProblem>& problems)
{
    TStopNames names;
    std::int32_t i = 0;
    while (i < lines.LineCount()) {
        if (Cut(lines, i) != kBusStopRecord) {
            ++i;
            continue;
        }
        // The name, a number and the ID.
        const std::int32_t cut = RecordCut(lines, i, 3);
        // cut is tested first, since only a whole record is sure to have a line at i + 3.
        if (cut >= 0 || IdKey(lines.LineView(i + 3)).empty()) {
            Report(problems, file, i, TTimetableFault::BusStopCutOff);
            // The cutting line may itself be a "[busstop]", so it is looked at again. When just
            // the ID is empty, all four lines are done with.
            i = cut >= 0 ? cut : i + 4;
            continue;
        }
        // A nameless record is not stored, which leaves its ID open to a later record; try_emplace
        // keeps the first name stored.
        if (Cut(lines, i + 1).empty())
            Report(problems, file, i + 1, TTimetableFault::StopNameEmpty);
        else
            names.try_emplace(IdKey(lines.LineView(i + 3)), Cut(lines, i + 1));
        i += 4;
    }
    return names;
}

TParsedTrip ParseTrip(const TLineList& lines, const std::filesystem::path& file, const TStopNames* stopNames,
                      std::vector<TTimetableProblem>& problems)
{
    TParsedTrip parsed;
    std::int32_t header = 0;
    while (header < lines.LineCount() && Cut(lines, header) != kTripRecord)
        ++header;
    if (header == lines.LineCount()) {
        problems.emplace_back(file, 0, TTimetableFault::NoTrip);
        return parsed;
    }
    // The track (which may be empty), the terminus and the line.
    if (header + 3 >= lines.LineCount()) {
        Report(problems, file, header, TTimetableFault::TripCutOff);
        return parsed;
    }
    // Without a terminus there is no trip at all, while an empty track or line is accepted.
    if (Cut(lines, header + 2).empty()) {
        Report(problems, file, header + 2, TTimetableFault::TerminusEmpty);
        return parsed;
    }
    TTimetableTrip trip;
    trip.file = file;
    const std::string fileName = FileNameForMessage(file);
    trip.name = fileName.substr(0, fileName.size() - 4);
    trip.terminus = Cut(lines, header + 2);
    trip.line = Cut(lines, header + 3);

    std::int32_t i = header + 4;
    while (i < lines.LineCount()) {
        const std::string_view keyword = Cut(lines, i);
        // Just the keyword is stepped over: stations after a second "[trip]" still join the stops
        // of the first.
        if (keyword == kTripRecord) {
            Report(problems, file, i, TTimetableFault::TripRepeated);
            ++i;
        } else if (keyword == kStationById) {
            parsed.refersToIds = true;
            if (RecordCut(lines, i, 1) >= 0 || IdKey(lines.LineView(i + 1)).empty()) {
                Report(problems, file, i, TTimetableFault::StationIdMissing);
                // One step, not two, so that a record starting on the next line is not swallowed.
                ++i;
                continue;
            }
            const std::string id = IdKey(lines.LineView(i + 1));
            // Null means there are no names to look up: the IDs are passed over, and the caller
            // learns of them from refersToIds.
            if (stopNames) {
                const auto name = stopNames->find(id);
                // An unknown ID leaves no placeholder in the trip, so the stops after it move up
                // by one.
                if (name != stopNames->end())
                    trip.stops.push_back(name->second);
                else
                    Report(problems, file, i + 1, TTimetableFault::StopIdUnknown, id);
            }
            i += 2;
        } else if (keyword == kStation) {
            const std::int32_t cut = RecordCut(lines, i, kStationLines);
            if (cut >= 0) {
                Report(problems, file, i, TTimetableFault::StationCutOff);
                i = cut;
                continue;
            }
            if (Cut(lines, i + kStationNameLine).empty())
                Report(problems, file, i + kStationNameLine, TTimetableFault::StopNameEmpty);
            else
                trip.stops.emplace_back(Cut(lines, i + kStationNameLine));
            i += 1 + kStationLines;
        } else {
            ++i;
        }
    }
    parsed.trip = std::move(trip);
    return parsed;
}

} // namespace velmora
