// Windows only: the sharing rules of reading and saving, read-only files,
// the program folder, Windows path names and folder names beyond ASCII, as
// Windows itself enforces and reports them.

#ifdef _WIN32

#include "hof/Errors.h"
#include "hof/HofSave.h"
#include "hof/HofWorkspace.h"
#include "hof/LineList.h"
#include "settings/Settings.h"

#include "../support/Lines.h"
#include "hof/FileAccess.h"
#include "../support/TempFolder.h"
#include "../support/Writers.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <cwctype>
#include <set>

#include <windows.h>
#include <shellapi.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::LinesOf;
using testing::ListOf;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

// Another program's handle on a file, held while the object lives.
class HeldFile {
public:
    // The file must exist already, as OPEN_EXISTING creates none. A failed open does not throw;
    // tests check IsOpen before they rely on the lock, since without it a refusal would prove
    // nothing.
    HeldFile(const fs::path& path, DWORD access, DWORD share)
        : handle_(CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldFile()
    {
        if (IsOpen())
            CloseHandle(handle_);
    }
    // A copy would close the same handle a second time.
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not with a null handle.
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

// One way of holding a file: access and share go to CreateFileW unchanged, and the name appears in
// the trace of a failed case.
struct Holder {
    const char* name;
    DWORD access;
    DWORD share;
};

std::string Utf8(const fs::path& path)
{
    // The u8string consists of char8_t, which does not convert to std::string, so the bytes are
    // copied one by one without changing the encoding.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The path as the failure messages give it: absolute, in UTF-8.
std::string MessagePath(const fs::path& path)
{
    return Utf8(fs::absolute(path));
}

// Windows ends its texts in a period and CR LF; the messages carry neither.
void ExpectNoTrailingPeriodOrLineBreak(const std::string& message)
{
    // Taking the last character of an empty text is undefined, so the helper returns here. The
    // assertion ends only this function, not the test that calls it.
    ASSERT_FALSE(message.empty());
    EXPECT_NE(message.back(), '.') << message;
    EXPECT_EQ(message.find_first_of("\r\n"), std::string::npos) << message;
}

// Windows checks sharing in both directions: the holder must permit our reading, and our share
// mode must permit what the holder has opened. The writer that shares everything needed for
// reading is refused by the second check, the reader with share mode 0 by the first.
TEST(WindowsSharing, ReadingIsRefusedOnlyWhileAnotherHandleMayWrite)
{
    // Our read shares reading only: it gets along with readers that let
    // others read, and is refused by any handle that writes or that keeps
    // the file to itself.
    const struct {
        Holder holder;
        bool readable;
    } cases[] = {
        {{"reader sharing reading", GENERIC_READ, FILE_SHARE_READ}, true},
        {{"reader sharing everything", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE}, true},
        {{"writer sharing reading and writing", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE}, false},
        {{"writer sharing reading", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ}, false},
        {{"reader keeping the file to itself", GENERIC_READ, 0}, false},
    };
    TempFolder folder;
    const fs::path file = folder / "held.hof";
    WriteBytes(file, "[addterminus]\r\nZoo\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holder.name);
        const HeldFile held(file, c.holder.access, c.holder.share);
        ASSERT_TRUE(held.IsOpen());
        // The list starts with a line of its own, so a refused read can be seen to leave the
        // former contents alone.
        TLineList list = ListOf({"former"});
        if (c.readable) {
            list.ReadFromFile(file);
            EXPECT_EQ(LinesOf(list), (Lines{"[addterminus]", "Zoo"}));
            continue;
        }
        try {
            list.ReadFromFile(file);
            // ADD_FAILURE records the failure and goes on, so the remaining holders are still
            // tried.
            ADD_FAILURE() << "no failure";
        } catch (const EFOpenError& error) {
            // The expected reason is fetched by its error code, as the wording of Windows depends
            // on its display language.
            EXPECT_EQ(std::string(error.what()),
                      "Cannot open file \"" + MessagePath(file) + "\". " + SystemErrorText(ERROR_SHARING_VIOLATION));
            ExpectNoTrailingPeriodOrLineBreak(error.what());
        }
        EXPECT_EQ(LinesOf(list), (Lines{"former"}));
    }
}

TEST(WindowsSharing, SavingOverAFileHeldOpenElsewhereFailsAndKeepsIt)
{
    // Even a reader that allows deleting is not run over: a rename would
    // succeed there, but the file is in use.
    const Holder holders[] = {
        {"reader sharing reading", GENERIC_READ, FILE_SHARE_READ},
        {"reader sharing reading and writing", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE},
        {"writer sharing reading and writing", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE},
        {"reader sharing everything", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
    };
    for (const Holder& holder : holders) {
        SCOPED_TRACE(holder.name);
        // A new folder for each holder, so the listing below shows what this one save left behind.
        TempFolder folder;
        const fs::path file = folder / "held.hof";
        WriteBytes(file, "former\n");
        {
            // The inner block ends the lock before the contents are read back and the save is
            // repeated.
            const HeldFile held(file, holder.access, holder.share);
            ASSERT_TRUE(held.IsOpen());
            try {
                ListOf({"new"}).WriteToFile(file);
                ADD_FAILURE() << "no failure";
            } catch (const EFCreateError& error) {
                EXPECT_EQ(std::string(error.what()), "Cannot create file \"" + MessagePath(file) + "\". " +
                                                         SystemErrorText(ERROR_SHARING_VIOLATION));
                ExpectNoTrailingPeriodOrLineBreak(error.what());
            }
        }
        EXPECT_EQ(ReadBytes(file), "former\n");
        // No half-finished new file may stay beside the target after the refusal.
        EXPECT_EQ(folder.Entries(), (std::set<std::string>{"held.hof"}));

        // Once the other program lets go, the same save goes through.
        ListOf({"new"}).WriteToFile(file);
        // The former file ended its line in LF alone; the saved one has CR LF, whatever stood
        // there before.
        EXPECT_EQ(ReadBytes(file), "new\r\n");
    }
}

// Load has to read the new file completely before it gives up the open one. The test makes an
// unsaved edit first, because that is what a load failing halfway would destroy.
TEST(WindowsSharing, AFileHeldOpenForWritingIsNotLoadedAndTheOpenWorkStays)
{
    TempFolder folder;
    WriteBytes(folder / "former.hof", "[addterminus]\r\n1\r\nZoo\r\nZoo\r\nZoo\r\n\r\n6\r\n7\r\nZoo\r\n");
    WriteBytes(folder / "held.hof", "[addterminus]\r\n2\r\nHeld\r\n");
    THofWorkspace workspace;
    workspace.Load(folder / "former.hof");
    workspace.Editor.ListBox1Click(0);
    workspace.Editor.SetFieldText(TEditField::Name, "Bearbeitet");
    // Taken after the edit, so the comparison below also proves that the changed name survived.
    const std::string edited = workspace.Document.Lines.Text();

    // The lock lasts to the end of the test. It is declared after the folder and therefore
    // released before the folder is removed.
    const HeldFile held(folder / "held.hof", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(held.IsOpen());
    try {
        workspace.Load(folder / "held.hof");
        ADD_FAILURE() << "loaded";
    } catch (const EFileRefused& refused) {
        const std::string message = refused.what();
        EXPECT_NE(message.find(MessagePath(folder / "held.hof")), std::string::npos) << message;
        EXPECT_NE(message.find("anderes Programm"), std::string::npos) << message;
    }
    // Text, file name, entry count and the editor's state must all still belong to former.hof; a
    // mix of both files would let later edits go to the wrong place.
    EXPECT_EQ(workspace.Document.Lines.Text(), edited);
    EXPECT_EQ(workspace.LoadedFile, folder / "former.hof");
    EXPECT_EQ(workspace.Index.Count(), 1);
    EXPECT_TRUE(workspace.Editor.IsArmed());
}

TEST(WindowsReplace, TheFormerFileKeepsItsAttributes)
{
    TempFolder folder;
    const fs::path file = folder / "hidden.hof";
    WriteBytes(file, "former\n");
    // This call replaces the whole set of attributes, so both are given together.
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    ListOf({"new"}).WriteToFile(file);
    EXPECT_EQ(ReadBytes(file), "new\r\n");
    // Only the hidden attribute is checked: Windows sets the archive attribute by itself when a
    // file is written, so it would prove nothing.
    EXPECT_NE(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"hidden.hof"}));
}

// Two kinds of temporary file are covered: the one this failing save makes, and one lying there
// from earlier. Both must be gone afterwards, even though the save itself does not succeed.
TEST(WindowsReplace, AFailedSaveLeavesNoNewFileAndAnOldLeftoverGoes)
{
    TempFolder folder;
    WriteBytes(folder / ".velmora-4242-0.tmp", "left by a save that was cut off");
    const TChunkWriter halfWriter = testing::HalfWriter;
    WriteBytes(folder / "ziele.hof", "former\n");
    // The writer is handed in so that the failure comes while the contents are being written, with
    // the target still untouched.
    EXPECT_THROW(ListOf({"new"}).WriteToFile(folder / "ziele.hof", halfWriter), EWriteError);
    EXPECT_EQ(ReadBytes(folder / "ziele.hof"), "former\n");
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"ziele.hof"}));
}

