#pragma once
// The two remembered folders and the settings file ns/settings.cfg beside
// the program.

#include <filesystem>
#include <string>

namespace velmora {

class TSettings {
public:
    // Folders as the file holds them: Windows-1252 bytes, never validated.
    std::string OpenFolder;
    std::string SaveFolder;
    // The folder of the running executable, ending in a separator; the
    // caption "Verzeichnis(8)" until it has been determined.
    std::filesystem::path ProgramFolder{"Verzeichnis(8)"};

    void DetermineProgramFolder();
    std::filesystem::path FilePath() const;

    // Determines the program folder, then reads the file (ReadFile).
    void Load();
    // Reads the file in the program folder as it stands. A missing or
    // unreadable file, or a marker on the last line, ends the read quietly;
    // what was set until then stays.
    void ReadFile();
    // Writes the 25 lines; failures (EFCreateError, EWriteError) reach the
    // caller. The folder ns is never created.
    void Save() const;

    // The reading rule on lines already read, for Load. False when a marker
    // on the last line ended the reading early.
    bool ReadFrom(const class TLineList& lines);
    // The 25 lines the writer produces.
    class TLineList Lines() const;
};

// The full path of the running executable (Linux: /proc/self/exe; Windows:
// the module file name).
std::filesystem::path ExecutablePath();
// The folder part of an executable path, cut after its last separator ("/",
// "\" or the ":" of a drive) and keeping that character.
std::filesystem::path FolderOfExecutable(const std::filesystem::path& executable);

// Folders between the settings file (Windows-1252 bytes) and the file
// system. FolderToSettings fails with EEncodingError for a folder whose name
// has no Windows-1252 form.
std::filesystem::path FolderFromSettings(const std::string& bytes);
std::string FolderToSettings(const std::filesystem::path& folder);

} // namespace velmora
