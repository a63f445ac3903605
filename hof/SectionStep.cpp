/*
 * Applies steps that change stops and trips, and decides when following a change line by line is
 * not enough and the index must read the file again. The predicates look at the lines and the
 * index as they are before the change, so callers ask them first and pass the answer on in the
 * rebuild flag. ApplyNewStep adds its own check of the file's tail, before and after the lines
 * change.
 */
#include "SectionStep.h"

#include "HofFormat.h"
#include "StopTripIndex.h"

#include <algorithm>

namespace velmora {
namespace {

// The scan of destinations stops at a destination header without its name
// line and at a bus stop without six lines after it.
bool TailCutsAHeader(const TLineList& lines)
{
    const std::int32_t count = lines.LineCount();
    // With 20 lines, a bus stop header at 14 is cut off (14 + 6 reaches 20) and one at 13 is not,
    // so seven lines are enough to look at.
    for (std::int32_t i = std::max(0, count - 7); i < count; ++i) {
        const THeaderKind kind = HeaderKindOf(lines.LineView(i));
        if ((IsDestinationHeader(kind) && i + 2 >= count) || (kind == THeaderKind::BusStop && i + 6 >= count))
            return true;
    }
    return false;
}

} // namespace

bool IsKeywordLine(std::string_view line)
{
    if (line.starts_with('['))
        return true;
    const std::string_view text = Trimmed(line);
    return text == kStringCountKey || text == kBusStopCountKey;
}

bool IsPlainName(std::string_view text)
{
    return !Trimmed(text).empty() && !IsKeywordLine(text);
}

// The first test must run before the step, while the index still describes the old lines. The
// second catches a header that the change itself left cut off: the flag is set in the step, and
// the index is built here because ApplyStep ran without that flag.
void ApplyNewStep(TLineList& lines, THofIndex& index, THistoryStep& step)
{
    if (!step.index)
        step.index = TIndexChange{};
    TIndexChange& change = *step.index;
    change.rebuild = change.rebuild || index.ScanStop() >= 0 || TailCutsAHeader(lines);
    ApplyStep(lines, index, step, true);
    if (!change.rebuild && TailCutsAHeader(lines)) {
        change.rebuild = true;
        index.Build(lines);
    }
}

bool JoinsText(const TLineList& lines, std::int32_t first, std::int32_t count)
{
    const std::int32_t after = first + count;
    if (first == 0 || after >= lines.LineCount())
        return false;
    const std::string_view before = lines.LineView(first - 1);
    const std::string_view next = lines.LineView(after);
    return !before.empty() && !next.empty() && !next.starts_with('[');
}

bool EndsAListWithin(const THofIndex& index, std::int32_t first, std::int32_t last)
{
    // Both ends are included. An end or cutBy of -1, for a list that nothing cut off, lies outside
    // any range that starts at 0 or later.
    const auto within = [first, last](std::int32_t line) { return line >= first && line <= last; };
    for (const TListPlace& list : index.Lists()) {
        if (!list.closed && within(list.end))
            return true;
    }
    const TStopTripIndex& sections = index.Sections();
    for (const TBusStopList& list : sections.BusStopLists()) {
        if (!list.closed && within(list.end))
            return true;
    }
    return std::any_of(sections.StopLists().begin(), sections.StopLists().end(),
                       [&within](const TStopList& list) { return within(list.cutBy); });
}

// Errs towards reading again: a stop list without a count, with too few names or with names beyond
// its count is enough wherever it stands in the file.
bool RunsToTheEnd(const TLineList& lines, const THofIndex& index)
{
    const std::int32_t count = lines.LineCount();
    const TStopTripIndex& sections = index.Sections();
    const auto& lists = index.Lists();
    const auto& busStopLists = sections.BusStopLists();
    const auto& stopLists = sections.StopLists();
    const auto& stops = sections.Stops();
    const auto& trips = sections.Trips();
    return std::any_of(lists.begin(), lists.end(), [](const TListPlace& list) { return list.end < 0; }) ||
           std::any_of(busStopLists.begin(), busStopLists.end(),
                       [](const TBusStopList& list) { return list.end < 0; }) ||
           std::any_of(stopLists.begin(), stopLists.end(),
                       [](const TStopList& list) {
                           return !list.count || static_cast<std::uint64_t>(list.names) < *list.count ||
                                  list.beyondCount > 0;
                       }) ||
           std::any_of(stops.begin(), stops.end(),
                       [count, strings = sections.BusStopStrings()](const TBusStop& stop) {
                           // With four strings a block needs six lines; one with five at the end
                           // of the file would take an appended line as its missing string.
                           return stop.form == TStopForm::Block && stop.end >= count &&
                                  stop.end - stop.line < 2 + strings;
                       }) ||
           std::any_of(trips.begin(), trips.end(), [](const TTrip& trip) {
               return trip.lastLine < trip.header + static_cast<std::int32_t>(TTripField::Line);
           });
}

// The offsets in headers count from the start of lines, not of the file.
bool HoldsKeyword(const std::vector<std::string>& lines, std::initializer_list<std::size_t> headers)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::find(headers.begin(), headers.end(), i) == headers.end() && IsKeywordLine(lines[i]))
            return true;
    }
    return false;
}

std::string WithTrimmedPart(std::string_view line, std::string_view text)
{
    // The line "Foo" with two blanks behind it and the text "Bar" give "Bar" with the same two
    // blanks.
    return std::string(text) + std::string(line.substr(Trimmed(line).size()));
}

THistoryStep InsertSectionLines(TLineList& lines, THofIndex& index, std::int32_t position,
                                std::vector<std::string> inserted, const TSectionChange& sections, bool rebuild)
{
    THistoryStep step;
    TIndexChange change;
    change.line = position;
    // The size must be read before inserted is moved into the step below.
    change.lineDelta = static_cast<std::int32_t>(inserted.size());
    change.rebuild = rebuild || (position >= lines.LineCount() && RunsToTheEnd(lines, index));
    change.sections = sections;
    step.changes.push_back(TLineChange{position, {}, std::move(inserted)});
    step.index = std::move(change);
    ApplyNewStep(lines, index, step);
    return step;
}

} // namespace velmora
