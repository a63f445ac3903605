/*
 * Plans edits of trips and their stop lists as line changes plus a description of what the index
 * must do, then applies both in one call. An operation first asks its WhyNo function or checks its
 * arguments and throws before anything has changed. It then builds a step from the document as it
 * stands and decides whether the index can follow the change or must be rebuilt because some line
 * may get or lose a meaning for the scan. References into the index and views into the lines hold
 * only until the step is applied, so everything needed from them is read or copied before that.
 */
#include "TripOps.h"

#include "EntryExtent.h"
#include "ListRow.h"
#include "SectionReader.h"
#include "SectionStep.h"
#include "StopTripIndex.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace velmora {
namespace {

constexpr std::int32_t kCodeOffset = static_cast<std::int32_t>(TTripField::Code);
constexpr std::int32_t kLastFieldOffset = static_cast<std::int32_t>(TTripField::Line);
// Route codes longer than this are no number to count with.
constexpr std::size_t kLongestCode = 18;

std::int32_t TripCount(const THofIndex& index)
{
    return static_cast<std::int32_t>(index.Sections().Trips().size());
}

bool IsTrip(const THofIndex& index, std::int32_t trip)
{
    return trip >= 0 && trip < TripCount(index);
}

// The reference points into the index's own vector, so it must not be used after a step has been
// applied.
const TTrip& TripAt(const THofIndex& index, std::int32_t trip)
{
    if (!IsTrip(index, trip))
        throw EStringListError(trip);
    return index.Sections().Trips()[static_cast<std::size_t>(trip)];
}

// Null means the trip has no stop list. Otherwise the pointer goes into the index and is good only
// until the index changes.
const TStopList* StopsOf(const THofIndex& index, const TTrip& trip)
{
    return trip.stopList < 0 ? nullptr : &index.Sections().StopLists()[static_cast<std::size_t>(trip.stopList)];
}

bool IsCutOff(const TTrip& trip)
{
    return trip.lastLine < trip.header + kLastFieldOffset;
}

// A stop list whose count does not reach exactly to its last name: a line
// put behind it would be read into it.
bool ReadsOn(const TStopList* list)
{
    // A count of 5 with 3 names would take the next two lines put there as stops. A count that is
    // no number, or names left over beyond the count, also leaves the end of the list open, so
    // callers ask for a rebuild instead of trusting a prepared record.
    return list != nullptr &&
           (!list->count || static_cast<std::uint64_t>(list->names) < *list->count || list->beyondCount > 0);
}

// Trimmed comes first so that trailing blanks do not count towards the length. At most 18 digits
// stay far below the limit of 64 bits, so adding to the value in NextFreeRouteCode cannot
// overflow.
std::optional<std::uint64_t> CodeValue(std::string_view code)
{
    code = Trimmed(code);
    if (!IsNumber(code) || code.size() > kLongestCode)
        return std::nullopt;
    return NumberOf(code);
}

// Names read plus those beyond a short count: count 3 followed by 4 names gives 3 + 1 = 4.
// Positions in the editing functions run over this total, not over the count.
std::int32_t ListedNames(const TStopList& list)
{
    return list.names + list.beyondCount;
}

THistoryStep InsertTripLines(TLineList& lines, THofIndex& index, std::int32_t position,
                             std::vector<std::string> inserted, std::int32_t trip, const TTripWithStops& record,
                             bool rebuild)
{
    // The record names the lines as they will be once inserted is in the document at position;
    // trip is the place it takes among the trips.
    TSectionChange sections;
    sections.trip = trip;
    sections.insertedTrip = record;
    // Its names end where the lines after it begin: read them as the scan does.
    sections.rereadTrip = trip;
    return InsertSectionLines(lines, index, position, std::move(inserted), sections, rebuild);
}

// The trip's record moved to a copy whose header is at header.
TTripWithStops MovedTo(TTripWithStops record, std::int32_t header)
{
    // Only line numbers move. The numbers that link trip and stop list stay as they were, since
    // InsertTrip sets them for the new place.
    const std::int32_t by = header - record.trip.header;
    record.trip.header += by;
    record.trip.lastLine += by;
    record.trip.end += by;
    if (record.stops) {
        record.stops->header += by;
        record.stops->countLine += by;
        record.stops->firstName += by;
    }
    return record;
}

// The offset of the stop list's header within the trip's lines, or 0.
std::size_t StopListOffset(const TTrip& trip, const TStopList* list)
{
    // Returning 0 for no list adds nothing new for the callers, which already pass 0 as the offset
    // of the trip's header.
    return list == nullptr ? 0 : static_cast<std::size_t>(list->header - trip.header);
}

// Replaces removed names from position on by inserted, and writes the count
// as the number of names then listed.
THistoryStep EditNames(TLineList& lines, THofIndex& index, std::int32_t trip, std::int32_t position,
                       std::int32_t removed, std::vector<std::string> inserted)
{
    // Needs a trip whose stop list has a count line, which EditableStops ensures for the callers.
    // position is a line of the document, not a place in the list.
    const TStopList& list = *StopsOf(index, TripAt(index, trip));
    // Counting from the listed names takes in those beyond a short count. With count 3 and 4
    // names, removing one gives 4 - 1 + 0 = 3, so the count line is already right and stays
    // untouched.
    const std::int32_t names = ListedNames(list) - removed + static_cast<std::int32_t>(inserted.size());
    THistoryStep step;
    TIndexChange change;
    const std::string count = std::to_string(names);
    // The count line is swapped one for one, so position still fits when the names are replaced
    // after it.
    if (!list.count || *list.count != static_cast<std::uint64_t>(names))
        step.changes.push_back(TLineChange{list.countLine, {lines.LineAt(list.countLine)}, {count}});
    std::vector<std::string> gone = lines.LinesAt(position, removed);
    // Both the names that go and those that come are tested, because either can alter what the
    // scan sees. A line break inside a new name also forces the rebuild, since one name must stay
    // one line for the line arithmetic here to hold.
    change.rebuild =
        !std::all_of(gone.begin(), gone.end(), IsPlainName) ||
        !std::all_of(inserted.begin(), inserted.end(), [](const std::string& name) {
            return IsPlainName(name) && name.find('\r') == std::string::npos && name.find('\n') == std::string::npos;
        });
    change.line = position;
    // Removing one name gives -1, inserting one gives 1, and a swap or reversal gives 0. The size
    // has to be read here, before inserted is moved into the step.
    change.lineDelta = static_cast<std::int32_t>(inserted.size()) - removed;
    TSectionChange sections;
    sections.rereadTrip = trip;
    change.sections = sections;
    // Swapping two equal names changes no text, but the step may still carry a corrected count.
    if (gone != inserted)
        step.changes.push_back(TLineChange{position, std::move(gone), std::move(inserted)});
    step.index = std::move(change);
    ApplyNewStep(lines, index, step);
    return step;
}

const TStopList& EditableStops(const TLineList& lines, const THofIndex& index, std::int32_t trip)
{
    if (const TEntryRefusal why = WhyNoStopListEdit(lines, index, trip); why != TEntryRefusal::None)
        throw EEntryRefused(why);
    return *StopsOf(index, TripAt(index, trip));
}

// Positions beyond a short count are accepted, as they belong to the listed names.
void CheckPosition(const TStopList& list, std::int32_t position)
{
    if (position < 0 || position >= ListedNames(list))
        throw EStringListError(position);
}

} // namespace

