// Mat-slab bars: the slab's counts and lines on the mat slab's own tables,
// its own outer-end flags and its edges' girders.

#include <cstring>
#include <string>
#include <vector>

#include "calc/core/calc_dialog.h"
#include "calc/core/current_records.h"
#include "calc/core/plan_cache.h"
#include "calc/members/matslab/matslab_bars.h"
#include "calc/members/slab/slab_bar_counts.h"
#include "calc/members/slab/slab_bar_lines.h"
#include "../slab/slab_bars_fixture.h"
#include "matslab_fixture.h"

namespace vorn::test {
namespace {

// R1 and, on the same lines of floor 1, the slab D1; the member in hand gets
// L 6.00, S 3.60, the same rows and specification terms; direction 1 ends
// on the bottom girder (start) and the top one (end), direction 2 on the
// left and the right one.
class MatSlabBarsTest : public MatSlabTest {
 protected:
  void SetUp() override {
    MatSlabTest::SetUp();
    Plan(1).Slabs = Plan(1).RPlates;
    Plan(1).Slabs[0].Name = "D1";
    SetCalcDialog(&told);
  }
  void TearDown() override {
    SetCalcDialog(nullptr);
    MatSlabTest::TearDown();
  }
  void InHand(const TSlabSide& side) {
    if (side.Section == skRPlate) {
      CurrentMat();
    } else {
      Current(1);
    }
    EmptyRowsInHand(*ws);
    TSlabWork& w = SlabWork();
    for (int i = 1; i <= 6; ++i) w.SlabBarRows[i] = PitchRow(D10, 200);
    w.VoidBarRows[1] = w.VoidBarRows[2] = PitchRow(D10, 200);
    for (int i = 7; i <= 12; ++i) w.SlabBarRows[i] = PitchRow(D13, 250);
    w.SlabBarRows[9] = PitchRow(D13, 200);  // direction 2: strips apart
    w.VoidBarRows[3] = w.VoidBarRows[4] = PitchRow(D13, 250);
    w.SlabBarRows[13] = CountRow(D13, 2);
    w.SlabBarFlags[2] = 1;
    HandSetTerms();
    const std::int32_t ends[4] = {0, 2, 3, 1};
    std::copy(std::begin(ends), std::end(ends), ws->SlabEndSeg);
    ws->MemberThickness = 0.4f;
    EmptyLineBlock(*ws);
  }
  // A plan opening 1.5 x 1.0 at code 5 of the kind's region.
  void Opening(const TSlabSide& side, int count = 1) {
    TFszSlabRec& r = side.Regions(*ws, 1)[0];
    r.OpenCount = count;
    r.OpenName[0] = "1.5*1.0";
    r.OpenPos[0] = 5;
    r.OpenMulti[0] = 1;
    ws->IsOpenLackMinus = 1;
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    const TCalcLineRec& l = CurCalcLine;
    for (int i = 0; i < ws->CalcLineNo; ++i)
      out.push_back(l.BarName[i].str() + " " + l.BarSize[i].str() + " " + l.BarFormula[i].str() + " " +
                    l.BarQty[i].str() + " " + l.BarJoints[i].str() + " " + l.BarResult[i].str());
    return out;
  }
  static void ClearTables(const TSlabSide& side) {
    static const TSlabBarTables empty{};
    SlabBarTables(side) = empty;
  }
  static bool SameTables(const TSlabBarTables& a, const TSlabBarTables& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  }
  Told told;
};

TEST_F(MatSlabBarsTest, AMatSlabAndASlabOfEqualDataGiveEqualLinesAndCountsInTheirOwnTables) {
  Load();
  InHand(kSlabSide);
  Opening(kSlabSide);
  ClearTables(kSlabSide);
  std::vector<std::string> slabLines;
  TSlabBarTables slabTables[2];
  for (std::int32_t d = 1; d <= 2; ++d) {
    SlabBarCounts(kSlabSide, d);
    slabTables[d - 1] = SlabBarTables(kSlabSide);
    SlabBarLines(kSlabSide, d);
  }
  slabLines = Lines();
  const std::size_t slabHonsu = ws->HonsuList.Count();
  ASSERT_GT(slabLines.size(), 8u);

  InHand(kRPlateSide);
  Opening(kRPlateSide);
  ClearTables(kRPlateSide);
  for (std::int32_t d = 1; d <= 2; ++d) {
    RPlateBarCounts(d);
    EXPECT_TRUE(SameTables(SlabBarTables(kRPlateSide), slabTables[d - 1])) << d;
    EXPECT_TRUE(SameTables(SlabBarTables(kSlabSide), slabTables[1])) << d;  // the slab's left as they were
    RPlateBarLines(d);
  }
  EXPECT_EQ(Lines(), slabLines);
  EXPECT_EQ(ws->HonsuList.Count(), slabHonsu);

  EXPECT_GT(slabTables[0].PlanOpenCutTop[0].Count, 0);
  EXPECT_TRUE(told.texts.empty());

  // The mat slab's openings are its own region's: without them on the slab
  // region it still cuts its bars.
  Opening(kSlabSide, 0);
  RPlateBarCounts(1);
  EXPECT_EQ(SlabBarTables(kRPlateSide).PlanOpenCutTop[0].Count, slabTables[0].PlanOpenCutTop[0].Count);
}

TEST_F(MatSlabBarsTest, EdgeColumnsByGirderNameAndTheMatSlabsOwnOuterEndFlags) {
  // FGS1 under the start edge, FG2 under the end edge (an outer end for mat
  // slabs only), both listed on floor 1.
  for (const auto& [name, width] : {std::pair{"FGS1", 0.5f}, {"FG2", 0.6f}}) {
    TGirderLstRec g = project->Lists->GirderLists[1][0];
    g.Name = name;
    g.WidthA = g.WidthB = g.WidthC = width;
    project->Lists->GirderLists[1].push_back(g);
    project->Lists->NunoLists[1].emplace_back();
  }
  Member(1, 0).Name = "FGS1";
  Member(1, 2).Name = "FG2";
  Load();
  ws->PlanRecords->PlanSRDetailRPlate[1][2].OuterEnd = 1;
  ws->PlanRecords->PlanSRDetailSlab[1][2].OuterEnd = 0;
  InHand(kRPlateSide);
  ClearTables(kRPlateSide);
  TSlabBarTables& t = SlabBarTables(kRPlateSide);
  t.TopBarSize[0] = t.BotBarSize[0] = D10;
  t.TopBarCount[0] = 3;  // two of them give way to the shoulder bars
  t.BotBarCount[0] = 1;
  t.TopBarSize[12] = D13;
  t.TopBarCount[12] = 2;
  RPlateBarLines(1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"*モチアミ上筋/両ア D10 0.11+3.60+0.33 =4.04*1*1  4.04",
                                               "*モチアミ下筋/両ア D10 0.61+3.60+0.63 =4.84*1*1  4.84",
                                               "*肩筋/両ア D13 0.11+3.60+0.33 =4.04*2*1  8.08"}));

  // Anchored at the start edge only: the end edge takes FG2's half width.
  InHand(kRPlateSide);
  SlabWork().SlabEndAncRatio[1] = 0.5f;
  ClearTables(kRPlateSide);
  t.TopBarSize[0] = D10;
  t.TopBarCount[0] = 2;
  RPlateBarLines(1);
  EXPECT_EQ(Lines().at(1), "*モチアミ上筋/片ア D10 0.30+3.60+0.33 =4.23*1*1  4.23");
}

TEST_F(MatSlabBarsTest, ABsGirderAtTheEndAndNoMemberAtTheStart) {
  Member(1, 2).Name = "bs1";
  Load();
  InHand(kRPlateSide);
  ws->SlabEndSeg[0] = 5555;
  ClearTables(kRPlateSide);
  TSlabBarTables& t = SlabBarTables(kRPlateSide);
  t.TopBarSize[12] = D13;
  t.TopBarCount[12] = 2;
  RPlateBarLines(1);
  EXPECT_EQ(Lines(), std::vector<std::string>{"*肩筋/両ア D13 0.44+3.60+0.55 =4.59*2*1  9.18"});
}

}  // namespace
}  // namespace vorn::test
