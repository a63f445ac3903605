/*
 * Finds the timetable files of a given folder and hands out their bytes, keeping to what lies
 * inside that folder. The constructor settles where the timetable is, in the folder itself or in a
 * TTData below it, and throws ETimetableFolderError when that fails; it then collects the names
 * that TripFiles and BusStopFile give. Read takes such a name later and puts the faults it knows
 * into the problem list in place of throwing. Both measure resolved paths against root_, while
 * path_ keeps the unresolved form for callers.
 */
#include "TimetableFolder.h"

#include "hof/Cp1252.h"
#include "hof/FileAccess.h"
#include "hof/GermanTexts.h"

#include <algorithm>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTimetableFolderName = "ttdata";
constexpr std::string_view kBusStopFileName = "busstops.cfg";
constexpr std::string_view kTripExtension = ".ttp";

std::string Utf8Of(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// ASCII letters in lower case: enough to compare the names of the format.
std::string Folded(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool IsTripFile(const fs::path& name)
{
    const std::string folded = Folded(Utf8Of(name));
    // A bare ".ttp" is refused: the name must be longer than the extension, so that something is
    // left once ParseTrip cuts it off.
    return folded.size() > kTripExtension.size() && folded.ends_with(kTripExtension);
}

// Whether path lies in root or below it; both are resolved.
bool Within(const fs::path& root, const fs::path& path)
{
    // Compares whole path components, not characters: with the root /maps/a the path /maps/a/x is
    // within, while /maps/ab is not, although its text starts alike.
    return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

// The folder's entries; ETimetableFolderError when it cannot be listed.
std::vector<fs::directory_entry> EntriesOf(const fs::path& folder)
{
    std::error_code error;
    fs::directory_iterator it(folder, error);
    std::vector<fs::directory_entry> entries;
    // A failed increment sets error and ends the loop, so the test below catches both a folder
    // that does not open and a listing that breaks off halfway.
    for (; !error && it != fs::directory_iterator(); it.increment(error))
        entries.push_back(*it);
    if (error)
        throw ETimetableFolderError(TTimetableFolderFault::Unreadable, folder, error);
    return entries;
}

bool HoldsTimetable(const std::vector<fs::directory_entry>& entries)
{
    return std::any_of(entries.begin(), entries.end(), [](const fs::directory_entry& entry) {
        const fs::path name = entry.path().filename();
        return IsTripFile(name) || Folded(Utf8Of(name)) == kBusStopFileName;
    });
}

} // namespace

std::string FileNameForMessage(const fs::path& file)
{
    return TextForMessage(Utf8Of(file));
}

TTimetableFolder::TTimetableFolder(const fs::path& given)
{
    std::error_code error;
    const fs::file_status status = fs::status(given, error);
    // Asked before error, since status may set error for a missing path too; in the other order
    // that would be told as Unreadable.
    if (status.type() == fs::file_type::not_found)
        throw ETimetableFolderError(TTimetableFolderFault::Missing, given);
    if (error)
        throw ETimetableFolderError(TTimetableFolderFault::Unreadable, given, error);
    if (!fs::is_directory(status))
        throw ETimetableFolderError(TTimetableFolderFault::NotAFolder, given);
    root_ = fs::canonical(given, error);
    if (error)
        throw ETimetableFolderError(TTimetableFolderFault::Unreadable, given, error);

    path_ = given;
    std::vector<fs::directory_entry> entries = EntriesOf(given);
    if (!HoldsTimetable(entries)) {
        // A map folder: its timetable is in TTData.
        const auto sub = std::find_if(entries.begin(), entries.end(), [](const fs::directory_entry& entry) {
            // An entry whose kind cannot be found out counts as no folder. is_directory follows
            // links, so a link named TTData passes here and meets the Within test below.
            std::error_code ignored;
            return Folded(Utf8Of(entry.path().filename())) == kTimetableFolderName && entry.is_directory(ignored);
        });
        if (sub == entries.end())
            throw ETimetableFolderError(TTimetableFolderFault::NoTimetable, given);
        const fs::path resolved = fs::canonical(sub->path(), error);
        if (error || !Within(root_, resolved))
            throw ETimetableFolderError(TTimetableFolderFault::OutsideFolder, sub->path());
        // Copied before entries is replaced, because sub points into the old vector.
        path_ = sub->path();
        entries = EntriesOf(path_);
    }
    for (const fs::directory_entry& entry : entries) {
        const fs::path name = entry.path().filename();
        if (IsTripFile(name))
            tripFiles_.push_back(name);
        else if (Folded(Utf8Of(name)) == kBusStopFileName)
            busStopFile_ = name;
    }
    // The order of a directory listing is unspecified; sorting gives the trips the same order on
    // each run.
    std::sort(tripFiles_.begin(), tripFiles_.end(),
              [](const fs::path& a, const fs::path& b) { return Utf8Of(a) < Utf8Of(b); });
}

std::optional<std::string> TTimetableFolder::Read(const fs::path& file, std::vector<TTimetableProblem>& problems) const
{
    const auto refuse = [&](TTimetableFault fault, std::error_code code = {}, std::string detail = {}) {
        problems.emplace_back(file, 0, fault, std::move(detail), code);
        return std::nullopt;
    };
    std::error_code error;
    // Links and ".." are resolved before the comparison with root_, and from here on the resolved
    // path is used, not the name given.
    const fs::path resolved = fs::canonical(path_ / file, error);
    if (error)
        return refuse(TTimetableFault::Unreadable, error);
    if (!Within(root_, resolved))
        return refuse(TTimetableFault::OutsideFolder);
    const fs::file_status status = fs::status(resolved, error);
    if (error)
        return refuse(TTimetableFault::Unreadable, error);
    if (!fs::is_regular_file(status))
        return refuse(TTimetableFault::NotARegularFile);
    // A failed size query is passed over, because ReadWholeFile is given the same limit and has
    // its failures handled below. A size of exactly kLargestTimetableFile passes this test.
    const std::uintmax_t size = fs::file_size(resolved, error);
    if (!error && size > kLargestTimetableFile)
        return refuse(TTimetableFault::TooLarge, {}, std::to_string(size));
    try {
        return ReadWholeFile(resolved, ReadChunkFromFile, kLargestTimetableFile);
    } catch (const EFileRefused& refused) {
        // It changed between the look and the read (grew, or was replaced).
        switch (refused.Refusal().why) {
        case TLoadRefusal::TWhy::TooLarge:
            return refuse(TTimetableFault::TooLarge, {}, std::to_string(refused.Refusal().size));
        case TLoadRefusal::TWhy::IsAFolder:
        case TLoadRefusal::TWhy::NotARegularFile: return refuse(TTimetableFault::NotARegularFile);
        default: return refuse(TTimetableFault::Unreadable, refused.Refusal().code);
        }
    } catch (const EFOpenError& failure) {
        return refuse(TTimetableFault::Unreadable, failure.Code());
    }
}

} // namespace velmora
