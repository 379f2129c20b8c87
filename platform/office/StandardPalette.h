#pragma once
// The spreadsheet's standard palette of 56 colours, by the colour index the programs give
// fills and fonts.

namespace office {

// The colour (0xRRGGBB) of palette index 1 to 56; -1 (no colour) for 0 and any other index.
int standardPaletteColor(int index);

}  // namespace office
