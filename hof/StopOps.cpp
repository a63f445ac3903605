/*
 * Adds, copies, deletes, edits and renames bus stops, whether they are blocks of lines or rows of
 * a list. Each operation first asks its WhyNo function and throws the refusal before anything is
 * touched, then collects the line changes and the matching index change in one step, and has
 * ApplyNewStep carry it out. New stops go through InsertBlock or InsertRow, depending on the form
 * of the stop they follow. Where a change could make neighbouring lines read differently, the step
 * asks for the index to be rebuilt.
 */
#include "StopOps.h"

#include "EntryExtent.h"
#include "ListRow.h"
#include "SectionStep.h"
#include "StopTripIndex.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// The reference points into the index and must not be used once a step has changed it; operations
// that hand the place on copy it.
const TBusStop& StopAt(const THofIndex& index, std::int32_t stop)
{
    const std::vector<TBusStop>& stops = index.Sections().Stops();
    if (stop < 0 || static_cast<std::size_t>(stop) >= stops.size())
        throw EStringListError(stop);
    return stops[static_cast<std::size_t>(stop)];
}

// The same range test as in StopAt, but without throwing, so that the WhyNo functions can answer
// with a refusal.
bool IsStop(const THofIndex& index, std::int32_t stop)
{
    return stop >= 0 && static_cast<std::size_t>(stop) < index.Sections().Stops().size();
}

// Whether a block carries every one of its strings.
bool IsWhole(const THofIndex& index, const TBusStop& stop)
{
    // Header, identifier and strings: with four strings a block needs at least six lines. A row
    // counts as whole, as a missing column reads as empty.
    return stop.form == TStopForm::ListRow || stop.end - stop.line >= 2 + index.Sections().BusStopStrings();
}

// A line of text at position: what a width guide before it would take in.
bool TextAt(const TLineList& lines, std::int32_t position)
{
    if (position >= lines.LineCount())
        return false;
    const std::string_view line = lines.LineView(position);
    return !line.empty() && !line.starts_with('[');
}

// stop is the number the new stop takes, and place gives its lines as they will be after the
// insertion.
THistoryStep InsertStopLines(TLineList& lines, THofIndex& index, std::int32_t position,
                             std::vector<std::string> inserted, std::int32_t stop, const TBusStop& place, bool rebuild)
{
    TSectionChange sections;
    sections.stop = stop;
    sections.insertedStop = place;
    return InsertSectionLines(lines, index, position, std::move(inserted), sections, rebuild);
}

// A block after the stop or destination at position: an empty line, the
// header, the identifier, the strings and the width guide.
THistoryStep InsertBlock(TLineList& lines, THofIndex& index, std::int32_t position, std::vector<std::string> block,
                         std::int32_t stop, bool rebuild)
{
    // The empty line ends the width guide of the block before, which would otherwise run on. It
    // also moves the header to offset 1.
    block.insert(block.begin(), std::string());
    const auto size = static_cast<std::int32_t>(block.size());
    // At position 20 a block of six lines becomes seven with the empty line: the header stands at
    // 21 and the end is 27.
    const TBusStop place{TStopForm::Block, position + 1, position + size};
    // Text right behind would be read as this block's width guide, and a string that reads as a
    // keyword could open a section; offset 1 is the block's own header.
    rebuild = rebuild || TextAt(lines, position) || HoldsKeyword(block, {1});
    return InsertStopLines(lines, index, position, std::move(block), stop, place, rebuild);
}

// Expects a row of a closed list, which the WhyNo functions make sure of. An empty row or a
// keyword would not be read as a stop like any other, so it asks for a rebuild.
THistoryStep InsertRow(TLineList& lines, THofIndex& index, const TBusStop& after, std::string row, std::int32_t stop)
{
    const std::int32_t position = after.line + 1;
    const TBusStop place{TStopForm::ListRow, position, position + 1, after.listHeader, true};
    const bool rebuild = !IsPlainName(row);
    return InsertStopLines(lines, index, position, {std::move(row)}, stop, place, rebuild);
}

