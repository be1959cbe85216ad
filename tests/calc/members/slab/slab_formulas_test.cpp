// The slab's concrete, formwork, sub-base and earthwork lines as formula
// texts, on spans of 6.00 by 4.00 and a thickness of 0.150.

#include "calc/core/current_records.h"
#include "calc/core/plan_cache.h"
#include "calc/members/slab/slab_earthwork.h"
#include "calc/members/slab/slab_formulas.h"
#include "calc/members/slab/slab_sub_base.h"
#include "slab_fixture.h"

namespace vorn::test {
namespace {

// Runs the line routines on the floor 2 slab without the outline or edge analysis: the spans they
// multiply are written straight into the workspace, so the expected texts depend on 6.00, 4.00 and
// the listed 0.150 alone.
class SlabFormulaTest : public SlabTest {
 protected:
  void SetUp() override {
    SlabTest::SetUp();
    // Load() has to come first because it creates the workspace that Current() and the assignments
    // below write into.
    Load();
    Current(2);
    ws->SlabLongSide = 6.0f;
    ws->SlabShortSide = 4.0f;
    ws->PlaceCount = 1;
    CalcLine_ClearInit();
    CalcLine_Clear();
    // A copy, so a test can add openings or steps to it without changing the loaded plan; the
    // routines take it as their argument.
    region = kSlabSide.Regions(*ws, 2)[0];
  }
  TFszSlabRec region{};
};

TEST_F(SlabFormulaTest, ConcreteAndFormworkOfAPlainSlab) {
  SlabConcrete_Calc(region);
  SlabFormwork_Calc(region);
  EXPECT_EQ(CurCalcLine.ConFormula, "6.00*4.00*0.150");
  EXPECT_EQ(CurCalcLine.ConQty, "=3.60*1");
  EXPECT_EQ(CurCalcLine.ConResult, "3.60");
  EXPECT_EQ(CurCalcLine.KataFormula, "6.00*4.00");
  EXPECT_EQ(CurCalcLine.KataResult, "24.00");

  // The line is emptied before the second run, so an empty result shows that nothing was written
  // with concrete switched off.
  ws->ConcreteOn = 0;
  CalcLine_ClearInit();
  SlabConcrete_Calc(region);
  EXPECT_TRUE(CurCalcLine.ConResult.empty());
}

TEST_F(SlabFormulaTest, OpeningsAreDeductedByTheirSizeAndFlags) {
  region.OpenCount = 1;
  region.OpenName[0] = "1.0*0.5";
  // Two openings of 0.50 m² make 1.00 m² together, yet the limit is held against the single
  // opening, so neither is deducted until IsOpenLackMinus is set.
  region.OpenMulti[0] = 2;
  SlabConcrete_Calc(region);
  EXPECT_EQ(CurCalcLine.ConFormula, "6.00*4.00*0.150");  // 0.50 m² is not over 0.5
  ws->IsOpenLackMinus = 1;
  SlabConcrete_Calc(region);
  EXPECT_EQ(CurCalcLine.ConFormula, "(6.00*4.00-1.00)*0.150");
  ws->IsOpenLackMinus = 0;

  region.OpenName[0] = "L*0.1";  // 0.6 m² from the long span
  region.OpenMulti[0] = 1;
  TSlabWork& w = SlabWork();
  w.ListOpenX[0] = 1.0f;
  w.ListOpenY[0] = 0.8f;
  // Only the concrete flag of the listed opening is set, so its 1.0 x 0.8 = 0.80 m² appears in the
  // concrete formula and stays out of the formwork.
  w.ListOpenConDeduct[0] = 1;
  SlabConcrete_Calc(region);
  SlabFormwork_Calc(region);
  EXPECT_EQ(CurCalcLine.ConFormula, "(6.00*4.00-0.60-0.80)*0.150");
  EXPECT_EQ(CurCalcLine.KataFormula, "6.00*4.00-0.60");

  region.OpenName[0] = "--1";
  EXPECT_THROW(SlabConcrete_Calc(region), std::exception);  // an unreadable text is named, not counted as 0
}

TEST_F(SlabFormulaTest, StepsAddTheirFacesToConcreteAndFormwork) {
  region.StepCount = 1;
  region.StepPos[0] = 1;
  // The step adds 1.14 m² of faces to the formwork and half of that, 0.57, to the concrete, where
  // the slab thickness then multiplies it.
  region.StepSpec[0] = "2*1*0.2";
  SlabConcrete_Calc(region);
  SlabFormwork_Calc(region);
  EXPECT_EQ(CurCalcLine.ConFormula, "(6.00*4.00+0.57)*0.150");
  EXPECT_EQ(CurCalcLine.KataFormula, "6.00*4.00+1.14");

  const struct {
    std::int32_t pos;
    // Outer faces of the 2 x 1 x 0.2 step by position code: code 5 takes all four sides, 0.2 * (4
    // + 2) = 1.2, codes 11 and 14 two sides of 2 m, code 13 one such side, and code 0 gives
    // nothing.
    float outer;
  } cases[] = {{5, 0.2f * (4 + 2 - 0)}, {11, 2 * 0.2f * 2}, {14, 2 * 0.2f * 2}, {13, 0.2f * 2}, {0, 0}};
  for (const auto& c : cases) {
    region.StepPos[0] = c.pos;
    SlabStep_Split(region, 0);
    EXPECT_NEAR(SlabStepOuter_Area(region, 0, false), c.outer, 1e-6) << c.pos;
  }
  // L stands for the long span, so the first size becomes 6.00; the split leaves the sizes in the
  // shared slab work and must be repeated after the text changes.
  region.StepSpec[0] = "L*1.5*0.1";
  SlabStep_Split(region, 0);
  EXPECT_EQ(SlabWork().StepSizeA, 6.0f);
  EXPECT_NEAR(SlabWork().StepSizeB, 1.5f, 1e-6);
}

TEST_F(SlabFormulaTest, ASteepSlabCountsItsTopFormworkWhenTheOptionSaysSo) {
  const struct {
    float slope;
    std::uint8_t upKata;
    const char* formula;
  } cases[] = {{0.35f, 1, "(6.00*4.00)*2"}, {0.3f, 1, "6.00*4.00"}, {0.29f, 1, "6.00*4.00"}, {0.35f, 0, "6.00*4.00"}};
  for (const auto& c : cases) {
    SlabWork().SlabSlope = c.slope;
    ws->IsUpKata = c.upKata;
    SlabFormwork_Calc(region);
    EXPECT_EQ(CurCalcLine.KataFormula, c.formula) << c.slope;
    // The slope is recorded in every case, including those that leave the top face out.
    EXPECT_EQ(SlabWork().SlabKataSlope, c.slope);
  }
}

TEST_F(SlabFormulaTest, AThickenedGirderSideFacingTheSlabIsDeducted) {
  TSlabWork& w = SlabWork();
  ResetThickPieces(w);
  ws->EdgeMember[0] = 0;
  // With no member on edge 1, only edge 0 can bring in a thickened side.
  ws->EdgeMember[1] = 9999;
  w.EdgeForward[0] = 1;
  w.EdgeThickFirst[0] = 0;
  w.EdgeThickFirst[1] = 9999;
  w.ThickPieceCount = 2;
  w.ThickLength[0] = w.ThickLength[1] = 3.0f;
  w.ThickSide[0] = w.ThickSide[1] = 0.1f;
  w.ThickSideCode[0] = 2;  // faces the slab on a forward edge
  w.ThickSideCode[1] = 0;  // the other side
  w.ThickTopStart[0] = 0.0f;
  w.ThickBottomStart[0] = -0.6f;
  SlabConcrete_Calc(region);
  SlabFormwork_Calc(region);
  // The deduction is length by thickening by slab thickness, 3.00 * 0.100 * 0.150 = 0.045, shown
  // rounded as -0.05; the formwork leaves out the slab thickness and loses 0.30.
  EXPECT_EQ(CurCalcLine.AddConFormula[10], "-(3.00*0.100*0.150)");
  EXPECT_EQ(CurCalcLine.AddConQty[10], "=-0.05*1");
  EXPECT_EQ(CurCalcLine.AddConResult[10], "-0.05");
  EXPECT_EQ(CurCalcLine.AddConName[10], "梁側面打増分");
  EXPECT_TRUE(CurCalcLine.AddConFormula[11].empty());
  EXPECT_EQ(CurCalcLine.AddKataFormula[10], "-(3.00*0.100)");
  EXPECT_EQ(CurCalcLine.AddKataResult[10], "-0.30");
}

TEST_F(SlabFormulaTest, SubBaseLinesOfTheSlabsRow) {
  TSlabWork& w = SlabWork();
  w.SubBaseBlinding = 0.05f;
  w.SubBaseRubble = 0.3f;
  ws->IsSuteKata = 1;
  SlabBlinding_Calc(region);
  SlabBlindingForm_Calc();
  SlabRubble_Calc(region);
  SlabRubbleForm_Calc();
  EXPECT_EQ(CurCalcLine.Sute.Formula, "(6.00*4.00)*0.050");
  EXPECT_EQ(CurCalcLine.Sute.Qty, "=1.20*1");
  EXPECT_EQ(CurCalcLine.Sute.Result, "1.20");
  // The blinding formwork is the bare perimeter, 20.00, while the rubble formwork multiplies it by
  // the layer's 0.300 to give 6.00.
  EXPECT_EQ(CurCalcLine.SuteKata.Formula, "6.00*2+4.00*2");
  EXPECT_EQ(CurCalcLine.SuteKata.Result, "20.00");
  EXPECT_EQ(CurCalcLine.Rapple.Formula, "(6.00*4.00)*0.300");
  EXPECT_EQ(CurCalcLine.RappleKata.Formula, "(6.00*2+4.00*2)*0.300");
  EXPECT_EQ(CurCalcLine.RappleKata.Result, "6.00");

  // The earlier 20.00 is still in the line, so the routine must empty it itself when slabs are
  // excluded.
  ws->SuteKataNoSlab = 1;
  SlabBlindingForm_Calc();
  EXPECT_TRUE(CurCalcLine.SuteKata.Result.empty());

  // Item 5 at position 3 of row 5: by area, or by volume with its thickness.
  w.BelowItemRow = 5;
  // These tables count from zero, so 5 is index 4 and position 3 is index 2, while the text for
  // position 3 lands in slot 1.
  RangeBelow.Parts[4].Thickness[2] = 0.1f;
  RangeBelow.Units[4] = 2;
  SlabSubBaseItem_Calc(region, 3, 5);
  EXPECT_EQ(CurCalcLine.SubBaseFormula[1], "6.00*4.00");
  EXPECT_EQ(CurCalcLine.SubBaseResult[1], "24.00");
  RangeBelow.Units[4] = 3;
  region.OpenCount = 1;
  // A single number is read as the opening's area, here 1.20 m².
  region.OpenName[0] = "1.2";
  region.OpenMulti[0] = 1;
  w.ListOpenX[0] = 1.0f;
  w.ListOpenY[0] = 0.8f;
  w.ListOpenConDeduct[0] = 1;
  SlabSubBaseItem_Calc(region, 3, 5);
  EXPECT_EQ(CurCalcLine.SubBaseFormula[1], "(6.00*4.00-1.20-0.80)*0.100");
}

TEST_F(SlabFormulaTest, EarthworkDigsToTheSubBaseOrFillsUpToIt) {
  // Floor 1 slab on grade at level 0, 0.15 thick on 0.15 of sub-base; corner
  // footings at GL -0.10; outer spans 6.20 x 4.20, with allowance 6.80 x 4.80.
  Current(1);
  TSlabWork& w = SlabWork();
  // Taken again because SetUp() copied the region of floor 2.
  region = kSlabSide.Regions(*ws, 1)[0];
  region.BelowCode = 1;
  ws->FootingEarthOn = 1;
  ws->PlaceCount = 1;
  for (int n = 0; n < 4; ++n) {
    TFszColumnRec& node = ws->PlanRecords->PlanNodes[1][static_cast<std::size_t>(n)];
    node.Name = "F1";
    // Changed in the loaded records, since the project was already written and read with 9999 as
    // ground level.
    node.GLLevel = -0.10f;
  }
  w.SubBaseTotal = 0.15f;
  ws->SlabLongSide = 6.2f;
  ws->SlabShortSide = 4.2f;
  w.SlabDigSpanL = 6.8f;
  w.SlabDigSpanS = 4.8f;
  CalcLine_Clear();
  SlabEarthwork_Calc(region);
  // The sub-base ends at -0.15 - 0.15 = -0.30, which is 0.20 below ground at -0.10, and the dig
  // uses the spans with allowance.
  EXPECT_EQ(CurCalcLine.Nekiri.Formula, "6.80*4.80*0.20");
  EXPECT_EQ(CurCalcLine.Nekiri.Result, "6.53");
  // Backfill is the strip around the slab: 6.80 * 4.80 - 6.20 * 4.20 = 6.60 m², over the same 0.20
  // depth. What is left of the dig, 6.53 - 1.32, is surplus soil.
  EXPECT_EQ(CurCalcLine.Umemodoshi.Formula, "+6.60*0.20");
  EXPECT_EQ(CurCalcLine.Umemodoshi.Result, "1.32");
  EXPECT_EQ(CurCalcLine.Umemodoshi.Qty, "=1.32*1");
  EXPECT_EQ(CurCalcLine.Zando.Formula, "6.53-1.32");
  EXPECT_EQ(CurCalcLine.Zando.Result, "5.21");
  EXPECT_TRUE(CurCalcLine.Morido.Result.empty());

  for (int n = 0; n < 4; ++n) ws->PlanRecords->PlanNodes[1][static_cast<std::size_t>(n)].GLLevel = -0.5f;
  CalcLine_Clear();
  SlabEarthwork_Calc(region);
  // Ground at -0.50 now lies 0.20 under the sub-base's underside at -0.30, so the gap is filled
  // over the outer spans without the allowance.
  EXPECT_EQ(CurCalcLine.Morido.Formula, "6.20*4.20*0.20");
  EXPECT_EQ(CurCalcLine.Morido.Result, "5.21");
  EXPECT_EQ(CurCalcLine.Morido.Qty, "=5.21");
  EXPECT_TRUE(CurCalcLine.Nekiri.Result.empty());

  // No earthwork on an upper floor, without sub-base, or with 土 off.
  for (const auto& [floor, code, on] : {std::tuple{2, 1, 1}, {1, 0, 1}, {1, 16, 1}, {1, 1, 0}}) {
    ws->CalcFloor = floor;
    region.BelowCode = code;
    ws->FootingEarthOn = static_cast<std::uint8_t>(on);
    CalcLine_Clear();
    // Planted after the clear, so the empty result proves that the routine wipes an old excavation
    // value before it leaves early.
    CurCalcLine.Nekiri.Result = "9.99";
    SlabEarthwork_Calc(region);
    EXPECT_TRUE(CurCalcLine.Nekiri.Result.empty()) << floor << code << on;
  }
}

}  // namespace
}  // namespace vorn::test
