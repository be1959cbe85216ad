#pragma once
// The structural slits of a plan wall: per slit its dowels and reinforcing
// bars by the slit specification that fits the wall's layout, the slit's
// pattern and direction, the anchorage the slit takes off the wall bars it
// cuts, its length record and the wall's slit detail.

namespace vorn {

// WallSlitIdx := the slits of the floor on the wall run in hand, in list
// order. More than the table holds stops the calculation naming the wall.
void WallSlitIdx_Collect();

// The lines and records of every slit in WallSlitIdx.
void WallSlitBars();

}  // namespace vorn
