#include "hof/Cp1252.h"
#include "hof/Errors.h"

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

} // namespace
} // namespace velmora
