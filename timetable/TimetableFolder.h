#pragma once
// The files of a timetable folder, read without ever leaving the folder
// that was given: a link that leads out of it is not followed, and no file
// above kLargestTimetableFile is read.

#include "Timetable.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class TTimetableFolder {
public:
    // given is a map folder (one with a "TTData" folder in it) or a TTData
    // folder itself. ETimetableFolderError when it holds no timetable.
    explicit TTimetableFolder(const std::filesystem::path& given);

    // The timetable folder, as given (the map folder's TTData under it).
    const std::filesystem::path& Path() const { return path_; }
    // The ".ttp" files, sorted by name, and Busstops.cfg (empty when the
    // folder has none). Names compare without regard to case, as Windows does.
    const std::vector<std::filesystem::path>& TripFiles() const { return tripFiles_; }
    const std::filesystem::path& BusStopFile() const { return busStopFile_; }

    // The bytes of one of its files; nothing, with the problem added, when
    // it cannot be read whole.
    std::optional<std::string> Read(const std::filesystem::path& file, std::vector<TTimetableProblem>& problems) const;

private:
    std::filesystem::path root_; // the folder given, with its links resolved
    std::filesystem::path path_;
    std::vector<std::filesystem::path> tripFiles_;
    std::filesystem::path busStopFile_;
};

// A file name for a message, as UTF-8.
std::string FileNameForMessage(const std::filesystem::path& file);

} // namespace velmora
