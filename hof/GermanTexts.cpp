#include "GermanTexts.h"

#include "FileAccess.h"

namespace velmora::texts {

std::string Quoted(const std::filesystem::path& path)
{
    return "„" + PathForMessage(path) + "“";
}

std::string IsAFolder(const std::filesystem::path& path)
{
    return Quoted(path) + " ist ein Ordner, keine Datei. Bitte eine .hof-Datei wählen.";
}

std::string NotARegularFile(const std::filesystem::path& path)
{
    return Quoted(path) +
           " ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder Ähnliches) und wird nicht geladen.";
}

std::string TooLarge(const std::filesystem::path& path, std::uintmax_t megabytes, std::uintmax_t limitMegabytes)
{
    return "Die Datei " + Quoted(path) + " ist mit " + std::to_string(megabytes) +
           " MB zu groß und wird nicht geladen. Zieldateien sind kleiner als 1 MB; geladen werden Dateien bis " +
           std::to_string(limitMegabytes) + " MB.";
}

std::string TooLargeForMemory(const std::filesystem::path& path)
{
    return "Die Datei " + Quoted(path) + " ist zu groß für den freien Arbeitsspeicher und wird nicht geladen.";
}

std::string SavedAsUtf16(const std::filesystem::path& path)
{
    return "Die Datei " + Quoted(path) +
           " ist als UTF-16 (Unicode) gespeichert und wird nicht geladen. Bitte sie im Texteditor als ANSI / "
           "Windows-1252 speichern und dann erneut laden.";
}

std::string HoldsANul(const std::filesystem::path& path, std::int32_t line, std::size_t byte, std::size_t size)
{
    return "Die Datei " + Quoted(path) + " wird nicht geladen: Sie enthält in Zeile " + std::to_string(line) +
           " ein Nullbyte (Byte " + std::to_string(byte) + " von " + std::to_string(size) +
           "). Alles ab dort ginge beim Laden und Speichern verloren; eine .hof-Datei enthält keine Nullbytes.";
}

std::string Unreadable(const std::filesystem::path& path, const std::string& reason)
{
    return "Die Datei " + Quoted(path) + " kann nicht gelesen werden und wird nicht geladen. " + reason;
}

std::string NoPermissionToRead()
{
    return "Sie haben keine Berechtigung, sie zu lesen.";
}

std::string HeldOpenForWriting()
{
    return "Ein anderes Programm hat sie zum Schreiben geöffnet. Bitte die Datei dort schließen und erneut laden.";
}

std::string DiskReadError()
{
    return "Beim Lesen ist ein Fehler des Datenträgers aufgetreten.";
}

std::string SystemSays(const std::string& systemText)
{
    return "Das System meldet: " + systemText + ".";
}

} // namespace velmora::texts
