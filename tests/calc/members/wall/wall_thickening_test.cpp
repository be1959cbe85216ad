// The girder under a wall and the beam thickenings that overlap the wall, and
// the lean of a wall between set-back columns.

#include <cmath>
#include <string>

#include "calc/core/load_complex.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_lower_girder.h"
#include "calc/members/wall/wall_setback.h"
#include "calc/members/wall/wall_setup.h"
#include "wall_fixture.h"

namespace vorn::test {
namespace {

class WallThickeningTest : public WallPassTest {
 protected:
  // A thickening of `floor`'s row 0 segment 0 from x0 to x1 (y = 0), `mm` high.
  TMashiconRec& Thickening(int floor, float x0, float x1, std::int32_t pattern, float mm = 100) {
    TMashiconRec t{};
    t.LineIndex = 0;
    t.FirstSegment = 0;
    t.SegmentCount = 1;
    t.RangeLength = x1 - x0;
    t.AxisStartX = x0;
    t.AxisEndX = x1;
    t.Atsu1 = mm;
    t.Pattern = pattern;
    t.IsCon = 1;
    auto& list = project->Thickenings[static_cast<std::size_t>(floor)];
    list.push_back(t);
    return list.back();
  }
  // The wall run of segment `s` of floor f as the walk sets it.
  void RunOf(int f, std::int32_t s) {
    ws->CalcFloor = f;
    ws->CalcSection = 7;
    TLineMemberWork& l = LineWork();
    l.LineMemberMode = kLineWall;
    l.RunStartIdx = l.RunEndIdx = s;
    const TCalcMemberRec& m = ws->PlanMembers[f][static_cast<std::size_t>(s)];
    l.RunStartNode = RealNode(m.WallStart);
    l.RunEndNode = RealNode(m.WallEnd);
    WallWork() = TWallWork{};
    WallWork().LineGirderName = m.GirderName;
    WallEnds_Load();
  }
  std::vector<std::string> AddNames() const {
    std::vector<std::string> names;
    for (int k = 10; k < kAddLineCount; ++k)
      if (!ws->CalcLineList[0].AddConName[k].empty()) names.push_back(ws->CalcLineList[0].AddConName[k].str());
    return names;
  }
};

TEST_F(WallThickeningTest, ThickeningOfTheGirderBelowIsDeductedFromTheWall) {
  Thickening(1, 1.0f, 3.0f, 1);  // FG1's top, 0.1 high, 2.00 inside the wall
  LoadFloors();
  Pass(2);
  ASSERT_EQ(ws->CalcLineList.Count(), 1u);
  const TCalcLineRec& b = ws->CalcLineList[0];
  EXPECT_NE(b.Heading.view().find("下梁(FG1)"), std::string_view::npos);
  EXPECT_EQ(b.AddConName[10].str(), "下梁打増控除");
  EXPECT_EQ(b.AddConFormula[10].str(), "-(2.00*0.100*0.150)");
  EXPECT_EQ(b.AddConResult[10].str(), "-0.03");
  EXPECT_EQ(b.AddKataFormula[10].str(), "-(2.00*0.100*2)");
  EXPECT_EQ(b.AddKataResult[10].str(), "-0.40");
  ASSERT_EQ(ws->BuzaiList.Count(), 1u);
  EXPECT_EQ(ws->BuzaiList[0].ConTotal[0].str(), "3.57");
  EXPECT_EQ(ws->BuzaiList[0].KataTotal[0].str(), "47.60");
}

TEST_F(WallThickeningTest, UpperEntriesFollowTheLowerOnesAndEnteredHeightsDeductNone) {
  Thickening(1, 1.0f, 3.0f, 1);
  Thickening(2, 5.0f, 6.5f, 2);  // G1's bottom, on the wall's own segment
  Thickening(2, 0.0f, 8.6f, 3);  // a side thickening: none of the wall's
  LoadFloors();
  Pass(2);
  EXPECT_EQ(AddNames(), (std::vector<std::string>{"下梁打増控除", "上梁打増控除"}));
  EXPECT_EQ(WallWork().LowerThickCount, 1);
  EXPECT_EQ(ws->CalcLineList[0].AddConFormula[11].str().substr(0, 7), "-(1.50*");

  ws->PlanMembers[2][0].WallHeightStart = 3.0f;  // a height entered on the plan
  Pass(2);
  EXPECT_TRUE(AddNames().empty());
}

TEST_F(WallThickeningTest, OverlapOfAThickeningWithTheWall) {
  struct Case {
    float x0, x1;
    float length;  // 0: no entry
  } cases[] = {
      {1.0f, 3.0f, 2.0f},    // both ends inside: its length
      {7.0f, 12.0f, 1.3f},   // from inside past the wall's far end (clear end at 8.3)
      {-3.0f, 2.0f, 1.7f},   // from before the wall's start (clear start at 0.3)
      {9.0f, 12.0f, 0.0f},   // wholly outside
  };
  for (const Case& c : cases) {
    project->Thickenings[1].clear();
    Thickening(1, c.x0, c.x1, 4);
    LoadFloors();
    RunOf(2, 0);
    WallLowerGirder_Find();
    SCOPED_TRACE(c.x0);
    EXPECT_EQ(WallWork().LowerGirderName.str(), "FG1");
    if (c.length == 0) {
      EXPECT_EQ(WallWork().ThickPieceCount, 0);
      continue;
    }
    ASSERT_EQ(WallWork().ThickPieceCount, 1);
    EXPECT_NEAR(WallWork().ThickLength[0], c.length, 1e-4);
    EXPECT_NEAR(WallWork().WallThickHeight[0], 0.1f, 1e-6);
  }
}

TEST_F(WallThickeningTest, GirderBelowIsFoundByTheWallsPointsWhicheverWayItWasDrawn) {
  // FG1 of floor 1 drawn from X2 to X1.
  TFszGBWRec& g = Plan(1).Members[0][0];
  std::swap(g.StColumn, g.EdColumn);
  g.TopLevelSt = 0.1f;
  g.TopLevelEd = 0.2f;
  LoadFloors();
  RunOf(2, 0);
  WallLowerGirder_Find();
  EXPECT_EQ(WallWork().LowerGirderName.str(), "FG1");
  EXPECT_FLOAT_EQ(WallWork().LowerTopSt, 0.1f);
  EXPECT_FLOAT_EQ(WallWork().LowerTopEd, 0.2f);

  // On floor 1, and under a foundation girder, a wall stands on no girder.
  RunOf(1, 0);
  WallLowerGirder_Find();
  EXPECT_TRUE(WallWork().LowerGirderName.empty());
  EXPECT_FLOAT_EQ(WallWork().LowerTopSt, 0.0f);
  EXPECT_FLOAT_EQ(WallWork().LowerTopEd, 0.0f);
}

TEST_F(WallThickeningTest, WallPointsWithoutNodesBelowAreTakenAsTheyAre) {
  for (TFszColumnRec& n : Plan(1).Nodes) n.X += 20.0f;  // nothing under floor 2's nodes
  LoadFloors();
  EXPECT_EQ(MatchingNode_FindNorm(2, 1, 0), 8888);
  RunOf(2, 0);
  WallLowerGirder_Find();
  EXPECT_TRUE(WallWork().LowerGirderName.empty());
  EXPECT_FLOAT_EQ(WallWork().LowerTopSt, 9999.0f);
}

TEST_F(WallThickeningTest, SetbackWallLeansBetweenTheFloors) {
  // W1 along X, both end columns of floor 2 set back 0.3 in Y, rising 1.0.
  for (int k : {0, 1}) {
    Plan(2).Nodes[static_cast<std::size_t>(k)].SetBackY = 0.3f;
    Plan(2).Nodes[static_cast<std::size_t>(k)].SetBackH = 1.0f;
  }
  LoadFloors();
  RunOf(2, 0);
  ws->WallHeight = 3.0f;
  ws->MemberLength = 8.0f;
  SetbackWall_Adjust();
  EXPECT_NEAR(ws->WallHeight, 1.0f + std::sqrt(4.0f + 0.09f), 1e-5);
  EXPECT_FLOAT_EQ(ws->MemberLength, 8.0f);  // top and bottom lines equally long

  // An entered height, and floor 1, are left alone.
  ws->WallHeight = 3.0f;
  WallWork().WallTopGivenSt = 1;
  SetbackWall_Adjust();
  EXPECT_FLOAT_EQ(ws->WallHeight, 3.0f);
  RunOf(1, 0);
  SetbackWall_Adjust();
  EXPECT_FLOAT_EQ(ws->WallHeight, 3.0f);
}

TEST_F(WallThickeningTest, SetbackAtOneEndKeepsTheHeightAndAveragesTheLength) {
  Plan(2).Nodes[1].SetBackX = -0.6f;  // the far column stands 0.6 nearer
  LoadFloors();
  RunOf(2, 0);
  ws->WallHeight = 3.0f;
  ws->MemberLength = 7.4f;
  SetbackWall_Adjust();
  EXPECT_FLOAT_EQ(ws->WallHeight, 3.0f);
  // Bottom 8.6 less the same 1.2 of ends: 8.0; mean over the height 7.7.
  EXPECT_NEAR(WallWork().WallBottomLength, 8.0f, 1e-5);
  EXPECT_NEAR(ws->MemberLength, 7.7f, 1e-5);
}

}  // namespace
}  // namespace vorn::test
