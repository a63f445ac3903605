#include "ui/widgets/FieldText.h"

#include "hof/Cp1252.h"

#include <QList>

namespace velmora {

QString FieldToQString(const std::string& bytes)
{
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

std::optional<std::string> FieldFromQString(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t character : text.toUcs4()) {
        const std::optional<unsigned char> byte = UnicodeToCp1252(character);
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

} // namespace velmora
