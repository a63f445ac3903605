/*
 * Offers the conversions of CodePage.h with the page fixed to Windows-1252, and adds two functions
 * of its own: one makes readable UTF-8 of bytes in either form, the other raises letters to
 * capitals in place, byte for byte.
 */
#include "Cp1252.h"

#include "CodePage.h"
#include "Utf8.h"

namespace velmora {

char32_t Cp1252ToUnicode(unsigned char byte)
{
    return ToUnicode(byte, TCodePage::Western1252);
}

std::optional<unsigned char> UnicodeToCp1252(char32_t character)
{
    return FromUnicode(character, TCodePage::Western1252);
}

std::string Cp1252ToUtf8(std::string_view bytes)
{
    return BytesToUtf8(bytes, TCodePage::Western1252);
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    return Utf8ToBytes(utf8, TCodePage::Western1252);
}

std::string TextForMessage(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        char32_t c = 0;
        const std::size_t length = Utf8SequenceAt(bytes, i, c);
        if (length > 0) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            // Only one byte is consumed before UTF-8 is tried again, so a lone 0xFC becomes ü and
            // valid sequences after it are still kept.
            AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(bytes[i])));
            ++i;
        }
    }
    return out;
}

std::string Cp1252Upper(std::string_view bytes)
{
    std::string upper(bytes);
    for (char& c : upper) {
        const auto byte = static_cast<unsigned char>(c);
        // 0xF7 is left out because it is the division sign, and 0x20 below it lies the
        // multiplication sign; 0xFF would land on ß.
        if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
            c = static_cast<char>(byte - 0x20); // as ASCII, Latin-1's small letters lie 0x20 above their capitals
        else if (byte == 0x9A || byte == 0x9C || byte == 0x9E)
            c = static_cast<char>(byte - 0x10); // š œ ž -> Š Œ Ž
        else if (byte == 0xFF)
            c = '\x9F'; // ÿ -> Ÿ
    }
    return upper;
}

} // namespace velmora
