#pragma once
// Field texts are bytes of the file's code page; the widgets show Unicode.

#include "hof/CodePage.h"

#include <QString>

#include <optional>
#include <string>

namespace velmora {

QString FieldToQString(const std::string& bytes, TCodePage page);
// The bytes of a shown text, or nothing when one of its characters has no
// byte in the code page.
std::optional<std::string> FieldFromQString(const QString& text, TCodePage page);

} // namespace velmora