std::string NextFreeRouteCode(const TLineList& lines, const THofIndex& index, std::int32_t selected)
{
    const TStopTripIndex& sections = index.Sections();
    const std::int32_t trips = TripCount(index);
    std::optional<std::uint64_t> base;
    std::size_t digits = 0;
    // A selected of -1 fails IsTrip and leaves base empty, which leads to the search for the
    // largest code below.
    if (IsTrip(index, selected)) {
        const std::string_view code = Trimmed(sections.TripField(lines, selected, TTripField::Code));
        base = CodeValue(code);
        // The width is kept only for a numeric selected code, so "007" asks for three digits; a
        // base found by the search below gets no padding.
        if (base)
            digits = code.size();
    }
    if (!base) {
        for (std::int32_t k = 0; k < trips; ++k) {
            const std::optional<std::uint64_t> value = CodeValue(sections.TripField(lines, k, TTripField::Code));
            if (value && (!base || *value > *base))
                base = value;
        }
    }
    // With n trips one of the n + 1 numbers after the base is free.
    const std::uint64_t first = base ? *base + 1 : 1;
    // Entry i stands for the number first + i. Codes outside this window cannot affect the answer
    // and are passed over.
    std::vector<bool> taken(static_cast<std::size_t>(trips) + 1, false);
    for (std::int32_t k = 0; k < trips; ++k) {
        const std::optional<std::uint64_t> value = CodeValue(sections.TripField(lines, k, TTripField::Code));
        // The values are unsigned, so the comparison with first must come before the subtraction,
        // which would otherwise wrap round for smaller codes.
        if (value && *value >= first && *value - first < taken.size())
            taken[static_cast<std::size_t>(*value - first)] = true;
    }
    // The search finds an entry because n trips can mark at most n of the n + 1. With "076"
    // selected and 77, 78 and 80 in use, first is 77, entries 0, 1 and 3 are marked and free is 2,
    // which gives 79.
    const auto free = static_cast<std::uint64_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    std::string code = std::to_string(first + free);
    // Continuing that example, 79 is padded to "079". A code that outgrows the width, such as 100
    // after "099", stays as it is.
    if (code.size() < digits)
        code.insert(0, digits - code.size(), '0');
    return code;
}

