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

// --- The note beside the fields when an entry cannot be edited ---

std::string OverlapsEntry(std::int64_t otherHeader)
{
    return "Dieser Eintrag überschneidet sich mit dem Eintrag in Zeile " + std::to_string(otherHeader) +
           " und kann nicht geändert werden.";
}

std::string ListRowNotClosed(std::int64_t listHeader)
{
    return "Die Liste in Zeile " + std::to_string(listHeader) +
           " ist nicht mit [end] abgeschlossen: dieses Ziel kann nicht geändert werden.";
}

std::string ListRowCodeNotNumeric()
{
    return "Der Zielcode dieser Zeile ist keine Zahl: dieses Ziel kann nicht geändert werden.";
}

std::string ListRowOtherMark()
{
    return "Die erste Spalte dieser Zeile hält eine andere Markierung als {ALLEX}: „Nicht einsteigen“ bleibt, wie "
           "es ist.";
}

std::string ListRowBeyondStringCount(std::int32_t stringCount)
{
    return "Die Datei sieht nur " + std::to_string(stringCount) +
           " Texte je Ziel vor (stringcount_terminus): gesperrte Felder werden nicht geschrieben.";
}

// --- A new, copied or deleted destination refused ---

std::string RefusedNoEntry()
{
    return "Es ist kein Ziel ausgewählt.";
}

std::string RefusedOverlap()
{
    return "Dieses Ziel überschneidet sich mit einem anderen Block: es kann nicht kopiert, gelöscht oder ergänzt "
           "werden.";
}

std::string RefusedListNotClosed()
{
    return "Die Liste dieses Ziels ist nicht mit [end] abgeschlossen: sie kann nicht geändert werden.";
}

std::string RefusedCodeNotNumeric()
{
    return "Der Zielcode dieser Zeile ist keine Zahl: dieses Ziel kann nicht kopiert oder gelöscht werden.";
}

std::string RefusedCutOff()
{
    return "Dieses Ziel ist am Ende der Datei abgeschnitten: es kann nicht kopiert werden.";
}

std::string RefusedTooManyStrings(std::int32_t most)
{
    return "Die Datei sieht mehr als " + std::to_string(most) +
           " Texte je Ziel vor (stringcount_terminus): ein neues Ziel mit so vielen leeren Zeilen wird nicht "
           "angelegt.";
}

// --- The file check ---

namespace {

// A text of the file in German quotation marks.
std::string InQuotes(std::string_view text)
{
    return "„" + std::string(text) + "“";
}

} // namespace

std::string TripDestinationMissing(std::string_view trip, std::string_view code)
{
    return "Die Fahrt " + InQuotes(trip) + " nennt den Zielcode " + InQuotes(code) +
           ", den kein Ziel hat: die Zielanzeige bleibt auf dieser Fahrt leer.";
}

std::string TripStopMissing(std::string_view stop, std::string_view trip)
{
    return "Die Haltestelle " + InQuotes(stop) + " der Fahrt " + InQuotes(trip) +
           " gibt es nicht: der Simulator lässt sie in den Ansagen und im IBIS aus.";
}

std::string TripStopEmpty(std::string_view trip)
{
    return "Die Haltestellenliste der Fahrt " + InQuotes(trip) +
           " hält hier eine leere Zeile: der Simulator liest sie als Haltestelle ohne Namen.";
}

std::string TripWithoutStops(std::string_view trip)
{
    return "Die Fahrt " + InQuotes(trip) +
           " hat keine Haltestellenliste ([infosystem_busstop_list]) vor der nächsten Fahrt oder dem Dateiende.";
}

std::string StopCountNoNumber(std::string_view count)
{
    return "Die Zahl der Haltestellen " + InQuotes(count) +
           " ist keine Zahl: der Simulator kann die Haltestellenliste nicht lesen.";
}

std::string StopCountCutBySection(std::uint64_t said, std::int64_t found, std::int64_t section)
{
    return "Die Haltestellenliste nennt " + std::to_string(said) + " Haltestellen, bis zum Abschnitt in Zeile " +
           std::to_string(section) + " folgen aber nur " + std::to_string(found) +
           ": der Simulator liest die folgenden Zeilen als Haltestellen und verliert dabei den nächsten Abschnitt.";
}

std::string StopCountCutByEnd(std::uint64_t said, std::int64_t found)
{
    return "Die Haltestellenliste nennt " + std::to_string(said) + " Haltestellen, bis zum Dateiende folgen aber nur " +
           std::to_string(found) + ".";
}

