/*
 * Inserts, copies and removes destination entries, whether they stand as blocks of lines or as
 * rows of a list, and changes the line list and its index in one step. Each operation first asks
 * the matching WhyNo function and throws before anything is touched. It then works out positions,
 * codes and texts from the old state, and last hands a filled THistoryStep to ApplyStep. That
 * order matters, since line positions and entry numbers shift once the step has run. New and
 * copied entries go directly behind the one they follow and share Insert, while deletion builds
 * its own step.
 */
#include "EntryOps.h"

#include "EntryExtent.h"
#include "GermanTexts.h"
#include "HofFormat.h"
#include "ListRow.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// None, or a value without a case, gives an empty text. There is no default label, so a compiler
// that checks enum switches can point out a new reason that lacks its sentence.
std::string RefusalText(TEntryRefusal why)
{
    switch (why) {
    case TEntryRefusal::NoEntry: return texts::RefusedNoEntry();
    case TEntryRefusal::Overlap: return texts::RefusedOverlap();
    case TEntryRefusal::ListNotClosed: return texts::RefusedListNotClosed();
    case TEntryRefusal::CodeNotNumeric: return texts::RefusedCodeNotNumeric();
    case TEntryRefusal::CutOff: return texts::RefusedCutOff();
    case TEntryRefusal::TooManyStrings: return texts::RefusedTooManyStrings(kMostNewBlockStrings);
    case TEntryRefusal::NoStop: return texts::RefusedNoStop();
    case TEntryRefusal::NoTrip: return texts::RefusedNoTrip();
    case TEntryRefusal::BusStopListNotClosed: return texts::RefusedBusStopListNotClosed();
    case TEntryRefusal::StopCutOff: return texts::RefusedStopCutOff();
    case TEntryRefusal::TripCutOff: return texts::RefusedTripCutOff();
    case TEntryRefusal::TripOverlaps: return texts::RefusedTripOverlaps();
    case TEntryRefusal::NoStopList: return texts::RefusedNoStopList();
    case TEntryRefusal::StopListNotExact: return texts::RefusedStopListNotExact();
    case TEntryRefusal::TabInRow: return texts::RefusedTabInRow();
    case TEntryRefusal::EmptyIdentifier: return texts::RefusedEmptyIdentifier();
    case TEntryRefusal::IdentifierTaken: return texts::RefusedIdentifierTaken();
    case TEntryRefusal::None: break;
    }
    return {};
}

// Codes longer than this are no number to count with.
constexpr std::size_t kLongestCode = 18;

// Trailing blanks do not count. The limit of 18 digits keeps the value below 10^18, so neither the
// sum here nor the base + 1 in NextFreeCode can overflow 64 bits. A longer code has no value, just
// like one that IsListCode turns down.
std::optional<std::uint64_t> CodeValue(std::string_view code)
{
    code = WithoutTrailingBlanks(code);
    if (!IsListCode(code) || code.size() > kLongestCode)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char digit : code)
        value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    return value;
}

bool IsListHeader(std::string_view line)
{
    return WithoutTrailingBlanks(line) == kHeaderDestinationList;
}

// Whether a destination list is open at this line: the nearest line before
// it that starts with "[" opens one. Removing a block there would let the
// list run on into the lines behind it.
bool ListOpenAt(const TLineList& lines, std::int32_t line)
{
    for (std::int32_t i = line - 1; i >= 0; --i) {
        const std::string_view text = lines.LineView(i);
        if (text.starts_with('['))
            return IsListHeader(text);
    }
    return false;
}

// Whether the scan could read the file differently around a change at
// [first, first + removed): the scan stopped at a header cut off by the end
// of the file, and the change reaches it.
bool ReachesScanStop(const THofIndex& index, std::int32_t first, std::int32_t removed)
{
    const std::int32_t stop = index.ScanStop();
    return stop >= 0 && (first > stop || first + removed > stop);
}

