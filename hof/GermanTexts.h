#pragma once
// Every German text the model shows the user, in one place and one spelling
// (UTF-8), so that they can be read and proofread top to bottom: why a file
// is not loaded, why an entry cannot be edited, copied or deleted, and what
// the file check finds. The windows' captions stay with the windows (ui/),
// the usage text of velmora-check with the command (app/check/). The
// English failure texts of the line list ("Cannot open file ...") stay where
// they are made. Line numbers are passed as the user counts them, from 1.

#include "CodePage.h"
#include "FileProblem.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace velmora::texts {

// --- A file that is not loaded ---

// A path in German quotation marks, made absolute, as UTF-8.
std::string Quoted(const std::filesystem::path& path);

// Why a file that is there is not loaded: the whole message.
std::string WhyNotLoaded(const TLoadRefusal& refusal);
// Why a file could not be read, from the system's error code: one sentence
// for behind the file's name.
std::string ReadFailureReason(std::error_code code);
// A file that could not be opened or read, for velmora-check: the whole
// message.
std::string WhyNotRead(const std::filesystem::path& path, TFileProblem problem, const std::string& systemText);

// --- A save that failed ---

// What stopped the save, one sentence for beneath the save's own message;
// empty where nothing is known.
std::string WhySaveFailed(TFileProblem problem, const std::string& systemText);
std::string OutOfMemoryWhileSaving();

// --- The question before unsaved changes are given up ---

// "Die Änderungen an „NAME“ sind nicht gespeichert." (NAME a file name as
// UTF-8), without a name when it is empty.
std::string UnsavedChanges(const std::string& fileName);

// --- The code page of the texts ---

// "Westeuropäisch (1252)", "Mitteleuropäisch (1250)".
std::string CodePageName(TCodePage page);
// The characters a field refused, as UTF-8, one after the other: they have
// no byte in the code page.
std::string NotInCodePage(const std::string& characters, TCodePage page);

// --- The note beside the fields when an entry cannot be edited ---

// A block is selected that overlaps the header of the block at otherHeader.
std::string OverlapsEntry(std::int64_t otherHeader);
// A list row is selected whose list (its header at listHeader) has no [end].
std::string ListRowNotClosed(std::int64_t listHeader);
// A list row is selected whose destination code is no number.
std::string ListRowCodeNotNumeric();
// A list row is selected whose first column holds a mark other than {ALLEX}.
std::string ListRowOtherMark();
// A list row is selected while the file keeps fewer strings per destination
// than the fields show.
std::string ListRowBeyondStringCount(std::int32_t stringCount);

// --- A new, copied or deleted destination refused ---

// Copy or delete while no destination is selected.
std::string RefusedNoEntry();
// Copy, delete or new beside a block that overlaps another block or a list.
std::string RefusedOverlap();
// Copy, delete or new in a list without [end].
std::string RefusedListNotClosed();
// Copy or delete of a list row whose code is no number.
std::string RefusedCodeNotNumeric();
// Copy of a block cut off by the end of the file.
std::string RefusedCutOff();
// New block in a file whose stringcount_terminus asks for more than most empty lines.
std::string RefusedTooManyStrings(std::int32_t most);

// --- A change of a bus stop or a trip refused ---

std::string RefusedNoStop();
std::string RefusedNoTrip();
// A row of a bus stop list without [end].
std::string RefusedBusStopListNotClosed();
// Copy of a bus stop block whose strings are cut off.
std::string RefusedStopCutOff();
// New or copy beside a trip cut off by the end of the file.
std::string RefusedTripCutOff();
// Copy or delete of a trip whose lines hold another section.
std::string RefusedTripOverlaps();
// A stop list change for a trip without a stop list.
std::string RefusedNoStopList();
// A stop list change where the count does not match the names.
std::string RefusedStopListNotExact();
// A tab typed into a field of a list row.
std::string RefusedTabInRow();
// A bus stop renamed to nothing.
std::string RefusedEmptyIdentifier();
// A bus stop renamed everywhere to an identifier another stop has.
std::string RefusedIdentifierTaken();

// --- The file check: one text per finding, file texts already UTF-8 ---

