// Footing concrete, formwork, sub-base and earthwork lines.

#include "calc/core/excavation.h"
#include "calc/members/footing/footing_lines.h"
#include "footing_fixture.h"

namespace vorn::test {
namespace {

// Sets a footing's sizes and levels by hand, runs the quantity routines and compares the texts
// left in CurCalcLine and CurSubRec. Square and Blinding prepare the usual case, and tests change
// single values from there. The soil tests that expect concrete or blinding volumes in the surplus
// line run those routines before FootingEarth_Calc. Levels then decide the soil lines: a footing
// below ground gets excavation, surplus and backfill, one above it only fill.
class FootingLinesTest : public FootingTest {
 protected:
  // 2.0 x 2.0, h1 0.5, with the slope h2 under a top of `top` x `top`.
  void Square(float h2 = 0, float top = 0) {
    Footing(1, 2.0f, 2.0f, 0.5f, h2);
    FootingWork().TopA = FootingWork().TopB = top;
  }
  void ConcreteAndFormwork() {
    FootingConcrete_Calc();
    FootingFormwork_Calc();
  }
  // A blinding layer of 0.05 widened by 0.05 on each side.
  void Blinding() {
    // Three values describe one layer: SuteThick is the thickness in the volume, the work value
    // deepens the excavation, and the specification value widens each side, 2.00 + 2 * 0.05 =
    // 2.10.
    ws->SuteThick = 0.05f;
    FootingWork().SubBaseDepth = 0.05f;
    Spec().BlindingDepth = 0.05f;
  }
};

TEST_F(FootingLinesTest, RectangleWithoutSlope) {
  Square();
  ConcreteAndFormwork();
  EXPECT_EQ(CurCalcLine.ConFormula.str(), "2.000*2.000*0.50");
  EXPECT_EQ(CurCalcLine.ConQty.str(), "=2.00*1");
  EXPECT_EQ(CurCalcLine.ConResult.str(), "2.00");
  // The detail text keeps the A after the prism term even when no slope term follows.
  EXPECT_EQ(CurSubRec.ConDetail.str(), "2.000*2.000*0.50A");
  EXPECT_EQ(CurCalcLine.KataFormula.str(), "(2.00*2+2.00*2)*0.50");
  EXPECT_EQ(CurCalcLine.KataResult.str(), "4.00");
}

TEST_F(FootingLinesTest, SlopedTopUnderAColumn) {
  Square(0.3f, 0.7f);
  ConcreteAndFormwork();
  // The sloped part is ((2 * 2.00 + 0.70) * 2.00 + (2 * 0.70 + 2.00) * 0.70) * 0.30 / 6 = 0.589.
  EXPECT_EQ(CurCalcLine.ConFormula.str(), "2.000*2.000*0.50+0.59");
  EXPECT_EQ(CurSubRec.ConDetail.str(), "2.000*2.000*0.50A((2*2.00+0.70)*2.00+B(2*0.70+2.00)*0.70)*0.30/6");
  // Each sloped face is 0.72 high along the slope, from sqrt(0.65^2 + 0.30^2), and four of them
  // give 3.89.
  EXPECT_EQ(CurCalcLine.KataFormula.str(), "(2.00*2+2.00*2)*0.50+3.89");
  EXPECT_EQ(CurSubRec.KataDetail.str(), "(2.00*2+2.00*2)*0.50A(2.00+0.70)/2*0.72*2+B(2.00+0.70)/2*0.72*2");
  EXPECT_EQ(CurCalcLine.KataResult.str(), "7.89");
}

TEST_F(FootingLinesTest, GentleSlopeHasNoTopFormwork) {
  // A rise of 0.15 over a run of 0.65 is too flat to need a form on top, but its concrete still
  // counts.
  Square(0.15f, 0.7f);
  ConcreteAndFormwork();
  EXPECT_EQ(CurCalcLine.KataFormula.str(), "(2.00*2+2.00*2)*0.50");
  EXPECT_EQ(CurCalcLine.ConFormula.str(), "2.000*2.000*0.50+0.29");
}

TEST_F(FootingLinesTest, VerticalFaceOfASlopedTopCountsWithTheHeight) {
  // The top is as wide as the footing in X: that face stands vertical.
  Footing(1, 2.0f, 2.0f, 0.5f, 0.3f);
  // The run in X is zero, so the slant height there is just h2 = 0.30; in Y it stays 0.72 over a
  // run of 0.65.
  FootingWork().TopA = 2.0f;
  FootingWork().TopB = 0.7f;
  ConcreteAndFormwork();
  // 0.72 * (2.00 + 2.00) / 2 * 2 + 0.30 * (2.00 + 0.70) / 2 * 2
  EXPECT_EQ(CurCalcLine.KataFormula.str(), "(2.00*2+2.00*2)*0.50+3.69");
}

TEST_F(FootingLinesTest, TrapezoidAndCornerShapes) {
  Footing(5, 2.0f, 1.5f, 0.5f, 0, 1.0f);
  ConcreteAndFormwork();
  EXPECT_EQ(CurCalcLine.ConFormula.str(), "3.00/2*1.500*0.50");
  // One side is upright and the other slants: sqrt(1.00^2 + 1.50^2) = 1.80.
  EXPECT_EQ(CurCalcLine.KataFormula.str(), "(2.00+1.50+1.00+1.80)*0.50");

  // Notches of 0.3 x 0.3 at all four corners: C doubled to 0.36, the perimeter unchanged.
  CalcLine_ClearInit();
  Footing(3, 2.0f, 2.0f, 0.5f);
  // A notch removes its whole 0.3 * 0.3, four times 0.09 = 0.36, and its two inner edges replace
  // the equal lengths cut from the outline.
  for (auto& cut : ws->FootCut) cut[0] = cut[1] = 0.3f;
  ConcreteAndFormwork();
  EXPECT_EQ(CurCalcLine.ConFormula.str(), "(2.000*2.000-0.36)*0.50");
  EXPECT_EQ(CurCalcLine.KataFormula.str(), "(2.00*2+2.00*2)*0.50");
}

TEST_F(FootingLinesTest, SwitchedOffLines) {
  Square();
  ws->ConcreteOn = 0;
  ws->KataOn = 0;
  // A stale result is planted to show that the switched-off formwork routine blanks it. Concrete
  // writes "0" instead.
  CurCalcLine.KataResult = "9.99";
  ConcreteAndFormwork();
  EXPECT_EQ(CurCalcLine.ConResult.str(), "0");
  EXPECT_EQ(CurCalcLine.KataResult.str(), "");
  EXPECT_TRUE(CurCalcLine.ConFormula.empty());
}

TEST_F(FootingLinesTest, SubBaseLinesAndItems) {
  Square();
  Blinding();
  ws->IsSuteKata = 1;
  FootingSute_Calc();
  FootingSuteKata_Calc();
  EXPECT_EQ(CurCalcLine.Sute.Formula.str(), "2.10*2.10*0.050");
  EXPECT_EQ(CurCalcLine.Sute.Result.str(), "0.22");
  EXPECT_EQ(CurCalcLine.SuteKata.Formula.str(), "2.10*2+2.10*2");
  EXPECT_EQ(CurCalcLine.SuteKata.Result.str(), "8.40");

  // Further items take the 地業 widening; m3 gives a volume, m2 an area.
  RangeBelow.Units[3] = 3;
  RangeBelow.Units[9] = 2;
  FootingWork().SubBasePattern = 1;
  // Item numbers count from 1 and Units from 0, so item 4 uses Units[3]. The first argument of
  // FootingSubItem_Calc is the position, also from 1: position 2 is Items[1].
  RangeBelow.Parts[0].Items[1] = 4;
  RangeBelow.Parts[0].Thickness[1] = 0.1f;
  RangeBelow.Parts[0].Items[2] = 10;
  Spec().SubBaseDepth = 0.1f;
  FootingSubItem_Calc(2, 4);
  FootingSubItem_Calc(3, 10);
  EXPECT_EQ(CurCalcLine.SubBaseFormula[0].str(), "2.20*2.20*0.100");
  // Items start at 4 in SubBaseFormula, so item 10 lands at index 6.
  EXPECT_EQ(CurCalcLine.SubBaseFormula[6].str(), "2.20*2.20");
  // Only the m3 item has a volume: 2.20 * 2.20 * 0.100 = 0.484, rounded to 0.48.
  EXPECT_FLOAT_EQ(FootingSubItemVolume(), 0.48f);
}

TEST_F(FootingLinesTest, SurplusSoilWithTheGroundAboveTheFooting) {
  Square();
  Blinding();
  FootingWork().GLLevel = 0;
  FootingWork().BottomLevel = -1.5f;  // D = 1.55
  FootingConcrete_Calc();
  FootingSute_Calc();
  FootingEarth_Calc();
  // The allowance depends on the depth, so the expected text takes it from the same function.
  const std::string e = T2(ExcavationAllowance(1.55f));
  EXPECT_EQ(CurCalcLine.Nekiri.Formula.str(), "(2.00+" + e + "*2)*(2.00+" + e + "*2)*1.55");
  EXPECT_EQ(CurCalcLine.Zando.Formula.str(), "0.00+0.00+0.22+2.00");
  EXPECT_EQ(CurCalcLine.Zando.Result.str(), "2.22");
  // Backfill is the excavation less the surplus soil, 0.22 + 2.00 = 2.22.
  EXPECT_EQ(CurCalcLine.Umemodoshi.Formula.str(), CurCalcLine.Nekiri.Result.str() + "-2.22");
  EXPECT_TRUE(CurCalcLine.Morido.Formula.empty());
}

TEST_F(FootingLinesTest, GroundAtTheFootOfTheSlopeCountsTheSlopedPartEmpty) {
  Square(0.3f, 0.7f);
  Blinding();
  FootingWork().GLLevel = 0;
  FootingWork().BottomLevel = -0.5f;  // D = 0.55 = Round2(depth + h1): case 2, g = 0
  FootingConcrete_Calc();
  FootingSute_Calc();
  FootingEarth_Calc();
  // The fifth term appears because the footing has a slope; without one the line stops after the
  // prism.
  EXPECT_EQ(CurCalcLine.Zando.Formula.str(), "0.00+0.00+0.22+2.00+0.00");
}

TEST_F(FootingLinesTest, GroundInThePrism) {
  Square();
  Blinding();
  FootingWork().GLLevel = 0;
  FootingWork().BottomLevel = -0.25f;  // G 0.30 with the blinding's 0.05
  FootingConcrete_Calc();
  FootingSute_Calc();
  FootingEarth_Calc();
  // (0.30 - 0.05) / 0.5 of the prism's 2.00.
  EXPECT_EQ(CurCalcLine.Zando.Formula.str(), "0.00+0.00+0.22+1.00");
}

TEST_F(FootingLinesTest, FootingAboveTheGroundIsFilled) {
  Square();
  ws->JigyoThick = 0.1f;
  // The two SubBaseDepth values differ in role: this one is the layer's thickness, giving D = -0.2
  // + 0.1 = -0.10, while the specification's 0.15 widens the fill on each side.
  FootingWork().SubBaseDepth = 0.1f;
  Spec().SubBaseDepth = 0.15f;
  FootingWork().GLLevel = 0;
  FootingWork().BottomLevel = 0.2f;  // D = -0.10
  FootingEarth_Calc();
  EXPECT_EQ(CurCalcLine.Morido.Formula.str(), "(2.00+0.15*2)*(2.00+0.15*2)*0.10");
  EXPECT_TRUE(CurCalcLine.Nekiri.Formula.empty());
  EXPECT_TRUE(CurCalcLine.Zando.Formula.empty());
  EXPECT_TRUE(CurCalcLine.Umemodoshi.Formula.empty());
}

TEST_F(FootingLinesTest, StripBaseAddsTheBuriedPartOfItsGirder) {
  StripFootingMode = 1;
  StripBase.NBLength = 6.0f;
  StripBase.NBExcavLength = 6.0f;
  StripBase.NBGirderWidth = 0.4f;
  StripBase.NBGirderBottom = -0.3f;
  StripBase.NBGirderDepth = 0.9f;
  StripBase.NBGirderVolume = 2.16f;
  Footing(1, 1.2f, 6.0f, 0.3f);
  FootingConcrete_Calc();
  FootingEarth_Calc();
  // The two volumes happen to match: the fourth term is the base, 1.2 * 0.3 * 6.0 = 2.16. The
  // girder has 0.3 of its 0.9 depth below ground, so 2.16 / 3 = 0.72 is added.
  EXPECT_EQ(CurCalcLine.ConFormula.str(), "1.200*0.30*6.00");
  // Ground above the base (D 0.60 >= Hb 0.30): the base and a third of the girder.
  EXPECT_EQ(CurCalcLine.Zando.Formula.str(), "0.00+0.00+0.00+2.16+0.72");
}

}  // namespace
}  // namespace vorn::test
