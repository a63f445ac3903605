/*
 * Converts between characters and UTF-8 bytes, one character at a time, and names a character for
 * messages. Decoding is strict: a sequence that is cut short, overlong or outside Unicode counts
 * as none.
 */
#include "Utf8.h"

namespace velmora {

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Needs i < text.size(), because the lead byte is read unchecked. c is written while decoding, so
// its value means nothing when 0 is returned. E2 82 AC runs through 0x2 and 0x82 to 0x20AC and
// returns 3.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i, char32_t& c)
{
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    if (lead < 0x80) {
        // 0xC0 and 0xC1 could only start overlong forms of ASCII, hence the bound 0xC2 below.
        c = lead;
    } else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
        c = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        c = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
        c = lead & 0x07;
        extra = 3;
    } else {
        return 0;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        if (i + k >= text.size())
            return 0;
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates have valid bit patterns and show only in the result: E0 80 80
    // gives 0, below 0x800.
    if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return extra + 1;
}

std::string HexOf(char32_t character)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (int shift = 20; shift >= 0; shift -= 4) {
        // Only the two highest digits may be dropped, so at least four remain: 0x41 gives
        // "U+0041", 0x1F600 gives "U+1F600".
        if (text.empty() && shift > 12 && ((character >> shift) & 0xF) == 0)
            continue;
        text += digits[(character >> shift) & 0xF];
    }
    return "U+" + text;
}

} // namespace velmora
