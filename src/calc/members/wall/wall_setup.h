#pragma once
// Set-up of the wall in hand, before its height and placement: its plan run,
// the specification page of walls, its member-list entry and what stands at
// the run's two end nodes. Called by the wall pass in this order for every
// wall run.

#include <cstdint>

namespace vorn {

// The concrete kind the specification types give the walls of `floor`.
std::int32_t WallSpecConKind(std::int32_t floor);

// Name, girder on the run's line, foundation-wall flag, entered wall tops
// and beam-top levels of the run RunStartIdx .. RunEndIdx.
void WallRecord_Read();

// Specification slot, symbol column and the ten grade rows of the wall page.
void WallSpec_Load();

// Thicknesses, taper formula, bar rows, sub-base row, switches, kinds and
// additional formulas of the list entry named CurMemberName (the last one
// when a name repeats). False when the list holds no such entry: the wall is
// then not computed (its values would be those of the previous wall).
bool WallLst_Load();

// Names, kinds and levels of the footing or column at each end node, of the
// member above it on the next floor, and their formwork kinds.
void WallEnds_Load();

}  // namespace vorn
