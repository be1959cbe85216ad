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
    total += thickness;
  }
  r.Total = static_cast<float>(total);
  return r;
}

float NodeRubble(std::int32_t floor, std::int32_t k) {
  if (floor < 1 || floor > kCalcMaxFloors || k < 0) return kNotSet;
  const std::vector<float>& ra = CalcWork().PlanRa[floor];
  return static_cast<std::size_t>(k) < ra.size() ? ra[static_cast<std::size_t>(k)] : kNotSet;
}

}  // namespace vorn
