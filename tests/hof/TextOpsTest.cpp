/*
 * Runs the byte-wise text helpers over small tables of cases: replacing and finding a pattern, and
 * converting between 32-bit integers and decimal text. The tests share no state and can run in any
 * order. Each table loop opens a trace with its input, so a failed line names the case it belongs
 * to.
 */
#include "hof/Errors.h"
#include "hof/TextOps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace velmora {
namespace {

TEST(TextOps, ReplaceAllReplacesEveryOccurrenceOnceAndExactly)
{
    struct Case {
        const char* source;
        const char* pattern;
        const char* replacement;
        const char* result;
    };
    // The search moves from left to right and goes on behind each match: in "aaa" the first two
    // letters become "b" and the single "a" left over stays, giving "ba". An empty pattern changes
    // nothing.
    const Case cases[] = {
        {"ziele.hof", ".hof", "", "ziele"}, {"ziele.HOF", ".hof", "", "ziele.HOF"},
        {"x.h.hofof", ".hof", "", "x.hof"}, // what closes up is not searched again
        {"aaa", "aa", "b", "ba"},           {"", ".hof", "", ""},
        {"Hbf", "", "Zoo", "Hbf"},          {"*B*I*B", "*B", "", "*I"},
        {"ab", "b", "bb", "abb"}, // the replacement is not searched again
        {".hof", ".hof", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(ReplaceAll(c.source, c.pattern, c.replacement), c.result);
    }
}

TEST(TextOps, ContainsComparesBytesAndIsFalseForEmptyTexts)
{
    struct Case {
        const char* text;
        const char* pattern;
        bool result;
    };
    // An empty pattern counts as not contained, whereas std::string::find would report it at
    // position 0.
    const Case cases[] = {
        {"Zoo*B", "*B", true}, {"*BZoo", "*B", true}, {"Zoo*b", "*B", false},
        {"", "*B", false},     {"Zoo", "", false},    {"*", "*B", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
        EXPECT_EQ(Contains(c.text, c.pattern), c.result);
    }
}

TEST(TextOps, DecimalTextRoundTripsEveryWrittenValue)
{
    EXPECT_EQ(IntToDecimal(0), "0");
    EXPECT_EQ(IntToDecimal(1234), "1234");
    EXPECT_EQ(IntToDecimal(-56), "-56");
    // The smallest value has no positive counterpart in 32 bits, so a conversion that negates
    // first would fail on it.
    for (const std::int32_t value :
         {0, 7, -1, 1234, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()})
        EXPECT_EQ(DecimalToInt(IntToDecimal(value)), value);
}

TEST(TextOps, DecimalToIntRefusesTextsThatDenoteNoInt32)
{
    try {
        DecimalToInt("");
        FAIL() << "no failure";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'' is not a valid integer value");
    }
    // The first two lie one beyond either end of the range; "12a" shows that leading digits are
    // not enough.
    for (const char* text : {"2147483648", "-2147483649", "12a", "-", "x"}) {
        SCOPED_TRACE(text);
        try {
            DecimalToInt(text);
            FAIL() << "no failure";
        } catch (const EConvertError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

} // namespace
} // namespace velmora
