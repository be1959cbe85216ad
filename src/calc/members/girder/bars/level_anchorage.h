#pragma once
// The level-difference anchorage of a girder run's main bars: the run's top
// (bottom) bar rows are normalised and split into the classes of the
// main-bar classification (continuous, anchored at one or both ends, extra
// bars at the ends and the centre), comparing each end with the neighbour
// found by GirderRun_Setup (levels against the rule 隣り合う梁の定着の条件,
// side faces, full anchorage). With both neighbour names empty (the wall
// girders) every bar is anchored at both ends.

namespace vorn {

void LvlAnc_TopBars();
void LvlAnc_BottomBars();

}  // namespace vorn