TEST(WindowsPaths, ATargetPathNear260CharactersSaves)
{
    // The folder stays below the old limit of 248 characters, which a
    // folder must keep; the target and the new file beside it pass 260.
    TempFolder folder;
    fs::path deep = folder.Path();
    // Each round adds a separator and six letters, so a path that starts shorter ends between 225
    // and 231 characters, below the limit for folders.
    while (deep.wstring().size() < 225)
        deep /= L"ordner";
    fs::create_directories(deep);
    std::wstring name = L"ziele";
    // Counts the folder, one separator, the name and the four characters of the ending. A folder
    // of 230 characters starts at 240, so 19 letters are added and the path has 259; with the null
    // at its end it takes 260.
    while (deep.wstring().size() + 1 + name.size() + 4 < 259)
        name += L"x";
    const fs::path target = deep / (name + L".hof");
    ASSERT_GE(target.wstring().size(), 258u);

    THofWorkspace workspace;
    workspace.Document.Lines = ListOf({"[addterminus]", "1", "Zoo"});
    ASSERT_TRUE(workspace.Save(target));
    // A second workspace, so the text compared comes from the disk and not from the one that saved
    // it.
    THofWorkspace again;
    again.Load(target);
    EXPECT_EQ(again.Document.Lines.Text(), "[addterminus]\r\n1\r\nZoo\r\n");
    // Saved again over itself, through the same long path.
    ASSERT_TRUE(workspace.Save(target));
    std::set<std::wstring> entries;
    for (const auto& entry : fs::directory_iterator(deep))
        entries.insert(entry.path().filename().wstring());
    // After the first save and the one that replaced it, only the target may lie in the folder.
    // Names are compared as wide text, as Windows keeps them.
    EXPECT_EQ(entries, (std::set<std::wstring>{name + L".hof"}));
}

