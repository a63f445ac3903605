/*
 * Turns a situation met by the file check into a finished finding with key, severity and German
 * message. MakeFinding starts at the row of the text, follows its key to the row with the
 * severity, and lets Filled put the arguments into the pattern. The tables are constant and
 * indexed by enum value, so their row order is part of the logic and is asserted at compile time.
 * KeyName, SeverityOf, SeverityLabel and CountText serve whoever shows the findings.
 */
#include "FindingTexts.h"

#include <cstddef>
#include <iterator>

namespace velmora {
namespace {

struct TKeyRow {
    TFindingKey key;
    std::string_view name;
    TSeverity severity;
};

// Ties a text to its key, so that a caller names just the situation. TripStopMissing and
// TripStopEmpty, for example, have different words but share the key TripStopMissing and with it
// the severity Error.
struct TTextRow {
    // Read by the compile-time order check alone; the lookup goes by position.
    TFindingText text;
    TFindingKey key;
    // The numbers in braces refer to the argument's position, not to the order in the sentence:
    // StopCountCutBySection shows {1}, then {3}, then {2}.
    std::string_view german;
};

// clang-format off
constexpr TKeyRow kKeys[] = {
    {TFindingKey::TripDestinationMissing, "trip-destination-missing", TSeverity::Error},
    {TFindingKey::TripStopMissing,        "trip-stop-missing",        TSeverity::Error},
    {TFindingKey::TripWithoutStops,       "trip-without-stops",       TSeverity::Error},
    {TFindingKey::StopCount,              "stop-count",               TSeverity::Error},
    {TFindingKey::ListNotClosed,          "list-not-closed",          TSeverity::Error},
    {TFindingKey::OverlappingBlocks,      "overlapping-blocks",       TSeverity::Error},
    {TFindingKey::DuplicateCode,          "duplicate-code",           TSeverity::Note},
    {TFindingKey::DuplicateTrip,          "duplicate-trip",           TSeverity::Note},
    {TFindingKey::CodeNotNumeric,         "code-not-numeric",         TSeverity::Note},
    {TFindingKey::StringsBeyondCount,     "strings-beyond-count",     TSeverity::Note},
    {TFindingKey::DisplayOverflow,        "display-overflow",         TSeverity::Note},
};

// Every text the check shows. Names and codes from the file are quoted
// „so“; a trip is named by its code.
constexpr TTextRow kTexts[] = {
    {TFindingText::TripDestinationMissing, TFindingKey::TripDestinationMissing,
     "Die Fahrt „{1}“ nennt den Zielcode „{2}“, den kein Ziel hat: die Zielanzeige bleibt auf dieser Fahrt leer."},
    {TFindingText::TripStopMissing, TFindingKey::TripStopMissing,
     "Die Haltestelle „{1}“ der Fahrt „{2}“ gibt es nicht: der Simulator lässt sie in den Ansagen und im IBIS aus."},
    {TFindingText::TripStopEmpty, TFindingKey::TripStopMissing,
     "Die Haltestellenliste der Fahrt „{1}“ hält hier eine leere Zeile: der Simulator liest sie als Haltestelle ohne "
     "Namen."},
    {TFindingText::TripWithoutStops, TFindingKey::TripWithoutStops,
     "Die Fahrt „{1}“ hat keine Haltestellenliste ([infosystem_busstop_list]) vor der nächsten Fahrt oder dem Dateiende."},
    {TFindingText::StopCountNoNumber, TFindingKey::StopCount,
     "Die Zahl der Haltestellen „{1}“ ist keine Zahl: der Simulator kann die Haltestellenliste nicht lesen."},
    {TFindingText::StopCountCutBySection, TFindingKey::StopCount,
     "Die Haltestellenliste nennt {1} Haltestellen, bis zum Abschnitt in Zeile {3} folgen aber nur {2}: der Simulator "
     "liest die folgenden Zeilen als Haltestellen und verliert dabei den nächsten Abschnitt."},
    {TFindingText::StopCountCutByEnd, TFindingKey::StopCount,
     "Die Haltestellenliste nennt {1} Haltestellen, bis zum Dateiende folgen aber nur {2}."},
    {TFindingText::StopCountCutByEmptyLine, TFindingKey::StopCount,
     "Die Haltestellenliste nennt {1} Haltestellen, vor der ersten leeren Zeile folgen aber nur {2}: der Simulator "
     "liest leere Zeilen als Haltestellen ohne Namen."},
    {TFindingText::ListNotClosedBySection, TFindingKey::ListNotClosed,
     "Die Liste {1} ist nicht mit [end] abgeschlossen: in Zeile {2} beginnt schon der nächste Abschnitt."},
    {TFindingText::ListNotClosedByEnd, TFindingKey::ListNotClosed,
     "Die Liste {1} ist nicht mit [end] abgeschlossen: die Datei endet vorher."},
    {TFindingText::OverlappingBlocks, TFindingKey::OverlappingBlocks,
     "Der Block dieses Ziels reicht bis Zeile {1}, in der schon ein neuer Abschnitt beginnt: die beiden überschneiden "
     "sich, und Velmora ändert dieses Ziel nicht."},
    {TFindingText::DuplicateCode, TFindingKey::DuplicateCode,
     "Den Zielcode „{1}“ hat schon das Ziel in Zeile {2}: über diesen Code ist nur eines der beiden zu erreichen."},
    {TFindingText::DuplicateTrip, TFindingKey::DuplicateTrip,
     "Den Fahrtcode „{1}“ hat schon die Fahrt in Zeile {2}: über diesen Code ist nur eine der beiden zu erreichen."},
    {TFindingText::CodeNotNumeric, TFindingKey::CodeNotNumeric,
     "Der Zielcode „{1}“ ist keine Zahl: im IBIS lässt sich dieses Ziel nicht eingeben."},
    {TFindingText::DestinationStringsBeyondCount, TFindingKey::StringsBeyondCount,
     "Diese Zeile hält Texte hinter den {1}, die stringcount_terminus je Ziel vorsieht (als erstes „{2}“): der "
     "Simulator liest sie nicht."},
    {TFindingText::BusStopStringsBeyondCount, TFindingKey::StringsBeyondCount,
     "Diese Zeile hält Texte hinter den {1}, die stringcount_busstop je Haltestelle vorsieht (als erstes „{2}“): der "
     "Simulator liest sie nicht."},
    {TFindingText::DisplayOverflow, TFindingKey::DisplayOverflow,
     "Zeile {1} der Matrix ist zu lang für die Anzeige: {2} Punkte breit, Platz ist für {3}; der Rest wird "
     "abgeschnitten."},
};

// Indexed by the value of TSeverity, so the labels have to stand in that enum's order;
// TablesInEnumOrder does not look at this array.
constexpr std::string_view kSeverityLabels[] = {"Fehler", "Hinweis"};
// clang-format on

// Both tables are read by their enum's value.
constexpr bool TablesInEnumOrder()
{
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        if (kKeys[i].key != static_cast<TFindingKey>(i))
            return false;
    // A text row in the wrong place would pair a situation with another one's words and key.
    for (std::size_t i = 0; i < std::size(kTexts); ++i)
        if (kTexts[i].text != static_cast<TFindingText>(i))
            return false;
    // Catches a key added at the end of the enum and counted there, but given no row.
    return std::size(kKeys) == kFindingKeyCount;
}
static_assert(TablesInEnumOrder(), "the rows of kKeys and kTexts stand in the order of their enums");

const TKeyRow& RowOf(TFindingKey key)
{
    // No range check at run time: key has to be a named value of the enum.
    return kKeys[static_cast<std::size_t>(key)];
}

// Copies the pattern in one pass from left to right. Inserted arguments are not scanned again, so
// a stop whose name contains "{2}" appears in the message exactly as written.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    // Room for the pattern and some argument text; longer arguments just make the string grow.
    text.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The length is tested before the two characters after the brace are read, so a brace near
        // the end of the pattern is plain text. The lower limit '1' keeps the subtraction below
        // from going negative; the upper limit comes from the number of arguments.
        const bool placeholder =
            pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '1';
        const std::size_t argument = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        // A placeholder without an argument stays visible: with two arguments, "{3}" is copied out
        // character by character.
        if (placeholder && argument < arguments.size()) {
            text += *(arguments.begin() + argument);
            // Together with the loop's own step this passes all three characters of the
            // placeholder.
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace

std::string_view KeyName(TFindingKey key)
{
    return RowOf(key).name;
}

TSeverity SeverityOf(TFindingKey key)
{
    return RowOf(key).severity;
}

std::string_view SeverityLabel(TSeverity severity)
{
    return kSeverityLabels[static_cast<std::size_t>(severity)];
}

// The arguments need to live only during the call, since Filled copies them. StopCountCutByEnd
// with "12" and "9" gives "Die Haltestellenliste nennt 12 Haltestellen, bis zum Dateiende folgen
// aber nur 9." under the key StopCount.
TFinding MakeFinding(TFindingText text, std::int32_t line, std::int32_t entry,
                     std::initializer_list<std::string_view> arguments)
{
    const TTextRow& row = kTexts[static_cast<std::size_t>(text)];
    TFinding finding;
    finding.line = line;
    finding.key = row.key;
    // Taken from the key's row, so a finding cannot disagree with SeverityOf.
    finding.severity = RowOf(row.key).severity;
    finding.message = Filled(row.german, arguments);
    finding.entry = entry;
    return finding;
}

std::string CountText(const TFindingCounts& counts)
{
    if (counts.errors == 0 && counts.notes == 0)
        return "keine Fehler und keine Hinweise";
    // "Fehler" is the same in singular and plural, so only the notes need a choice: 1 and 1 give
    // "1 Fehler, 1 Hinweis", 0 and 2 give "0 Fehler, 2 Hinweise".
    return std::to_string(counts.errors) + " Fehler, " + std::to_string(counts.notes) +
           (counts.notes == 1 ? " Hinweis" : " Hinweise");
}

} // namespace velmora
