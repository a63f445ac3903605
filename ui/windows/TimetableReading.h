#pragma once
// A map's timetable read for a window: a large map (many trip files) shows a
// progress bar that "Abbrechen" and Esc stop; a folder without a timetable
// says so in a message. Both end with nothing read, and nothing changed.

#include "timetable/Timetable.h"

#include <QString>

#include <cstddef>
#include <optional>

class QWidget;

namespace velmora {

// From this many trip files on, the progress bar shows from the start; a
// smaller map is read before it could be seen.
inline constexpr std::size_t kTripFilesShownInProgress = 50;

std::optional<TTimetable> ReadTimetableShown(QWidget* parent, const QString& folder, const QString& failureTitle);

} // namespace velmora
