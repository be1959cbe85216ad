#pragma once
// The height H of the wall in hand and the levels the later steps use: the
// girder on the wall's line and the girder under it, the heights over which
// the wall runs alongside its end members, the depth below the first-floor
// slab level, and the taper height. Called after the end members are known
// and before the placement.

namespace vorn {

void WallHeight_Calc();

}  // namespace vorn