std::int32_t EntryAtOrAfter(const THofIndex& index, std::int32_t line)
{
    const std::vector<std::int32_t> lines = index.EntryLines();
    return static_cast<std::int32_t>(std::lower_bound(lines.begin(), lines.end(), line) - lines.begin());
}

// Applies an insert of lines at position, which brings one entry into the
// list at entry.
THistoryStep Insert(TLineList& lines, THofIndex& index, std::int32_t position, std::vector<std::string> inserted,
                    std::int32_t entry, TListedEntry listed, std::int32_t selectOnUndo)
{
    THistoryStep step;
    TIndexChange change;
    change.entry = entry;
    change.line = position;
    change.lineDelta = static_cast<std::int32_t>(inserted.size());
    // Asked before ApplyStep, because position and scan stop both refer to the lines as they stand
    // before the insert.
    change.rebuild = ReachesScanStop(index, position, 0);
    // Kept aside, since listed is moved into the change before this line number is needed.
    const std::int32_t newLine = listed.place.line;
    change.inserted = std::move(listed);
    step.changes.push_back(TLineChange{position, {}, std::move(inserted)});
    step.index = std::move(change);
    step.selectOnUndo = selectOnUndo;
    ApplyStep(lines, index, step, true);
    // A rebuild may number the entries differently, so the new one is then looked up by its line.
    step.selectOnRedo = step.index->rebuild ? EntryAtOrAfter(index, newLine) : entry;
    return step;
}

std::vector<std::string> NewBlockLines(const TLineList& lines, const THofIndex& index, std::string code,
                                       std::optional<TLineRange> after)
{
    const std::int32_t strings = BlockStringCount(index.StringCount());
    std::vector<std::string> block{"", std::string(kHeaderDestination), std::move(code), std::string(kNewEntryName)};
    block.resize(block.size() + static_cast<std::size_t>(strings));
    if (after) {
        // The lines behind the strings of the block it follows: its width guide.
        const std::int32_t guide = after->first + 3 + strings;
        for (std::int32_t i = guide; i < after->End(); ++i)
            block.emplace_back(lines.LineView(i));
    }
    return block;
}

} // namespace

EEntryRefused::EEntryRefused(TEntryRefusal why) : EVelmoraError(RefusalText(why)), why_(why) {}

TEntryRefusal WhyNoNewEntry(const TLineList& lines, const THofIndex& index, std::int32_t selected)
{
    // The same anchor rule as in InsertNewEntry, so that the answer holds for the place the insert
    // will use. An empty index gives 0 - 1 = -1.
    const std::int32_t anchor = selected >= 0 ? selected : index.Count() - 1;
    // Unlike in WhyNoDelete, a row whose code is not numeric is no obstacle here, because that row
    // itself stays as it is.
    if (anchor >= 0 && index.PlaceAt(anchor).form == TEntryForm::ListRow)
        return index.PlaceAt(anchor).state == TRowState::ListNotClosed ? TEntryRefusal::ListNotClosed
                                                                       : TEntryRefusal::None;
    // A block, after the anchor or at the end of a file without destinations.
    if (BlockStringCount(index.StringCount()) > kMostNewBlockStrings)
        return TEntryRefusal::TooManyStrings;
    if (anchor < 0)
        return TEntryRefusal::None;
    return BlockOverlaps(lines, index.PlaceAt(anchor).line) ? TEntryRefusal::Overlap : TEntryRefusal::None;
}

// Every row state returns inside the switch, so only blocks get to the overlap test. The range
// check comes first and also catches -1 for no selection.
TEntryRefusal WhyNoDelete(const TLineList& lines, const THofIndex& index, std::int32_t entry)
{
    if (entry < 0 || entry >= index.Count())
        return TEntryRefusal::NoEntry;
    const TEntryPlace& place = index.PlaceAt(entry);
    if (place.form == TEntryForm::ListRow) {
        switch (place.state) {
        case TRowState::ListNotClosed: return TEntryRefusal::ListNotClosed;
        case TRowState::CodeNotNumeric: return TEntryRefusal::CodeNotNumeric;
        case TRowState::Editable: return TEntryRefusal::None;
        }
    }
    return BlockOverlaps(lines, place.line) ? TEntryRefusal::Overlap : TEntryRefusal::None;
}

