#pragma once
// The timetable of a map as the simulator's map folder keeps it (its
// "TTData" folder): one ".ttp" file per trip, with the trip's terminus name,
// its line and its stops in order, and "Busstops.cfg", which names the stop
// objects that trips refer to by ID. Texts are the map's bytes (single-byte,
// as destination files are), trailing tabs and blanks cut.

#include "hof/Errors.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace velmora {

// The largest timetable file that is read: real ones stay below 100 kB.
inline constexpr std::uintmax_t kLargestTimetableFile = std::uintmax_t{16} << 20;

struct TTimetableTrip {
    std::filesystem::path file;     // the ".ttp" file's name in the timetable folder
    std::string name;               // the file name without ".ttp", UTF-8, for messages
    std::string terminus;           // the name its destination display shows
    std::string line;               // the line, as the trip gives it ("42A")
    std::vector<std::string> stops; // the stop names in order
};

// What made a timetable file, or part of one, unreadable.
enum class TTimetableFault {
    Unreadable,       // the system refused (code: its reason)
    NotARegularFile,  // a folder, device or pipe under a timetable's name
    TooLarge,         // above kLargestTimetableFile
    OutsideFolder,    // a link to a file outside the folder given
    HoldsANul,        // the text ends at a NUL byte before the file does
    NoTrip,           // a ".ttp" without "[trip]"
    TripCutOff,       // "[trip]" without its track, terminus and line lines
    TerminusEmpty,    // "[trip]" whose terminus line is empty
    TripRepeated,     // a second "[trip]" in one file (only the first is read)
    StationCutOff,    // "[station]" without its eight lines
    StationIdMissing, // "[station_typ2]" without the stop's ID
    StopNameEmpty,    // a "[station]" or "[busstop]" whose name line is empty
    StopIdUnknown,    // an ID that Busstops.cfg does not name (detail: the ID)
    BusStopCutOff,    // "[busstop]" in Busstops.cfg without name, number and ID
    NoBusStopFile,    // trips refer to IDs, and the folder has no Busstops.cfg
};

struct TTimetableProblem {
    TTimetableProblem() = default;
    TTimetableProblem(std::filesystem::path inFile, std::int32_t atLine, TTimetableFault why, std::string what = {},
                      std::error_code systemCode = {})
        : file(std::move(inFile)), line(atLine), fault(why), detail(std::move(what)), code(systemCode)
    {
    }

    std::filesystem::path file; // its name in the timetable folder
    std::int32_t line = 0;      // counted from 1; 0 for the whole file
    TTimetableFault fault = TTimetableFault::Unreadable;
    std::string detail;
    std::error_code code; // the system's, where it refused
    bool operator==(const TTimetableProblem&) const = default;
};

struct TTimetable {
    std::filesystem::path folder;            // the timetable folder that was read
    std::vector<TTimetableTrip> trips;       // by file name
    std::vector<TTimetableProblem> problems; // by file name, then line
};

// Why a folder holds no timetable that could be read at all.
enum class TTimetableFolderFault {
    Missing,       // no such folder
    NotAFolder,    // a file
    Unreadable,    // the system refused to list it
    NoTimetable,   // neither trips nor Busstops.cfg nor a TTData folder in it
    OutsideFolder, // its TTData folder is a link to a folder outside it
};

class ETimetableFolderError : public EVelmoraError {
public:
    // code: why the system refused, for Unreadable.
    ETimetableFolderError(TTimetableFolderFault fault, const std::filesystem::path& folder, std::error_code code = {});
    TTimetableFolderFault Fault() const { return fault_; }

private:
    TTimetableFolderFault fault_;
};

// The German sentence for a problem, without its file and line.
std::string ProblemText(const TTimetableProblem& problem);

} // namespace velmora