// A trip names a destination code no destination has.
std::string TripDestinationMissing(std::string_view trip, std::string_view code);
// A trip's stop list names a bus stop that no bus stop list has.
std::string TripStopMissing(std::string_view stop, std::string_view trip);
// The same, with the bus stop most likely meant.
std::string TripStopMissingMeant(std::string_view stop, std::string_view trip, std::string_view meant);
// A trip's stop list holds an empty line among the names.
std::string TripStopEmpty(std::string_view trip);
// A trip has no stop list before the next trip or the end of the file.
std::string TripWithoutStops(std::string_view trip);
// The count of a stop list is no number (empty when the file ends first).
std::string StopCountNoNumber(std::string_view count);
// A stop list's count reaches beyond the next section.
std::string StopCountCutBySection(std::uint64_t said, std::int64_t found, std::int64_t section);
// A stop list's count reaches beyond the end of the file.
std::string StopCountCutByEnd(std::uint64_t said, std::int64_t found);
// A stop list's count reaches beyond an empty line.
std::string StopCountCutByEmptyLine(std::uint64_t said, std::int64_t found);
// A stop list's count is smaller than the names that follow it.
std::string StopCountShort(std::uint64_t said, std::int64_t found);
// A bus stop identifier that the stop at firstLine has already.
std::string DuplicateStop(std::string_view stop, std::int64_t firstLine);
// The name under [servicetrip] is no destination's name.
std::string ServiceTripMissing(std::string_view name);
// A list (kind is its header) is not closed before the section at section.
std::string ListNotClosedBySection(std::string_view kind, std::int64_t section);
// A list is not closed before the end of the file.
std::string ListNotClosedByEnd(std::string_view kind);
// A destination's block reaches into the section that begins at section.
std::string OverlappingBlocks(std::int64_t section);
// A destination code that the destination at firstLine has already.
std::string DuplicateCode(std::string_view code, std::int64_t firstLine);
// A trip code that the trip at firstLine has already.
std::string DuplicateTrip(std::string_view code, std::int64_t firstLine);
// A destination code that is no number.
std::string CodeNotNumeric(std::string_view code);
// A list row holds texts beyond stringcount_terminus (first is the first).
std::string DestinationStringsBeyondCount(std::int32_t count, std::string_view first);
// A bus stop row holds texts beyond stringcount_busstop.
std::string BusStopStringsBeyondCount(std::int32_t count, std::string_view first);
// Matrix line 1 or 2 is wider than the display.
std::string DisplayOverflow(int matrixLine, int width, int room);
// So many of the file's destinations have a matrix line wider than the
// display that the file is likely made for another bus (at the first one).
std::string DisplayOverflowFile(std::int64_t overflowing, std::int64_t destinations, int dots);

// --- The file against the map's timetable (texts of the map already UTF-8) ---

// A terminus name of the map's trips that no destination has; file is the
// first trip file that names it, others how many more do.
std::string MapTerminusMissing(std::string_view terminus, std::string_view file, std::size_t others);
// A stop name of the map's trips that no bus stop has.
std::string MapStopMissing(std::string_view stop, std::string_view file, std::size_t others);

// --- Reading a map's timetable ---

// The folder given holds no timetable that can be read.
std::string TimetableFolderMissing(const std::filesystem::path& folder);
std::string TimetableNotAFolder(const std::filesystem::path& folder);
std::string TimetableFolderUnreadable(const std::filesystem::path& folder, const std::string& reason);
std::string NoTimetableInFolder(const std::filesystem::path& folder);
// Its TTData folder is a link to a folder outside it.
std::string TimetableFolderOutside(const std::filesystem::path& folder);
// One file of the timetable, or a record in it, that cannot be read.
std::string TimetableFileUnreadable(const std::string& reason);
std::string TimetableNotARegularFile();
std::string TimetableFileTooLarge(std::uintmax_t limitMegabytes);
std::string TimetableFileOutside();
std::string TimetableHoldsANul();
std::string TimetableNoTrip();
std::string TimetableTripCutOff();
std::string TimetableTerminusEmpty();
std::string TimetableTripRepeated();
std::string TimetableStationCutOff();
std::string TimetableStationIdMissing();
std::string TimetableStopNameEmpty();
std::string TimetableStopIdUnknown(std::string_view id);
std::string TimetableBusStopCutOff();
std::string TimetableNoBusStopFile();

// --- What an import of a map's timetable adds (texts UTF-8) ---

// One addition each, as velmora-import lists them.
std::string ImportedDestination(std::string_view name, std::string_view code);
std::string ImportedStop(std::string_view name);
std::string ImportedTrip(std::string_view routeCode, std::string_view routeText, std::string_view file,
                         std::size_t stops);
// "3 Ziele, 1 Haltestelle und 2 Fahrten hinzugefügt.", or that there was
// nothing to add; then how many places of the timetable were unreadable.
std::string ImportAdded(std::size_t destinations, std::size_t stops, std::size_t trips, std::size_t unreadable);

// The severity of a finding, in the findings window and velmora-check.
std::string_view ErrorLabel();
std::string_view NoteLabel();
// The counts on the check button, in the findings window and at the end of
// velmora-check: "2 Fehler, 5 Hinweise" or "keine Fehler und keine Hinweise".
std::string FindingCounts(std::int64_t errors, std::int64_t notes);
// The closing line of velmora-check: "2 Dateien geprüft, 1 nicht lesbar:
// 3 Fehler, 1 Hinweis."
std::string FilesChecked(std::size_t checked, std::size_t unreadable, std::int64_t errors, std::int64_t notes);

} // namespace velmora::texts