// Whatever forbids deleting an entry forbids copying it too. A block must also reach its Ibis2
// line: in a file of 20 lines, one whose Ibis2 line would be 20 is refused, as 19 is the last.
TEntryRefusal WhyNoDuplicate(const TLineList& lines, const THofIndex& index, std::int32_t entry)
{
    const TEntryRefusal why = WhyNoDelete(lines, index, entry);
    if (why != TEntryRefusal::None)
        return why;
    const TEntryPlace& place = index.PlaceAt(entry);
    if (place.form == TEntryForm::Block && FieldPosition(place.line, TField::Ibis2) >= lines.LineCount())
        return TEntryRefusal::CutOff;
    return TEntryRefusal::None;
}

// With codes 007, 008 and 12 and 007 selected, first is 8 and taken covers 8 to 11. Only 8 is
// marked, so the result is 9, padded to 009. Codes are compared by value, so 8 and 008 are the
// same, and codes without a value occupy no number. Padding never shortens: 99 is followed by 100.
std::string NextFreeCode(const TLineList& lines, const THofIndex& index, std::int32_t selected)
{
    std::optional<std::uint64_t> base;
    std::size_t digits = 0;
    if (selected >= 0) {
        const std::string_view code = WithoutTrailingBlanks(index.CurrentCode(lines, selected));
        base = CodeValue(code);
        if (base)
            digits = code.size();
    }
    if (!base) {
        // In this fallback digits stays 0, so the result is not padded: a largest code of 0120
        // leads to 121.
        for (std::int32_t k = 0; k < index.Count(); ++k) {
            const std::optional<std::uint64_t> value = CodeValue(index.CurrentCode(lines, k));
            if (value && (!base || *value > *base))
                base = value;
        }
    }
    // With n destinations one of the n + 1 numbers after the base is free.
    const std::uint64_t first = base ? *base + 1 : 1;
    std::vector<bool> taken(static_cast<std::size_t>(index.Count()) + 1, false);
    for (std::int32_t k = 0; k < index.Count(); ++k) {
        const std::optional<std::uint64_t> value = CodeValue(index.CurrentCode(lines, k));
        // The first comparison guards the subtraction, since the values are unsigned and a smaller
        // one would wrap around.
        if (value && *value >= first && *value - first < taken.size())
            taken[static_cast<std::size_t>(*value - first)] = true;
    }
    const auto free = static_cast<std::uint64_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    std::string code = std::to_string(first + free);
    if (code.size() < digits)
        code.insert(0, digits - code.size(), '0');
    return code;
}

THistoryStep InsertNewEntry(TLineList& lines, THofIndex& index, std::int32_t selected)
{
    if (const TEntryRefusal why = WhyNoNewEntry(lines, index, selected); why != TEntryRefusal::None)
        throw EEntryRefused(why);
    const std::int32_t anchor = selected >= 0 ? selected : index.Count() - 1;
    // Passes selected and not anchor: with nothing selected the code continues from the largest
    // one in the file, not from that of the last entry.
    std::string code = NextFreeCode(lines, index, selected);
    if (anchor < 0) {
        // A file without destinations gets a block at its end.
        const std::int32_t position = lines.LineCount();
        TListedEntry listed{std::string(kNewEntryName), TEntryPlace{TEntryForm::Block, position + 1}};
        return Insert(lines, index, position, NewBlockLines(lines, index, std::move(code), std::nullopt), 0,
                      std::move(listed), selected);
    }
    const TEntryPlace& place = index.PlaceAt(anchor);
    if (place.form == TEntryForm::ListRow) {
        const std::int32_t position = place.line + 1;
        // The separator in front leaves column 0 empty, which puts the code in column 1 and the
        // name in column 2.
        std::string row =
            std::string(1, kListColumnSeparator) + code + kListColumnSeparator + std::string(kNewEntryName);
        TListedEntry listed{std::string(kNewEntryName),
                            TEntryPlace{TEntryForm::ListRow, position, TRowState::Editable, place.listHeader}};
        return Insert(lines, index, position, {std::move(row)}, anchor + 1, std::move(listed), selected);
    }
    const TLineRange extent = BlockExtent(lines, place.line, index.StringCount());
    const std::int32_t position = extent.End();
    TListedEntry listed{std::string(kNewEntryName), TEntryPlace{TEntryForm::Block, position + 1}};
    return Insert(lines, index, position, NewBlockLines(lines, index, std::move(code), extent), anchor + 1,
                  std::move(listed), selected);
}