TEntryRefusal WhyNoNewTrip(const THofIndex& index, std::int32_t selected)
{
    // Negative values mean no selection and pass; only an index past the last trip is refused.
    if (selected >= 0 && !IsTrip(index, selected))
        return TEntryRefusal::NoTrip;
    // InsertNewTrip picks its anchor by the same rule, and the two must agree. Without any trip
    // the anchor is -1 and nothing stands in the way.
    const std::int32_t anchor = selected >= 0 ? selected : TripCount(index) - 1;
    // Fields are found by their distance from the header, so lines put behind a cut-off trip would
    // be read as its missing fields.
    return anchor >= 0 && IsCutOff(TripAt(index, anchor)) ? TEntryRefusal::TripCutOff : TEntryRefusal::None;
}

TEntryRefusal WhyNoTripDelete(const TLineList& lines, const THofIndex& index, std::int32_t trip)
{
    if (!IsTrip(index, trip))
        return TEntryRefusal::NoTrip;
    const TTrip& place = TripAt(index, trip);
    const TStopList* list = StopsOf(index, place);
    // Between its fields and its stop list only lines of its own.
    for (std::int32_t line = place.lastLine + 1; line < place.end; ++line) {
        if (lines.LineView(line).starts_with('[') && (list == nullptr || line != list->header))
            return TEntryRefusal::TripOverlaps;
    }
    return TEntryRefusal::None;
}

// A copy takes the same span of lines as a delete, so the same overlap rules it out. The cut-off
// test also guarantees that the copy has a code line to overwrite.
TEntryRefusal WhyNoTripDuplicate(const TLineList& lines, const THofIndex& index, std::int32_t trip)
{
    if (const TEntryRefusal why = WhyNoTripDelete(lines, index, trip); why != TEntryRefusal::None)
        return why;
    return IsCutOff(TripAt(index, trip)) ? TEntryRefusal::TripCutOff : TEntryRefusal::None;
}

THistoryStep InsertNewTrip(TLineList& lines, THofIndex& index, std::int32_t selected)
{
    if (const TEntryRefusal why = WhyNoNewTrip(index, selected); why != TEntryRefusal::None)
        throw EEntryRefused(why);
    const std::int32_t anchor = selected >= 0 ? selected : TripCount(index) - 1;
    std::string code = NextFreeRouteCode(lines, index, selected);
    std::string destination;
    std::string lineText;
    // Without a trip to follow, the block goes to the end of the document.
    std::int32_t position = lines.LineCount();
    bool rebuild = false;
    if (anchor >= 0) {
        const TTrip& after = TripAt(index, anchor);
        destination = index.Sections().TripField(lines, anchor, TTripField::Destination);
        lineText = index.Sections().TripField(lines, anchor, TTripField::Line);
        position = after.end;
        // If the anchor's list reads on, it could swallow lines of the new block, so the record
        // made below cannot be relied on.
        rebuild = ReadsOn(StopsOf(index, after));
    }
    // The leading empty line separates the trip from the one before it. The record below depends
    // on the order and number of these lines.
    std::vector<std::string> block{"",
                                   std::string(kHeaderTrip),
                                   std::move(code),
                                   std::string(kNewTripName),
                                   std::move(destination),
                                   std::move(lineText),
                                   std::string(kHeaderStopList),
                                   "0"};
    // Offsets 1 and 6 are the block's own headers, which the record accounts for. The texts taken
    // over from the anchor might be keyword lines themselves.
    rebuild = rebuild || HoldsKeyword(block, {0, 1, 6});
    TTripWithStops record;
    // For position 20 the empty line is 20, the header 21, the fields 22 to 25, the list header 26
    // and the count 27, so the trip ends at 28. The first name would stand at 28 too, as the list
    // is empty.
    record.trip = TTrip{position + 1, position + 5, true, -1, position + 8};
    record.stops = TStopList{position + 6, -1, position + 7, 0, position + 8, 0, -1, 0};
    return InsertTripLines(lines, index, position, std::move(block), anchor + 1, record, rebuild);
}

