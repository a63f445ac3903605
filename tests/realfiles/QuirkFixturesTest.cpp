// The quirks of real destination files, each in a small byte-exact file of
// its own, put through the same round trip as the real files - so the
// behaviour is covered also where no real files are at hand. Besides the
// oracle's verdict each fixture names a few saved lines literally.

#include "RoundTripCheck.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iostream>
#include <string_view>
#include <utility>

namespace velmora::roundtrip {
namespace {

std::string Joined(std::initializer_list<std::string_view> lines, std::string_view end)
{
    std::string bytes;
    for (const std::string_view line : lines)
        (bytes += line) += end;
    return bytes;
}

struct TFixture {
    const char* name;
    std::string bytes;
    std::int32_t entries;
    std::int32_t conflicts;
    std::int32_t cutOff;
    std::vector<std::pair<std::size_t, std::string>> savedLines; // line number, saved text
};

std::vector<TFixture> Fixtures()
{
    const std::string longPicture(5000, '#');
    const std::string longMatrix = std::string(2500, 'o') + "*I" + std::string(2498, 'o');
    // Laid out by hand: bytes, then the counts, then the saved lines.
    // clang-format off
    return {
        {"LF only",
         Joined({"[addterminus]", "001", "Hauptbahnhof", "Hbf", "*BHauptbahnhof", "Linie 5*T", "", "", "Hauptbahnhof",
                 "[addterminus_allexit]", "002", "Betriebshof", "Betriebshof", "Betriebshof*I*B", "Nicht einsteigen*B",
                 "", "", "Betriebshof"},
                "\n"),
         2, 0, 0,
         {{0, "[addterminus]"}, {4, "Hauptbahnhof*B"}, {5, "Linie 5*T"}, {9, "[addterminus_allexit]"},
          {13, "Betriebshof*B*I"}, {14, "Nicht einsteigen*B"}}},

        {"no final line break",
         "[addterminus]\r\n001\r\nZoo\r\nZoo\r\nZoo*P\r\n*BU-Bhf\r\n\r\n\r\nZoo",
         1, 0, 0,
         {{4, "Zoo"}, {5, "U-Bhf*B*P"}, {8, "Zoo"}}},

        {"CR CR LF line end",
         "; Ziele\r\r\n[addterminus]\r\n010\r\nRathaus\r\nRathaus\r\nRathaus\r\n5\r\n\r\n\r\nRathaus\r\r\n.\r\n",
         1, 0, 0,
         {{0, "; Ziele"}, {1, ""}, {2, "[addterminus]"}, {10, "Rathaus"}, {11, ""}, {12, "."}}},

        {"lone CR line ends",
         "[addterminus]\r1\rX\rX\rX*I\rY\r\r\rX\r",
         1, 0, 0,
         {{4, "X*I"}, {5, "Y"}}},

        {"tab-only lines and trailing blanks",
         "\t\r\n[addterminus]\r\n 020 \r\nMarkt \t\r\nMarkt\t\r\n  Markt *B  \r\n\t*F\t\r\n\t\r\n\t\t\r\nMarkt \r\n\t\r\n",
         1, 0, 0,
         {{0, "\t"}, {2, " 020 "}, {3, "Markt \t"}, {5, "  Markt   *B"}, {6, "\t\t*F"}, {7, "\t"}, {8, "\t\t"},
          {9, "Markt "}, {10, "\t"}}},

        {"5000-character lines",
         Joined({"[pixel]", longPicture, "[addterminus]", "030", "Messe", "Messe", longMatrix, "Messe", "",
                 longPicture, "Messe"},
                "\r\n"),
         1, 0, 0,
         {{1, longPicture}, {6, std::string(4998, 'o') + "*I"}, {9, longPicture}}},

        {"Windows-1250 bytes in a name",
         // The split literal only ends the hex escape before "e"; no comma is missing.
         // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
         Joined({"; Nadra\x9E\xED \x8D\x9D\xB5", "[addterminus]", "040", "Kou\x9Dim \x8D" "en\xE1",
                 "Kou\x9Dim", "*BKou\x9Dim \x8D", "n\xE1m\x9Ds\xED", "", "", "Kou\x9Dim"},
                "\r\n"),
         1, 0, 0,
         {{0, "; Nadra\x9E\xED \x8D\x9D\xB5"}, {3, "Kou\x9Dim \x8D" "en\xE1"}, {5, "Kou\x9Dim \x8D*B"},
          {6, "n\xE1m\x9Ds\xED"}}},

        {"unknown markers stay text",
         Joined({"*", "[addterminus]", "050", "Zoo", "Zoo", "Linie *M 5*I*M", "Zoo *F*B * *b *L[3]", "", "", "Zoo",
                 "[addterminus]", "051", "Leer", "Leer", "**BI", "*P*T", "", "", "Leer"},
                "\r\n"),
         2, 0, 0,
         {{0, "*"}, {5, "Linie *M 5*M*I"}, {6, "Zoo  * *b *L[3]*B*F"}, {14, "*B"}, {15, "*P"}}},

        {"header within eight lines of the one before",
         Joined({// A: its matrix line 2 is B's header, so A is never written.
                 "[addterminus]", "1", "A", "A", "*BA",
                 // B, free.
                 "[addterminus]", "2", "B", "B", "*IB", "B", "", "", "B",
                 // C: D's header at C's unused offset 7 does not hinder C.
                 "[addterminus_allexit]", "3", "C", "C", "C*T", "C", "",
                 // D, free; its code line is also C's IBIS text 2.
                 "[addterminus]", "4", "D", "D", "D*F", "D", "", "", "D",
                 // E: a bus stop at offset 8, so E is never written.
                 "[addterminus]", "5", "E", "E", "*BE", "E", "", "", "[addbusstop]", "s1", "s2", "s3", "s4", "s5",
                 "s6"},
                "\r\n"),
         5, 2, 0,
         {{4, "*BA"}, {5, "[addterminus]"}, {9, "B*I"}, {18, "C"}, {19, "C*T"}, {22, "4"}, {25, "D"}, {26, "D*F"},
          {34, "*BE"}, {38, "[addbusstop]"}}},

        {"list rows, codes moved within their columns",
         Joined({"stringcount_terminus", "8\t\t", "\tCode\tIdent", "[addterminus_list]\t\t\t",
                 "{ALLEX}\t0\tEmpty", "\t007\tZoo\tZOO\tZoo*I   \t*BLinie\t6\t7\tZOO 2\t\t\t",
                 "\t007\tZoo 2\t\tX*T", "\t000", "[end]", "\t5\tafter the list"},
                "\n"),
         4, 0, 0,
         {{2, "\tCode\tIdent"}, {4, "{ALLEX}\t0\tEmpty"}, {5, "\t007\tZoo\tZOO\tZoo   *I\tLinie*B\t6\t7\tZOO 2\t\t\t"},
          {6, "\t007\tZoo 2\t\tX\t*T"}, {7, "\t000"}, {9, "\t5\tafter the list"}}},

        {"read-only list rows and a string count of five",
         Joined({"stringcount_terminus", "5", "[addterminus_list]", "\tA1\tNo number\t\t*BX", "[end]",
                 "[addterminus_list]", "\t1\tOne\tONE\tO*F\t*BO\t6\t7\tI2", "[end]", "[addterminus_list]",
                 "\t2\tTwo\t\t*PT"},
                "\r\n"),
         3, 0, 0,
         {{3, "\tA1\tNo number\t\t*BX"}, {6, "\t1\tOne\tONE\tO\tO*B*F\t6\t7\tI2"},
          {9, "\t2\tTwo\t\t*PT"}}},

        {"cut-off last block",
         "[addterminus]\r\n1\r\nEnde\r\nEnde\r\n*BEnde\r\n",
         1, 0, 1,
         {{4, "*BEnde"}}},
    };
    // clang-format on
}

TEST(QuirkFixtures, RoundTripChangesOnlyWhatTheRulesSay)
{
    for (const TFixture& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.name);
        TempFolder work;
        const std::filesystem::path source = work.Path() / "quirk.hof";
        WriteBytes(source, fixture.bytes);

        const TRoundTripCounts counts = CheckRoundTrip(source, work.Path());
        std::cout << "[ fixture   ] " << fixture.name << ": " << counts.lines << " lines, " << counts.entries
                  << " entries, " << counts.conflicts << " conflicts, " << counts.cutOff << " cut off\n";
        EXPECT_EQ(counts.entries, fixture.entries);
        EXPECT_EQ(counts.conflicts, fixture.conflicts);
        EXPECT_EQ(counts.cutOff, fixture.cutOff);

        const std::vector<std::string> saved = SplitAsRead(ReadBytes(work.Path() / "roundtrip.hof"));
        for (const auto& [line, text] : fixture.savedLines) {
            ASSERT_LT(line, saved.size());
            EXPECT_EQ(saved[line], text) << "saved line " << line;
        }
    }
}

TEST(QuirkFixtures, OracleLineRulesMatchTheDocumentedTable)
{
    // The oracle's own reading must follow the rules it checks the model by.
    using Lines = std::vector<std::string>;
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {std::string("a\0b\r\nc", 6), {"a"}},
    };
    for (const auto& [bytes, lines] : cases) {
        EXPECT_EQ(SplitAsRead(bytes), lines);
        std::string joined;
        for (const std::string& line : lines)
            joined += line + "\r\n";
        EXPECT_EQ(NormalizeLineEnds(bytes), joined);
    }
}

} // namespace
} // namespace velmora::roundtrip