// Reading needs no write access, so the attribute stands in the way of the save only. The save
// must respect it, although replacing a file by renaming another over it does not write to the old
// one.
TEST(WindowsReadOnly, ReadOnlyFileCanBeLoadedButNotReplaced)
{
    TempFolder folder;
    const fs::path file = folder / "ro.hof";
    WriteBytes(file, "a\nb\n");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));

    TLineList list;
    list.ReadFromFile(file);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));
    try {
        list.WriteToFile(file);
        ADD_FAILURE() << "no failure";
    } catch (const EFCreateError& error) {
        // The reason is access denied here, not the sharing violation of a file in use, so the
        // user can tell the two apart.
        EXPECT_EQ(std::string(error.what()),
                  "Cannot create file \"" + MessagePath(file) + "\". " + SystemErrorText(ERROR_ACCESS_DENIED));
    }
    // The save may not clear the attribute to get its way, nor leave it cleared after failing.
    EXPECT_EQ(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_READONLY, DWORD{FILE_ATTRIBUTE_READONLY});
    EXPECT_EQ(ReadBytes(file), "a\nb\n");
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"ro.hof"}));

    // Lets the temporary folder go.
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The program's own path as the command line gives it, independent of
// GetModuleFileNameW.
fs::path StartedProgram()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    // The path is copied out of the argument block before that is freed. A relative program name
    // is completed from the current folder, so the result is right only while that is still the
    // folder of the start.
    fs::path program = count > 0 ? fs::absolute(arguments[0]) : fs::path();
    // CommandLineToArgvW returns all arguments in one block, which the caller releases with
    // LocalFree.
    LocalFree(arguments);
    return program;
}

