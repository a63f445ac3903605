#pragma once
// The loaded destination file. Lines are replaced by edits and inserted or
// deleted by new, copy and delete (and their undo): no one but the index
// keeps a line position, and it follows every insert and delete.

#include "LineList.h"

namespace velmora {

struct THofDocument {
    TLineList Lines;
};

} // namespace velmora
