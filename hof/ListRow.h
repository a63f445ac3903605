#pragma once
// A row of a destination list: columns split at tab bytes only, with no
// trimming and no quoting, so that joining them again gives the same bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

using TListColumns = std::vector<std::string>;

// Always at least one column; a row ending in a tab has an empty last column.
TListColumns SplitColumns(std::string_view row);
std::string JoinColumns(const TListColumns& columns);

// Column k of the row, or an empty text when the row has fewer columns.
std::string_view ColumnOf(std::string_view row, std::int32_t column);

// Replaces the text of a column. A column the row does not have is added,
// with empty columns before it, only for a non-empty text: an empty text
// there changes nothing.
void SetColumn(TListColumns& columns, std::int32_t column, std::string text);

// A code the list form accepts for editing: one or more ASCII digits
// (leading zeros included).
bool IsListCode(std::string_view code);

} // namespace velmora
