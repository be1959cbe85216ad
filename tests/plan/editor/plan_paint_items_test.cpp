// The elements of a repaint: the walks of the member runs against the former
// way kept here, where each walk went over every row again (the strip-footing
// walk now takes the girder walk's runs).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "plan/editor/plan_paint_items.h"
#include "plan/model/fsz_model.h"
#include "plan/model/plan_shared_routines.h"
#include "plan_fixture.h"

namespace vorn::test {
namespace {

// The former walk of a part: from each row's first segment, the run holding
// it, then on from the segment after the run.
void FormerWalk(const TFszModel& m, std::int32_t part, std::int32_t strip, std::vector<TPaintItem>& items) {
  items.push_back({TPaintStep::Walk, part, strip});
  for (std::int32_t r = 0; r < std::clamp<std::int32_t>(m.GBWGroupnumber, 0, kFszLineCapacity); ++r) {
    const std::int32_t count = std::clamp<std::int32_t>(m.GBWMemberNum[r], 0, kFszSegmentCapacity);
    std::int32_t s = 0;
    for (std::int32_t calls = 0; s < count && calls < 100000; ++calls) {
      const std::int32_t run = FindGBWRun(m, part, r, s);
      items.push_back({TPaintStep::Run, r, s});
      s = std::max(s + 1, run % 1000 + 1);
    }
  }
}

bool Same(const TPaintItem& a, const TPaintItem& b) { return a.Step == b.Step && a.A == b.A && a.B == b.B; }

// Varied floors, with segments taken out of their rows (a run ends before
// them) and joined into runs: the walls', girders' and strip footings'
// walks are those the former walks gave, element for element.
TEST(PlanPaintItems, TheWalksMeetTheRunsTheFormerWalksMet) {
  std::mt19937 random(70417);
  PlanFixture f;
  std::size_t runs = 0, longRuns = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    SetFloors(3, 0, 2);
    TFszModel& m = f.m();
    ClearPlanData(m);
    VariedFloor(m, random);
    for (int k = 0; k < 6; ++k) {
      const std::int32_t r = static_cast<std::int32_t>(random() % std::max(1, m.GBWGroupnumber));
      const std::int32_t n = m.GBWMemberNum[r];
      if (n <= 0) continue;
      const std::int32_t s = static_cast<std::int32_t>(random() % n);
      if (random() % 2) {
        m.GBW[r][s].Kind = -1;
      } else {
        JoinRun(m, r, s, std::min(n - 1, s + static_cast<std::int32_t>(random() % 3)));
      }
    }
    const std::vector<TPaintItem> items = PlanPaintItems(m, 800, 600);
    std::vector<TPaintItem> former;
    FormerWalk(m, kPartWalls, -1, former);
    FormerWalk(m, kPartGirders, 0, former);
    FormerWalk(m, kPartGirders, 1, former);
    const auto first = std::find_if(items.begin(), items.end(), [](const TPaintItem& i) { return i.Step == TPaintStep::Walk; });
    const auto end = std::find_if(items.begin(), items.end(), [](const TPaintItem& i) { return i.Step == TPaintStep::EndWalks; });
    ASSERT_TRUE(first != items.end() && end != items.end());
    const std::vector<TPaintItem> walks(first, end);
    ASSERT_EQ(walks.size(), former.size());
    for (std::size_t i = 0; i < walks.size(); ++i) {
      ASSERT_TRUE(Same(walks[i], former[i])) << i << ": " << walks[i].A << ' ' << walks[i].B << " for " << former[i].A << ' '
                                             << former[i].B;
    }
    for (const TPaintItem& i : former) {
      if (i.Step != TPaintStep::Run) continue;
      ++runs;
      longRuns += FindGBWRun(m, kPartGirders, i.A, i.B) % 1000 > i.B;
    }
  }
  // Runs of one segment and of several were met.
  EXPECT_GT(longRuns, 50u);
  EXPECT_GT(runs, 10 * longRuns);
}

}  // namespace
}  // namespace vorn::test
