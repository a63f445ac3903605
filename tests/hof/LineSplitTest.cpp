// The line count taken while a file is read, and the split of a load, held
// against the reading rules applied one byte at a time, on texts made of the
// bytes that matter: CR, LF, NUL and others, long enough to cross the
// stretches the count works in.

#include "hof/LineList.h"
#include "hof/LineSplit.h"

#include "../support/Lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

// The reading rules, byte by byte: CR LF, LF and CR each end a line; the
// text after the last break is a line when it is not empty.
Lines ReadByTheRules(const std::string& text)
{
    Lines lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        lines.push_back(line);
        line.clear();
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::size_t LoneCrsOf(const std::string& text)
{
    std::size_t lone = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        lone += text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n') ? 1 : 0;
    return lone;
}

// Texts over an alphabet, some lengths past two stretches of the count.
std::vector<std::string> Texts(const std::string& alphabet, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<std::string> texts = {"", "\r", "\n", "\r\n", "\n\r", "a", "a\r", "\r\r\n"};
    for (int k = 0; k < 400; ++k) {
        const std::size_t length = std::uniform_int_distribution<std::size_t>(0, k < 300 ? 40 : 700)(random);
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        texts.push_back(text);
    }
    return texts;
}

Lines SplitAsLoaded(const std::string& text)
{
    Lines lines;
    SplitLines(text, CountLines(text),
               [&](std::size_t pos, std::size_t length) { lines.push_back(text.substr(pos, length)); });
    return lines;
}

TEST(LineSplit, CountAndSplitFollowTheReadingRules)
{
    using namespace std::string_literals;
    // Mostly CR LF, mostly LF, lone CRs, and NUL bytes among them.
    for (const std::string& alphabet : {"ab\r\n\r\n"s, "abc\n"s, "ab\r\r\n"s, "a\0\r\n"s}) {
        for (const std::string& text : Texts(alphabet, 7)) {
            SCOPED_TRACE(::testing::PrintToString(text));
            const Lines expected = ReadByTheRules(text);
            const TLineCount count = CountLines(text);
            EXPECT_EQ(count.lines, expected.size());
            EXPECT_EQ(count.loneCrs, LoneCrsOf(text));
            EXPECT_EQ(count.nul, text.find('\0') != std::string::npos);
            EXPECT_EQ(SplitAsLoaded(text), expected);
        }
    }
}

TEST(LineSplit, ACountInPiecesEqualsTheCountOfTheWhole)
{
    // A CR at the end of one piece and an LF at the start of the next are
    // one break, as are the pieces of a read that ends between them.
    for (const std::string& text : Texts("a\r\n\r", 13)) {
        SCOPED_TRACE(::testing::PrintToString(text));
        const TLineCount whole = CountLines(text);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            TLineCounter counter;
            counter.Add(std::string_view(text).substr(0, cut));
            counter.Add(std::string_view(text).substr(cut));
            const TLineCount pieces = counter.Count();
            ASSERT_EQ(pieces.lines, whole.lines) << "cut at " << cut;
            ASSERT_EQ(pieces.loneCrs, whole.loneCrs) << "cut at " << cut;
        }
        TLineCounter bytes;
        for (const char c : text)
            bytes.Add(std::string_view(&c, 1));
        EXPECT_EQ(bytes.Count().lines, whole.lines);
        EXPECT_EQ(bytes.Count().loneCrs, whole.loneCrs);
    }
}

TEST(LineSplit, TheLoadListsTheLinesThatBeginWithTheGivenBytes)
{
    for (const std::string& text : Texts("[s a\r\n\n", 17)) {
        SCOPED_TRACE(::testing::PrintToString(text));
        TLineList list;
        std::vector<std::int32_t> starting = {99}; // what was there goes
        list.SetText(text, CountLines(text), "[s", starting);
        const Lines lines = ReadByTheRules(text);
        EXPECT_EQ(testing::LinesOf(list), lines);
        std::vector<std::int32_t> expected;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!lines[i].empty() && (lines[i][0] == '[' || lines[i][0] == 's'))
                expected.push_back(static_cast<std::int32_t>(i));
        }
        EXPECT_EQ(starting, expected);
    }
}

TEST(LineSplit, AppendedCopiesAreLinesOfTheirOwn)
{
    TLineList list;
    list.SetText("eins\r\nzwei\r\n");
    const std::string drei = "drei";
    EXPECT_EQ(list.AppendCopy(drei), 2);
    EXPECT_EQ(list.AppendCopy(""), 3);
    list.SetLineAt(0, "EINS");
    list.InsertLines(1, {"anderthalb"});
    EXPECT_EQ(testing::LinesOf(list), (Lines{"EINS", "anderthalb", "zwei", "drei", ""}));
    list.RemoveLines(2, 1);
    EXPECT_EQ(list.Text(), "EINS\r\nanderthalb\r\ndrei\r\n\r\n");
}

} // namespace
} // namespace velmora
