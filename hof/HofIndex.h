#pragma once
// The destinations of a loaded file, in file order: destination blocks and
// the rows of destination lists side by side. The index is the one place
// that knows where an entry lives (a block's header line or a row's own
// line) and which form it has.

#include "HofDocument.h"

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
};

// A destination list: its "[addterminus_list]" line and the line that ends
// it: its "[end]", or, when it is not closed, the line starting with "["
// that comes first, or -1 when the file ends first.
struct TListPlace {
    std::int32_t header = 0;
    std::int32_t end = -1;
    bool closed = false;
};

class THofIndex {
public:
    // Scans the document once. A block header whose name line is missing,
    // or a bus stop with fewer than six lines after it, ends the scan
    // quietly; the entries found before it stay. A list row without a tab
    // (fewer than two columns) is no entry.
    void Build(const TLineList& lines);
    void Clear();

    std::int32_t Count() const { return Names.LineCount(); }
    std::string NameAt(std::int32_t entry) const { return Names.LineAt(entry); }
    // The entry's line: a block's header, or a list row. EStringListError
    // for an entry outside the list (such as -1).
    std::int32_t HeaderPositionAt(std::int32_t entry) const;
    // EStringListError for an entry outside the list.
    const TEntryPlace& PlaceAt(std::int32_t entry) const;
    // The number after "stringcount_terminus": how many strings (from
    // IBIS 1 on) a destination carries. Empty when the file names none.
    std::optional<std::int32_t> StringCount() const { return stringCount_; }
    // The destination lists in file order, empty ones included.
    const std::vector<TListPlace>& Lists() const { return lists_; }

    // Kept as the window keeps them: the shown names, and the entries'
    // lines as decimal text at the same index.
    TLineList Names;
    TLineList HeaderPositions;

private:
    void AddEntry(std::string name, const TEntryPlace& place);
    void ReadStringCount(const TLineList& lines, std::int32_t keyLine);

    std::vector<TEntryPlace> places_;
    std::vector<TListPlace> lists_;
    std::optional<std::int32_t> stringCount_;
};

} // namespace velmora
