#pragma once
// The extent of a floor's plan in metres: the range of every point and node
// position (moved) and of the arcs of the member segments, always including
// the origin. The plan box fits this range, and the plan print chooses its
// scale for it.

#include "plan/model/fsz_model.h"

namespace vorn {

struct TPlanExtents {
  float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
  float ExtentX = 0;  // |MinX| + |MaxX|
  float ExtentY = 0;  // |MinY| + |MaxY|
};

TPlanExtents FszPlanExtents(const TFszModel& m);

}  // namespace vorn
