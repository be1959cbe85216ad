#pragma once
// The formwork line of the wall in hand (both faces less the deducted
// openings, with reveals, taper, thickening pieces and footing ends), the
// perimeter records of its openings, and the connection areas it leaves for
// the girder, footing, pedestal and column passes of the floor.

namespace vorn {

void WallFormwork_Calc();

}  // namespace vorn
