#include "ImportApply.h"

#include "hof/EntryOps.h"
#include "hof/HofFormat.h"
#include "hof/ListRow.h"
#include "hof/NewFile.h"
#include "hof/StopOps.h"
#include "hof/StopTripIndex.h"
#include "hof/TripOps.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace velmora {
namespace {

// The order of the kinds in the file; additions at one place go in this order.
enum class TKind { Destination = 0, Stop = 1, Trip = 2 };

// The stop's strings the import fills, counted from 1 as the file counts them.
constexpr std::int32_t kStopIbis = 1;
constexpr std::int32_t kStopInsideLine1 = 2;
constexpr std::int32_t kStopFullName = 4;

struct TAddition {
    TKind kind = TKind::Destination;
    std::int32_t position = 0;
    std::vector<std::string> lines;
};

// The line after a section comment of this title (a line of '#', the title,
// a line of '#'), or nothing when the file has none.
std::optional<std::int32_t> UnderSectionComment(const TLineList& lines, std::string_view title)
{
    const auto isFrame = [](std::string_view line) {
        return !line.empty() && line.find_first_not_of('#') == std::string_view::npos;
    };
    for (std::int32_t i = 1; i + 1 < lines.LineCount(); ++i) {
        std::string_view text = Trimmed(lines.LineView(i));
        text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
        if (text == title && isFrame(lines.LineView(i - 1)) && isFrame(lines.LineView(i + 1)))
            return i + 2;
    }
    return std::nullopt;
}

// The lines "new" inserts and where, taken back out of the document: the
// step is undone at once, so nothing has changed when this returns.
TLineChange WhatNewMakes(TLineList& lines, THofIndex& index, const THistoryStep& step)
{
    ApplyStep(lines, index, step, false);
    if (step.changes.size() != 1 || !step.changes.front().removed.empty())
        throw std::logic_error("a new section is expected to insert lines only");
    return step.changes.front();
}

void RefuseTabInRow(std::string_view text)
{
    if (text.find(kListColumnSeparator) != std::string_view::npos)
        throw EEntryRefused(TEntryRefusal::TabInRow);
}

// A row with texts in its columns; columns beyond the strings the file reads
// stay away, as the check would report them.
std::string FilledRow(std::string_view row, const std::vector<std::pair<std::int32_t, std::string_view>>& texts,
                      std::int32_t lastColumn)
{
    TListColumns columns = SplitColumns(row);
    for (const auto& [column, text] : texts) {
        RefuseTabInRow(text);
        if (column <= lastColumn)
            SetColumn(columns, column, std::string(text));
    }
    return JoinColumns(columns);
}

std::optional<TAddition> Destinations(TLineList& lines, THofIndex& index, const TImportPlan& plan)
{
    if (plan.destinations.empty())
        return std::nullopt;
    const std::int32_t last = index.Count() - 1;
    const bool row = last >= 0 && index.PlaceAt(last).form == TEntryForm::ListRow;
    TLineChange made = WhatNewMakes(lines, index, InsertNewEntry(lines, index, -1));
    if (last < 0) {
        if (const std::optional<std::int32_t> under = UnderSectionComment(lines, kDestinationsTitle))
            made.position = *under;
    }
    // A row's strings run from column kFirstStringOffset on.
    const std::int32_t lastColumn =
        index.StringCount() ? kFirstStringOffset - 1 + *index.StringCount() : std::numeric_limits<std::int32_t>::max();
    TAddition addition{TKind::Destination, made.position, {}};
    for (const TPlannedDestination& destination : plan.destinations) {
        const std::vector<std::pair<std::int32_t, std::string_view>> texts{
            {static_cast<std::int32_t>(TField::Code), destination.code},
            {static_cast<std::int32_t>(TField::Name), destination.name},
            {static_cast<std::int32_t>(TField::Ibis1), destination.name},
            {static_cast<std::int32_t>(TField::Matrix1), destination.name},
        };
        if (row) {
            addition.lines.push_back(FilledRow(made.inserted.front(), texts, lastColumn));
            continue;
        }
        // The block after its empty line; every block has these strings.
        std::vector<std::string> block = made.inserted;
        for (const auto& [offset, text] : texts)
            block[static_cast<std::size_t>(offset) + 1] = text;
        addition.lines.insert(addition.lines.end(), block.begin(), block.end());
    }
    return addition;
}

std::optional<TAddition> Stops(TLineList& lines, THofIndex& index, const TImportPlan& plan)
{
    if (plan.stops.empty())
        return std::nullopt;
    const std::vector<TBusStop>& stops = index.Sections().Stops();
    const bool none = stops.empty();
    const bool row = !none && stops.back().form == TStopForm::ListRow;
    TLineChange made = WhatNewMakes(lines, index, InsertNewStop(lines, index, -1));
    if (none) {
        if (const std::optional<std::int32_t> under = UnderSectionComment(lines, kBusStopsTitle))
            made.position = *under;
    }
    const std::int32_t strings = index.Sections().BusStopStrings();
    TAddition addition{TKind::Stop, made.position, {}};
    for (const TPlannedStop& stop : plan.stops) {
        const std::vector<std::pair<std::int32_t, std::string_view>> texts{
            {0, stop.identifier},
            {kStopIbis, stop.ibis},
            {kStopInsideLine1, stop.insideLine1},
            {kStopFullName, stop.fullName},
        };
        if (row) {
            addition.lines.push_back(FilledRow(made.inserted.front(), texts, strings));
            continue;
        }
        // After its empty line and header: the identifier, then the strings.
        std::vector<std::string> block = made.inserted;
        for (const auto& [field, text] : texts) {
            if (field <= strings)
                block[static_cast<std::size_t>(field) + 2] = text;
        }
        addition.lines.insert(addition.lines.end(), block.begin(), block.end());
    }
    return addition;
}

std::optional<TAddition> Trips(TLineList& lines, THofIndex& index, const TImportPlan& plan)
{
    if (plan.trips.empty())
        return std::nullopt;
    const bool none = index.Sections().Trips().empty();
    TLineChange made = WhatNewMakes(lines, index, InsertNewTrip(lines, index, -1));
    if (none) {
        if (const std::optional<std::int32_t> under = UnderSectionComment(lines, kTripsTitle))
            made.position = *under;
    }
    TAddition addition{TKind::Trip, made.position, {}};
    for (const TPlannedTrip& trip : plan.trips) {
        // An empty line, the header, the fields, the stop list's header and
        // its count, which is the last line; the names follow it.
        std::vector<std::string> tripLines = made.inserted;
        const auto field = [&tripLines](TTripField f) -> std::string& {
            return tripLines[static_cast<std::size_t>(f) + 1];
        };
        field(TTripField::Code) = trip.routeCode;
        field(TTripField::Name) = trip.routeText;
        field(TTripField::Destination) = trip.destinationCode;
        field(TTripField::Line) = trip.lineText;
        tripLines.back() = std::to_string(trip.stops.size());
        tripLines.insert(tripLines.end(), trip.stops.begin(), trip.stops.end());
        addition.lines.insert(addition.lines.end(), std::make_move_iterator(tripLines.begin()),
                              std::make_move_iterator(tripLines.end()));
    }
    return addition;
}

} // namespace

