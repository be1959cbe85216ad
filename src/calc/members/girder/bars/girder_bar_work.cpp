/*
 * Keeps one shared set of girder bar values and empties its stirrup regions, unused slots
 * included, so no earlier values remain.
 */
#include "calc/members/girder/bars/girder_bar_work.h"

namespace vorn {

TGirderBarWork& GirderBars() {
  static TGirderBarWork work;
  return work;
}

void StpRegions_Clear() {
  TGirderBarWork& b = GirderBars();
  b.StpRegionCount = 0;
  for (int i = 0; i < kStpRegionSlots; ++i) {
    b.StpRegionDia[i] = b.StpRegionBars[i] = 0;
    b.StpRegionWidth[i] = b.StpRegionHeight[i] = 0;
    b.StpRegionName[i].clear();
  }
}

}  // namespace vorn
