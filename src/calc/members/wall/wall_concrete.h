#pragma once
// The concrete line of the wall in hand: the wall less its deducted openings,
// with its taper, its girder-thickening pieces and the parts that reach into
// footings at its ends, and the part below the first-floor slab level that
// the totals may set apart.

namespace vorn {

void WallConcrete_Calc();

// The wall's height less the taper part (H − T for a tapered wall).
float WallPlainHeight();
// A tapered wall: taper height above 0 and two thicknesses.
bool WallIsTapered();

}  // namespace vorn
