// A destination file is loaded whole or not at all: a file that the reading
// rules would cut short, or that is no regular file, is refused with a
// message and changes nothing.

#include "hof/Errors.h"
#include "hof/FileAccess.h" // kLargestReadableFile
#include "hof/HofWorkspace.h"

#include "../support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <system_error>

#ifndef _WIN32
#include "../support/ChildProcess.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace velmora {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
namespace fs = std::filesystem;
using namespace std::string_literals;

// One entry, its header on the very first line. OpenWorkChanged is written for this text: it
// expects a list of one and "0" as the selected header position, so a change here has to be
// matched there.
const std::string kFormerFile = "[addterminus]\r\n1\r\nZoo\r\nZoo\r\nZoo\r\n\r\n6\r\n7\r\nZoo\r\n";

// The workspace as a user leaves it: a file loaded and an entry selected.
struct LoadedWorkspace {
    // The order matters: the file must exist before Load, since a missing one loads as empty, and
    // ListBox1Click(0) needs the entry that Load put into the list. The folder is only borrowed,
    // so it has to outlive the files used here.
    explicit LoadedWorkspace(const TempFolder& folder) : former(folder / "former.hof")
    {
        WriteBytes(former, kFormerFile);
        workspace.Load(former);
        workspace.Editor.ListBox1Click(0);
    }
    fs::path former;
    THofWorkspace workspace;
};

// After a load that did not happen: what is wrong with the open work, or
// nothing. The document is compared with the text it had before.
std::string OpenWorkChanged(const THofWorkspace& workspace, const fs::path& former, const std::string& text)
{
    // Differences are collected as text instead of asserted, so that the same check also works in
    // a child process, whose result comes back as a string. An empty string means that nothing
    // changed.
    std::string changes;
    if (workspace.LoadedFile != former)
        changes += "file name; ";
    if (workspace.Document.Lines.Text() != text)
        changes += "document; ";
    if (workspace.Index.Count() != 1)
        changes += "list; ";
    // The editor must be armed and still on the former entry. Checking only one of the two would
    // miss a selection that was dropped or one that moved.
    if (!workspace.Editor.IsArmed() || workspace.Editor.SelectedHeaderPosition() != "0")
        changes += "selection; ";
    if (!workspace.SaveEnabled)
        changes += "step 3; ";
    return changes;
}

// Which of the message's expected parts it lacks, and whether it names the
// file.
std::string MissingFromMessage(const std::string& message, const fs::path& file, const std::vector<std::string>& parts)
{
    // Collected as text for the same reason as in OpenWorkChanged. Each gap quotes the whole
    // message, so a failure shows what was really said.
    std::string missing;
    for (const std::string& part : parts) {
        if (message.find(part) == std::string::npos)
            missing.append("\"").append(part).append("\" not in \"").append(message).append("\"; ");
    }
    if (message.find(file.string()) == std::string::npos)
        missing.append("no file name in \"").append(message).append("\"; ");
    return missing;
}

// Well-formed UTF-8, as far as a message needs: lead and follow bytes.
bool IsUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The count of follow bytes, with 4 standing for "no valid lead". C0 and C1 are left out
        // because they could only start overlong forms, F5 and above because they lie beyond
        // U+10FFFF. A stray follow byte such as 0x9F also ends up at 4.
        const std::size_t extra = lead < 0x80                   ? 0
                                  : lead >= 0xC2 && lead < 0xE0 ? 1
                                  : lead >= 0xE0 && lead < 0xF0 ? 2
                                  : lead >= 0xF0 && lead < 0xF5 ? 3
                                                                : 4;
        // Must come before the inner loop, which reads text[i + k] unchecked. For a lone "\xC3"
        // the size is 1, i is 0 and extra is 1, so 1 <= 1 refuses it. The subtraction cannot wrap,
        // as i is below the size here.
        if (extra == 4 || text.size() - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            // A follow byte has the top bits 10. In C3 9F the second byte gives 0x9F & 0xC0 = 0x80
            // and passes, while an ASCII letter gives 0x40 and fails.
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

// Works for ASCII only, where the high byte of each unit is zero: "[" becomes 5B 00 in little
// endian and 00 5B in big endian. These zero bytes are what the cases without a byte order mark
// have to be recognised by.
std::string Utf16(const std::string& ascii, bool bigEndian, bool byteOrderMark)
{
    std::string bytes;
    if (byteOrderMark)
        bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) {
        // The zero is built with std::string(1, '\0') because a "\0" literal, taken as a C string,
        // would be empty and add nothing.
        bytes += bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
    }
    return bytes;
}