TImportPlan ChosenPart(const TImportPlan& plan, const TImportChoice& choice)
{
    const auto take = [](const auto& all, const std::vector<bool>& ticks, auto& chosen) {
        for (std::size_t k = 0; k < all.size(); ++k) {
            if (k >= ticks.size() || ticks[k])
                chosen.push_back(all[k]);
        }
    };
    TImportPlan chosen;
    take(plan.destinations, choice.destinations, chosen.destinations);
    take(plan.stops, choice.stops, chosen.stops);
    take(plan.trips, choice.trips, chosen.trips);
    return chosen;
}

THistoryStep ApplyImport(TLineList& lines, THofIndex& index, const TImportPlan& plan)
{
    THistoryStep step;
    if (plan.Empty())
        return step;
    const std::int32_t firstNewDestination = index.Count();
    // Each kind's lines and place are worked out against the file as it is;
    // nothing changes until all of them are known.
    std::vector<TAddition> additions;
    for (auto* kind : {&Destinations, &Stops, &Trips}) {
        if (std::optional<TAddition> addition = kind(lines, index, plan))
            additions.push_back(std::move(*addition));
    }
    // From the bottom up, so that each place still holds when its turn
    // comes; at one place the later kind first, so the kinds stand in order.
    std::sort(additions.begin(), additions.end(), [](const TAddition& a, const TAddition& b) {
        return a.position != b.position ? a.position > b.position : a.kind > b.kind;
    });
    for (TAddition& addition : additions)
        step.changes.push_back(TLineChange{addition.position, {}, std::move(addition.lines)});
    // Thousands of sections at three places: one new scan costs less than
    // following each of them.
    TIndexChange change;
    change.rebuild = true;
    step.index = change;
    step.selectOnRedo = plan.destinations.empty() ? -1 : firstNewDestination;
    ApplyStep(lines, index, step, true);
    return step;
}

} // namespace velmora