// Where a block goes in a file without stops: after the last destination.
std::int32_t AfterLastDestination(const TLineList& lines, const THofIndex& index, bool& rebuild)
{
    // rebuild is set when needed but not cleared, so the caller must start it at false.
    if (index.Count() == 0)
        return lines.LineCount();
    const std::int32_t last = index.Count() - 1;
    const TEntryPlace& place = index.PlaceAt(last);
    if (place.form == TEntryForm::Block)
        return EntryExtent(lines, index, last).End();
    for (const TListPlace& list : index.Lists()) {
        if (list.header != place.listHeader)
            continue;
        // Behind a closed list the block goes after the closing line. An open list runs up to the
        // next header or the end of the file, so the block goes there and changes what ends the
        // list, which calls for a rebuild.
        if (list.closed)
            return list.end + 1;
        rebuild = true;
        return list.end >= 0 ? list.end : lines.LineCount();
    }
    return lines.LineCount();
}

std::string RowWithIdentifier(std::string_view row, std::string_view identifier)
{
    TListColumns columns = SplitColumns(row);
    // SplitColumns gives at least one column, so columns[0] exists even for an empty row.
    columns[0] = WithTrimmedPart(columns[0], identifier);
    return JoinColumns(columns);
}

// The line that holds a field of the stop.
std::int32_t FieldLine(const TBusStop& stop, std::int32_t field)
{
    return stop.form == TStopForm::Block ? stop.line + 1 + field : stop.line;
}

} // namespace

// With the base "Neu" and the stops "Neu", "Neu 2" and "Neu 4", the slots 1, 2 and 4 are taken and
// the result is "Neu 3".
std::string FreeStopIdentifier(const TLineList& lines, const THofIndex& index, std::string_view base)
{
    const std::size_t stops = index.Sections().Stops().size();
    // taken[k]: base (k = 1) or "base k" is some stop's identifier; one of the
    // first stops + 1 numbers is free.
    std::vector<bool> taken(stops + 2, false);
    for (std::size_t k = 0; k < stops; ++k) {
        const std::string_view identifier = index.Sections().IdentifierAt(lines, static_cast<std::int32_t>(k));
        if (!identifier.starts_with(base))
            continue;
        const std::string_view rest = identifier.substr(base.size());
        if (rest.empty()) {
            // The bare base stands for number 1, which is why "base 1" marks nothing below.
            taken[1] = true;
        } else if (rest.size() > 1 && rest.front() == ' ' && rest[1] != '0') {
            // A leading zero is passed over because to_string does not write one, so "base 02"
            // cannot clash with a result.
            std::size_t number = 0;
            const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), number);
            // The digits must reach the end of the identifier, and numbers beyond the table cannot
            // affect which of its slots is free.
            if (error == std::errc() && end == rest.data() + rest.size() && number >= 2 && number < taken.size())
                taken[number] = true;
        }
    }
    // Slot 0 stands for no identifier and is skipped.
    const auto free = static_cast<std::size_t>(std::find(taken.begin() + 1, taken.end(), false) - taken.begin());
    return free == 1 ? std::string(base) : std::string(base) + " " + std::to_string(free);
}

TEntryRefusal WhyNoNewStop(const THofIndex& index, std::int32_t selected)
{
    // A negative selection means that none is selected; the last stop then serves as the anchor,
    // or -1 in a file without stops.
    if (selected >= 0 && !IsStop(index, selected))
        return TEntryRefusal::NoStop;
    const auto stops = static_cast<std::int32_t>(index.Sections().Stops().size());
    const std::int32_t anchor = selected >= 0 ? selected : stops - 1;
    if (anchor >= 0 && StopAt(index, anchor).form == TStopForm::ListRow)
        return StopAt(index, anchor).listClosed ? TEntryRefusal::None : TEntryRefusal::BusStopListNotClosed;
    // A new block gets one line for each string, so the count in the file sets its size and is
    // held to a limit.
    return index.Sections().BusStopStrings() > kMostNewBlockStrings ? TEntryRefusal::TooManyStrings
                                                                    : TEntryRefusal::None;
}

