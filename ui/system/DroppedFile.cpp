/*
 * Narrows a drag step by step, from holding URLs to one local path with the right ending, and
 * returns nothing at the first check that fails.
 */
#include "ui/system/DroppedFile.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace velmora {

std::optional<QString> DroppedHofFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = mime->urls();
    // Testing the count first keeps front() off an empty list.
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    // Add-ons ship "X.HOF" as well as "x.hof".
    if (!path.endsWith(QStringLiteral(".hof"), Qt::CaseInsensitive) || QFileInfo(path).isDir())
        return std::nullopt;
    return path;
}

} // namespace velmora
