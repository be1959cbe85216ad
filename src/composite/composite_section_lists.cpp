/*
 * Resets the section and hover working lists held in the model. The per-floor lists go through one
 * helper that sizes them from FloorCount, so they need clearing again once that count changes.
 */
#include "composite/composite_section_lists.h"

#include <algorithm>

namespace vorn {

namespace {

template <class T>
void ClearPerFloor(TPerFloor<T>& lists, std::int32_t floorCount) {
  // The extra slot lets a floor number index directly: 3 floors give slots 0 to 3, and a negative
  // count still leaves slot 0.
  lists.assign(static_cast<std::size_t>(std::max<std::int32_t>(floorCount, 0)) + 1, std::vector<T>{});
}

}  // namespace

void ClearSectionGridMarks(TComplexModel& m) { ClearPerFloor(m.SectionGridMarks, m.FloorCount); }
void ClearSectionMembers(TComplexModel& m) { ClearPerFloor(m.SectionMembers, m.FloorCount); }
void ClearSectionPoints(TComplexModel& m) { ClearPerFloor(m.SectionPoints, m.FloorCount); }
void ClearSectionMembersCopy(TComplexModel& m) { ClearPerFloor(m.SectionMembersCopy, m.FloorCount); }
void ClearSectionPointsCopy(TComplexModel& m) { ClearPerFloor(m.SectionPointsCopy, m.FloorCount); }
void ClearSectionWallPoints(TComplexModel& m) { ClearPerFloor(m.SectionWallPoints, m.FloorCount); }
void ClearPlanCursorMarks(TComplexModel& m) { m.PlanCursorMarks.clear(); }
void ClearSimilarMembers(TComplexModel& m) { m.SimilarList.clear(); }

}  // namespace vorn