struct LoadCase {
    const char* what;
    // Creates the file in the case's own folder and returns its path. It runs only after
    // LoadedWorkspace has written former.hof there, so it must not use that name.
    std::function<fs::path(const TempFolder&)> make;
    // The lines of a load, or, for a refused load, parts of its message.
    int lines;
    std::vector<std::string> messageParts;
};

std::function<fs::path(const TempFolder&)> FileOf(const std::string& bytes)
{
    // The bytes are captured by copy, since the argument is usually a temporary that is gone long
    // before the test calls the function.
    return [bytes](const TempFolder& folder) {
        WriteBytes(folder / "in.hof", bytes);
        return folder / "in.hof";
    };
}

// Negative, so that it cannot be mistaken for a line count; 0 is a valid one, as for the empty
// file.
constexpr int kRefused = -1;
const std::string kAnsi = "ANSI / Windows-1252";

std::vector<LoadCase> LoadCases()
{
    const std::string text = "[addterminus]\r\n1\r\nZoo\r\n";
    std::vector<LoadCase> cases = {
        {"NUL inside a line", FileOf("a\r\nb\rc\nd\0e\r\nf"s), kRefused, {"Zeile 4 ", "(Byte 9 von 13)"}},
        {"NUL at the start of a line", FileOf("a\r\n\0"s), kRefused, {"Zeile 2 ", "(Byte 4 von 4)"}},
        {"NUL as the first byte", FileOf("\0[addterminus]"s), kRefused, {"Zeile 1 ", "(Byte 1 von 14)"}},
        {"UTF-16 LE with byte order mark", FileOf(Utf16(text, false, true)), kRefused, {"UTF-16", kAnsi}},
        {"UTF-16 LE without byte order mark", FileOf(Utf16(text, false, false)), kRefused, {"UTF-16", kAnsi}},
        {"UTF-16 BE with byte order mark", FileOf(Utf16(text, true, true)), kRefused, {"UTF-16", kAnsi}},
        {"UTF-16 BE without byte order mark", FileOf(Utf16(text, true, false)), kRefused, {"UTF-16", kAnsi}},
        {"empty file", FileOf(""), 0, {}},
        {"only CRs", FileOf("\r\r\r"), 3, {}},
        {"byte order mark bytes without NUL are text", FileOf("\xFF\xFE[a]\r\n"), 1, {}},
        {"missing file loads empty, as before", [](const TempFolder& folder) { return folder / "missing.hof"; }, 0, {}},
        {"folder",
         [](const TempFolder& folder) {
             fs::create_directory(folder / "dir.hof");
             return folder / "dir.hof";
         },
         kRefused,
         {"ist ein Ordner"}},
        {"file above the limit (sparse)",
         [](const TempFolder& folder) {
             WriteBytes(folder / "huge.hof", "");
             // Growing the file by its size alone writes no data. One byte above the limit is
             // already reported as 257 MB: the message rounds up, as otherwise it would call 256
             // MB too large beside a limit of 256 MB.
             fs::resize_file(folder / "huge.hof", kLargestReadableFile + 1);
             return folder / "huge.hof";
         },
         kRefused,
         {"257 MB zu gro\xC3\x9F", "bis 256 MB"}},
    };
#ifndef _WIN32
    // Opening a FIFO for reading normally blocks until a writer comes. A load that opened it
    // before looking at its type would hang this test instead of failing it.
    cases.push_back({"FIFO without a writer",
                     [](const TempFolder& folder) {
                         if (::mkfifo((folder / "fifo.hof").c_str(), 0600) != 0)
                             throw std::runtime_error("no FIFO");
                         return folder / "fifo.hof";
                     },
                     kRefused,
                     {"keine gew\xC3\xB6hnliche Datei"}});
    // Reading this device never reaches an end, so neither the end of the file nor a size asked
    // for beforehand could stop the load; its type has to.
    cases.push_back({"/dev/zero",
                     [](const TempFolder&) { return fs::path("/dev/zero"); },
                     kRefused,
                     {"keine gew\xC3\xB6hnliche Datei"}});
    cases.push_back({"socket",
                     [](const TempFolder& folder) {
                         fs::path path = folder / "socket.hof";
                         sockaddr_un address{};
                         address.sun_family = AF_UNIX;
                         // copy() adds no terminator. The address was zeroed above and one byte is
                         // kept free, so the path still ends in a NUL.
                         path.string().copy(address.sun_path, sizeof address.sun_path - 1);
                         const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
                         // bind() is what creates the socket file, and the file stays after
                         // close(). The result is kept first so that the descriptor is closed on
                         // both ways out; if socket() failed, bind() fails on the -1 as well.
                         const bool bound =
                             ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
                         ::close(listener);
                         if (!bound)
                             throw std::runtime_error("no socket");
                         return path;
                     },
                     kRefused,
                     {"keine gew\xC3\xB6hnliche Datei"}});
#endif
    return cases;
}

