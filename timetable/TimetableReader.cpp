/*
 * Assembles the whole timetable: it opens the folder, reads the stop names first because the trips
 * need them to name their stops, then parses the trip files one after another. Files pass through
 * ReadLines, and their faults gather in timetable.problems, which is sorted at the end. A folder
 * that cannot be used throws from the TTimetableFolder constructor instead.
 */
#include "TimetableReader.h"

#include "TimetableFolder.h"
#include "TimetableParse.h"

#include "hof/LineList.h"

#include <algorithm>
#include <optional>
#include <string>

namespace velmora {
namespace {

// The lines of a file's bytes; nothing, with the problem added, when a NUL
// would end its text early.
std::optional<TLineList> LinesOf(std::string bytes, const std::filesystem::path& file,
                                 std::vector<TTimetableProblem>& problems)
{
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string::npos) {
        TLineList before;
        before.SetText(bytes.substr(0, nul));
        const bool lineOpen = nul > 0 && bytes[nul - 1] != '\n' && bytes[nul - 1] != '\r';
        problems.emplace_back(file, before.LineCount() + (lineOpen ? 0 : 1), TTimetableFault::HoldsANul);
        return std::nullopt;
    }
    TLineList lines;
    lines.SetText(std::move(bytes));
    return lines;
}

std::optional<TLineList> ReadLines(const TTimetableFolder& folder, const std::filesystem::path& file,
                                   std::vector<TTimetableProblem>& problems)
{
    std::optional<std::string> bytes = folder.Read(file, problems);
    if (!bytes)
        return std::nullopt;
    return LinesOf(std::move(*bytes), file, problems);
}

} // namespace

std::optional<TTimetable> ReadTimetable(const std::filesystem::path& given, const TReadProgress& goOn)
{
    const TTimetableFolder folder(given);
    TTimetable timetable;
    timetable.folder = folder.Path();

    // Stays empty both without a Busstops.cfg and with one that failed to read; ParseTrip then
    // gets a null pointer.
    std::optional<TStopNames> stopNames;
    if (!folder.BusStopFile().empty()) {
        if (std::optional<TLineList> lines = ReadLines(folder, folder.BusStopFile(), timetable.problems))
            stopNames = ParseBusStops(*lines, folder.BusStopFile(), timetable.problems);
    }
    bool refersToIds = false;
    const std::size_t total = folder.TripFiles().size();
    std::size_t done = 0;
    for (const std::filesystem::path& file : folder.TripFiles()) {
        // Three files give the calls (0, 3), (1, 3) and (2, 3); unreadable ones count too. A false
        // drops the trips and problems gathered so far.
        if (!goOn(done++, total))
            return std::nullopt;
        const std::optional<TLineList> lines = ReadLines(folder, file, timetable.problems);
        if (!lines)
            continue;
        TParsedTrip parsed = ParseTrip(*lines, file, stopNames ? &*stopNames : nullptr, timetable.problems);
        refersToIds = refersToIds || parsed.refersToIds;
        if (parsed.trip)
            timetable.trips.push_back(std::move(*parsed.trip));
    }
    // Said once, not for every ID (a Busstops.cfg that could not be read has
    // its own problem).
    if (refersToIds && folder.BusStopFile().empty())
        timetable.problems.emplace_back("Busstops.cfg", 0, TTimetableFault::NoBusStopFile);

    std::stable_sort(timetable.problems.begin(), timetable.problems.end(),
                     [](const TTimetableProblem& a, const TTimetableProblem& b) {
                         const std::string nameA = FileNameForMessage(a.file);
                         const std::string nameB = FileNameForMessage(b.file);
                         return nameA != nameB ? nameA < nameB : a.line < b.line;
                     });
    return timetable;
}

TTimetable ReadTimetable(const std::filesystem::path& folder)
{
    // nullopt comes from a false answer alone, which this callback never gives, so there is a
    // value to take.
    return *ReadTimetable(folder, [](std::size_t, std::size_t) { return true; });
}

} // namespace velmora
