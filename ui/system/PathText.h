#pragma once
// File-system paths as the widgets show them.

#include <QString>

#include <filesystem>

namespace velmora {

QString PathToQString(const std::filesystem::path& path);
std::filesystem::path PathFromQString(const QString& text);

} // namespace velmora