THistoryStep DuplicateTrip(TLineList& lines, THofIndex& index, std::int32_t trip)
{
    if (const TEntryRefusal why = WhyNoTripDuplicate(lines, index, trip); why != TEntryRefusal::None)
        throw EEntryRefused(why);
    // The code is taken before the copy goes in, so the original still counts as the selected trip
    // and its number as used.
    std::string code = NextFreeRouteCode(lines, index, trip);
    const TTrip place = TripAt(index, trip);
    const TStopList* list = StopsOf(index, place);
    std::vector<std::string> copy = lines.LinesAt(place.header, place.end - place.header);
    copy[kCodeOffset] = std::move(code);
    // This has to run before the empty line is put in front, because both offsets count from the
    // trip's header.
    const bool rebuild = ReadsOn(list) || HoldsKeyword(copy, {0, StopListOffset(place, list)});
    copy.insert(copy.begin(), std::string());
    const std::int32_t position = place.end;
    // The empty line takes position itself, so the copied header lands one line further down.
    TTripWithStops record = MovedTo(index.Sections().TripWithStopsAt(trip), position + 1);
    return InsertTripLines(lines, index, position, std::move(copy), trip + 1, record, rebuild);
}

THistoryStep DeleteTrip(TLineList& lines, THofIndex& index, std::int32_t trip)
{
    if (const TEntryRefusal why = WhyNoTripDelete(lines, index, trip); why != TEntryRefusal::None)
        throw EEntryRefused(why);
    const TTrip place = TripAt(index, trip);
    TLineRange range{place.header, place.end - place.header};
    // One empty line after the trip goes with it, matching the one an insertion adds, so adding
    // and deleting trips does not pile up blank lines. The bound is checked first because the trip
    // may end the document.
    if (range.End() < lines.LineCount() && lines.LineView(range.End()).empty())
        ++range.count;
    THistoryStep step;
    // The removed lines are kept in the step, which is what undoing it needs to put them back.
    step.changes.push_back(TLineChange{range.first, lines.LinesAt(range.first, range.count), {}});
    TIndexChange change;
    change.line = range.first;
    change.lineDelta = -range.count;
    // These tests look at the lines and the index before the deletion, so they must come before
    // ApplyNewStep. Any one of them means that moving the later lines up is not enough to keep the
    // index right.
    change.rebuild = JoinsText(lines, range.first, range.count) ||
                     EndsAListWithin(index, range.first, range.End() - 1) ||
                     HoldsKeyword(step.changes.front().removed, {0, StopListOffset(place, StopsOf(index, place))});
    TSectionChange sections;
    sections.trip = trip;
    // Taken while the trip is still in the index; it is the form InsertTrip accepts when the
    // deletion is undone.
    sections.removedTrip = index.Sections().TripWithStopsAt(trip);
    change.sections = sections;
    step.index = std::move(change);
    ApplyNewStep(lines, index, step);
    return step;
}

TEntryRefusal WhyNoTripEdit(const THofIndex& index, std::int32_t trip, TTripField field)
{
    if (!IsTrip(index, trip))
        return TEntryRefusal::NoTrip;
    const TTrip& place = TripAt(index, trip);
    // A cut-off trip can still be edited in the fields it has: with header 10 and lastLine 12, the
    // name at 12 can be written and the destination at 13 is refused.
    return place.header + static_cast<std::int32_t>(field) > place.lastLine ? TEntryRefusal::TripCutOff
                                                                            : TEntryRefusal::None;
}

