// The sub-base and earthwork lines of a mat slab: the slab's lines on its
// inner spans, with the footings it overlaps taken out where the option asks.

#include <string>

#include "app/program_tables.h"
#include "calc/core/current_records.h"
#include "calc/members/matslab/footing_deduct.h"
#include "calc/members/matslab/matslab_earthwork.h"
#include "calc/members/matslab/matslab_sub_base.h"
#include "calc/members/slab/slab_passes.h"
#include "matslab_fixture.h"
#include "spec/shiyo_page_records.h"

namespace vorn::test {
namespace {

// R1 over sub-base row 1 (捨コン 0.05, 地業 0.06) with spans of 10.00 by
// 8.00; footing F1 (1.4 x 1.4) inside on the slab bottom, its page giving
// margins of 0.05 (捨コン) and 0.1 (地業).
class MatSlabSubBaseTest : public MatSlabFootingTest {
 protected:
  void SetUp() override {
    MatSlabFootingTest::SetUp();
    Plan(1).RPlates[0].BelowCode = 1;
    project->Spec->Cell(0, 0, 0).F.BlindingDepth = 0.05f;
    project->Spec->Cell(0, 0, 0).F.SubBaseDepth = 0.1f;
    Entry("F1", 1.4f, 1.4f);
    Node("F1", 3.0f, 2.5f);
  }
  const TFszSlabRec& Region() { return kRPlateSide.Regions(*ws, 1)[0]; }
  // Writes the two inner spans straight into the workspace in place of SlabEdgeAnalysis, so every
  // formula starts from 10.00*8.00 = 80.00 whatever the outline of R1 measures.
  void Spans() {
    ws->SlabLongSide = 10.0f;
    ws->SlabShortSide = 8.0f;
  }
};

TEST_F(MatSlabSubBaseTest, BlindingGravelAndFurtherItemsTakeOffTheFootingsWithTheirMargins) {
  // Units is indexed by item number less one, so these are items 4 and 10. The m3 item multiplies
  // by its thickness, the m2 item stops at the area.
  RangeBelow.Units[3] = 3;  // 砕石 in m3
  RangeBelow.Units[9] = 2;  // 防湿 in m2
  RangeBelow.Parts[0].Items[2] = 4;
  RangeBelow.Parts[0].Thickness[2] = 0.1f;
  RangeBelow.Parts[0].Items[3] = 10;
  InHand();
  Spans();
  SlabSubBase_Calc(Region(), kRPlateSubBaseSteps);
  const TCalcLineRec& l = CurCalcLine;
  EXPECT_EQ(l.Sute.Formula, "(10.00*8.00-2.25)*0.050");
  EXPECT_EQ(l.Sute.Result, "3.89");
  EXPECT_EQ(l.Jigyo.Formula, "(10.00*8.00-2.56)*0.060");
  EXPECT_EQ(l.SubBaseFormula[0], "(10.00*8.00-2.56)*0.100");  // item 4
  EXPECT_EQ(l.SubBaseFormula[6], "10.00*8.00-2.56");          // item 10
  EXPECT_EQ(l.SubBaseResult[6], "77.44");
  // Empties the part before the rows are set again, so that items 4 and 10 do not stay in it after
  // this test.
  RangeBelow.Parts[0] = TRangeBelowPart{};
  SetGirderSubBaseRows();
}

TEST_F(MatSlabSubBaseTest, WithoutTheOptionTheLinesAreTheSlabsAndRubbleNeverTakesFootingsOff) {
  InHand(false);
  Spans();
  RPlateBlinding_Calc(Region());
  // Copied as text because SlabBlinding_Calc writes to the same Sute line.
  const std::string mat = CurCalcLine.Sute.Formula.str();
  SlabBlinding_Calc(Region());
  EXPECT_EQ(mat, CurCalcLine.Sute.Formula.str());
  EXPECT_EQ(mat, "(10.00*8.00)*0.050");

  // With the option on, the rubble still keeps the full 80.00, and its formwork runs round the
  // perimeter of the inner spans.
  InHand(true);
  Spans();
  SlabWork().SubBaseRubble = 0.1f;
  RPlateRubble_Calc(Region());
  RPlateRubbleForm_Calc();
  EXPECT_EQ(CurCalcLine.Rapple.Formula, "(10.00*8.00)*0.100");
  EXPECT_EQ(CurCalcLine.RappleKata.Formula, "(10.00*2+8.00*2)*0.100");
}

TEST_F(MatSlabSubBaseTest, TheBlindingFormworkOptionHasAnItemForMatSlabsAndOneForSlabs) {
  const struct {
    std::uint8_t noMat, noSlab;
    const char* mat;
    const char* slab;
  } cases[] = {{0, 1, "36.00", ""}, {1, 0, "", "36.00"}, {0, 0, "36.00", "36.00"}};
  // Each switch byte silences only its own member kind. Where a line is due it is the perimeter, 2
  // * (10.00 + 8.00) = 36.00.
  for (const auto& c : cases) {
    InHand();
    Spans();
    ws->IsSuteKata = 1;
    ws->SuteKataNoRPlate = c.noMat;
    ws->SuteKataNoSlab = c.noSlab;
    RPlateBlindingForm_Calc();
    EXPECT_EQ(CurCalcLine.SuteKata.Result, c.mat) << int(c.noMat) << int(c.noSlab);
    // Both calls share this field, so without the clearing a slab call that writes nothing would
    // show the mat slab's 36.00.
    CurCalcLine.SuteKata.Result.clear();
    ws->CalcSection = skSlab;
    SlabBlindingForm_Calc();
    EXPECT_EQ(CurCalcLine.SuteKata.Result, c.slab) << int(c.noMat) << int(c.noSlab);
  }
}

// The earthwork over d = 0.50 (GL 0, bottom -0.4, sub-base 0.1), dug out
// 10.60 x 8.60, carried by its members 10.00 x 8.00; F1 1.0 x 2.0.
class MatSlabEarthworkTest : public MatSlabSubBaseTest {
 protected:
  void SetUp() override {
    MatSlabSubBaseTest::SetUp();
    // Resizes the footing the base SetUp entered; unequal sides give a plain area of 2.00, which
    // the earthwork takes off without margins.
    project->Lists->FootingList[0].SizeX = 1.0f;
    project->Lists->FootingList[0].SizeY = 2.0f;
    project->Lists->RPlateVoidList[0].Flag0 = 1;  // 土
  }
  // The depth is the ground level less the underside of the sub-base at -0.4 - 0.1 = -0.5, so gl =
  // 0 digs 0.50 and gl = -1.0 gives -0.50, a fill.
  void Earthwork(bool option, float gl = 0) {
    InHand(option);
    Spans();
    Bukken.GLine[1] = gl;
    TSlabWork& w = SlabWork();
    w.SubBaseTotal = 0.1f;
    w.SlabDigSpanL = 10.6f;
    w.SlabDigSpanS = 8.6f;
    w.RPlateSupSpanL = 10.0f;
    w.RPlateSupSpanS = 8.0f;
    RPlateEarthwork_Calc(Region());
  }
};

TEST_F(MatSlabEarthworkTest, ExcavationAndBackfillTakeOffTheFootingsAndTheSurplusFollows) {
  Earthwork(true);
  const TCalcLineRec& l = CurCalcLine;
  // 91.16 - 2.00 = 89.16, times 0.50 = 44.58. The backfill is the ring between the dug and the
  // carried area, 91.16 - 80.00 = 11.16, less the same footing volume of 1.00.
  EXPECT_EQ(l.Nekiri.Formula, "(10.60*8.60-2.00)*0.50");
  EXPECT_EQ(l.Nekiri.Result, "44.58");
  EXPECT_EQ(l.Umemodoshi.Formula, "+11.16*0.50-2.00*0.50");
  EXPECT_EQ(l.Umemodoshi.Result, "4.58");
  EXPECT_EQ(l.Umemodoshi.Qty, "=4.58*1");
  EXPECT_EQ(l.Zando.Formula, "44.58-4.58");
  EXPECT_EQ(l.Zando.Result, "40.00");

  // The reference l follows CurCalcLine, so the checks below read this second run.
  Earthwork(false);
  EXPECT_EQ(l.Nekiri.Formula, "10.60*8.60*0.50");
  EXPECT_EQ(l.Umemodoshi.Formula, "+11.16*0.50");
  EXPECT_EQ(l.Zando.Formula, "45.58-5.58");
}

TEST_F(MatSlabEarthworkTest, FillUsesTheInnerSpansAndLeavesTheFootingsAlone) {
  // Set beforehand as a marker: if it is unchanged after the run, the fill did not ask for the
  // footing deduction even though the option is on.
  FootingDeductWork().FootingDeductMode = kDeductConcrete;
  Earthwork(true, -1.0f);  // d = -0.50
  EXPECT_EQ(CurCalcLine.Morido.Formula, "10.00*8.00*0.50");
  EXPECT_EQ(CurCalcLine.Morido.Qty, "=40.00");
  EXPECT_EQ(FootingDeductWork().FootingDeductMode, kDeductConcrete);  // not asked
}

}  // namespace
}  // namespace vorn::test
