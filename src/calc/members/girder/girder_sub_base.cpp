/*
 * Reads the project's sub-base table for the girder routines. One call gathers a whole row into
 * thicknesses and a total, while the slot calls let a caller walk the row itself. Rows, slots and
 * item codes count from 1 and are checked before they index the tables, so an out-of-range request
 * gives zeros or false. NodeRubble supplies the plan's height for SubBaseRow_Read, and its kNotSet
 * keeps the table's thickness.
 */
#include "calc/members/girder/girder_sub_base.h"

#include "app/program_tables.h"
#include "app/sentinels.h"
#include "calc/core/calc_workspace.h"

namespace vorn {

TSubBaseItems SubBaseRow_Read(std::int32_t row, float nodeRubble) {
  TSubBaseItems r;
  if (row < 1 || row > 15) return r;
  const TRangeBelowPart& part = RangeBelow.Parts[row - 1];
  long double total = 0;
  for (int n = 0; n < 10; ++n) {
    std::int32_t code = part.Items[n];
    if (code < 1) continue;
    if (code > 10 || RangeBelow.Names[code - 1].empty()) continue;
    float thickness = part.Thickness[n];
    if (code == kSubBaseRubble) {
      r.HasRubble = true;
      if (nodeRubble < kNotSet) thickness = nodeRubble;
      r.Rubble = thickness;
    } else if (code == kSubBaseBlind) {
      r.Blind = thickness;
    } else if (code == kSubBaseGravel) {
      r.Gravel = thickness;
    }
    // Repeated codes overwrite their field but all count here: blinding slots of 0.05 and 0.06
    // give Blind 0.06 and Total 0.11.
    total += thickness;
  }
  r.Total = static_cast<float>(total);
  return r;
}

std::int32_t SubBaseSlotItem(std::int32_t row, std::int32_t slot) {
  if (row < 1 || row > 15 || slot < 1 || slot > 10) return 0;
  const std::int32_t e = RangeBelow.Parts[row - 1].Items[slot - 1];
  if (e < 1 || e > 10 || RangeBelow.Names[e - 1].empty()) return 0;
  return e;
}

// The item is not looked at, so a slot that SubBaseSlotItem reports as 0 can still return a
// thickness; test the item first.
float SubBaseSlotThickness(std::int32_t row, std::int32_t slot) {
  if (row < 1 || row > 15 || slot < 1 || slot > 10) return 0;
  return RangeBelow.Parts[row - 1].Thickness[slot - 1];
}

bool IsVolumeSubBaseItem(std::int32_t item) { return item >= 1 && item <= 10 && RangeBelow.Units[item - 1] == 3; }

float NodeRubble(std::int32_t floor, std::int32_t k) {
  if (floor < 1 || floor > kCalcMaxFloors || k < 0) return kNotSet;
  const std::vector<float>& ra = CalcWork().PlanRa[floor];
  return static_cast<std::size_t>(k) < ra.size() ? ra[static_cast<std::size_t>(k)] : kNotSet;
}

}  // namespace vorn