THistoryStep SetTripField(TLineList& lines, THofIndex& index, std::int32_t trip, TTripField field,
                          std::string_view text)
{
    if (const TEntryRefusal why = WhyNoTripEdit(index, trip, field); why != TEntryRefusal::None)
        throw EEntryRefused(why);
    const TTrip& place = TripAt(index, trip);
    const std::int32_t line = place.header + static_cast<std::int32_t>(field);
    THistoryStep step;
    TIndexChange change;
    const std::string_view before = lines.LineView(line);
    // The old text matters as much as the new one: a keyword that disappears changes how the lines
    // after it are read, just like one that appears.
    change.rebuild = IsKeywordLine(before) || IsKeywordLine(text);
    // Equal text gives a step without changes. The view is copied into a string here because it
    // would not outlast the change of the line.
    if (before != text)
        step.changes.push_back(TLineChange{line, {std::string(before)}, {std::string(text)}});
    step.index = std::move(change);
    ApplyNewStep(lines, index, step);
    return step;
}

// Only the document's names are trimmed, so identifier must come without trailing tabs and blanks
// to match.
std::vector<std::int32_t> TripsNaming(const TLineList& lines, const THofIndex& index, std::string_view identifier)
{
    std::vector<std::int32_t> trips;
    const TStopTripIndex& sections = index.Sections();
    for (std::size_t trip = 0; trip < sections.Trips().size(); ++trip) {
        const std::int32_t at = sections.Trips()[trip].stopList;
        if (at < 0)
            continue;
        const TStopList& list = sections.StopLists()[static_cast<std::size_t>(at)];
        for (std::int32_t line = list.firstName; line < list.firstName + ListedNames(list); ++line) {
            if (Trimmed(lines.LineView(line)) == identifier) {
                // Leaving the loop at the first match lists a trip once even when it calls at the
                // stop twice.
                trips.push_back(static_cast<std::int32_t>(trip));
                break;
            }
        }
    }
    return trips;
}

std::vector<std::string> TripStopNames(const TLineList& lines, const THofIndex& index, std::int32_t trip)
{
    const TStopList* list = StopsOf(index, TripAt(index, trip));
    if (list == nullptr || list->countLine < 0)
        return {};
    // The names are counted afresh from the document, so a count that is too large or no number
    // does not distort the result.
    return lines.LinesAt(list->firstName, NamesFrom(lines, list->firstName));
}

// Count 3 with 4 plain names can be edited: 3 were read, 1 lies beyond, and NamesFrom also finds
// 4. Count 5 with only 3 names before the next "[" line is refused, as is a list with an empty
// name inside its count, where NamesFrom stops early.
TEntryRefusal WhyNoStopListEdit(const TLineList& lines, const THofIndex& index, std::int32_t trip)
{
    if (!IsTrip(index, trip))
        return TEntryRefusal::NoTrip;
    const TStopList* list = StopsOf(index, TripAt(index, trip));
    if (list == nullptr)
        return TEntryRefusal::NoStopList;
    // The count reached, with no empty name and nothing cut: then the names
    // read are the names listed, and those beyond the count follow them.
    if (!list->count || static_cast<std::uint64_t>(list->names) != *list->count ||
        NamesFrom(lines, list->firstName) != ListedNames(*list))
        return TEntryRefusal::StopListNotExact;
    return TEntryRefusal::None;
}

THistoryStep InsertTripStop(TLineList& lines, THofIndex& index, std::int32_t trip, std::int32_t after,
                            std::string_view name)
{
    const TStopList& list = EditableStops(lines, index, trip);
    // -1 puts the name first and the last position appends it, so an empty list accepts only -1.
    if (after < -1 || after >= ListedNames(list))
        throw EStringListError(after);
    return EditNames(lines, index, trip, list.firstName + after + 1, 0, {std::string(name)});
}

THistoryStep RemoveTripStop(TLineList& lines, THofIndex& index, std::int32_t trip, std::int32_t position)
{
    const TStopList& list = EditableStops(lines, index, trip);
    CheckPosition(list, position);
    return EditNames(lines, index, trip, list.firstName + position, 1, {});
}

THistoryStep MoveTripStop(TLineList& lines, THofIndex& index, std::int32_t trip, std::int32_t position, bool up)
{
    const TStopList& list = EditableStops(lines, index, trip);
    CheckPosition(list, position);
    // first is the upper of the two names: moving position 2 up and moving position 1 down both
    // swap 1 and 2.
    const std::int32_t first = up ? position - 1 : position;
    // Moving the first name up makes first -1, and moving the last one down makes first + 1 too
    // large; both throw instead of touching lines outside the list.
    CheckPosition(list, first);
    CheckPosition(list, first + 1);
    std::vector<std::string> swapped = lines.LinesAt(list.firstName + first, 2);
    std::swap(swapped[0], swapped[1]);
    return EditNames(lines, index, trip, list.firstName + first, 2, std::move(swapped));
}

