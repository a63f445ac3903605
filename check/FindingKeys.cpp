/*
 * Answers questions about a kind of finding from one constant table: KeyName and SeverityOf both
 * go through RowOf, which takes the enum's value as the row number. A static_assert holds table
 * and enum together at compile time, so the lookup needs no search. The words for a severity and
 * for the counts are fetched from the texts namespace.
 */
#include "FileCheck.h"

#include "hof/GermanTexts.h"

#include <cstddef>
#include <iterator>

namespace velmora {
namespace {

struct TKeyRow {
    TFindingKey key;
    std::string_view name;
    TSeverity severity;
};

// The kinds of finding with their stable names and severities. Their German
// texts stand in hof/GermanTexts with the model's other texts.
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
    {TFindingKey::StopCountShort,         "stop-count-short",         TSeverity::Error},
    {TFindingKey::DuplicateStop,          "duplicate-stop",           TSeverity::Note},
    {TFindingKey::ServiceTripMissing,     "servicetrip-missing",      TSeverity::Note},
    {TFindingKey::MapTerminusMissing,     "map-terminus-missing",     TSeverity::Error},
    {TFindingKey::MapStopMissing,         "map-stop-missing",         TSeverity::Note},
};
// clang-format on

// The table is read by the enum's value.
constexpr bool TableInEnumOrder()
{
    // A row moved or left out in the middle shows here: without the row of StopCount, i = 3 would
    // meet ListNotClosed and the build would stop.
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        if (kKeys[i].key != static_cast<TFindingKey>(i))
            return false;
    // The loop cannot see a table that ends too early, so the length is compared as well.
    return std::size(kKeys) == kFindingKeyCount;
}
static_assert(TableInEnumOrder(), "the rows of kKeys stand in the order of TFindingKey");

const TKeyRow& RowOf(TFindingKey key)
{
    // The index is not checked at run time: key has to be a named value of the enum, or the read
    // leaves the table.
    return kKeys[static_cast<std::size_t>(key)];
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
    // Whatever is not Error gets the label of a note.
    return severity == TSeverity::Error ? texts::ErrorLabel() : texts::NoteLabel();
}

std::string CountText(const TFindingCounts& counts)
{
    return texts::FindingCounts(counts.errors, counts.notes);
}

} // namespace velmora