TEntryRefusal WhyNoStopDelete(const THofIndex& index, std::int32_t stop)
{
    if (!IsStop(index, stop))
        return TEntryRefusal::NoStop;
    return StopAt(index, stop).listClosed ? TEntryRefusal::None : TEntryRefusal::BusStopListNotClosed;
}

// Everything that rules out deleting rules out copying too. A block that is cut off can still be
// deleted but not copied.
TEntryRefusal WhyNoStopDuplicate(const THofIndex& index, std::int32_t stop)
{
    if (const TEntryRefusal why = WhyNoStopDelete(index, stop); why != TEntryRefusal::None)
        return why;
    return IsWhole(index, StopAt(index, stop)) ? TEntryRefusal::None : TEntryRefusal::StopCutOff;
}

THistoryStep InsertNewStop(TLineList& lines, THofIndex& index, std::int32_t selected)
{
    if (const TEntryRefusal why = WhyNoNewStop(index, selected); why != TEntryRefusal::None)
        throw EEntryRefused(why);
    // The name found here is no other stop's identifier, so it passes the test for taken names in
    // the overload.
    return InsertNewStop(lines, index, selected, FreeStopIdentifier(lines, index, kNewStopIdentifier));
}

THistoryStep InsertNewStop(TLineList& lines, THofIndex& index, std::int32_t selected, std::string_view name)
{
    if (const TEntryRefusal why = WhyNoNewStop(index, selected); why != TEntryRefusal::None)
        throw EEntryRefused(why);
    if (Trimmed(name).empty())
        throw EEntryRefused(TEntryRefusal::EmptyIdentifier);
    const auto count = static_cast<std::int32_t>(index.Sections().Stops().size());
    for (std::int32_t k = 0; k < count; ++k) {
        // Identifiers are compared without trailing blanks, while the name goes into the file as
        // given.
        if (index.Sections().IdentifierAt(lines, k) == Trimmed(name))
            throw EEntryRefused(TEntryRefusal::IdentifierTaken);
    }
    std::string identifier(name);
    const auto stops = static_cast<std::int32_t>(index.Sections().Stops().size());
    const std::int32_t anchor = selected >= 0 ? selected : stops - 1;
    const std::int32_t strings = index.Sections().BusStopStrings();
    // The header, the identifier and then one empty line for each string.
    std::vector<std::string> block{std::string(kHeaderBusStop), std::move(identifier)};
    block.resize(block.size() + static_cast<std::size_t>(strings));
    // There is no stop to follow, so the new one gets number 0 and its place depends on the
    // destinations.
    if (anchor < 0) {
        bool rebuild = false;
        const std::int32_t position = AfterLastDestination(lines, index, rebuild);
        return InsertBlock(lines, index, position, std::move(block), 0, rebuild);
    }
    const TBusStop after = StopAt(index, anchor);
    // A tab would split the identifier into two columns of the row; in a block it is plain text.
    if (after.form == TStopForm::ListRow && name.find(kListColumnSeparator) != std::string_view::npos)
        throw EEntryRefused(TEntryRefusal::TabInRow);
    // A new row consists of the identifier alone; its further columns read as empty.
    if (after.form == TStopForm::ListRow)
        return InsertRow(lines, index, after, std::move(block[1]), anchor + 1);
    // A block that lacks strings would take the inserted empty line as one of them, hence the
    // rebuild when whole is false.
    const bool whole = IsWhole(index, after);
    if (whole) {
        // The lines behind the strings of the block it follows: its width guide.
        for (std::int32_t i = after.line + 2 + strings; i < after.end; ++i)
            block.emplace_back(lines.LineView(i));
    }
    return InsertBlock(lines, index, after.end, std::move(block), anchor + 1, !whole);
}