THistoryStep ReverseTripStops(TLineList& lines, THofIndex& index, std::int32_t trip)
{
    const TStopList& list = EditableStops(lines, index, trip);
    // Names beyond a short count are reversed along with the rest, and EditNames then raises the
    // count to cover them. An empty list gives a step without changes.
    std::vector<std::string> names = lines.LinesAt(list.firstName, ListedNames(list));
    std::reverse(names.begin(), names.end());
    return EditNames(lines, index, trip, list.firstName, ListedNames(list), std::move(names));
}

THistoryStep ReplaceStopName(TLineList& lines, THofIndex& index, std::int32_t trip, std::string_view missing,
                             std::string_view meant)
{
    // -1 alone stands for all stop lists; other numbers that are no trip are refused.
    if (trip != -1 && !IsTrip(index, trip))
        throw EEntryRefused(TEntryRefusal::NoTrip);
    if (trip >= 0 && StopsOf(index, TripAt(index, trip)) == nullptr)
        throw EEntryRefused(TEntryRefusal::NoStopList);
    // An empty name would end the list as NamesFrom reads it and hide the names after it.
    if (Trimmed(meant).empty())
        throw EEntryRefused(TEntryRefusal::EmptyIdentifier);
    missing = Trimmed(missing);
    THistoryStep step;
    // Only collects changes. Each one replaces a line by a line, so the line numbers in the index
    // stay right for the lists still to be searched.
    const auto replaceIn = [&](const TStopList& list) {
        const std::int32_t end = list.firstName + ListedNames(list);
        for (std::int32_t line = list.firstName; line < end; ++line) {
            const std::string_view name = lines.LineView(line);
            if (Trimmed(name) == missing)
                step.changes.push_back(TLineChange{line, {std::string(name)}, {WithTrimmedPart(name, meant)}});
        }
    };
    if (trip >= 0) {
        replaceIn(*StopsOf(index, TripAt(index, trip)));
    } else {
        // This goes over the stop lists rather than the trips, so lists standing before any trip
        // are included.
        for (const TStopList& list : index.Sections().StopLists())
            replaceIn(list);
    }
    TIndexChange change;
    // Filling in an empty name can alter how many names count as beyond the count, which is known
    // only when no name read is empty. No trip is named for rereading here, so a rebuild is what
    // brings the index up to date.
    change.rebuild = missing.empty() || !IsPlainName(meant);
    step.index = std::move(change);
    ApplyNewStep(lines, index, step);
    return step;
}

THistoryStep CorrectStopCount(TLineList& lines, THofIndex& index, std::int32_t list)
{
    const std::vector<TStopList>& lists = index.Sections().StopLists();
    if (list < 0 || static_cast<std::size_t>(list) >= lists.size())
        throw EStringListError(list);
    const TStopList& stops = lists[static_cast<std::size_t>(list)];
    // A list whose header ends the file has no line to write the count to.
    if (stops.countLine < 0)
        throw EEntryRefused(TEntryRefusal::NoStopList);
    const std::int32_t names = NamesFrom(lines, stops.firstName);
    THistoryStep step;
    TIndexChange change;
    // Count 5 over three names and an empty line becomes 3. If the count is right already, the
    // step carries no change.
    if (!stops.count || *stops.count != static_cast<std::uint64_t>(names))
        step.changes.push_back(TLineChange{stops.countLine, {lines.LineAt(stops.countLine)}, {std::to_string(names)}});
    // Lines the count took in or lets go that the scan gives a meaning.
    bool keyword = false;
    const std::int32_t reach = std::min(lines.LineCount(), stops.firstName + std::max(names, stops.names));
    for (std::int32_t line = stops.firstName; line < reach && !keyword; ++line)
        keyword = IsKeywordLine(lines.LineView(line));
    // A list before any trip cannot be reread through a trip, so the index is rebuilt.
    change.rebuild = keyword || stops.trip < 0;
    TSectionChange sections;
    sections.rereadTrip = stops.trip;
    change.sections = sections;
    step.index = std::move(change);
    ApplyNewStep(lines, index, step);
    return step;
}

} // namespace velmora