THistoryStep DuplicateEntry(TLineList& lines, THofIndex& index, std::int32_t entry)
{
    if (const TEntryRefusal why = WhyNoDuplicate(lines, index, entry); why != TEntryRefusal::None)
        throw EEntryRefused(why);
    std::string code = NextFreeCode(lines, index, entry);
    const TEntryPlace place = index.PlaceAt(entry);
    if (place.form == TEntryForm::ListRow) {
        TListColumns columns = SplitColumns(lines.LineView(place.line));
        SetColumn(columns, static_cast<std::int32_t>(TField::Code), std::move(code));
        std::string row = JoinColumns(columns);
        // The copy stays in the same list and keeps the row's state, which still fits because the
        // new code is numeric.
        TEntryPlace copy = place;
        copy.line = place.line + 1;
        TListedEntry listed{std::string(ColumnOf(row, static_cast<std::int32_t>(TField::Name))), copy};
        return Insert(lines, index, place.line + 1, {std::move(row)}, entry + 1, std::move(listed), entry);
    }
    const TLineRange extent = BlockExtent(lines, place.line, index.StringCount());
    std::vector<std::string> copy = lines.LinesAt(extent.first, extent.count);
    // Fields count from the header line, so the code is replaced before the separator is put in
    // front. After that each field sits one further down, hence the 1 + in the name's index below.
    copy[static_cast<std::size_t>(TField::Code)] = std::move(code);
    copy.insert(copy.begin(), std::string());
    const std::int32_t position = extent.End();
    TListedEntry listed{copy[1 + static_cast<std::size_t>(TField::Name)], TEntryPlace{TEntryForm::Block, position + 1}};
    return Insert(lines, index, position, std::move(copy), entry + 1, std::move(listed), entry);
}

THistoryStep DeleteEntry(TLineList& lines, THofIndex& index, std::int32_t entry)
{
    if (const TEntryRefusal why = WhyNoDelete(lines, index, entry); why != TEntryRefusal::None)
        throw EEntryRefused(why);
    const TEntryPlace& place = index.PlaceAt(entry);
    TLineRange range = EntryExtent(lines, index, entry);
    // A block takes the one empty line behind it along.
    if (place.form == TEntryForm::Block && range.End() < lines.LineCount() && lines.LineView(range.End()).empty())
        ++range.count;

    THistoryStep step;
    TIndexChange change;
    change.entry = entry;
    change.line = range.first;
    change.lineDelta = -range.count;
    change.removed = index.ListedAt(entry);
    // Both tests need the lines and the scan stop from before the removal.
    change.rebuild = ReachesScanStop(index, range.first, range.count) ||
                     (place.form == TEntryForm::Block && ListOpenAt(lines, place.line));
    step.changes.push_back(TLineChange{range.first, lines.LinesAt(range.first, range.count), {}});
    step.index = std::move(change);
    step.selectOnUndo = entry;
    ApplyStep(lines, index, step, true);
    // The entry that now stands in its place; the one before when it was last.
    const std::int32_t next = step.index->rebuild ? EntryAtOrAfter(index, range.first) : entry;
    // With five entries, removing entry 4 leaves four and selects min(4, 3) = 3. Removing the sole
    // entry gives -1, no selection. The bound also covers a lookup that found no entry behind the
    // range.
    step.selectOnRedo = std::min(next, index.Count() - 1);
    return step;
}

} // namespace velmora
