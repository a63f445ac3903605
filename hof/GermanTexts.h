#pragma once
// Every German text the model shows the user, in one place and one spelling
// (UTF-8), so that they can be read and proofread top to bottom: why a file
// is not loaded, why an entry cannot be edited, copied or deleted, and what
// the file check finds. The windows' captions stay with the windows (ui/),
// the usage text of velmora-check with the command (app/check/). The
// English failure texts of the line list ("Cannot open file ...") stay where
// they are made. Line numbers are passed as the user counts them, from 1.

#include "CodePage.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::texts {

// --- A file that is not loaded ---

// A path in German quotation marks, made absolute, as UTF-8.
std::string Quoted(const std::filesystem::path& path);

// A folder was chosen or dropped in place of a file.
std::string IsAFolder(const std::filesystem::path& path);
// A device, a pipe or the like was chosen.
std::string NotARegularFile(const std::filesystem::path& path);
// The file is larger than the program loads.
std::string TooLarge(const std::filesystem::path& path, std::uintmax_t megabytes, std::uintmax_t limitMegabytes);
// The file does not fit into the free memory.
std::string TooLargeForMemory(const std::filesystem::path& path);
// The file was saved as UTF-16, which the simulator does not read.
std::string SavedAsUtf16(const std::filesystem::path& path);
// The file holds a NUL byte (byte counted from 1 of size).
std::string HoldsANul(const std::filesystem::path& path, std::int32_t line, std::size_t byte, std::size_t size);

// A file that could not be read, followed by one of the reasons below.
std::string Unreadable(const std::filesystem::path& path, const std::string& reason);
// The reason: the user may not read the file.
std::string NoPermissionToRead();
// The reason: another program holds the file open for writing.
std::string HeldOpenForWriting();
// The reason: the disk failed while the file was read.
std::string DiskReadError();
// The reason: what the system says, for any other failure.
std::string SystemSays(const std::string& systemText);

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

// --- The file check: one text per finding, file texts already UTF-8 ---

// A trip names a destination code no destination has.
std::string TripDestinationMissing(std::string_view trip, std::string_view code);
// A trip's stop list names a bus stop that no bus stop list has.
std::string TripStopMissing(std::string_view stop, std::string_view trip);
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
