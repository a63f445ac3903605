/*
 * Runs TLineList against real files in a temporary folder and compares contents byte for byte.
 * Reading is judged by the lines the list then holds, writing by the raw bytes in the file, so a
 * mistake in one cannot hide a mistake in the other. A failed call is judged twice: by the exact
 * text of its exception and by the lines, which must be the same as before the call.
 */
#include "hof/Errors.h"
#include "hof/FileAccess.h"
#include "hof/LineList.h"

#include "../support/Lines.h"
#include "hof/FileAccess.h"
#include "../support/TempFolder.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h> // ERROR_...
#endif

namespace velmora {
namespace {

using testing::LinesOf;
using testing::ListOf;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

#ifdef _WIN32
// Windows words this error in its display language, so the expected text is asked for at run time.
const std::string kNoSuchFileText = SystemErrorText(ERROR_FILE_NOT_FOUND);
#else
constexpr const char* kNoSuchFileText = "No such file or directory";
#endif

// One file content and the lines it must give. A std::string can hold NUL bytes, but a plain
// literal would end at the first one, so the NUL cases use the s suffix.
struct ReadCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

TEST(LineListRead, BytesBecomeLinesByTheLineBreakRules)
{
    using namespace std::string_literals;
    // A CR takes an LF directly behind it into the same break; otherwise each CR or LF is a break
    // of its own. "a\r\r\nb" therefore breaks at CR and again at CR LF, with an empty line
    // between. Text after the last break is a line only when it is not empty.
    const ReadCase cases[] = {
        {"empty file", "", {}},
        {"CR LF", "a\r\nb", {"a", "b"}},
        {"LF", "a\nb", {"a", "b"}},
        {"CR", "a\rb", {"a", "b"}},
        {"break at the end", "a\r\n", {"a"}},
        {"two breaks at the end", "a\r\n\r\n", {"a", ""}},
        {"only CR LF", "\r\n", {""}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF is two breaks", "a\r\r\nb", {"a", "", "b"}},
        {"lone CR at the end", "a\rb\r", {"a", "b"}},
        {"NUL ends the text", "a\0b\r\nc"s, {"a"}},
        {"NUL first", "\0a\r\n"s, {}},
        {"no byte-order mark handling",
         "\xEF\xBB\xBF"
         "a\r\n",
         {"\xEF\xBB\xBF"
          "a"}},
        {"bytes kept as they are", "Z\xB5o\t \r\n", {"Z\xB5o\t "}},
    };
    TempFolder folder;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(folder / "in.hof", c.bytes);
        // The list starts out filled, so a read that appended to the old lines would fail each
        // case, the empty file included.
        TLineList list = ListOf({"old 1", "old 2"});
        list.ReadFromFile(folder / "in.hof");
        EXPECT_EQ(LinesOf(list), c.lines);
    }
}

TEST(LineListRead, MissingFileFailsWithAbsolutePathAndKeepsTheLines)
{
    TempFolder folder;
    TLineList list = ListOf({"keep", "me"});
    const auto missing = folder / "missing.hof";
    try {
        list.ReadFromFile(missing);
        FAIL() << "no failure";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + missing.string() + "\". " + kNoSuchFileText);
    }
    // A read that emptied the list before opening the file would lose these lines.
    EXPECT_EQ(LinesOf(list), (Lines{"keep", "me"}));

    // A relative path is reported against the current folder; the empty
    // name fails the same way.
    const std::string relative = "velmora-no-such-file.hof";
    try {
        list.ReadFromFile(relative);
        FAIL() << "no failure";
    } catch (const EFOpenError& error) {
        const auto absolute = std::filesystem::current_path() / relative;
        EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + absolute.string() + "\". " + kNoSuchFileText);
    }
    EXPECT_THROW(list.ReadFromFile(""), EFOpenError);
    EXPECT_EQ(LinesOf(list), (Lines{"keep", "me"}));
}

