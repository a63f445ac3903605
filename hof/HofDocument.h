#pragma once
// The loaded destination file. Lines are only ever replaced, never inserted,
// deleted or moved, so header positions stay valid from load to save.

#include "LineList.h"

namespace velmora {

struct THofDocument {
    TLineList Lines;
};

} // namespace velmora
