#include "HofIndex.h"

#include "Errors.h"
#include "HofFormat.h"
#include "ListRow.h"
#include "SectionReader.h"
#include "TextOps.h"

#include <charconv>

namespace velmora {

void THofIndex::Clear()
{
    Names.RemoveAll();
    places_.clear();
    lists_.clear();
    stringCount_.reset();
    scanStop_ = -1;
    sections_.Clear();
}

void THofIndex::AddEntry(std::string_view name, const TEntryPlace& place)
{
    Names.AppendCopy(name);
    places_.push_back(place);
}

void THofIndex::ReadStringCount(const TLineList& lines, std::int32_t keyLine)
{
    if (stringCount_ || keyLine + 1 >= lines.LineCount())
        return;
    const std::string_view text = WithoutTrailingBlanks(lines.LineView(keyLine + 1));
    if (!IsListCode(text))
        return;
    std::int32_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // A count too large for the type limits nothing a row can hold.
    stringCount_ = error == std::errc() ? count : INT32_MAX;
}

void THofIndex::Build(const TLineList& lines)
{
    Scan(lines, nullptr);
}

void THofIndex::Build(const TLineList& lines, const std::vector<std::int32_t>& keywordLines)
{
    Scan(lines, &keywordLines);
}

void THofIndex::Scan(const TLineList& lines, const std::vector<std::int32_t>* keywordLines)
{
    Clear();
    const std::int32_t count = lines.LineCount();
    std::int32_t openList = -1; // the header line of the list being read
    std::size_t firstRowOfList = 0;
    const auto markListNotClosed = [this, &firstRowOfList] {
        for (std::size_t k = firstRowOfList; k < places_.size(); ++k)
            places_[k].state = TRowState::ListNotClosed;
    };

    // The line read after line i: the next one in a list, whose rows may
    // begin with anything, else the next keyword line when they are known.
    std::size_t nextKeyword = 0;
    const auto lineAfter = [&](std::int32_t i) {
        if (keywordLines == nullptr || openList >= 0)
            return i + 1;
        while (nextKeyword < keywordLines->size() && (*keywordLines)[nextKeyword] <= i)
            ++nextKeyword;
        return nextKeyword < keywordLines->size() ? (*keywordLines)[nextKeyword] : count;
    };

    // Bus stops and trips are read in the same pass over the lines.
    TSectionReader sections(lines, sections_);
    for (std::int32_t i = lineAfter(-1); i < count; i = lineAfter(i)) {
        const std::string_view line = lines.LineView(i);
        sections.Visit(i, line);
        if (openList >= 0) {
            if (WithoutTrailingBlanks(line) == kListEnd) {
                lists_.back().end = i;
                lists_.back().closed = true;
                openList = -1;
                continue;
            }
            if (!line.starts_with('[')) {
                // A row without a tab has no code column: no entry.
                if (line.find(kListColumnSeparator) != std::string_view::npos) {
                    TEntryPlace place{TEntryForm::ListRow, i, TRowState::Editable, openList};
                    if (!IsListCode(ColumnOf(line, static_cast<std::int32_t>(TField::Code))))
                        place.state = TRowState::CodeNotNumeric;
                    AddEntry(ColumnOf(line, static_cast<std::int32_t>(TField::Name)), place);
                }
                continue;
            }
            // A section begins before the list was closed: the list is not
            // written, and the line is read as any line outside a list.
            markListNotClosed();
            lists_.back().end = i;
            openList = -1;
        }

        // Every line that says something here starts with "[" or "s".
        if (line.empty() || (line.front() != '[' && line.front() != 's'))
            continue;
        const THeaderKind kind = HeaderKindOf(line);
        if (IsDestinationHeader(kind)) {
            // A header whose name line is missing ends the scan.
            if (i + 2 >= count) {
                scanStop_ = i;
                break;
            }
            AddEntry(lines.LineView(i + 2), TEntryPlace{TEntryForm::Block, i});
        } else if (kind == THeaderKind::BusStop) {
            // So does a bus stop cut off by the end of the file.
            if (i + 6 >= count) {
                scanStop_ = i;
                break;
            }
        } else if (line.starts_with(kHeaderDestinationList) && WithoutTrailingBlanks(line) == kHeaderDestinationList) {
            openList = i;
            firstRowOfList = places_.size();
            lists_.push_back(TListPlace{i});
        } else if (line.starts_with(kStringCountKey) && WithoutTrailingBlanks(line) == kStringCountKey) {
            ReadStringCount(lines, i);
        }
    }
    if (openList >= 0)
        markListNotClosed();
    sections.Finish();
}

std::int32_t THofIndex::HeaderPositionAt(std::int32_t entry) const
{
    return PlaceAt(entry).line;
}

std::vector<std::int32_t> THofIndex::EntryLines() const
{
    std::vector<std::int32_t> result;
    result.reserve(places_.size());
    for (const TEntryPlace& place : places_)
        result.push_back(place.line);
    return result;
}

std::string_view THofIndex::CurrentField(const TLineList& lines, std::int32_t entry, TField field) const
{
    const TEntryPlace& place = PlaceAt(entry);
    if (place.form == TEntryForm::ListRow)
        return ColumnOf(lines.LineView(place.line), static_cast<std::int32_t>(field));
    const std::int32_t line = FieldPosition(place.line, field);
    return line < lines.LineCount() ? lines.LineView(line) : std::string_view();
}

void THofIndex::InsertEntry(std::int32_t entry, TListedEntry listed)
{
    if (entry < 0 || entry > Count())
        throw EStringListError(entry);
    Names.InsertLines(entry, {std::move(listed.name)});
    places_.insert(places_.begin() + entry, listed.place);
}

void THofIndex::RemoveEntry(std::int32_t entry)
{
    PlaceAt(entry);
    Names.RemoveLines(entry, 1);
    places_.erase(places_.begin() + entry);
}

void THofIndex::ShiftLines(std::int32_t line, std::int32_t delta)
{
    for (TEntryPlace& place : places_) {
        if (place.line >= line)
            place.line += delta;
        if (place.listHeader >= line)
            place.listHeader += delta;
    }
    for (TListPlace& list : lists_) {
        if (list.header >= line)
            list.header += delta;
        if (list.end >= line)
            list.end += delta;
    }
    if (scanStop_ >= line)
        scanStop_ += delta;
    sections_.ShiftLines(line, delta);
}

const TEntryPlace& THofIndex::PlaceAt(std::int32_t entry) const
{
    if (entry < 0 || static_cast<std::size_t>(entry) >= places_.size())
        throw EStringListError(entry);
    return places_[static_cast<std::size_t>(entry)];
}

} // namespace velmora