TEST(WindowsProgramFolder, IsTheDriveLetterFolderOfTheRunningProgram)
{
    TSettings settings;
    settings.DetermineProgramFolder();
    const std::wstring folder = settings.ProgramFolder.wstring();
    // The next check reads the first three characters, so the length has to be certain first.
    ASSERT_GE(folder.size(), 3u);
    EXPECT_TRUE(std::iswalpha(folder[0]) && folder[1] == L':' && folder[2] == L'\\') << Utf8(settings.ProgramFolder);
    EXPECT_EQ(folder.back(), L'\\');
    EXPECT_EQ(folder.find(L'/'), std::wstring::npos);

    const fs::path program = StartedProgram();
    // If the command line did not lead to the real program, the comparison of folders below would
    // say nothing, so the test stops here.
    ASSERT_TRUE(fs::is_regular_file(program)) << Utf8(program);
    // File names on Windows ignore letter case.
    EXPECT_EQ(_wcsicmp(folder.c_str(), (program.parent_path().wstring() + L"\\").c_str()), 0)
        << Utf8(settings.ProgramFolder) << " / " << Utf8(program);
    EXPECT_EQ(ExecutablePath().filename(), program.filename());

    // The settings file lies in the folder ns beside the program.
    EXPECT_EQ(settings.FilePath().wstring(), folder + L"ns\\settings.cfg");
}

// KeptSaveName drops each ".hof" from the file name and SaveTarget adds one: "ziele.hof.hof"
// becomes "ziele" and then "ziele.hof". Removal goes over the name once and heeds letter case, so
// "x.h.hofof" leaves "x.hof" and ends as "x.hof.hof", while ".HOF" stays. A folder called
// "Bus.hof" keeps its name, whichever separator follows it.
TEST(WindowsPaths, SaveNameRuleCutsAtBothSeparatorsAndKeepsTheFolder)
{
    const struct {
        const wchar_t* chosen;
        const wchar_t* target;
    } cases[] = {
        {L"C:\\Bus\\ziele.hof", L"C:\\Bus\\ziele.hof"},
        {L"C:\\Bus\\ziele", L"C:\\Bus\\ziele.hof"},
        {L"C:\\Bus.hof\\ziele.hof.hof", L"C:\\Bus.hof\\ziele.hof"},
        {L"C:/Bus.hof/ziele.HOF", L"C:/Bus.hof/ziele.HOF.hof"},
        {L"C:\\Bus.hof/x.h.hofof", L"C:\\Bus.hof/x.hof.hof"},
        {L"\\\\server\\share.hof\\a.hofb.hof", L"\\\\server\\share.hof\\ab.hof"},
        {L"C:ziele.hof", L"C:ziele.hof"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.chosen));
        // Compared as text, because two paths that differ only in the kind of separator count as
        // equal on Windows.
        EXPECT_EQ(SaveTarget(KeptSaveName(c.chosen)).wstring(), c.target);
    }
    // Windows reads the target as a file in the chosen folder.
    const fs::path target = SaveTarget(KeptSaveName(L"C:\\Bus\\ziele.hof"));
    // The kept name is the stage between the two functions: full folder, no ending.
    EXPECT_EQ(KeptSaveName(L"C:\\Bus\\ziele.hof").wstring(), L"C:\\Bus\\ziele");
    EXPECT_EQ(target.parent_path().wstring(), L"C:\\Bus");
    EXPECT_EQ(target.filename().wstring(), L"ziele.hof");
}