THistoryStep DuplicateStop(TLineList& lines, THofIndex& index, std::int32_t stop)
{
    if (const TEntryRefusal why = WhyNoStopDuplicate(index, stop); why != TEntryRefusal::None)
        throw EEntryRefused(why);
    // A stop "A 2" is itself the base here, so its copy is named "A 2 2".
    const std::string identifier = FreeStopIdentifier(lines, index, index.Sections().IdentifierAt(lines, stop));
    const TBusStop place = StopAt(index, stop);
    if (place.form == TStopForm::ListRow)
        return InsertRow(lines, index, place, RowWithIdentifier(lines.LineView(place.line), identifier), stop + 1);
    // The range up to place.end takes the width guide along. IsWhole has made sure that the
    // identifier line copy[1] exists.
    std::vector<std::string> copy = lines.LinesAt(place.line, place.end - place.line);
    copy[1] = WithTrimmedPart(copy[1], identifier);
    return InsertBlock(lines, index, place.end, std::move(copy), stop + 1, false);
}

THistoryStep DeleteStop(TLineList& lines, THofIndex& index, std::int32_t stop)
{
    if (const TEntryRefusal why = WhyNoStopDelete(index, stop); why != TEntryRefusal::None)
        throw EEntryRefused(why);
    const TBusStop place = StopAt(index, stop);
    TLineRange range{place.line, place.end - place.line};
    // A block takes the one empty line behind it along.
    if (place.form == TStopForm::Block && range.End() < lines.LineCount() && lines.LineView(range.End()).empty())
        ++range.count;

    THistoryStep step;
    // The removed lines are copied into the step while they still stand in the file.
    step.changes.push_back(TLineChange{range.first, lines.LinesAt(range.first, range.count), {}});
    TIndexChange change;
    change.line = range.first;
    change.lineDelta = -range.count;
    // Removing a block can join the text around it, take away the header that ended an open list,
    // or remove a string that read as a keyword; offset 0 is the block's own header. For a row it
    // matters whether the row itself reads as a keyword.
    change.rebuild = place.form == TStopForm::Block ? JoinsText(lines, range.first, range.count) ||
                                                          EndsAListWithin(index, range.first, range.End() - 1) ||
                                                          HoldsKeyword(step.changes.front().removed, {0})
                                                    : !IsPlainName(lines.LineView(place.line));
    TSectionChange sections;
    sections.stop = stop;
    sections.removedStop = place;
    change.sections = sections;
    step.index = std::move(change);
    ApplyNewStep(lines, index, step);
    return step;
}

std::string StopField(const TLineList& lines, const THofIndex& index, std::int32_t stop, std::int32_t field)
{
    const TBusStop& place = StopAt(index, stop);
    const std::int32_t line = FieldLine(place, field);
    // A line at or past the end belongs to whatever follows the stop, so a field missing from a
    // cut-off block reads as empty.
    if (field < 0 || line >= place.end)
        return {};
    if (place.form == TStopForm::Block)
        return lines.LineAt(line);
    const TListColumns columns = SplitColumns(lines.LineView(line));
    return static_cast<std::size_t>(field) < columns.size() ? std::string(columns[static_cast<std::size_t>(field)])
                                                            : std::string();
}

TEntryRefusal WhyNoStopEdit(const THofIndex& index, std::int32_t stop, std::int32_t field, std::string_view text)
{
    if (!IsStop(index, stop))
        return TEntryRefusal::NoStop;
    // A field number out of range throws instead of giving a refusal; with four strings 0 to 4 are
    // valid.
    if (field < 0 || field > index.Sections().BusStopStrings())
        throw EStringListError(field);
    const TBusStop& place = StopAt(index, stop);
    if (place.form == TStopForm::ListRow) {
        if (!place.listClosed)
            return TEntryRefusal::BusStopListNotClosed;
        if (text.find(kListColumnSeparator) != std::string_view::npos)
            return TEntryRefusal::TabInRow;
        return TEntryRefusal::None;
    }
    return FieldLine(place, field) < place.end ? TEntryRefusal::None : TEntryRefusal::StopCutOff;
}

