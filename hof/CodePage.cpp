/*
 * Converts text between UTF-8 and two single-byte code pages, and judges from the bytes alone
 * which of the two a text is in. ToUnicode reads the tables, and the rest builds on it:
 * FromUnicode inverts it by search, the whole-text functions apply one or the other per character,
 * and the vote table is filled from its results. Detection adds up one vote per byte and looks at
 * the sign of the sum. The vote table is the one thing kept between calls, and it doesn't change
 * once built.
 */
#include "CodePage.h"

#include "Errors.h"
#include "Utf8.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace velmora {
namespace {

// Windows-1252, 0x80-0x9F; its bytes 0xA0-0xFF are the Latin-1 characters
// of the same number.
constexpr std::array<char32_t, 32> kWesternHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Windows-1250, 0x80-0xFF.
// clang-format off
constexpr std::array<char32_t, 128> kCentralHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
// clang-format on

// The letters beyond ASCII of Czech, Slovak and Polish, and of German and
// French, in both cases.
constexpr std::u32string_view kCentralLetters = U"áäčďéěíĺľňóôŕřšťúůýžąćęłńśźżÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽĄĆĘŁŃŚŹŻ";
constexpr std::u32string_view kWesternLetters = U"äöüßàâæçéèêëîïôœùûÿÄÖÜÀÂÆÇÉÈÊËÎÏÔŒÙÛŸ";

// What one byte says about the file's code page: +1 for 1250, -1 for 1252.
std::array<std::int8_t, 256> MakeVotes()
{
    std::array<std::int8_t, 256> votes{};
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        const bool central = kCentralLetters.find(ToUnicode(b, TCodePage::Central1250)) != std::u32string_view::npos;
        const bool western = kWesternLetters.find(ToUnicode(b, TCodePage::Western1252)) != std::u32string_view::npos;
        // Equal flags mean a letter in both pages or in neither, so the byte gives no hint. 0xF8
        // is ř in 1250 and ø, not in the list, in 1252: +1. 0xFC is ü in both, but only the
        // western list has it: -1. 0xE8 is č or è: 0.
        votes[b] = static_cast<std::int8_t>(central == western ? 0 : (central ? 1 : -1));
    }
    return votes;
}

} // namespace

char32_t ToUnicode(unsigned char byte, TCodePage page)
{
    if (byte < 0x80)
        return byte;
    if (page == TCodePage::Central1250)
        return kCentralHigh[byte - 0x80];
    // The bound keeps the index inside the 32 entries: 0x9A reads entry 26, š, while 0xE9 is
    // returned as it is.
    return byte <= 0x9F ? kWesternHigh[byte - 0x80] : byte;
}

std::optional<unsigned char> FromUnicode(char32_t character, TCodePage page)
{
    if (character < 0x80)
        return static_cast<unsigned char>(character);
    // A shortcut past the search. It must start at 0xA0: U+0080 has no byte in 1252, since 0x80 is
    // the euro sign there.
    if (page == TCodePage::Western1252 && character >= 0xA0 && character <= 0xFF)
        return static_cast<unsigned char>(character);
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        // Searching through ToUnicode keeps both directions in step when a table entry changes.
        if (ToUnicode(static_cast<unsigned char>(byte), page) == character)
            return static_cast<unsigned char>(byte);
    }
    return std::nullopt;
}

std::string BytesToUtf8(std::string_view bytes, TCodePage page)
{
    std::string out;
    // Only an estimate: a byte above 0x7F takes two or three bytes in UTF-8, and the string grows
    // when there are many.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char byte : bytes)
        AppendUtf8(out, ToUnicode(static_cast<unsigned char>(byte), page));
    return out;
}

std::string Utf8ToBytes(std::string_view utf8, TCodePage page)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        const std::size_t length = Utf8SequenceAt(utf8, i, c);
        // A length of 0 marks a malformed sequence; it also could not move i forward, so the loop
        // has to end here.
        if (length == 0)
            throw EEncodingError("The text is not valid UTF-8.");
        const auto byte = FromUnicode(c, page);
        // This asks whether there is a byte, not whether it is nonzero: U+0000 passes and is
        // written as a zero byte.
        if (!byte)
            throw EEncodingError("The character " + HexOf(c) + " has no " +
                                 (page == TCodePage::Central1250 ? "Windows-1250" : "Windows-1252") + " form.");
        out += static_cast<char>(*byte);
        i += length;
    }
    return out;
}

// Each byte votes by itself and nothing carries over between calls, so a text may be cut into
// pieces at any point.
std::int64_t CodePageVotes(std::string_view bytes)
{
    static const std::array<std::int8_t, 256> votes = MakeVotes();
    std::int64_t balance = 0;
    // Only bytes above 7F vote, and most of a file is ASCII: a stretch of
    // 64 bytes without one is passed in a test the compiler vectorises, and
    // in the others only the bytes above 7F are visited.
    constexpr std::size_t kStretch = 64;
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t pos = 0;
    // Whole stretches only: of 150 bytes, this loop takes 0 to 127 and the last loop takes the
    // other 22.
    for (; pos + kStretch <= bytes.size(); pos += kStretch) {
        unsigned char any = 0;
        for (std::size_t i = pos; i < pos + kStretch; ++i)
            any |= data[i];
        if ((any & 0x80) == 0)
            continue;
        for (std::size_t word = pos; word < pos + kStretch; word += 8) {
            std::uint64_t bits = 0;
            // Copied rather than read through a cast pointer, because the text may start at any
            // address.
            std::memcpy(&bits, data + word, sizeof bits);
            // The mask keeps the top bit of each byte, and high &= high - 1 clears the lowest one
            // left, giving one pass per byte above 0x7F.
            for (std::uint64_t high = bits & 0x8080808080808080ull; high != 0; high &= high - 1) {
                // The byte's place in the word, as the memory order has it.
                const int bit = std::countr_zero(high);
                // For the byte at offset 1, bit is 15 on a little-endian machine, and 15 / 8 = 1;
                // on a big-endian one it is 55, and 7 - 55 / 8 = 1.
                const int place = std::endian::native == std::endian::little ? bit / 8 : 7 - bit / 8;
                balance += votes[data[word + static_cast<std::size_t>(place)]];
            }
        }
    }
    for (; pos < bytes.size(); ++pos)
        balance += votes[static_cast<unsigned char>(bytes[pos])];
    return balance;
}

TCodePage CodePageOfVotes(std::int64_t votes)
{
    // A tie, such as one ř against one ü, also goes to 1252.
    return votes > 0 ? TCodePage::Central1250 : TCodePage::Western1252;
}

TCodePage DetectCodePage(std::string_view bytes)
{
    return CodePageOfVotes(CodePageVotes(bytes));
}

} // namespace velmora
