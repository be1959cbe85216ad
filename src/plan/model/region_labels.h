#pragma once
// Region labels: a slab or mat-slab region is shown by its name in a circle at
// its label point, or by a dot while it has no name. The label loops serve the
// plan box, plan printing (while PlanPrinting is set) and the composite-member
// export (while the kind's export byte is set, named regions are registered).

#include <cstdint>

#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"

namespace vorn {

void DrawRPlateLabels(TFszModel& m, TPlanDrawTarget& t);
void DrawSlabLabels(TFszModel& m, TPlanDrawTarget& t);

// One label on the target's canvas, in red while the region is selected (-2)
// or highlighted (7), else green.
void DrawRPlateLabel(TFszModel& m, TPlanDrawTarget& t, std::int32_t region);
void DrawSlabLabel(TFszModel& m, TPlanDrawTarget& t, std::int32_t region);

}  // namespace vorn