TEST(WindowsPaths, SettingsFileLiesInNsBesideTheProgramAndKeepsBothFolders)
{
    TempFolder folder;
    ASSERT_TRUE(fs::create_directory(folder / "ns"));
    TSettings settings;
    // As DetermineProgramFolder leaves it: ending in a backslash.
    settings.ProgramFolder = folder.Path().wstring() + L"\\";
    EXPECT_EQ(settings.FilePath().wstring(), folder.Path().wstring() + L"\\ns\\settings.cfg");

    // The literal is split behind \xFC because "be" are hexadecimal digits too and would be read
    // as part of the escape. The folder is held in Windows-1252, where this letter is one byte.
    settings.OpenFolder = "C:\\Program Files (x86)\\OMSI 2\\Vehicles\\K318\\Ziel\xFC"
                          "bersicht";
    settings.SaveFolder = "D:\\Bus\\";
    settings.Save();
    // The bytes of the file are checked apart from reading it back: a mistake made alike in
    // writing and reading would cancel out in the round trip. Each folder stands below its header,
    // followed by an empty line, and the backslash at the end of "D:\Bus\" is kept.
    const std::string bytes = ReadBytes(folder.Path() / L"ns" / L"settings.cfg");
    EXPECT_NE(bytes.find("[OpenST]\r\nC:\\Program Files (x86)\\OMSI 2\\Vehicles\\K318\\Ziel\xFC"
                         "bersicht\r\n\r\n"
                         "[SaveST]\r\nD:\\Bus\\\r\n\r\n"),
              std::string::npos);

    TLineList lines;
    lines.ReadFromFile(settings.FilePath());
    // A fresh object, so its folders can only come from the lines read.
    TSettings loaded;
    loaded.ReadFrom(lines);
    EXPECT_EQ(loaded.OpenFolder, settings.OpenFolder);
    EXPECT_EQ(loaded.SaveFolder, settings.SaveFolder);
}

// Two encodings meet here: folder names come from the settings as Windows-1252 bytes and must
// become wide names for Windows, while the lines of a file keep their bytes as they are.
TEST(WindowsPaths, FolderNamesBeyondAsciiWork)
{
    TempFolder folder;
    // The folder as the settings file names it, in Windows-1252 bytes.
    const fs::path target = FolderFromSettings(FolderToSettings(folder.Path()) + "\\Ziel\xFC"
                                                                                 "bersicht");
    ASSERT_TRUE(fs::create_directory(target));
    // Windows itself sees the name "Zielübersicht", not a byte salad.
    const std::wstring wide = folder.Path().wstring() + L"\\Ziel\u00FCbersicht";
    // Asks Windows directly with the wide name, since a wrong conversion used for both creating
    // and opening would go unnoticed.
    ASSERT_NE(GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);

    const fs::path file = target / L"ziele.hof";
    ListOf({"[addterminus]", "M\xB5hle"}).WriteToFile(file);
    EXPECT_NE(GetFileAttributesW((wide + L"\\ziele.hof").c_str()), INVALID_FILE_ATTRIBUTES);
    // The byte B5 passes through unchanged: only paths are converted, not contents.
    EXPECT_EQ(ReadBytes(file), "[addterminus]\r\nM\xB5hle\r\n");
    TLineList back;
    back.ReadFromFile(file);
    EXPECT_EQ(LinesOf(back), (Lines{"[addterminus]", "M\xB5hle"}));

    // The save of the workspace keeps the name through its name rule.
    THofWorkspace workspace;
    workspace.Load(file);
    // The new name has a blank and a letter beyond ASCII and already ends in ".hof", so the rule
    // takes the ending off and puts it back without harming the rest.
    ASSERT_TRUE(workspace.Save(target / L"Linie \u00FC.hof"));
    EXPECT_EQ(workspace.SavedFile, target / L"Linie \u00FC.hof");
    EXPECT_EQ(ReadBytes(target / L"Linie \u00FC.hof"), "[addterminus]\r\nM\xB5hle\r\n");

    // A failure names the folder in UTF-8.
    try {
        back.ReadFromFile(target / L"fehlt.hof");
        ADD_FAILURE() << "no failure";
    } catch (const EFOpenError& error) {
        // In UTF-8 the letter takes the two bytes C3 BC, where the settings have the single byte
        // FC. The closing quotation mark shows that the path in the message ends with the file
        // name.
        EXPECT_NE(std::string(error.what())
                      .find("\\Ziel\xC3\xBC"
                            "bersicht\\fehlt.hof\""),
                  std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace velmora

#endif // _WIN32
