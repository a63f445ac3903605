#pragma once
// The route pictograms a destination can carry: tram, airport and coffee
// cup, 16 dots high so that they fill a 16-dot display.

#include "DotFont.h"
#include "hof/HofFormat.h"

namespace velmora {

inline constexpr int kPictogramHeight = 16;

// The pictogram of a symbol; an empty glyph (width 0) for none.
const TGlyph& RoutePictogram(TSymbol symbol);

} // namespace velmora
