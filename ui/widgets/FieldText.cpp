/*
 * Converts field texts between code-page bytes and Qt strings, giving up on the first character
 * without a byte.
 */
#include "ui/widgets/FieldText.h"

#include <QList>

namespace velmora {

QString FieldToQString(const std::string& bytes, TCodePage page)
{
    return QString::fromStdString(BytesToUtf8(bytes, page));
}

std::optional<std::string> FieldFromQString(const QString& text, TCodePage page)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // By code point, so that a surrogate pair is looked up as one character.
    for (const char32_t character : text.toUcs4()) {
        const std::optional<unsigned char> byte = FromUnicode(character, page);
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

} // namespace velmora