THistoryStep SetStopField(TLineList& lines, THofIndex& index, std::int32_t stop, std::int32_t field,
                          std::string_view text)
{
    if (const TEntryRefusal why = WhyNoStopEdit(index, stop, field, text); why != TEntryRefusal::None)
        throw EEntryRefused(why);
    const TBusStop& place = StopAt(index, stop);
    const std::int32_t line = FieldLine(place, field);
    const std::string_view before = lines.LineView(line);
    std::string after(text);
    if (place.form == TStopForm::ListRow) {
        TListColumns columns = SplitColumns(before);
        // An empty text for a column the row lacks leaves the row as it is, so no line change
        // results below.
        SetColumn(columns, field, std::move(after));
        after = JoinColumns(columns);
    }
    THistoryStep step;
    TIndexChange change;
    // A keyword read in or out, a row that no longer holds anything, or the
    // value line of a count key: the scan would read the lines differently.
    const bool keyAbove = line > 0 && IsKeywordLine(lines.LineView(line - 1)) && line - 1 != place.line;
    // The line above counts as a key unless it is the block's own header, which stands above every
    // identifier.
    change.rebuild = IsKeywordLine(before) || IsKeywordLine(after) || keyAbove ||
                     (place.form == TStopForm::ListRow && Trimmed(after).empty());
    // An unchanged text gives a step without line changes. before is a view into lines, so its
    // text is copied into the step before that is applied.
    if (before != after)
        step.changes.push_back(TLineChange{line, {std::string(before)}, {std::move(after)}});
    step.index = std::move(change);
    ApplyNewStep(lines, index, step);
    return step;
}

// Adds to the rules of WhyNoStopEdit for field 0 that the identifier is neither empty nor in use.
TEntryRefusal WhyNoRename(const TLineList& lines, const THofIndex& index, std::int32_t stop,
                          std::string_view identifier)
{
    if (const TEntryRefusal why = WhyNoStopEdit(index, stop, 0, identifier); why != TEntryRefusal::None)
        return why;
    const std::string_view wanted = Trimmed(identifier);
    if (wanted.empty())
        return TEntryRefusal::EmptyIdentifier;
    const auto stops = static_cast<std::int32_t>(index.Sections().Stops().size());
    for (std::int32_t k = 0; k < stops; ++k) {
        // The stop itself is left out, so keeping its own name is no clash.
        if (k != stop && index.Sections().IdentifierAt(lines, k) == wanted)
            return TEntryRefusal::IdentifierTaken;
    }
    return TEntryRefusal::None;
}

// Collects the changes to the stop and to every stop list that names it, then applies them as one
// step. Nothing in lines or index moves while the loops run, and each change replaces one line by
// one, so the line numbers stay valid.
THistoryStep RenameStopEverywhere(TLineList& lines, THofIndex& index, std::int32_t stop, std::string_view identifier)
{
    if (const TEntryRefusal why = WhyNoRename(lines, index, stop, identifier); why != TEntryRefusal::None)
        throw EEntryRefused(why);
    const std::string old(index.Sections().IdentifierAt(lines, stop));
    const TBusStop& place = StopAt(index, stop);
    THistoryStep step;
    const auto replace = [&step, &lines](std::int32_t line, std::string after) {
        // Lines that would stay the same are left out of the step.
        if (lines.LineView(line) != after)
            step.changes.push_back(TLineChange{line, {lines.LineAt(line)}, {std::move(after)}});
    };
    const std::string_view own = lines.LineView(place.IdentifierLine());
    replace(place.IdentifierLine(),
            place.form == TStopForm::Block ? WithTrimmedPart(own, identifier) : RowWithIdentifier(own, identifier));
    for (const TStopList& list : index.Sections().StopLists()) {
        const std::int32_t end = list.firstName + list.names + list.beyondCount;
        for (std::int32_t line = list.firstName; line < end; ++line) {
            // The whole name must match, so a longer name that contains the old one stays.
            // Trailing blanks are ignored here and kept by WithTrimmedPart.
            if (Trimmed(lines.LineView(line)) == old)
                replace(line, WithTrimmedPart(lines.LineView(line), identifier));
        }
    }
    TIndexChange change;
    // WhyNoRename has ruled out an empty identifier, so this is true just for one that reads as a
    // keyword.
    change.rebuild = !IsPlainName(identifier);
    step.index = std::move(change);
    ApplyNewStep(lines, index, step);
    return step;
}

} // namespace velmora