TEST(WorkspaceLoad, RefusedFilesChangeNothingAndSayWhatIsWrong)
{
    for (const LoadCase& c : LoadCases()) {
        SCOPED_TRACE(c.what);
        // A new folder and workspace for each case, as many cases write the same in.hof and a
        // successful load would replace the open work that the next refusal is measured against.
        TempFolder folder;
        LoadedWorkspace loaded(folder);
        THofWorkspace& workspace = loaded.workspace;
        const fs::path file = c.make(folder);
        const bool regular = fs::is_regular_file(file);
        // The type is asked first because file_size() throws for a missing file. The size limit
        // keeps the huge file out of memory; it leaves bytes empty, and the comparison at the end
        // is then skipped.
        const std::string bytes = regular && fs::file_size(file) < 1000 ? ReadBytes(file) : "";

        // A load that succeeds replaces the former work completely: the new name is taken even for
        // the missing file, and the editor is disarmed because its entry belonged to the old
        // document.
        if (c.lines != kRefused) {
            workspace.Load(file);
            EXPECT_EQ(workspace.LoadedFile, file);
            EXPECT_EQ(workspace.Document.Lines.LineCount(), c.lines);
            EXPECT_FALSE(workspace.Editor.IsArmed());
            continue;
        }
        try {
            workspace.Load(file);
            // ADD_FAILURE goes on where FAIL would return, so the checks below still tell what
            // such a load did to the open work.
            ADD_FAILURE() << "loaded";
        } catch (const EFileRefused& refused) {
            const std::string message = refused.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            for (const std::string& part : c.messageParts)
                EXPECT_NE(message.find(part), std::string::npos) << message;
            EXPECT_TRUE(IsUtf8(message)) << message;
        }
        // Everything as before the load: document, list, file name, the
        // armed editor on its entry, and the file itself.
        EXPECT_EQ(OpenWorkChanged(workspace, loaded.former, kFormerFile), "");
        if (regular && !bytes.empty()) {
            EXPECT_EQ(ReadBytes(file), bytes);
        }
    }
}

