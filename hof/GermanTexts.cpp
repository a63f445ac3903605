/*
 * Turns plain reasons, error codes, counts and names into the German sentences the user reads.
 * Load and save failures arrive as a TLoadRefusal, a TFileProblem or a std::error_code; a switch
 * picks the sentence, and the system's own text fills in where no sentence fits. The rest are
 * mostly fixed sentences with values put in: refused edits, findings of the file check, problems
 * in a map's timetable and the outcome of an import. No state is kept, so the functions can be
 * called in any order. Line numbers are printed exactly as passed, so callers must hand them over
 * already counted as the user counts them.
 */
#include "GermanTexts.h"

#include "FileAccess.h"

namespace velmora::texts {

// Sets a path in German quotation marks, low at the front and high at the back. Paths go through
// PathForMessage here; text taken from a file is quoted by InQuotes further down instead.
std::string Quoted(const std::filesystem::path& path)
{
    return "„" + PathForMessage(path) + "“";
}

namespace {

std::string IsAFolder(const std::filesystem::path& path)
{
    return Quoted(path) + " ist ein Ordner, keine Datei. Bitte eine .hof-Datei wählen.";
}

std::string NotARegularFile(const std::filesystem::path& path)
{
    return Quoted(path) +
           " ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder Ähnliches) und wird nicht geladen.";
}

// Both sizes are whole megabytes that WhyNotLoaded has already rounded; nothing is converted here.
std::string TooLarge(const std::filesystem::path& path, std::uintmax_t megabytes, std::uintmax_t limitMegabytes)
{
    return "Die Datei " + Quoted(path) + " ist mit " + std::to_string(megabytes) +
           " MB zu groß und wird nicht geladen. Zieldateien sind kleiner als 1 MB; geladen werden Dateien bis " +
           std::to_string(limitMegabytes) + " MB.";
}

// Kept apart from TooLarge because no fixed limit was passed: the same file may load once more
// memory is free, so no size is named.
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

// Byte and size are printed together to show how much would be lost: byte 10 of 5000 means nearly
// the whole file, byte 4999 of 5000 only its tail.
std::string HoldsANul(const std::filesystem::path& path, std::int32_t line, std::size_t byte, std::size_t size)
{
    return "Die Datei " + Quoted(path) + " wird nicht geladen: Sie enthält in Zeile " + std::to_string(line) +
           " ein Nullbyte (Byte " + std::to_string(byte) + " von " + std::to_string(size) +
           "). Alles ab dort ginge beim Laden und Speichern verloren; eine .hof-Datei enthält keine Nullbytes.";
}

// The reason is appended as it is, so it must be a finished sentence with its own period, as
// ReadProblem returns it.
std::string Unreadable(const std::filesystem::path& path, const std::string& reason)
{
    return "Die Datei " + Quoted(path) + " kann nicht gelesen werden und wird nicht geladen. " + reason;
}

std::string NoPermissionToRead()
{
    return "Sie haben keine Berechtigung, sie zu lesen.";
}

// On Windows ReadWholeFile shares the file for reading only, so a program that has it open for
// writing makes the open fail with a sharing violation, which ProblemOf reports as HeldOpen.
std::string HeldOpenForWriting()
{
    return "Ein anderes Programm hat sie zum Schreiben geöffnet. Bitte die Datei dort schließen und erneut laden.";
}

std::string DiskReadError()
{
    return "Beim Lesen ist ein Fehler des Datenträgers aufgetreten.";
}

// Adds the closing period itself. That fits text from SystemErrorText, which on Windows has passed
// through StrippedSystemText and lost its trailing periods; text that still had one would end in
// two.
std::string SystemSays(const std::string& systemText)
{
    return "Das System meldet: " + systemText + ".";
}

// Why a file cannot be read, after "kann nicht gelesen werden".
std::string ReadProblem(TFileProblem problem, const std::string& systemText)
{
    // There is no default, so a compiler that checks enum switches can point here when
    // TFileProblem gains a value. Until it gets a case, such a value falls through to the system's
    // text below.
    switch (problem) {
    case TFileProblem::NoPermission: return NoPermissionToRead();
    case TFileProblem::HeldOpen: return HeldOpenForWriting();
    case TFileProblem::DiskError: return DiskReadError();
    // Follows a sentence that has already named the file, hence only "sie".
    case TFileProblem::NoSuchFile: return "Es gibt sie nicht.";
    // A full disk is no reason of its own for a failed read, so it shares the path of Other and
    // the system's text explains it.
    case TFileProblem::NoSpace:
    case TFileProblem::Other: break;
    }
    return SystemSays(systemText);
}

} // namespace

// Which fields of the refusal count depends on why: TooLarge reads size and largest, HoldsANul
// reads line, byte and size, Unreadable reads code. The others need only the path, so whoever
// builds a refusal must fill the fields that belong to its reason.
std::string WhyNotLoaded(const TLoadRefusal& refusal)
{
    // A megabyte is 2^20 = 1048576 bytes here, for the file's size and for the limit alike.
    constexpr std::uintmax_t kMegabyte = std::uintmax_t{1} << 20;
    using TWhy = TLoadRefusal::TWhy;
    const std::filesystem::path& path = refusal.path;
    switch (refusal.why) {
    case TWhy::IsAFolder: return IsAFolder(path);
    case TWhy::NotARegularFile: return NotARegularFile(path);
    // The size is rounded up and the limit down, so that a file just above the limit never seems
    // to fit. With a limit of 67108864 bytes (64 MB), a file one byte larger gives (67108865 +
    // 1048575) / 1048576 = 65, so the user reads 65 MB against 64 MB. Rounding both down would
    // show 64 against 64.
    case TWhy::TooLarge: return TooLarge(path, (refusal.size + kMegabyte - 1) / kMegabyte, refusal.largest / kMegabyte);
    case TWhy::OutOfMemory: return TooLargeForMemory(path);
    case TWhy::SavedAsUtf16: return SavedAsUtf16(path);
    case TWhy::HoldsANul: return HoldsANul(path, refusal.line, refusal.byte, static_cast<std::size_t>(refusal.size));
    // The only reason that leaves the switch: its sentence has to be worked out from the error
    // code first.
    case TWhy::Unreadable: break;
    }
    return Unreadable(path, ReadProblem(ProblemOf(refusal.code), SystemErrorText(refusal.code.value())));
}

// Only the reason, without the file's name, for sentences that name the file or folder themselves,
// such as TimetableFolderUnreadable.
std::string ReadFailureReason(std::error_code code)
{
    return ReadProblem(ProblemOf(code), SystemErrorText(code));
}

// For a caller that has already sorted the error into a TFileProblem. Unlike Unreadable it does
// not say that the file is not loaded, so it also suits reads that are not a load.
std::string WhyNotRead(const std::filesystem::path& path, TFileProblem problem, const std::string& systemText)
{
    return "Die Datei " + Quoted(path) + " kann nicht gelesen werden. " + ReadProblem(problem, systemText);
}

// The same problems as in ReadProblem, seen from writing: here a full disk has its own sentence,
// and the advice is to save again instead of loading again.
std::string WhySaveFailed(TFileProblem problem, const std::string& systemText)
{
    switch (problem) {
    case TFileProblem::NoSpace: return "Kein Platz mehr auf dem Datenträger.";
    case TFileProblem::NoPermission: return "Sie haben keine Berechtigung, hier zu schreiben.";
    case TFileProblem::HeldOpen:
        return "Ein anderes Programm hat die Datei geöffnet. Bitte sie dort schließen und erneut speichern.";
    case TFileProblem::DiskError: return "Beim Schreiben ist ein Fehler des Datenträgers aufgetreten.";
    // A missing target is no failure when saving, since the save creates the file. What can be
    // missing is the folder it should go into, so the sentence speaks of that.
    case TFileProblem::NoSuchFile: return "Den Ordner gibt es nicht.";
    case TFileProblem::Other: break;
    }
    // Without a system text the result is empty, not "Das System meldet: ." with nothing in it.
    // Callers must therefore be ready for an empty reason.
    return systemText.empty() ? std::string() : SystemSays(systemText);
}

std::string OutOfMemoryWhileSaving()
{
    return "Der Arbeitsspeicher reichte nicht aus.";
}

// Takes a bare file name, not a path. An empty name selects the sentence that mentions no file, so
// that no empty pair of quotation marks appears.
std::string UnsavedChanges(const std::string& fileName)
{
    if (fileName.empty())
        return "Die Änderungen sind nicht gespeichert.";
    return "Die Änderungen an „" + fileName + "“ sind nicht gespeichert.";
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

// Here only the "Nicht einsteigen" setting is frozen; the sentence does not lock the rest of the
// row. The foreign mark is left standing because setting or clearing {ALLEX} would overwrite it.
std::string ListRowOtherMark()
{
    return "Die erste Spalte dieser Zeile hält eine andere Markierung als {ALLEX}: „Nicht einsteigen“ bleibt, wie "
           "es ist.";
}

// The limit is the number of texts per destination that the file itself declares. Fields past it
// are locked because their contents would not be written.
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

// One sentence serves copying, deleting and adding, so it names all three and does not depend on
// which of them was tried.
std::string RefusedOverlap()
{
    return "Dieses Ziel überschneidet sich mit einem anderen Block: es kann nicht kopiert, gelöscht oder ergänzt "
           "werden.";
}

std::string RefusedListNotClosed()
{
    return "Die Liste dieses Ziels ist nicht mit [end] abgeschlossen: sie kann nicht geändert werden.";
}

// The counterpart of ListRowCodeNotNumeric: the cause is the same, but this one answers an attempt
// to copy or delete, the other an attempt to edit.
std::string RefusedCodeNotNumeric()
{
    return "Der Zielcode dieser Zeile ist keine Zahl: dieses Ziel kann nicht kopiert oder gelöscht werden.";
}

std::string RefusedCutOff()
{
    return "Dieses Ziel ist am Ende der Datei abgeschnitten: es kann nicht kopiert werden.";
}

// The number printed is the largest count accepted, not the count the file declares. A new
// destination would need that many blank lines, hence the upper bound.
std::string RefusedTooManyStrings(std::int32_t most)
{
    return "Die Datei sieht mehr als " + std::to_string(most) +
           " Texte je Ziel vor (stringcount_terminus): ein neues Ziel mit so vielen leeren Zeilen wird nicht "
           "angelegt.";
}

// --- A change of a bus stop or a trip refused ---

std::string RefusedNoStop()
{
    return "Es ist keine Haltestelle ausgewählt.";
}

std::string RefusedNoTrip()
{
    return "Es ist keine Fahrt ausgewählt.";
}

std::string RefusedBusStopListNotClosed()
{
    return "Die Haltestellenliste dieser Haltestelle ist nicht mit [end] abgeschlossen: sie kann nicht geändert "
           "werden.";
}

std::string RefusedStopCutOff()
{
    return "Dieser Haltestelle fehlen Texte (sie ist abgeschnitten): sie kann nicht kopiert werden.";
}

std::string RefusedTripCutOff()
{
    return "Diese Fahrt ist am Ende der Datei abgeschnitten: sie kann nicht kopiert oder ergänzt werden.";
}

// A trip and its stop list are copied or deleted as one piece. A foreign section between them
// would be carried along or removed too, so the action is refused.
std::string RefusedTripOverlaps()
{
    return "Zwischen dieser Fahrt und ihrer Haltestellenliste steht ein anderer Abschnitt: sie kann nicht kopiert "
           "oder gelöscht werden.";
}

std::string RefusedNoStopList()
{
    return "Diese Fahrt hat keine Haltestellenliste ([infosystem_busstop_list]).";
}

// While the declared count and the names that follow disagree, it is unclear where the list ends.
// The user is therefore sent to correct the count before changing stops.
std::string RefusedStopListNotExact()
{
    return "Die Zahl der Haltestellen dieser Fahrt passt nicht zu den folgenden Namen: bitte zuerst die Anzahl "
           "berichtigen.";
}

// Tabs separate the columns of a list row, so a tab inside a field would shift the columns after
// it.
std::string RefusedTabInRow()
{
    return "Ein Feld einer Listenzeile nimmt keinen Tabulator auf: er würde die Zeile teilen.";
}

std::string RefusedEmptyIdentifier()
{
    return "Eine Haltestelle braucht eine Kennung.";
}

// Trips name their stops by this identifier, so a second stop with the same one could not be told
// apart; DuplicateStop reports the case when a file already holds it.
std::string RefusedIdentifierTaken()
{
    return "Diese Kennung hat schon eine andere Haltestelle.";
}

// --- The file check ---

namespace {

// A text of the file in German quotation marks.
std::string InQuotes(std::string_view text)
{
    // The copy into a std::string is needed for joining: a string literal and a std::string_view
    // have no common operator+ in C++20.
    return "„" + std::string(text) + "“";
}

} // namespace

// The trip comes first and the code second; both are string views, so swapped arguments would
// compile and give a wrong sentence.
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

// TripStopMissing with a suggestion added: meant is the existing stop name the caller takes for
// the intended one. Finding it is left to the caller, and "wohl" marks it as a guess.
std::string TripStopMissingMeant(std::string_view stop, std::string_view trip, std::string_view meant)
{
    return "Die Haltestelle " + InQuotes(stop) + " der Fahrt " + InQuotes(trip) +
           " gibt es nicht: der Simulator lässt sie in den Ansagen und im IBIS aus; gemeint ist wohl " +
           InQuotes(meant) + ".";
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

// Takes the count as the text found in the file, since it could not be turned into a number.
std::string StopCountNoNumber(std::string_view count)
{
    return "Die Zahl der Haltestellen " + InQuotes(count) +
           " ist keine Zahl: der Simulator kann die Haltestellenliste nicht lesen.";
}

// The arguments come as said, found, section, but the sentence prints section before found. Both
// are std::int64_t, so mixing them up goes unnoticed by the compiler.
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

// Separate from the two cases above because the list does not run into a section or the end of the
// file: blank lines follow, and they are read as stops without names.
std::string StopCountCutByEmptyLine(std::uint64_t said, std::int64_t found)
{
    return "Die Haltestellenliste nennt " + std::to_string(said) +
           " Haltestellen, vor der ersten leeren Zeile folgen aber nur " + std::to_string(found) +
           ": der Simulator liest leere Zeilen als Haltestellen ohne Namen.";
}

// The opposite of the three cases above: more names follow than the count says. Expects found to
// be larger than said; an equal pair would yield "die letzten 0".
std::string StopCountShort(std::uint64_t said, std::int64_t found)
{
    // The cast keeps the subtraction signed; mixed operands would be computed as unsigned. With
    // said 5 and found 8, unread is 3 and the text reads "die letzten 3 nie: sie fehlen"; with
    // found 6 it is 1 and reads "die letzte nie: sie fehlt".
    const std::int64_t unread = found - static_cast<std::int64_t>(said);
    return "Die Haltestellenliste nennt " + std::to_string(said) + " Haltestellen, es folgen aber " +
           std::to_string(found) + ": der Simulator liest " +
           (unread == 1 ? std::string("die letzte") : "die letzten " + std::to_string(unread)) +
           " nie: " + (unread == 1 ? "sie fehlt" : "sie fehlen") + " in den Ansagen und im IBIS.";
}

std::string DuplicateStop(std::string_view stop, std::int64_t firstLine)
{
    return "Die Haltestelle " + InQuotes(stop) + " gibt es schon in Zeile " + std::to_string(firstLine) +
           ": die Fahrten erreichen nur eine der beiden.";
}

// The service trip is matched by the destination's name, not by its code as in
// TripDestinationMissing.
std::string ServiceTripMissing(std::string_view name)
{
    return "Die Betriebsfahrt ([servicetrip]) nennt " + InQuotes(name) +
           ", aber kein Ziel heißt so: der Simulator findet für sie keine Zielanzeige.";
}

// The kind is printed without quotation marks, so it must arrive in the form the user should see.
// The section's line shows where the list was cut short.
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

// The line is that of the entry which had the code first, so the finding belongs at the later one.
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

// Quotes the first surplus text so that the user can find the place in a long row where the texts
// that are not read begin.
std::string DestinationStringsBeyondCount(std::int32_t count, std::string_view first)
{
    return "Diese Zeile hält Texte hinter den " + std::to_string(count) +
           ", die stringcount_terminus je Ziel vorsieht (als erstes " + InQuotes(first) +
           "): der Simulator liest sie nicht.";
}

// Bus stops have their own limit, stringcount_busstop, independent of the one for destinations.
std::string BusStopStringsBeyondCount(std::int32_t count, std::string_view first)
{
    return "Diese Zeile hält Texte hinter den " + std::to_string(count) +
           ", die stringcount_busstop je Haltestelle vorsieht (als erstes " + InQuotes(first) +
           "): der Simulator liest sie nicht.";
}

// Width and room are both in dots of the display, so their difference is what gets cut off.
std::string DisplayOverflow(int matrixLine, int width, int room)
{
    return "Zeile " + std::to_string(matrixLine) + " der Matrix ist zu lang für die Anzeige: " + std::to_string(width) +
           " Punkte breit, Platz ist für " + std::to_string(room) + "; der Rest wird abgeschnitten.";
}

// Sums up a whole file in one finding, placed at the first destination that overflows. Many
// overflows point to a file made for another display, which is why it ends in a question.
std::string DisplayOverflowFile(std::int64_t overflowing, std::int64_t destinations, int dots)
{
    return "In " + std::to_string(overflowing) + " von " + std::to_string(destinations) +
           " Zielen ist eine Zeile der Matrix zu lang für die Anzeige dieses Busses (" + std::to_string(dots) +
           " Punkte), hier zum ersten Mal: ist die Datei für einen anderen Bus gemacht?";
}

// --- The file against the map's timetable ---

namespace {

// "Die Fahrt „X“ der Karte fährt" or "Die Fahrt „X“ und 3 weitere Fahrten
// der Karte fahren".
std::string TripsOfTheMap(std::string_view file, std::size_t others, std::string_view one, std::string_view many)
{
    // The number in others leaves out the trip named by file. With 0 the singular verb in one is
    // used; from 1 on the subject is plural and takes the verb in many.
    std::string text = "Die Fahrt " + InQuotes(file);
    if (others == 0)
        return text + " der Karte " + std::string(one);
    // A single further trip is written as a word, "eine weitere Fahrt", since "1 weitere Fahrten"
    // would be wrong German. The verb is plural all the same: two trips are meant.
    text +=
        others == 1 ? std::string(" und eine weitere Fahrt") : " und " + std::to_string(others) + " weitere Fahrten";
    return text + " der Karte " + std::string(many);
}

} // namespace

std::string MapTerminusMissing(std::string_view terminus, std::string_view file, std::size_t others)
{
    // The count decides twice, once for the verb and once for "dieser Fahrt" or "diesen Fahrten";
    // both must test the same value or the sentence contradicts itself.
    return TripsOfTheMap(file, others, "fährt", "fahren") + " nach " + InQuotes(terminus) +
           ", aber kein Ziel heißt so: KI-Busse auf " + (others == 0 ? "dieser Fahrt" : "diesen Fahrten") +
           " zeigen eine leere Zielanzeige.";
}

std::string MapStopMissing(std::string_view stop, std::string_view file, std::size_t others)
{
    return TripsOfTheMap(file, others, "hält", "halten") + " an " + InQuotes(stop) +
           ", aber keine Haltestelle heißt so: der Simulator lässt sie in den Ansagen und im IBIS aus.";
}

// --- Reading a map's timetable ---

std::string TimetableFolderMissing(const std::filesystem::path& folder)
{
    return "Den Ordner " + Quoted(folder) + " gibt es nicht.";
}

std::string TimetableNotAFolder(const std::filesystem::path& folder)
{
    return Quoted(folder) + " ist kein Ordner. Bitte den Ordner der Karte oder ihren Ordner TTData wählen.";
}

std::string TimetableFolderUnreadable(const std::filesystem::path& folder, const std::string& reason)
{
    return "Der Ordner " + Quoted(folder) + " kann nicht gelesen werden. " + reason;
}

// Names the three things that would have made the folder acceptable, so this text must change
// together with the search when another one is accepted.
std::string NoTimetableInFolder(const std::filesystem::path& folder)
{
    return "Im Ordner " + Quoted(folder) +
           " steht kein Fahrplan: weder .ttp-Dateien noch Busstops.cfg noch ein Ordner TTData. Bitte den Ordner der "
           "Karte oder ihren Ordner TTData wählen.";
}

// A folder that leads out of the one the user chose is reported and not followed;
// TimetableFileOutside says the same of a single file.
std::string TimetableFolderOutside(const std::filesystem::path& folder)
{
    return "Der Ordner " + Quoted(folder) +
           " verweist auf einen Ordner außerhalb des gewählten Ordners und wird nicht gelesen.";
}

// Unlike the folder sentences, this one and the file sentences after it do not name the file. The
// caller has to show which file is meant.
std::string TimetableFileUnreadable(const std::string& reason)
{
    return "Die Datei kann nicht gelesen werden. " + reason;
}

std::string TimetableNotARegularFile()
{
    return "Das ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder Ähnliches); sie wird nicht gelesen.";
}

std::string TimetableFileTooLarge(std::uintmax_t limitMegabytes)
{
    return "Die Datei ist größer als " + std::to_string(limitMegabytes) +
           " MB und wird nicht gelesen; Fahrplandateien sind viel kleiner.";
}

std::string TimetableFileOutside()
{
    return "Die Datei verweist auf eine Datei außerhalb des gewählten Ordners und wird nicht gelesen.";
}

// "Hier" relies on the finding being shown with its place in the file; unlike HoldsANul, no line
// or byte is given in the text.
std::string TimetableHoldsANul()
{
    return "Die Datei enthält hier ein Nullbyte: sie ist keine Textdatei und wird nicht gelesen.";
}

std::string TimetableNoTrip()
{
    return "Die Datei hat keinen Abschnitt [trip]: sie ist keine Fahrt und wird nicht gelesen.";
}

std::string TimetableTripCutOff()
{
    return "Der Abschnitt [trip] endet vor der Zeile mit der Linie: die Fahrt wird nicht gelesen.";
}

std::string TimetableTerminusEmpty()
{
    return "Die Fahrt nennt kein Ziel (die Zeile ist leer): sie wird nicht gelesen.";
}

// No loss of the trip: the first section still counts and only the repeat is skipped, whereas a
// cut off section or an empty terminus costs the whole trip.
std::string TimetableTripRepeated()
{
    return "Ein zweiter Abschnitt [trip]: gelesen wird nur der erste.";
}

// From here on the damage is limited to one stop: the trip is kept and merely lacks it.
std::string TimetableStationCutOff()
{
    return "Dem Eintrag [station] folgen keine acht Zeilen: diese Haltestelle fehlt in der Fahrt.";
}

std::string TimetableStationIdMissing()
{
    return "Dem Eintrag [station_typ2] folgt keine Kennung: diese Haltestelle fehlt in der Fahrt.";
}

std::string TimetableStopNameEmpty()
{
    return "Die Zeile mit dem Namen der Haltestelle ist leer: diese Haltestelle fehlt in der Fahrt.";
}

std::string TimetableStopIdUnknown(std::string_view id)
{
    return "Die Haltestelle mit der Kennung " + InQuotes(id) +
           " steht nicht in Busstops.cfg: sie fehlt in der Fahrt, die übrigen Haltestellen bleiben.";
}

std::string TimetableBusStopCutOff()
{
    return "Dem Eintrag [busstop] folgen nicht Name, Zahl und Kennung: er wird nicht gelesen.";
}

// Said once for the whole timetable, since without Busstops.cfg none of the [station_typ2]
// identifiers can be turned into a name.
std::string TimetableNoBusStopFile()
{
    return "Der Fahrplan hat keine Datei Busstops.cfg: die Haltestellen der Einträge [station_typ2] fehlen in den "
           "Fahrten.";
}

// A view of a string literal, which lives as long as the program, so the caller may keep it.
std::string_view ErrorLabel()
{
    return "Fehler";
}

std::string_view NoteLabel()
{
    return "Hinweis";
}

std::string ImportedDestination(std::string_view name, std::string_view code)
{
    return "Ziel " + InQuotes(name) + " mit dem Code " + std::string(code);
}

std::string ImportedStop(std::string_view name)
{
    return "Haltestelle " + InQuotes(name);
}

// The stop count only takes the singular for exactly 1; 0 gives "0 Haltestellen".
std::string ImportedTrip(std::string_view routeCode, std::string_view routeText, std::string_view file,
                         std::size_t stops)
{
    return "Fahrt " + std::string(routeCode) + " " + InQuotes(routeText) + " aus " + std::string(file) + " mit " +
           std::to_string(stops) + (stops == 1 ? " Haltestelle" : " Haltestellen");
}

// For 2 destinations, 1 stop and 0 trips the text is "2 Ziele, 1 Haltestelle und 0 Fahrten
// hinzugefügt."
std::string ImportAdded(std::size_t destinations, std::size_t stops, std::size_t trips, std::size_t unreadable)
{
    const auto counted = [](std::size_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    // Only when all three counts are zero is the sentence about nothing added used; a single zero
    // is printed as a number.
    std::string text = destinations + stops + trips == 0
                           ? "Nichts hinzugefügt: die Datei hat schon alle Ziele, Haltestellen und Fahrten der Karte."
                           : counted(destinations, "Ziel", "Ziele") + ", " +
                                 counted(stops, "Haltestelle", "Haltestellen") + " und " +
                                 counted(trips, "Fahrt", "Fahrten") + " hinzugefügt.";
    // Appended to either sentence, so that a result of nothing added does not hide that parts of
    // the timetable could not be read.
    if (unreadable > 0)
        text += " " + counted(unreadable, "Stelle", "Stellen") + " des Fahrplans " +
                (unreadable == 1 ? "war" : "waren") + " nicht lesbar.";
    return text;
}

// Returned without a period because FilesChecked builds it into a longer sentence. "Fehler" is the
// same in singular and plural, so only the notes need a choice: 1 and 1 gives "1 Fehler, 1
// Hinweis".
std::string FindingCounts(std::int64_t errors, std::int64_t notes)
{
    if (errors == 0 && notes == 0)
        return "keine Fehler und keine Hinweise";
    return std::to_string(errors) + " Fehler, " + std::to_string(notes) + (notes == 1 ? " Hinweis" : " Hinweise");
}

// With 3 checked, 1 unreadable and no findings: "3 Dateien geprüft, 1 nicht lesbar: keine Fehler
// und keine Hinweise."
std::string FilesChecked(std::size_t checked, std::size_t unreadable, std::int64_t errors, std::int64_t notes)
{
    std::string line = std::to_string(checked) + (checked == 1 ? " Datei" : " Dateien") + " geprüft";
    if (unreadable > 0)
        line += ", " + std::to_string(unreadable) + " nicht lesbar";
    return line + ": " + FindingCounts(errors, notes) + ".";
}

std::string CodePageName(TCodePage page)
{
    // Any page other than Central1250 is named as the Western one, so a third code page needs its
    // own branch here.
    return page == TCodePage::Central1250 ? "Mitteleuropäisch (1250)" : "Westeuropäisch (1252)";
}

// Expects UTF-8 with at least one character, since the sentence begins with the quoted list.
// Repeated characters are listed as often as they occur, and the closing period is left to the
// caller.
std::string NotInCodePage(const std::string& characters, TCodePage page)
{
    // Each character quoted on its own: "„ř“ gibt es ...", "„ř“, „ł“ gibt es ...".
    std::string quoted;
    std::size_t i = 0;
    while (i < characters.size()) {
        // Starting at 1 guarantees progress even when the byte at i is itself a stray continuation
        // byte; the loop could otherwise stand still.
        std::size_t length = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. For "ř", the bytes C5 99, the
        // second gives 99 & C0 = 80, so length becomes 2 and both stay together. The bounds test
        // comes first, so a character cut off at the end is not read past the string.
        while (i + length < characters.size() && (static_cast<unsigned char>(characters[i + length]) & 0xC0) == 0x80)
            ++length;
        quoted += (quoted.empty() ? "„" : ", „") + characters.substr(i, length) + "“";
        i += length;
    }
    return quoted + " gibt es im Zeichensatz " + CodePageName(page) + " nicht";
}

} // namespace velmora::texts
