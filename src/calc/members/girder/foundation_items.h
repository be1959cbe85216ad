#pragma once
// The sub-base items under foundation girders and foundation walls (捨コン,
// its formwork, 地業, ラップル, its formwork, the further items 4..10 of the
// member's sub-base row) and their earthwork (根伐, 盛土, 埋戻, 残土), written
// into the member's lines of CurCalcLine. The girder family measures its
// strips along the girder with its haunches and side thickenings, the wall
// family along the wall less the openings that reach its foot.

#include <cstdint>

namespace vorn {

// Girder family (foundation girders without a strip footing only; any other
// girder has its item lines emptied).
void GirderBlindConc();
void GirderBlindForm();
void GirderGravel();
void GirderRubbleConc();
void GirderRubbleForm();
// Further item `item` (4..10) standing in slot `slot` (1..10) of the row.
void GirderSubBaseItem(std::int32_t slot, std::int32_t item);
// The summed volume of the further items of the row, each as a volume by its
// slot's thickness; 0 for a girder the items skip.
float GirderSubBaseVolume();
// 根伐 with its bottom-thickening terms, 残土 and 埋戻, or 盛土 when the
// sub-base bottom lies above the ground; the thickened parts below ground
// add to 残土. Sets NunoEarthLength in the excavation case.
void GirderEarthwork();

// Wall family (foundation walls).
void WallBlindConc();
void WallBlindForm();
void WallGravel();
void WallRubbleConc();
void WallRubbleForm();
void WallSubBaseItem(std::int32_t slot, std::int32_t item);
float WallSubBaseVolume();
void WallEarthwork();

// p2 x p3 / p1, 0 when p1 is 0: the share of a haunch's widening over p3.
float HaunchRatio(float p1, float p2, float p3);

// The member's sub-base lines, slot by slot of its row (SubBaseRow): the
// girder driver's and the wall driver's item loop.
void GirderSubBaseItems();
void WallSubBaseItems();

}  // namespace vorn
