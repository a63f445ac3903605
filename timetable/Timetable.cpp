/*
 * Turns the reasons a timetable folder or file could not be read into German sentences. A folder's
 * fault becomes the message of an exception, worded while it is constructed; a fault in a file
 * stays a plain value until ProblemText is asked for its sentence.
 */
#include "Timetable.h"

#include "hof/Cp1252.h"
#include "hof/GermanTexts.h"

namespace velmora {
namespace {

// The code matters for Unreadable alone; the other faults are told by the folder.
std::string FolderFaultText(TTimetableFolderFault fault, const std::filesystem::path& folder, std::error_code code)
{
    switch (fault) {
    case TTimetableFolderFault::Missing: return texts::TimetableFolderMissing(folder);
    case TTimetableFolderFault::NotAFolder: return texts::TimetableNotAFolder(folder);
    case TTimetableFolderFault::Unreadable:
        return texts::TimetableFolderUnreadable(folder, texts::ReadFailureReason(code));
    case TTimetableFolderFault::NoTimetable: return texts::NoTimetableInFolder(folder);
    case TTimetableFolderFault::OutsideFolder: return texts::TimetableFolderOutside(folder);
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above; a new
    // one needs its own case or its text is empty.
    return {};
}

} // namespace

// The base class needs the finished text before fault_ is set, so the wording is a free function
// that takes the parameter.
ETimetableFolderError::ETimetableFolderError(TTimetableFolderFault fault, const std::filesystem::path& folder,
                                             std::error_code code)
    : EVelmoraError(FolderFaultText(fault, folder, code)), fault_(fault)
{
}

std::string ProblemText(const TTimetableProblem& problem)
{
    switch (problem.fault) {
    case TTimetableFault::Unreadable: return texts::TimetableFileUnreadable(texts::ReadFailureReason(problem.code));
    case TTimetableFault::NotARegularFile: return texts::TimetableNotARegularFile();
    // The shift turns bytes into MiB: 16 << 20 bytes are given as 16.
    case TTimetableFault::TooLarge: return texts::TimetableFileTooLarge(kLargestTimetableFile >> 20);
    case TTimetableFault::OutsideFolder: return texts::TimetableFileOutside();
    case TTimetableFault::HoldsANul: return texts::TimetableHoldsANul();
    case TTimetableFault::NoTrip: return texts::TimetableNoTrip();
    case TTimetableFault::TripCutOff: return texts::TimetableTripCutOff();
    case TTimetableFault::TerminusEmpty: return texts::TimetableTerminusEmpty();
    case TTimetableFault::TripRepeated: return texts::TimetableTripRepeated();
    case TTimetableFault::StationCutOff: return texts::TimetableStationCutOff();
    case TTimetableFault::StationIdMissing: return texts::TimetableStationIdMissing();
    case TTimetableFault::StopNameEmpty: return texts::TimetableStopNameEmpty();
    // The one fault whose detail is shown; it holds the map's bytes, so it is converted to UTF-8
    // first.
    case TTimetableFault::StopIdUnknown: return texts::TimetableStopIdUnknown(Cp1252ToUtf8(problem.detail));
    case TTimetableFault::BusStopCutOff: return texts::TimetableBusStopCutOff();
    case TTimetableFault::NoBusStopFile: return texts::TimetableNoBusStopFile();
    }
    return {};
}

} // namespace velmora
