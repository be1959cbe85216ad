#pragma once
// The level builders of a driver's tail. They act on the open workspace, for
// its CalcSection and CalcFloor.

namespace vorn {

// Rebuilds Lvl1List from CalcLineList: per block its header line, then every
// line whose result is neither empty nor "0.00".
void Lvl1_Build();

// Rebuilds Lvl2List1..4 from BuzaiList (bar totals in kg when IsKgOutput),
// routes the records into the level-2 families of the kind, and refills
// BukkenMainBuf.
void Lvl2_Build();

}  // namespace vorn
