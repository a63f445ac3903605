#pragma once
// The destinations of a loaded file, in file order: destination blocks and
// the rows of destination lists side by side. The index is the one place
// that knows where an entry lives (a block's header line or a row's own
// line) and which form it has.

#include "HofDocument.h"
#include "HofFormat.h"
#include "StopTripIndex.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class TEntryForm { Block, ListRow };

// Whether a list row may be written. A row of a list that is not closed by
// "[end]" (the file ends first, or a line starting with "[" comes first),
// and a row whose code is not a number, are shown but never written.
enum class TRowState { Editable, ListNotClosed, CodeNotNumeric };

struct TEntryPlace {
    TEntryForm form = TEntryForm::Block;
    std::int32_t line = 0; // the block's header line, or the row's line
    TRowState state = TRowState::Editable;
    std::int32_t listHeader = -1; // a row's "[addterminus_list]" line
    bool operator==(const TEntryPlace&) const = default;
};

// An entry as the index lists it: its name and its place.
struct TListedEntry {
    std::string name;
    TEntryPlace place;
    bool operator==(const TListedEntry&) const = default;
};

// A destination list: its "[addterminus_list]" line and the line that ends
// it: its "[end]", or, when it is not closed, the line starting with "["
// that comes first, or -1 when the file ends first.
struct TListPlace {
    std::int32_t header = 0;
    std::int32_t end = -1;
    bool closed = false;
    bool operator==(const TListPlace&) const = default;
};

// Every line the scan gives a meaning (a section header, "[end]", a count
// key) begins with one of these bytes; a list row may begin with any.
inline constexpr std::string_view kKeywordFirstBytes = "[s";

class THofIndex {
public:
    // Scans the document once. A block header whose name line is missing,
    // or a bus stop with fewer than six lines after it, ends the scan
    // quietly; the entries found before it stay. A list row without a tab
    // (fewer than two columns) is no entry.
    void Build(const TLineList& lines);
    // The same scan, given every line that begins with one of
    // kKeywordFirstBytes, in order (as TLineList::SetText lists them while
    // it splits a file): only these and the rows of destination lists are
    // read.
    void Build(const TLineList& lines, const std::vector<std::int32_t>& keywordLines);
    void Clear();

    std::int32_t Count() const { return Names.LineCount(); }
    std::string NameAt(std::int32_t entry) const { return Names.LineAt(entry); }
    // The entry's line: a block's header, or a list row. EStringListError
    // for an entry outside the list (such as -1).
    std::int32_t HeaderPositionAt(std::int32_t entry) const;
    // EStringListError for an entry outside the list.
    const TEntryPlace& PlaceAt(std::int32_t entry) const;
    // Every entry's line, in list order.
    std::vector<std::int32_t> EntryLines() const;
    // A field of the entry as the document has it now (the list keeps the
    // name it read): the line at the field's offset in a block (empty where
    // the block is cut off before it), the field's column in a row. Valid
    // until the lines next change.
    std::string_view CurrentField(const TLineList& lines, std::int32_t entry, TField field) const;
    std::string CurrentName(const TLineList& lines, std::int32_t entry) const
    {
        return std::string(CurrentField(lines, entry, TField::Name));
    }
    std::string_view CurrentCode(const TLineList& lines, std::int32_t entry) const
    {
        return CurrentField(lines, entry, TField::Code);
    }
    // The line at which the scan stopped early (a header or bus stop cut off
    // by the end of the file); -1 when it read the whole document.
    std::int32_t ScanStop() const { return scanStop_; }

    // --- Following an insert or delete of lines, without a new scan ---
    // Entry k and every entry after it move one down; EStringListError
    // outside 0 .. Count().
    void InsertEntry(std::int32_t entry, TListedEntry listed);
    // EStringListError for an entry outside the list.
    void RemoveEntry(std::int32_t entry);
    // Every line number from line on (entries, list headers, the scan's
    // stop) moves by delta.
    void ShiftLines(std::int32_t line, std::int32_t delta);
    TListedEntry ListedAt(std::int32_t entry) const { return {NameAt(entry), PlaceAt(entry)}; }
    // The number after "stringcount_terminus": how many strings (from
    // IBIS 1 on) a destination carries. Empty when the file names none.
    std::optional<std::int32_t> StringCount() const { return stringCount_; }
    // The destination lists in file order, empty ones included.
    const std::vector<TListPlace>& Lists() const { return lists_; }

    // Bus stops, trips and their stop lists: read by the same Build,
    // shifted by the same ShiftLines.
    const TStopTripIndex& Sections() const { return sections_; }
    TStopTripIndex& Sections() { return sections_; }

    // The names as listed: read by the scan, or given with an inserted entry.
    TLineList Names;

private:
    // keywordLines: as Build takes them, or nullptr to read every line.
    void Scan(const TLineList& lines, const std::vector<std::int32_t>* keywordLines);
    void AddEntry(std::string_view name, const TEntryPlace& place);
    void ReadStringCount(const TLineList& lines, std::int32_t keyLine);

    std::vector<TEntryPlace> places_;
    std::vector<TListPlace> lists_;
    std::optional<std::int32_t> stringCount_;
    std::int32_t scanStop_ = -1;
    TStopTripIndex sections_;
};

} // namespace velmora
