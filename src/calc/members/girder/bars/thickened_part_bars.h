#pragma once
// The bars of the girder's thickened parts: shoulder bars, secondary
// stirrups and web bars by the thickening rules or as entered, and the two
// additional bars of each thickening, as bar lines of the girder in hand.

#include <cstdint>

namespace vorn {

// Every thickening of GirderMashiIdx in order, whose bars are computed and
// one of whose faces is thick enough.
void ThickenedPartBars();

// Sizes from the main bars of a face (0 top, 1 bottom) at the girder's
// start, centre and end: the smallest less one or less two (0 without a
// bar), and the largest. The result can be 0 or below: no bar.
std::int32_t MainBarDia_OneBelow(int face);
std::int32_t MainBarDia_TwoBelow(int face);
std::int32_t MainBarDia_Largest(int face);

}  // namespace vorn
