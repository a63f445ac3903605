#include "hof/Cp1252.h"
#include "hof/Errors.h"
#include "hof/TextOps.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(CodePage, EveryByteSurvivesTheRoundTripThroughUnicode)
{
    std::string all;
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
    EXPECT_THROW(Utf8ToCp1252("\xE2\x82\xAC\xE2\x86\x92"), EEncodingError); // "€→"
    EXPECT_THROW(Utf8ToCp1252("\xF0\x9F\x9A\x8C"), EEncodingError);         // a bus emoji
    EXPECT_THROW(Utf8ToCp1252("\xC3"), EEncodingError);                     // cut-off UTF-8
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
        ADD_FAILURE() << "no failure";
    } catch (const EConvertError& failure) {
        EXPECT_STREQ(failure.what(), "'\xC2\xB5' is not a valid integer value");
    }
}

} // namespace
} // namespace velmora
