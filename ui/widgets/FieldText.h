#pragma once
// Field texts are Windows-1252 bytes; the widgets show Unicode.

#include <QString>

#include <optional>
#include <string>

namespace velmora {

QString FieldToQString(const std::string& bytes);
// The bytes of a shown text, or nothing when one of its characters has no
// Windows-1252 byte.
std::optional<std::string> FieldFromQString(const QString& text);

} // namespace velmora