TEST(LineListRead, SystemTextLosesTrailingBlanksControlsAndPeriods)
{
    const std::filesystem::path path = std::filesystem::current_path() / "x.hof";
    // The cut goes through a mixed run: LF, CR, blank and period all go.
    EXPECT_EQ(OpenErrorMessage(path, "Access is denied. \r\n"),
              "Cannot open file \"" + path.string() + "\". Access is denied");
    EXPECT_EQ(CreateErrorMessage(path, "The file exists..\t"),
              "Cannot create file \"" + path.string() + "\". The file exists");
    // Periods inside the text stay.
    EXPECT_EQ(CreateErrorMessage(path, "v1.2 is busy"), "Cannot create file \"" + path.string() + "\". v1.2 is busy");
}

TEST(LineListWrite, EveryLineEndsInCrLf)
{
    TempFolder folder;
    const auto file = folder / "out.hof";
    // The last line gets its break too, and the empty line is a CR LF alone.
    ListOf({"a", "", "b"}).WriteToFile(file);
    EXPECT_EQ(ReadBytes(file), "a\r\n\r\nb\r\n");

    ListOf({"Messe \xB5"}).WriteToFile(file);
    EXPECT_EQ(ReadBytes(file), "Messe \xB5\r\n");

    // A line set with a break in it is written as it is and comes back as
    // two lines.
    TLineList split = ListOf({"x"});
    split.SetLineAt(0, "a\nb");
    // The file still holds nine bytes from the write before, so these five also show that the
    // remainder is cut off.
    split.WriteToFile(file);
    EXPECT_EQ(ReadBytes(file), "a\nb\r\n");
    split.ReadFromFile(file);
    EXPECT_EQ(LinesOf(split), (Lines{"a", "b"}));
}

TEST(LineListWrite, EmptyListCutsTheFileToZeroBytes)
{
    TempFolder folder;
    const auto file = folder / "out.hof";
    // The old content matters: a write that skipped an empty list would leave it standing.
    WriteBytes(file, "old content\r\n");
    TLineList().WriteToFile(file);
    EXPECT_EQ(ReadBytes(file), "");
}

TEST(LineListWrite, ReadAndWrittenBackGivesCrLfAndDropsFromNul)
{
    using namespace std::string_literals;
    TempFolder folder;
    // The CR after c's LF is a break of its own and gives the empty line; the NUL ends the text
    // behind d.
    WriteBytes(folder / "in.hof", "a\nb\rc\n\rd\0tail\r\n"s);
    TLineList list;
    list.ReadFromFile(folder / "in.hof");
    list.WriteToFile(folder / "out.hof");
    EXPECT_EQ(ReadBytes(folder / "out.hof"), "a\r\nb\r\nc\r\n\r\nd\r\n");
}

TEST(LineListPositions, OutOfRangeFailsWithThePositionAndChangesNothing)
{
    // Twelve lines take positions 0 to 11, so 12 is the first position past the end.
    TLineList list;
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(list.Append("line " + std::to_string(i)), i);
    const Lines before = LinesOf(list);

    for (const std::int32_t position : {-1, 12, 100}) {
        SCOPED_TRACE(position);
        const std::string expected = "List index out of bounds (" + std::to_string(position) + ")";
        try {
            (void)list.LineAt(position);
            FAIL() << "LineAt did not fail";
        } catch (const EStringListError& error) {
            EXPECT_EQ(std::string(error.what()), expected);
        }
        try {
            list.SetLineAt(position, "new");
            FAIL() << "SetLineAt did not fail";
        } catch (const EStringListError& error) {
            EXPECT_EQ(std::string(error.what()), expected);
        }
    }
    EXPECT_EQ(LinesOf(list), before);
    EXPECT_THROW((void)TLineList().LineAt(0), EStringListError);
}

TEST(LineListPositions, LinesReadFromAFileCanBeReplacedOneByOne)
{
    TempFolder folder;
    WriteBytes(folder / "in.hof", "a\r\nb\r\nc\r\n");
    TLineList list;
    list.ReadFromFile(folder / "in.hof");
    // The first call replaces a line as read from the file, the second one that was already
    // replaced; the neighbours must stay.
    list.SetLineAt(1, "B");
    list.SetLineAt(1, "BB");
    // Append returns the position of the new line, which is the count before the call, and an
    // empty text is a line as well.
    EXPECT_EQ(list.Append(""), 3);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "BB", "c", ""}));
    list.RemoveAll();
    EXPECT_EQ(list.LineCount(), 0);
}

} // namespace
} // namespace velmora
