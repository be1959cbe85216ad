// Formulas generated from stair and parapet sections, read from the grid
// cells and the entry they were entered into.
#include <string>

#include "opt_cal_fixture.h"
#include "openings/formula/section_bar_lines.h"

namespace vorn::test {
namespace {

TSectionBarRow ByPitch(std::int32_t bar, std::int32_t pitch, const char* a1 = "", const char* a2 = "") {
  TSectionBarRow r{};
  r.Bar1 = bar;
  r.BarMode = 1;
  r.CountKind = 1;
  r.Value1 = pitch;
  r.Anchor1 = a1;
  r.Anchor2 = a2;
  return r;
}

TSectionBarRow ByCount(std::int32_t bar, std::int32_t count, const char* a1 = "", const char* a2 = "") {
  TSectionBarRow r{};
  r.Bar1 = bar;
  r.BarMode = 1;
  r.Value1 = count;
  r.Anchor1 = a1;
  r.Anchor2 = a2;
  return r;
}

class FormulaGeneration : public OptCalTest {
 protected:
  void SetUp() override {
    OptCalTest::SetUp();
    model.CurPart = 8;
    model.GoToNewEntry();
    TStepKindRec& s = model.StepKindWork;
    s.Tread = 0.25f;
    s.Riser = 0.18f;
    s.Steps = 12;
    s.Width = 1.2f;
    s.SlabThick = 0.15f;
    s.LandingThick = 0.15f;
    s.LandingMainLen = 1.2f;
    s.LandingDistLen = 2.4f;
    s.HandrailThick = 0.15f;
    s.HandrailHeight = 0.9f;
    s.HandrailLength = 3.0f;
  }
  // Rebar line i (from 1): bar, formula, joints, count, memo.
  std::string Line(int i) const {
    return view.Cell(3, 1, i) + " " + view.Cell(3, 2, i) + " " + view.Cell(3, 4, i) + " " + view.Cell(3, 6, i) + " " +
           model.CurOpt.RebarRows[i - 1].Memo.str();
  }
};

TEST_F(FormulaGeneration, StairRowsAndBarLines) {
  JointStrings[1] = "4.0";  // 4 m stock for D16 and below
  TStepKindRec& s = model.StepKindWork;
  s.Bars[0] = ByPitch(2, 200, "40d", "40d");  // 上主筋 over W = 1.2: 7 bars
  s.Bars[2] = ByPitch(1, 200);                 // 稲妻筋, two bars alternating
  s.Bars[2].BarMode = 2;
  s.Bars[2].Bar2 = 2;
  s.Bars[3] = ByCount(2, 2);                   // 段鼻筋, 2 per step
  s.Bars[6] = ByCount(2, 5, "0.3m");           // 踊場上主筋
  s.Bars[7] = ByCount(0, 5);                   // no first bar: nothing
  s.Bars[8] = ByCount(2, 0);                   // count 0: nothing
  model.CurStepKind = 0;
  model.MakeSectionFormulas();

  EXPECT_EQ(view.Cell(1, 2, 1), "0.250*0.180*12/2*1.200");
  EXPECT_EQ(view.Cell(1, 2, 2), "3.697*0.150*1.200");
  EXPECT_EQ(view.Cell(1, 1, 1), "*");
  EXPECT_EQ(view.Cell(1, 3, 1), "1");
  EXPECT_EQ(model.CurOpt.ConcreteRows[0].Memo.str(), "段部");
  EXPECT_EQ(view.Cell(2, 2, 1), "0.25*12*1.2");
  EXPECT_EQ(view.Cell(2, 2, 3), "3.697*1.2");
  EXPECT_EQ(view.Cell(2, 2, 4), "1.2*2.4");  // no stringer: landing in row 4
  EXPECT_EQ(view.Cell(2, 2, 5).substr(0, 8), "0.9*3*2-");
  EXPECT_EQ(view.Cell(2, 2, 6), "");

  // 3.697 + 80 x 0.013 = 4.737 m: one joint on 4 m bars.
  EXPECT_EQ(Line(1), "D13 3.697+40d+40d 1 7 上主筋");
  EXPECT_EQ(Line(2), "D10 5.16 1 4 稲妻筋");
  EXPECT_EQ(Line(3), "D13 5.16 1 3 稲妻筋");
  EXPECT_EQ(Line(4), "D13 1.2 0 24 段鼻筋");
  EXPECT_EQ(Line(5), "D13 1.2+0.3 0 5 踊場上主筋");
  EXPECT_EQ(view.Cell(3, 1, 6), "D");
  EXPECT_EQ(model.CurOpt.RebarRows[0].LapCount, 1);
  EXPECT_EQ(model.CurOpt.LinkKind, kOptStairLink);
  EXPECT_EQ(model.CurOpt.LinkIndex, 0);
  EXPECT_TRUE(view.messages.empty());
  EXPECT_TRUE(view.questions.empty());  // the clearing asks nothing
}

TEST_F(FormulaGeneration, StairEdgeSizes) {
  TStepKindRec& s = model.StepKindWork;
  s.Steps = 0;  // no steps: no slope, no step bars
  s.StringerFaces = 2;
  s.HandrailHeight = 0;
  for (int i : {0, 2, 3, 5}) s.Bars[i] = ByCount(2, 3);
  s.Bars[10] = ByCount(2, 3);           // 手摺外縦筋: no height, nothing
  s.Bars[12] = ByPitch(1, 200);         // 手摺外横筋 by pitch over H = 0: one bar
  s.Bars[12].BarMode = 2;
  s.Bars[12].Bar2 = 2;                  // n = 1: the second line gets 0 and is not written
  s.Bars[6] = ByCount(3, 4);
  model.CurStepKind = 0;
  model.MakeSectionFormulas();

  EXPECT_EQ(view.Cell(1, 2, 1), "0.250*0.180*0/2*1.200");
  EXPECT_EQ(view.Cell(2, 2, 4), "0.25*0.18*0/2*2");
  EXPECT_EQ(view.Cell(2, 2, 5), "0*0.15*2");
  EXPECT_EQ(view.Cell(2, 1, 7), "1");  // the handrail row: its kind only
  EXPECT_EQ(view.Cell(2, 2, 7), "");
  EXPECT_EQ(Line(1), "D16 1.2 0 4 踊場上主筋");
  EXPECT_EQ(Line(2), "D10 3 0 1 手摺外横筋");
  EXPECT_EQ(view.Cell(3, 1, 3), "D");
}

TEST_F(FormulaGeneration, PitchSplitsOddCountsToTheFirstBar) {
  TSectionBarRow two = ByPitch(1, 200);
  two.BarMode = 2;
  two.Bar2 = 2;
  const SectionBarLinePair seven = SectionBarLines(two, 1.2f);
  EXPECT_EQ(seven[0].Count, 4);
  EXPECT_EQ(seven[1].Count, 3);
  EXPECT_EQ(seven[1].Bar, 2);
  const SectionBarLinePair one = SectionBarLines(two, 0.0f);
  EXPECT_EQ(one[0].Count, 1);
  EXPECT_EQ(one[1].Count, 0);
  two.BarMode = 0;
  EXPECT_EQ(SectionBarLines(two, 1.2f)[0].Count, 0);
}

TEST_F(FormulaGeneration, ASecondRunClearsTheFirst) {
  model.StepKindWork.Bars[0] = ByCount(2, 3);
  model.StepKindWork.Bars[1] = ByCount(2, 3);
  model.MakeSectionFormulas();
  ASSERT_EQ(view.Cell(3, 1, 2), "D13");
  model.StepKindWork.Bars[1] = TSectionBarRow{};
  model.MakeSectionFormulas();
  EXPECT_EQ(view.Cell(3, 1, 1), "D13");
  EXPECT_EQ(view.Cell(3, 1, 2), "D");
  EXPECT_EQ(model.CurOpt.RebarRows[1].Bar, 0);
  EXPECT_EQ(model.StepKindWork.Bars[0].Value1, 3);  // the section itself stays
}

TEST_F(FormulaGeneration, ParapetWithoutLedge) {
  model.CurPart = 9;
  model.GoToNewEntry();
  TParaKindRec& p = model.ParaKindWork;
  p.A = 0.15f;
  p.B = 1.1f;
  p.TotalLength = 10;
  p.Bars[0] = ByPitch(2, 200, "40d");  // over 10 m: 51 bars
  p.Bars[3] = ByCount(2, 6, "40d", "35d");
  model.CurParaKind = 2;
  model.MakeSectionFormulas();
  EXPECT_EQ(view.Cell(1, 2, 1), "1.100*0.150*10.000");
  EXPECT_EQ(view.Cell(1, 2, 2), "(0+0)*0/2*10");
  EXPECT_EQ(view.Cell(2, 2, 1), "1.1*10");
  EXPECT_EQ(view.Cell(2, 2, 2), "(1.1+0)*10");
  EXPECT_EQ(Line(1), "D13 1.1+40d 0 51 外側縦筋");
  EXPECT_EQ(Line(2), "D13 10+40d+35d 1 6 外側横筋");
  EXPECT_EQ(model.CurOpt.LinkKind, kOptParapetLink);
  EXPECT_EQ(model.CurOpt.LinkIndex, 2);
}

TEST_F(FormulaGeneration, FormulaLongerThanItsCellIsRefusedNamingTheRow) {
  model.CurPart = 9;
  model.GoToNewEntry();
  TParaKindRec& p = model.ParaKindWork;
  p.A = 0.15f;
  p.B = 1.1f;
  p.C = 0.325f;
  p.D = 0.05f;
  p.E = 0.1f;
  p.TotalLength = 123.456f;
  model.MakeSectionFormulas();
  // "(0.15+0.1)*0.325/2*123.456" is 26 bytes: cut to 25 it would end "*123.4".
  EXPECT_EQ(view.Cell(1, 2, 2), "");
  EXPECT_EQ(model.CurOpt.ConcreteRows[1].Formula.str(), "");
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0].rfind("アゴ", 0), 0u);
  EXPECT_EQ(view.Cell(1, 2, 1), "1.100*0.150*123.456");
}

}  // namespace
}  // namespace vorn::test
