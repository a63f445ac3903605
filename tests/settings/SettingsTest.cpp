#include "settings/Settings.h"

#include "hof/Errors.h"
#include "hof/LineList.h"

#include "../support/Lines.h"
#include "../support/TempFolder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace velmora {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

const std::string kWrittenFile = "[settings]\r\n1\r\n\r\n[lang]\r\nDE\r\n\r\n"
                                 "[OpenST]\r\nC:\\Bus \xB5\r\n\r\n[SaveST]\r\n\r\n\r\n"
                                 "[update]\r\n10\r\n\r\n[update1]\r\n0\r\n\r\n[update2]\r\n0\r\n\r\n"
                                 "[update3]\r\n0\r\n\r\n[]\r\n";

TEST(SettingsRead, OnlyExactMarkersSetTheFolderOnTheNextLine)
{
    struct Case {
        const char* name;
        Lines file;
        const char* open;
        const char* save;
        bool endsEarly; // a marker on the last line
    };
    // Both folders hold "old" before each read, so that setting a folder to
    // the empty text shows.
    const Case cases[] = {
        {"open folder only", {"[OpenST]", "C:\\Bus"}, "C:\\Bus", "old", false},
        {"near misses are no markers",
         {"[openst]", "a", " [OpenST]", "b", "[OpenST] ", "c", "[SAVEST]", "d"},
         "old",
         "old",
         false},
        {"value taken with its blanks", {"[SaveST]", "  C:\\Bus  "}, "old", "  C:\\Bus  ", false},
        {"later marker wins", {"[OpenST]", "first", "", "[OpenST]", "second"}, "second", "old", false},
        {"value line that is a marker", {"[OpenST]", "[SaveST]", "C:\\Ziel"}, "[SaveST]", "C:\\Ziel", false},
        {"marker followed by an empty line", {"[OpenST]", "", "[SaveST]", ""}, "", "", false},
        {"lines after [] count", {"[]", "[SaveST]", "after"}, "old", "after", false},
        {"marker on the last line", {"[OpenST]", "C:\\Bus", "[SaveST]"}, "C:\\Bus", "old", true},
        {"no file content", {}, "old", "old", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSettings settings;
        settings.OpenFolder = "old";
        settings.SaveFolder = "old";
        TLineList lines;
        for (const std::string& line : c.file)
            lines.Append(line);
        const bool readToTheEnd = settings.ReadFrom(lines);
        EXPECT_EQ(settings.OpenFolder, c.open);
        EXPECT_EQ(settings.SaveFolder, c.save);
        EXPECT_EQ(readToTheEnd, !c.endsEarly);
    }
}

TEST(SettingsFile, SaveWritesTheTwentyFiveLinesAndReadsThemBack)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "ns");
    WriteBytes(folder / "ns" / "settings.cfg", "[OpenST]\r\nsomething else\r\n[lang]\r\nEN\r\n");

    TSettings settings;
    settings.ProgramFolder = folder.Path();
    settings.OpenFolder = "C:\\Bus \xB5";
    settings.SaveFolder = "";
    settings.Save();
    EXPECT_EQ(ReadBytes(folder / "ns" / "settings.cfg"), kWrittenFile);
    EXPECT_EQ(settings.Lines().LineCount(), 25);

    TSettings loaded;
    loaded.ProgramFolder = folder.Path();
    loaded.SaveFolder = "old";
    loaded.ReadFile();
    EXPECT_EQ(loaded.OpenFolder, "C:\\Bus \xB5");
    EXPECT_EQ(loaded.SaveFolder, "");
}

TEST(SettingsFile, ReadingEndsQuietly)
{
    TempFolder folder;
    TSettings settings;
    settings.ProgramFolder = folder.Path();
    settings.ReadFile(); // no folder ns
    EXPECT_EQ(settings.OpenFolder, "");
    EXPECT_EQ(settings.SaveFolder, "");
    EXPECT_TRUE(folder.Entries().empty());

    std::filesystem::create_directory(folder / "ns");
    WriteBytes(folder / "ns" / "settings.cfg", "[OpenST]\nC:\\Bus\n[SaveST]\n");
    settings.ReadFile(); // marker on the last line
    EXPECT_EQ(settings.OpenFolder, "C:\\Bus");
    EXPECT_EQ(settings.SaveFolder, "");
}

TEST(SettingsFile, ASpecialFileInPlaceOfTheSettingsNeitherBlocksNorLoads)
{
    TempFolder folder;
    std::filesystem::create_directories(folder / "ns" / "settings.cfg");
    TSettings settings;
    settings.ProgramFolder = folder.Path();
    settings.ReadFile(); // a folder
    EXPECT_EQ(settings.OpenFolder, "");
#ifndef _WIN32
    // A FIFO without a writer: opening it for reading would wait for one.
    std::filesystem::remove(folder / "ns" / "settings.cfg");
    ASSERT_EQ(::mkfifo((folder / "ns" / "settings.cfg").c_str(), 0600), 0);
    settings.ReadFile();
    EXPECT_EQ(settings.OpenFolder, "");
    EXPECT_EQ(settings.SaveFolder, "");
#endif
}

TEST(SettingsFile, SaveWithoutFolderNsFailsAndCreatesNothing)
{
    TempFolder folder;
    TSettings settings;
    settings.ProgramFolder = folder.Path();
    settings.OpenFolder = "C:\\Bus";
    EXPECT_THROW(settings.Save(), EFCreateError);
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(SettingsFolders, ProgramFolderIsThePathUpToTheLastSeparator)
{
    EXPECT_EQ(FolderOfExecutable("/opt/velmora/velmora").string(), "/opt/velmora/");
    EXPECT_EQ(FolderOfExecutable("C:\\Programme\\Velmora\\velmora.exe").string(), "C:\\Programme\\Velmora\\");
    EXPECT_EQ(FolderOfExecutable("C:velmora.exe").string(), "C:");
    EXPECT_EQ(FolderOfExecutable("velmora").string(), "");
}

TEST(SettingsFolders, ExecutablePathIsTheRunningTestProgram)
{
    const std::filesystem::path executable = ExecutablePath();
    EXPECT_TRUE(executable.is_absolute());
    EXPECT_TRUE(std::filesystem::is_regular_file(executable));
    EXPECT_EQ(executable.stem(), "velmora_model_tests");

    TSettings settings;
    EXPECT_EQ(settings.ProgramFolder, "Verzeichnis(8)");
    settings.DetermineProgramFolder();
    EXPECT_EQ(settings.ProgramFolder, FolderOfExecutable(executable));
    EXPECT_EQ(settings.FilePath(), executable.parent_path() / "ns" / "settings.cfg");
}

TEST(SettingsFolders, FoldersConvertBetweenWindows1252AndTheFileSystem)
{
    const std::filesystem::path folder(u8"C:\\Bus\\M\u00FCll \u00B5");
    EXPECT_EQ(FolderToSettings(folder), "C:\\Bus\\M\xFCll \xB5");
    EXPECT_EQ(FolderFromSettings("C:\\Bus\\M\xFCll \xB5"), folder);
    EXPECT_THROW(FolderToSettings(std::filesystem::path(u8"C:\\Bus\\\u03A9")), EEncodingError);
}

} // namespace
} // namespace velmora
