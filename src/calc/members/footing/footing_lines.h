#pragma once
// The concrete, formwork, sub-base and earthwork lines of a footing or
// strip-footing base (StripFootingMode) into CurCalcLine and CurSubRec.

#include <cstdint>

namespace vorn {

// A prism of the plan shape and height h1 under a sloped part of height h2
// that narrows to TopA x TopB (a prismoid); a strip-footing base slopes up
// to its girder's width.
void FootingConcrete_Calc();
// The sides, plus the sloped faces steeper than 3/10 (a face whose top
// meets its foot vertically counts as sloped, with the slope length h2).
void FootingFormwork_Calc();

// The sub-base layers, each wider than the footing by its widening per side.
void FootingSute_Calc();
void FootingSuteKata_Calc();
void FootingJigyo_Calc();
void FootingRapple_Calc();
void FootingRappleKata_Calc();
// Further item e (4..10) in slot s (1..10) of the footing's sub-base row.
void FootingSubItem_Calc(std::int32_t slot, std::int32_t item);

// The item code of slot 1..10 of the footing's sub-base row (0 for an item
// without a name and for a row outside 1..15), and the slot's thickness.
std::int32_t SubBaseItem(std::int32_t slot);
float SubBaseThickness(std::int32_t slot);

// The summed volume of the further sub-base items 4..10 of the row.
float FootingSubItemVolume();
// 根伐 with 残土 and 埋戻 by where the ground lies, or 盛土 above the ground.
void FootingEarth_Calc();

}  // namespace vorn
