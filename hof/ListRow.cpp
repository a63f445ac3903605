/*
 * Takes the rows of a list apart into columns, changes single columns and puts a row together
 * again; ColumnOf looks one column up in place, without the vector that SplitColumns, SetColumn
 * and JoinColumns pass on.
 */
#include "ListRow.h"

#include "HofFormat.h"

#include <algorithm>

namespace velmora {

TListColumns SplitColumns(std::string_view row)
{
    TListColumns columns;
    for (;;) {
        const std::size_t tab = row.find(kListColumnSeparator);
        if (tab == std::string_view::npos) {
            columns.emplace_back(row);
            return columns;
        }
        columns.emplace_back(row.substr(0, tab));
        row.remove_prefix(tab + 1);
    }
}

std::string JoinColumns(const TListColumns& columns)
{
    std::string row;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            row += kListColumnSeparator;
        row += columns[i];
    }
    return row;
}

std::string_view ColumnOf(std::string_view row, std::int32_t column)
{
    for (std::int32_t k = 0; k < column; ++k) {
        const std::size_t tab = row.find(kListColumnSeparator);
        if (tab == std::string_view::npos)
            return {};
        row.remove_prefix(tab + 1);
    }
    // With no separator left, find gives npos and substr takes the whole rest, so the last column
    // needs no case of its own.
    return row.substr(0, row.find(kListColumnSeparator));
}

void SetColumn(TListColumns& columns, std::int32_t column, std::string text)
{
    const auto at = static_cast<std::size_t>(column);
    if (at >= columns.size()) {
        if (text.empty())
            return;
        columns.resize(at + 1);
    }
    columns[at] = std::move(text);
}

bool IsListCode(std::string_view code)
{
    // all_of is true for an empty range, hence the separate test.
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace velmora
