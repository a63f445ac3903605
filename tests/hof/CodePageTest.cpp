/*
 * Checks the conversions between text in the code pages Windows-1252 and Windows-1250 and Unicode,
 * and the choice of a page from a file's letters. Bytes go out to UTF-8 and must come back
 * identical, while a character the page lacks raises EEncodingError in whole strings and gives
 * nullopt when converted singly. TextForMessage is held to a gentler rule, since it reads bytes
 * that are no valid UTF-8 as Windows-1252. The detection rows are first encoded by Utf8ToBytes, so
 * they rely on that conversion being right.
 */
#include "hof/CodePage.h"
#include "hof/Cp1252.h"
#include "hof/Errors.h"
#include "hof/TextOps.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(CodePage, EveryByteSurvivesTheRoundTripThroughUnicode)
{
    std::string all;
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // not end.
    for (int byte = 1; byte <= 0xFF; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(CodePage, UndefinedBytesMapToTheirC1Controls)
{
    for (const unsigned char byte : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(Cp1252ToUnicode(byte), static_cast<char32_t>(byte));
    EXPECT_EQ(Cp1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(Cp1252ToUnicode(0xB5), U'\u00B5');
}

TEST(CodePage, CharactersWithoutAByteAreRefused)
{
    // One character without a byte refuses the whole string: the euro sign alone would become
    // 0x80, but the arrow after it has no byte.
    EXPECT_THROW(Utf8ToCp1252("\xE2\x82\xAC\xE2\x86\x92"), EEncodingError); // "€→"
    EXPECT_THROW(Utf8ToCp1252("\xF0\x9F\x9A\x8C"), EEncodingError);         // a bus emoji
    EXPECT_THROW(Utf8ToCp1252("\xC3"), EEncodingError);                     // cut-off UTF-8
    // The literals are split because a hex escape takes in all hex digits that follow, so the "e"
    // would join \x9F or \xDF.
    EXPECT_EQ(Utf8ToCp1252("Stra\xC3\x9F"
                           "e \xE2\x82\xAC"),
              "Stra\xDF"
              "e \x80");
}

TEST(CodePage, MessagesKeepUtf8AndConvertWindows1252Bytes)
{
    struct Case {
        const char* bytes;
        const char* utf8;
    };
    // The choice is made per sequence, not per string: in the mixed row C3 BC stays as it is,
    // while the lone FC becomes C3 BC and 80 becomes E2 82 AC.
    const Case cases[] = {
        {"C:\\Bus\\ziele.hof", "C:\\Bus\\ziele.hof"},
        {"/bus/gr\xC3\xBC\xC3\x9F.hof", "/bus/gr\xC3\xBC\xC3\x9F.hof"},     // UTF-8 stays
        {"/bus/gr\xFC\xDF.hof", "/bus/gr\xC3\xBC\xC3\x9F.hof"},             // Windows-1252 "grüß"
        {"/bus/\xC3\xBC-\xFC/\x80", "/bus/\xC3\xBC-\xC3\xBC/\xE2\x82\xAC"}, // mixed, and the euro sign
        {"\xC3", "\xC3\x83"},                                               // a cut-off sequence is Windows-1252
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},                   // a UTF-16 surrogate is no UTF-8
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextForMessage(c.bytes), c.utf8) << c.bytes;
    // The number of a failure message shows its text as UTF-8 too.
    try {
        DecimalToInt("\xB5");
        // Without this line a call that returned normally would pass unnoticed.
        ADD_FAILURE() << "no failure";
    } catch (const EConvertError& failure) {
        EXPECT_STREQ(failure.what(), "'\xC2\xB5' is not a valid integer value");
    }
}

TEST(CodePage, EveryByteSurvivesTheRoundTripInBothCodePages)
{
    std::string all;
    // Starts at 0, so a zero byte inside the string has to survive as well.
    for (int byte = 0; byte <= 0xFF; ++byte)
        all += static_cast<char>(byte);
    for (const TCodePage page : {TCodePage::Western1252, TCodePage::Central1250}) {
        EXPECT_EQ(Utf8ToBytes(BytesToUtf8(all, page), page), all);
        for (int byte = 0; byte <= 0xFF; ++byte)
            EXPECT_EQ(FromUnicode(ToUnicode(static_cast<unsigned char>(byte), page), page), byte) << byte;
    }
}

TEST(CodePage, TheSameByteIsAnotherLetterInEachCodePage)
{
    struct Case {
        unsigned char byte;
        char32_t western;
        char32_t central;
    };
    // 0x9D and 0x83 each have a character in one page only; in the other they map to the control
    // of the same number.
    const Case cases[] = {
        {0xF8, U'ø', U'ř'}, {0xE8, U'è', U'č'}, {0xEC, U'ì', U'ě'}, {0x9D, 0x9D, U'ť'}, {0xB3, U'³', U'ł'},
        {0xB9, U'¹', U'ą'}, {0x8C, U'Œ', U'Ś'}, {0xFC, U'ü', U'ü'}, {0xE1, U'á', U'á'}, {0x9A, U'š', U'š'},
        {0xB5, U'µ', U'µ'}, {0x80, U'€', U'€'}, {0x83, U'ƒ', 0x83},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUnicode(c.byte, TCodePage::Western1252), c.western) << int(c.byte);
        EXPECT_EQ(ToUnicode(c.byte, TCodePage::Central1250), c.central) << int(c.byte);
    }
    EXPECT_EQ(FromUnicode(U'ř', TCodePage::Western1252), std::nullopt);
    EXPECT_EQ(FromUnicode(U'ø', TCodePage::Central1250), std::nullopt);
    EXPECT_EQ(FromUnicode(U'ł', TCodePage::Central1250), 0xB3);
    // C5 99 becomes F8 and C3 AD becomes ED; Windows-1252 has the second letter but not the first,
    // so the next call throws.
    EXPECT_EQ(Utf8ToBytes("P\xC5\x99\xC3\xADstav", TCodePage::Central1250), "P\xF8\xEDstav"); // "Přístav"
    EXPECT_THROW(Utf8ToBytes("P\xC5\x99\xC3\xADstav", TCodePage::Western1252), EEncodingError);
}

TEST(CodePage, TheFileDecidesByItsLetters)
{
    // Each text in the code page it is written in; the texts say what the
    // rule looks at.
    struct Case {
        const char* what;
        const char* utf8;
        TCodePage written;
        TCodePage detected;
    };
    using enum TCodePage;
    // Only the row with the stray Czech word expects another page than it was written in. The last
    // row has one letter for each side, and a tie goes to Western1252, as does text without such
    // letters.
    const Case cases[] = {
        {"nothing beyond ASCII", "[addterminus]\r\n010\r\nHauptbahnhof\r\n", Western1252, Western1252},
        {"empty", "", Western1252, Western1252},
        {"German", "Stra\u00dfe, S\u00fcdbahnhof, Gro\u00dfer Platz, \u00d6hringen", Western1252, Western1252},
        {"Czech", "N\u00e1dra\u017e\u00ed, P\u0159\u00edstav, \u017delezni\u010dn\u00ed, \u0158OV", Central1250,
         Central1250},
        // "č" is "è" in 1252: it counts for neither; "á" and "š" decide.
        {"Czech with only a hacek c", "smy\u010dka, Doln\u00ed, Slu\u017eebn\u00ed j\u00edzda", Central1250,
         Central1250},
        {"Polish", "\u0141\u00f3d\u017a, Krak\u00f3w, Gda\u0144sk, \u015awi\u0119ta", Central1250, Central1250},
        // "è", "é" and "ô" read as Czech or Slovak letters too; "â" and "î" decide.
        {"French", "Gen\u00e8ve, H\u00f4tel de Ville, B\u00e2timent, \u00eelots, Pr\u00e9fecture", Western1252,
         Western1252},
        {"German with a stray Czech word",
         "Manipula\u010dn\u00ed j\u00edzda, M\u00fcnchen, Stra\u00dfe, B\u00f6hmerwald", Central1250, Western1252},
        {"as many for each", "\u00e1\u00fc", Western1252, Western1252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DetectCodePage(Utf8ToBytes(c.utf8, c.written)), c.detected);
    }
}

} // namespace
} // namespace velmora
