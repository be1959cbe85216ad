// A wall has one length in the framing plan and in the composite window:
// the composite window measures the four corners the plan exported, as the
// plan and the calculation measure the wall.

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "app/program_tables.h"
#include "complex_project.h"
#include "composite/exported_clear_length.h"
#include "plan/model/floor_plan_files.h"
#include "plan/model/member_outlines.h"
#include "plan/model/plan_list_cache.h"

namespace vorn::test {
namespace {

TEST(ExportedClearLength, EveryWallHasTheLengthThePlanGivesIt) {
  ComplexProject project;
  TComplexModel& m = project.Open();
  // Floor 2 as the plan window holds it, with its member lists.
  auto plan = NewFszModel();
  plan->WorkDir = project.dir();
  CurFloor = 2;
  ASSERT_TRUE(LoadFloorPlan(*plan));
  for (std::int32_t kind = 1; kind <= 7; ++kind) LoadPlanListNames(*plan, kind);
  plan->CurPart = kPartWalls;
  for (const auto& [name, shape] : {std::pair{"W1", 0}, std::pair{"W2", 2}}) {  // straight, arc
    SCOPED_TRACE(name);
    const std::int32_t i = MemberNamed(m, 2, name);
    ASSERT_GE(i, 0);
    const TComplexRec& wall = m.MembersOf(2)[static_cast<std::size_t>(i)];
    ASSERT_EQ(std::abs(wall.ShapeCode), shape);
    const float inPlan = RunClearLength(*plan, wall.Index, wall.FirstSeg, wall.FirstSeg + wall.SegCount - 1);
    ASSERT_GT(inPlan, 0.0f);
    EXPECT_NEAR(ExportedClearLength(m, 2, wall), inPlan, 1e-4);
  }
  // W1 on Y2 from node 2 (no column) to node 3, set back 0.1 m in X, where
  // C1 (0.6 m) stands: 5.0 + 0.1 - 0.3.
  EXPECT_NEAR(ExportedClearLength(m, 2, m.MembersOf(2)[static_cast<std::size_t>(MemberNamed(m, 2, "W1"))]), 4.8f,
              1e-4);
  CurFloor = 1;
}

}  // namespace
}  // namespace vorn::test
