#pragma once
// The two code pages a destination file is written in: Windows-1252 (West
// European: German, French, English) and Windows-1250 (Central European:
// Czech, Slovak, Polish). One byte is one character in both; which
// characters the bytes stand for is all that differs. The file's bytes
// never change with the code page: it decides only how they are shown and
// which byte a typed character becomes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

enum class TCodePage { Western1252, Central1250 };

// The character of a byte. Bytes a code page leaves undefined map to the C1
// controls of the same number, so every text comes back byte for byte.
char32_t ToUnicode(unsigned char byte, TCodePage page);
// The byte of a character, or nothing when the code page has none.
std::optional<unsigned char> FromUnicode(char32_t character, TCodePage page);

// Whole texts, UTF-8 on the Unicode side. Utf8ToBytes fails with
// EEncodingError on malformed UTF-8 or a character without a byte.
std::string BytesToUtf8(std::string_view bytes, TCodePage page);
std::string Utf8ToBytes(std::string_view utf8, TCodePage page);

// The code page of a file, from its bytes. Each byte above 0x7F that reads
// as a Czech, Slovak or Polish letter in Windows-1250 but as no German or
// French letter in Windows-1252 counts for 1250 ("ř", "á", "š", ...); each
// one that reads as a German or French letter in 1252 but as none of those
// Central European letters in 1250 counts for 1252 ("ü", "ß", "â", ...). A
// byte that reads as a letter of both ("é", "č"/"è") or of neither counts
// for none. Windows-1250 when it has more; otherwise, a file without such
// letters included, Windows-1252.
TCodePage DetectCodePage(std::string_view bytes);
// The same in parts, for a text that comes in pieces: the votes of the
// pieces add up, more than 0 is for 1250.
std::int64_t CodePageVotes(std::string_view bytes);
TCodePage CodePageOfVotes(std::int64_t votes);

} // namespace velmora
