/*
 * Converts between paths and QString through UTF-16, so names need not fit a local code page.
 */
#include "ui/system/PathText.h"

namespace velmora {

QString PathToQString(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

std::filesystem::path PathFromQString(const QString& text)
{
    return std::filesystem::path(text.toStdU16String());
}

} // namespace velmora
