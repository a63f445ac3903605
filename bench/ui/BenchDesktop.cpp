/*
 * Answers the program's dialog calls without showing a window; a benchmark sets openAnswer
 * beforehand and reads the message count afterwards.
 */
#include "BenchDesktop.h"

namespace velmora::uibench {

std::optional<QString> TBenchDesktop::OpenFile(const QString&, const QString&, const QString&, const QString&)
{
    // An empty path stands for a cancelled dialog; a path once set answers every later call too.
    if (openAnswer.isEmpty())
        return std::nullopt;
    return openAnswer;
}

std::optional<QString> TBenchDesktop::SaveFile(const QString&, const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

std::optional<QString> TBenchDesktop::ChooseFolder(const QString&, const QString&)
{
    return std::nullopt;
}

void TBenchDesktop::MessageBox(const QString& text, const QString&, TMessageIcon)
{
    ++messages;
    lastMessage = text;
}

bool TBenchDesktop::OpenUrl(const QString&)
{
    return true;
}

} // namespace velmora::uibench
