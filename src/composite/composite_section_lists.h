#pragma once
// Emptying the working lists of the vertical section and of the plan's
// hover: one routine per list. The per-floor lists come out sized for
// floors 1 ... FloorCount, every floor empty.

#include "composite/complex_model.h"

namespace vorn {

void ClearSectionGridMarks(TComplexModel& m);
void ClearSectionMembers(TComplexModel& m);
void ClearSectionPoints(TComplexModel& m);
void ClearSectionMembersCopy(TComplexModel& m);
void ClearSectionPointsCopy(TComplexModel& m);
void ClearSectionWallPoints(TComplexModel& m);
// The plan's cursor dot and the members similar to the hovered one.
void ClearPlanCursorMarks(TComplexModel& m);
void ClearSimilarMembers(TComplexModel& m);

}  // namespace vorn