std::string StopCountCutByEmptyLine(std::uint64_t said, std::int64_t found)
{
    return "Die Haltestellenliste nennt " + std::to_string(said) +
           " Haltestellen, vor der ersten leeren Zeile folgen aber nur " + std::to_string(found) +
           ": der Simulator liest leere Zeilen als Haltestellen ohne Namen.";
}

std::string ListNotClosedBySection(std::string_view kind, std::int64_t section)
{
    return "Die Liste " + std::string(kind) + " ist nicht mit [end] abgeschlossen: in Zeile " +
           std::to_string(section) + " beginnt schon der nächste Abschnitt.";
}

std::string ListNotClosedByEnd(std::string_view kind)
{
    return "Die Liste " + std::string(kind) + " ist nicht mit [end] abgeschlossen: die Datei endet vorher.";
}

std::string OverlappingBlocks(std::int64_t section)
{
    return "Der Block dieses Ziels reicht bis Zeile " + std::to_string(section) +
           ", in der schon ein neuer Abschnitt beginnt: die beiden überschneiden sich, und Velmora ändert dieses "
           "Ziel nicht.";
}

std::string DuplicateCode(std::string_view code, std::int64_t firstLine)
{
    return "Den Zielcode " + InQuotes(code) + " hat schon das Ziel in Zeile " + std::to_string(firstLine) +
           ": über diesen Code ist nur eines der beiden zu erreichen.";
}

std::string DuplicateTrip(std::string_view code, std::int64_t firstLine)
{
    return "Den Fahrtcode " + InQuotes(code) + " hat schon die Fahrt in Zeile " + std::to_string(firstLine) +
           ": über diesen Code ist nur eine der beiden zu erreichen.";
}

std::string CodeNotNumeric(std::string_view code)
{
    return "Der Zielcode " + InQuotes(code) + " ist keine Zahl: im IBIS lässt sich dieses Ziel nicht eingeben.";
}

std::string DestinationStringsBeyondCount(std::int32_t count, std::string_view first)
{
    return "Diese Zeile hält Texte hinter den " + std::to_string(count) +
           ", die stringcount_terminus je Ziel vorsieht (als erstes " + InQuotes(first) +
           "): der Simulator liest sie nicht.";
}

std::string BusStopStringsBeyondCount(std::int32_t count, std::string_view first)
{
    return "Diese Zeile hält Texte hinter den " + std::to_string(count) +
           ", die stringcount_busstop je Haltestelle vorsieht (als erstes " + InQuotes(first) +
           "): der Simulator liest sie nicht.";
}

std::string DisplayOverflow(int matrixLine, int width, int room)
{
    return "Zeile " + std::to_string(matrixLine) + " der Matrix ist zu lang für die Anzeige: " + std::to_string(width) +
           " Punkte breit, Platz ist für " + std::to_string(room) + "; der Rest wird abgeschnitten.";
}

std::string_view ErrorLabel()
{
    return "Fehler";
}

std::string_view NoteLabel()
{
    return "Hinweis";
}

std::string FindingCounts(std::int64_t errors, std::int64_t notes)
{
    if (errors == 0 && notes == 0)
        return "keine Fehler und keine Hinweise";
    return std::to_string(errors) + " Fehler, " + std::to_string(notes) + (notes == 1 ? " Hinweis" : " Hinweise");
}

std::string FilesChecked(std::size_t checked, std::size_t unreadable, std::int64_t errors, std::int64_t notes)
{
    std::string line = std::to_string(checked) + (checked == 1 ? " Datei" : " Dateien") + " geprüft";
    if (unreadable > 0)
        line += ", " + std::to_string(unreadable) + " nicht lesbar";
    return line + ": " + FindingCounts(errors, notes) + ".";
}

std::string CodePageName(TCodePage page)
{
    return page == TCodePage::Central1250 ? "Mitteleuropäisch (1250)" : "Westeuropäisch (1252)";
}

std::string NotInCodePage(const std::string& characters, TCodePage page)
{
    // Each character quoted on its own: "„ř“ gibt es ...", "„ř“, „ł“ gibt es ...".
    std::string quoted;
    std::size_t i = 0;
    while (i < characters.size()) {
        std::size_t length = 1;
        while (i + length < characters.size() && (static_cast<unsigned char>(characters[i + length]) & 0xC0) == 0x80)
            ++length;
        quoted += (quoted.empty() ? "„" : ", „") + characters.substr(i, length) + "“";
        i += length;
    }
    return quoted + " gibt es im Zeichensatz " + CodePageName(page) + " nicht";
}

} // namespace velmora::texts
