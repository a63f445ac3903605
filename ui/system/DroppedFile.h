#pragma once
// What a drag from the file manager carries: step 1 takes one local
// destination file, and nothing else.

#include <QString>

#include <optional>

class QMimeData;

namespace velmora {

// The path of the one local file the drag holds, when its name ends in
// ".hof" in any case ("ziele.hof", "ZIELE.HOF"); nothing for several files,
// a folder, a web address, other names or no files at all.
std::optional<QString> DroppedHofFile(const QMimeData* mime);

} // namespace velmora
