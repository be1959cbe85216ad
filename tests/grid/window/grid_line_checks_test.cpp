// The checks before a straight line is added, on small models.
#include "grid/window/grid_line_checks.h"

#include <gtest/gtest.h>

#include "grid/grid_fixtures.h"

namespace vorn::test {
namespace {

TEST(GridLineChecks, PointsOnTheNewLineAndTheEndPointsThemselves) {
  auto m = EmptyGrid();
  const std::int32_t a = AddPointAt(*m, 0, 0), b = AddPointAt(*m, 6, 3), on = AddPointAt(*m, 2, 1);
  EXPECT_FALSE(CheckLineFree(*m, a, b));
  m->Points[on].Link = -1;
  EXPECT_TRUE(CheckLineFree(*m, a, b)) << "a hidden point does not count";
  AddPointAt(*m, 2, 1.01f);
  EXPECT_TRUE(CheckLineFree(*m, a, b));
  AddPointAt(*m, 4, 2.0005f);
  EXPECT_FALSE(CheckLineFree(*m, a, b)) << "within 0.001 of the line";
}

TEST(GridLineChecks, RefusalsAndRevivals) {
  struct Case {
    const char* name;
    std::int32_t kind0, kind1;  // kinds of the two items of the street A -> C -> B
    bool passed;
    const char* message;
    bool revived;
  };
  // Street A(0, 0) -> C(6, 0) -> B(12, 0), new line A -> B.
  for (const Case& c : {Case{"straight run", kItemStraight, kItemStraight, false, kLineOnExistingLine, false},
                        Case{"deleted run", kItemDeleted, kItemDeleted, true, "", true},
                        Case{"arc in the run", kItemArc, kItemDeleted, true, "", false}}) {
    SCOPED_TRACE(c.name);
    auto m = EmptyGrid();
    const std::int32_t a = AddPointAt(*m, 0, 0), mid = AddPointAt(*m, 6, 0), b = AddPointAt(*m, 12, 0);
    const std::int32_t s = AddStraightStreet(*m, {a, mid, b});
    m->StreetItems[s][0].Kind = c.kind0;
    m->StreetItems[s][1].Kind = c.kind1;
    const LineAddCheck check = CheckLineAdd(*m, b, a);
    EXPECT_EQ(check.Passed, c.passed);
    EXPECT_EQ(check.Message, c.message);
    EXPECT_EQ(check.RevivedStreet, c.revived ? s : kNoIndex);
    EXPECT_EQ(m->StreetItems[s][0].Kind, c.revived ? kItemStraight : c.kind0);
  }
  auto m = EmptyGrid();
  const std::int32_t a = AddPointAt(*m, 0, 0);
  EXPECT_EQ(CheckLineAdd(*m, a, kNoIndex).Message, kLineAddInvalid);
  EXPECT_EQ(CheckLineAdd(*m, a, a).Message, kSamePointLine);
}

TEST(GridLineChecks, AStraightItemSteeperThanTheNewLineAlsoRefuses) {
  // The run A -> C -> B bends; the new line A -> B is flatter than A -> C.
  auto m = EmptyGrid();
  const std::int32_t a = AddPointAt(*m, 0, 0), c = AddPointAt(*m, 6, 4), b = AddPointAt(*m, 6, 0);
  AddStraightStreet(*m, {a, c, b});
  EXPECT_EQ(CheckLineAdd(*m, a, b).Message, kLineOnExistingLine);
}

}  // namespace
}  // namespace vorn::test