TEST(WorkspaceLoad, AReadErrorHalfwayKeepsTheEditedWork)
{
    TempFolder folder;
    LoadedWorkspace loaded(folder);
    THofWorkspace& workspace = loaded.workspace;
    workspace.Editor.SetFieldText(TEditField::Name, "Bearbeitet");
    const std::string edited = workspace.Document.Lines.Text();
    // Without a real difference, the later comparison with the edited text could not tell kept
    // work from the former file read again.
    ASSERT_NE(edited, kFormerFile);
    // A save name chosen earlier also belongs to the open work, and OpenWorkChanged does not look
    // at it; it is therefore checked separately below.
    workspace.KeptSaveName = folder / "gespeichert";

    const fs::path file = folder / "big.hof";
    // Well above 64 KiB (65,536 bytes), so the reader is asked again after the limit and the error
    // comes in the middle of the file.
    WriteBytes(file, std::string(200'000, 'x'));
    std::size_t delivered = 0;
    // Passes real reads through until 64 KiB are delivered and throws on the next call. Load has
    // to turn this std::system_error into EFileRefused; otherwise it would escape the catch below.
    const TChunkReader failsAfter64KiB = [&](char* buffer, std::size_t size, const TRawRead& raw) -> std::size_t {
        if (delivered >= std::size_t{64} * 1024)
            throw std::system_error(std::make_error_code(std::errc::io_error));
        const std::size_t got = raw(buffer, size);
        delivered += got;
        return got;
    };
    try {
        workspace.Load(file, failsAfter64KiB);
        ADD_FAILURE() << "loaded";
    } catch (const EFileRefused& refused) {
        EXPECT_EQ(MissingFromMessage(refused.what(), file, {"Fehler des Datentr\xC3\xA4gers"}), "");
    }
    // Shows that the reader was used and that the error came after real data. It also ties the
    // test to chunks that add up to exactly 64 KiB: full chunks of 48 KiB would deliver 98,304
    // bytes before the throw.
    EXPECT_EQ(delivered, std::size_t{64} * 1024);
    EXPECT_EQ(OpenWorkChanged(workspace, loaded.former, edited), "");
    EXPECT_EQ(workspace.KeptSaveName, folder / "gespeichert");
    // The edit still goes on where it was.
    workspace.Editor.SetFieldText(TEditField::Name, "Weiter");
    EXPECT_NE(workspace.Document.Lines.Text().find("Weiter"), std::string::npos);
}

#ifndef _WIN32
// What another user may not open is refused with its reason, and his open
// work stays: run as "nobody" over files of root's.
TEST(WorkspaceLoad, WhatTheUserMayNotOpenIsRefusedAndTheWorkStays)
{
    // Changing to another user takes root's rights, and the files made below must belong to
    // someone other than the user who loads them.
    if (!testing::CanActAsNobody())
        GTEST_SKIP() << "only root can act as another user";
    const struct {
        const char* what;
        std::function<fs::path(const fs::path&)> make;
        std::vector<std::string> messageParts;
    } cases[] = {
        {"a file of root's that only root may read",
         [](const fs::path& box) {
             WriteBytes(box / "root.hof", "[addterminus]\r\n1\r\nZoo\r\n");
             ::chmod((box / "root.hof").c_str(), 0600);
             return box / "root.hof";
         },
         {"keine Berechtigung"}},
        {"a file in a folder he may not enter",
         [](const fs::path& box) {
             fs::create_directory(box / "closed");
             WriteBytes(box / "closed" / "in.hof", "a\r\n");
             ::chmod((box / "closed").c_str(), 0700);
             // Here even the question for the file's type fails. That must not be taken for a
             // missing file, which would load as empty and replace the open work.
             return box / "closed" / "in.hof";
         },
         {"keine Berechtigung"}},
        // Its type is looked at first: the device is not even opened, and
        // refused as what it is.
        {"a device he may not open",
         [](const fs::path& box) {
             // Creating a device node can be denied even to root, for example in a container. The
             // empty path tells the loop to leave out this case only.
             if (::mknod((box / "device.hof").c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                 return fs::path();
             return box / "device.hof";
         },
         {"keine gew\xC3\xB6hnliche Datei"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        ::chmod(folder.Path().c_str(), 0755);
        // The folder and the former file are opened up to others, or the child could not load its
        // starting work and would fail before the case itself.
        WriteBytes(folder / "former.hof", kFormerFile);
        ::chmod((folder / "former.hof").c_str(), 0644);
        const fs::path file = c.make(folder.Path());
        if (file.empty()) {
            // Printed by hand because GTEST_SKIP would return from the whole test, not just from
            // this case.
            std::cout << "[ SKIPPED  ] " << c.what << ": no device nodes here\n";
            continue;
        }
        // The change of user happens in a child, so the parent keeps its rights for the next case.
        // Assertions made in there would not reach this process, hence the findings come back as
        // text.
        const std::string failures = testing::RunInChild([&] {
            // Comes before the first load, so that the former file too is opened with the rights
            // of the other user.
            testing::BecomeNobody();
            THofWorkspace workspace;
            workspace.Load(folder / "former.hof");
            workspace.Editor.ListBox1Click(0);
            workspace.Editor.SetFieldText(TEditField::Name, "Bearbeitet");
            const std::string edited = workspace.Document.Lines.Text();
            std::string result;
            try {
                workspace.Load(file);
                result += "loaded; ";
            } catch (const EFileRefused& refused) {
                result += MissingFromMessage(refused.what(), file, c.messageParts);
            }
            return result + OpenWorkChanged(workspace, folder / "former.hof", edited);
        });
        EXPECT_EQ(failures, "");
    }
}
#endif

TEST(WorkspaceLoad, AFileCutShortByItsNulCannotBeSavedOverItself)
{
    // The case that lost data: a NUL early in a long file. Loaded as far as
    // the NUL and saved over itself, the rest of the file was gone.
    TempFolder folder;
    std::string bytes = "[addterminus]\r\n1\r\nZoo\r\n";
    bytes += '\0';
    for (int i = 0; i < 100; ++i)
        bytes += "[addterminus]\r\n" + std::to_string(i) + "\r\nZiel\r\n";
    WriteBytes(folder / "cut.hof", bytes);

    THofWorkspace workspace;
    EXPECT_THROW(workspace.Load(folder / "cut.hof"), EFileRefused);
    // Nothing was loaded: step 3 stays closed, and there is no copy to save.
    EXPECT_FALSE(workspace.SaveEnabled);
    // A load cut at the NUL would show three lines here and one entry in the index.
    EXPECT_EQ(workspace.Document.Lines.LineCount(), 0);
    EXPECT_EQ(workspace.Index.Count(), 0);
    EXPECT_EQ(ReadBytes(folder / "cut.hof"), bytes);
}

#ifndef _WIN32
TEST(WorkspaceLoad, AWindows1252FileNameIsUtf8InTheMessage)
{
    TempFolder folder;
    const fs::path file = folder.Path() / std::string("gr\xFC\xDF.hof");
    // The NUL is there only to get a refusal, and with it a message that has to name the file.
    WriteBytes(file, "a\0b"s);
    THofWorkspace workspace;
    try {
        workspace.Load(file);
        FAIL() << "loaded";
    } catch (const EFileRefused& refused) {
        const std::string message = refused.what();
        // FC and DF are ü and ß in Windows-1252, in UTF-8 C3 BC and C3 9F. Copied unchanged into
        // the message, the name would fail the UTF-8 check too.
        EXPECT_NE(message.find("gr\xC3\xBC\xC3\x9F.hof"), std::string::npos) << message;
        EXPECT_TRUE(IsUtf8(message)) << message;
    }
}
#endif

} // namespace
} // namespace velmora
