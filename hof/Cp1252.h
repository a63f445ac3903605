#pragma once
// Windows-1252 <-> Unicode. The table maps every byte 0x01-0xFF to its own
// character; the five bytes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the C1 controls of the same number, so a text
// shown and written back unchanged gives the same bytes.

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

char32_t Cp1252ToUnicode(unsigned char byte);
// The byte for a character, or nothing when Windows-1252 has none.
std::optional<unsigned char> UnicodeToCp1252(char32_t character);

// Whole texts, with UTF-8 on the Unicode side. Utf8ToCp1252 fails with
// EEncodingError on malformed UTF-8 or a character without a byte.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view utf8);

// A text for a message, as UTF-8: well-formed UTF-8 stays as it is, and
// every other byte is read as Windows-1252. File names on Linux and texts
// of the system may come in either form.
std::string TextForMessage(std::string_view bytes);

// Windows-1252 bytes in upper case: a-z, the accented small letters, š, œ,
// ž and ÿ. Letters without a capital of one byte (ß, µ) stay as they are.
std::string Cp1252Upper(std::string_view bytes);

} // namespace velmora
