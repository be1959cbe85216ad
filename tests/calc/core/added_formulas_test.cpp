#include "calc/core/added_formulas.h"

#include <gtest/gtest.h>

#include "calc/core/bar_line.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/section_kind.h"
#include "shared_routines_fixture.h"

namespace vorn {
namespace {

using test::SharedRoutinesTest;

TEST_F(SharedRoutinesTest, NestedEvaluationGoesGroupByGroup) {
  struct Case {
    const char* text;
    float value;
  };
  const Case cases[] = {
      {"(1+2)*(4+(2+3))", 27.0f},
      {"2*(0-(-1))", 2.0f},   // 0--1.00000 becomes 0+1.00000
      {"-(0-1)", 1.0f},       // --1.00000 at the start loses its signs
      {"(0.40*0.80*6.00)*2", 3.84f},
      {"3*4", 12.0f},
      {"((2))", 2.0f},
      {"(1/3)*3", 0.99999f},  // the group is carried on as the text 0.33333
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Formula_EvalNested(c.text), c.value) << c.text;
  EXPECT_THROW(Formula_EvalNested("1+2)*3"), TFormulaTextError);  // ")" without "("
  EXPECT_THROW(Formula_EvalNested("(1+)*3"), TFormulaTextError);
}

class AddedFormulaTest : public SharedRoutinesTest {
 protected:
  void SetUp() override {
    SharedRoutinesTest::SetUp();
    CalcLine_Clear();
    ws->CurMemberName = "G1";
    ws->PlaceCount = 2;
  }
  TLstAddPart& Part() { return CurAddPartOf(*ws); }
};

TEST_F(AddedFormulaTest, VariablesOfTheAdditionalFormulasByKind) {
  struct Case {
    std::int32_t section;
    const char* text;
    const char* result;
  };
  ws->LowerSize[1] = 2.0f;
  ws->LowerSize[2] = 3.0f;
  ws->LowerSize[4] = 0.5f;
  ws->LowerSize[5] = 0.25f;
  ws->SectionB = 0.6f;
  ws->SectionD = 0.7f;
  ws->ColumnHeight = 3.5f;
  ws->HoopSizeX = 0.5f;
  ws->HoopSizeY = 0.55f;
  ws->TopGirderDepth = 0.8f;
  ws->JointGirderWidth = 0.4f;
  ws->JointGirderDepth = 0.9f;
  ws->MemberLength = 6.0f;
  ws->StirrupWidth = 0.33f;
  ws->StirrupHeight = 0.83f;
  ws->MemberThickness = 0.15f;
  ws->SlabShortSide = 4.0f;
  ws->SlabLongSide = 7.5f;
  ws->WallHeight = 2.8f;
  const Case cases[] = {
      {skFooting, "A*b*C", "2.00*3.00*0.50"},
      {skPedestal, "a+B+l+E+f+C+G", "0.60+0.70+3.50+0.50+0.55+3.50+4.25"},
      {skColumn, "C+g", "2.70+0.80"},
      {skGirder, "A*B*L+E+F", "0.40*0.90*6.00+0.33+0.83"},
      {skSlab, "a*S*l", "0.15*4.00*7.50"},
      {skRPlate, "A", "0.15"},
      {skWall, "A*W*h", "0.15*6.00*2.80"},
      {skStair, "A*B", "A*B"},
  };
  for (const Case& c : cases) {
    ws->CalcSection = c.section;
    EXPECT_EQ(AddFormula_SetVars(c.text), c.result) << c.section;
  }
}

TEST_F(AddedFormulaTest, ConcreteAndFormworkLines) {
  ws->CalcSection = skGirder;
  ws->JointGirderWidth = 0.4f;
  ws->JointGirderDepth = 0.8f;
  ws->MemberLength = 6.0f;
  TLstAddPart& p = Part();
  p.ConFormula[0] = "A*B*L";
  p.ConTimes[0] = "2";
  p.ConKindNo[0] = 3;
  p.ConMemo[0] = "増打";
  p.ConFormula[2] = "a*b";
  p.ConTimes[2] = "1.5";
  p.ConFormula[3] = "A";
  p.ConTimes[3] = "L/4";
  p.FormFormula[1] = "L*B";
  p.FormTimes[1] = "2";
  p.FormKindNo[1] = 1;
  p.FormMemo[1] = "側面";

  EvalAddConcrete();
  const TCalcLineRec& line = CurCalcLine;
  EXPECT_EQ(line.AddConFormula[0].view(), "(0.40*0.80*6.00)*2");
  EXPECT_EQ(line.AddConQty[0].view(), "=3.84*2");
  EXPECT_EQ(line.AddConResult[0].view(), "7.68");
  EXPECT_EQ(line.AddConKind[0], 3);
  EXPECT_EQ(line.AddConName[0].view(), "増打");
  // An empty row makes no line.
  EXPECT_EQ(line.AddConFormula[1].view(), "");
  EXPECT_EQ(line.AddConResult[1].view(), "");
  EXPECT_EQ(line.AddConFormula[2].view(), "(0.40*0.80)*1.500");
  EXPECT_EQ(line.AddConQty[2].view(), "=0.48*2");
  EXPECT_EQ(line.AddConResult[2].view(), "0.96");
  EXPECT_EQ(line.AddConFormula[3].view(), "(0.40)*1.500");  // the multiplier with its letters put in
  EXPECT_EQ(line.AddKataFormula[1].view(), "");              // formwork only on request

  EvalAddFormwork();
  EXPECT_EQ(line.AddKataFormula[1].view(), "(6.00*0.80)*2");
  EXPECT_EQ(line.AddKataQty[1].view(), "=9.60*2");
  EXPECT_EQ(line.AddKataResult[1].view(), "19.20");
  EXPECT_EQ(line.AddKataKind[1], 1);
  EXPECT_EQ(line.AddKataName[1].view(), "側面");
}

// A line's volume is rounded to 2 decimals before it is multiplied by the
// members placed: (0.333)*1 = 0.333, written 0.33; 0.33*3 = 0.99 (0.333*3 =
// 0.999 would show 1.00).
TEST_F(AddedFormulaTest, AVolumeIsRoundedBeforeItIsMultipliedByThePlaces) {
  ws->CalcSection = skGirder;
  ws->PlaceCount = 3;
  TLstAddPart& p = Part();
  p.ConFormula[0] = "0.333";
  p.ConTimes[0] = "1";
  p.FormFormula[0] = "0.333";
  p.FormTimes[0] = "1";
  EvalAddConcrete();
  EvalAddFormwork();
  const TCalcLineRec& line = CurCalcLine;
  EXPECT_EQ(line.AddConQty[0].view(), "=0.33*3");
  EXPECT_EQ(line.AddConResult[0].view(), "0.99");
  EXPECT_EQ(line.AddKataQty[0].view(), "=0.33*3");
  EXPECT_EQ(line.AddKataResult[0].view(), "0.99");
}

// A formula the run writes out can outgrow the 100 bytes its line keeps for
// the report (a bar over many spans, letters of large values): the line
// shows its first 100 bytes, but the quantity is that of the whole formula,
// since a formula cut short is another formula (or none at all).
TEST_F(AddedFormulaTest, AFormulaLongerThanItsFieldCountsWhole) {
  // A bar line: 31 terms of 1.25 (154 bytes) make 38.75 m.
  std::string bar = "1.25";
  for (int k = 0; k < 30; ++k) bar += "+1.25";
  ASSERT_EQ(bar.size(), 154u);
  const std::int32_t i = BarLine_Begin("上端筋", 2);
  BarLine_Finish(i, bar, "*2*1");
  const TCalcLineRec& line = CurCalcLine;
  EXPECT_EQ(line.BarFormula[i].view(), bar.substr(0, 100));
  EXPECT_EQ(line.BarQty[i].view(), "=38.75*2*1");
  EXPECT_EQ(line.BarResult[i].view(), "77.50");  // 38.75 x 2 x 1

  // An additional concrete line: 13 letters A of 1234.56 (25 bytes typed)
  // written out are 103 bytes within the brackets; 13 x 1234.56 = 16049.28,
  // times 2 = 32098.56 a member, at 2 places 64197.12.
  ws->CalcSection = skGirder;
  ws->JointGirderWidth = 1234.56f;
  Part().ConFormula[0] = "A+A+A+A+A+A+A+A+A+A+A+A+A";
  Part().ConTimes[0] = "2";
  EvalAddConcrete();
  EXPECT_EQ(line.AddConFormula[0].size(), 100u);
  EXPECT_EQ(line.AddConFormula[0].view().substr(0, 9), "(1234.56+");
  EXPECT_EQ(line.AddConQty[0].view(), "=32098.56*2");
  EXPECT_EQ(line.AddConResult[0].view(), "64197.12");
}

TEST_F(AddedFormulaTest, UnreadableAdditionalFormulaStopsNamingTheMember) {
  ws->CalcSection = skGirder;
  Part().ConFormula[4] = "A*";
  Part().ConTimes[4] = "1";
  try {
    EvalAddConcrete();
    FAIL() << "no error";
  } catch (const TFormulaTextError& e) {
    EXPECT_NE(std::string(e.what()).find("梁 G1 の式"), std::string::npos) << e.what();
  }
}

// A wall with one grade row SD345 (D13) that is lapped by 40d and never
// welded, and SD390 (D19) that is welded from D19 on.
class AddedRebarTest : public AddedFormulaTest {
 protected:
  void SetUp() override {
    AddedFormulaTest::SetUp();
    ws->CalcSection = skWall;
    ws->PlaceCount = 1;
    ws->CurShiyoPage = 9;
    ws->MemberThickness = 0.2f;
    ws->MemberLength = 5.0f;
    ws->WallHeight = 6.0f;
    BarKikaku[2] = "SD345";
    BarKikaku[4] = "SD390";
    ws->GradeNames[2] = "SD345";
    ws->GradeNames[3] = "SD390";
    ws->AddLapTerm[2] = "40d";
    ws->AddWeldFrom[3] = 4;
    ws->AddLapTerm[3] = "45d";
    ws->CurShiyoNo = 0;
    ws->ShiyoSymbols[0][0] = "LA";
    ws->ShiyoGradeNames[0][0] = "SD345";
    ws->ShiyoGradeValues[0][0][0] = "35d";
  }
  void Row(int i, const char* formula, const char* count, std::int32_t barRow, const char* memo = "") {
    Part().BarFormula[i] = formula;
    Part().BarCount[i] = count;
    Part().BarDia[i] = barRow;
    Part().BarMemo[i] = memo;
  }
};

TEST_F(AddedRebarTest, LapJointsCountsAndRounding) {
  RangeMax.Jot[7] = 1;  // cbWallJotH: formulas with H get laps
  Row(0, "H+0.3", "W/0.2", 2, "開口補強");  // 6.3 m of D13: one lap of 40d
  Row(1, "2.5", "5", 2);                    // numbers only: no cbWallJot
  Row(2, "1", "W/0.3", 2);                  // 16.67 rounded up
  Row(3, "1", "1", 0);                      // no bar row: no line
  Row(4, "LA+1", "1", 2);                   // a symbol whose coefficient holds d
  Row(5, "1", "2.5", 2);                    // no letter, no "/": not rounded
  EvalAddRebar();
  const TCalcLineRec& line = CurCalcLine;

  EXPECT_EQ(line.AddBarSize[0].view(), "D13");
  EXPECT_EQ(line.AddBarFormula[0].view(), "6.00+0.3+0.52*1");
  EXPECT_EQ(line.AddBarQty[0].view(), "=6.82*25*1");
  EXPECT_EQ(line.AddBarResult[0].view(), "170.50");
  EXPECT_EQ(line.AddBarName[0].view(), "開口補強");
  EXPECT_EQ(line.AddBarJoints[0].view(), "");
  EXPECT_EQ(ws->CurShiyoRow, 2);

  EXPECT_EQ(line.AddBarFormula[1].view(), "2.5");
  EXPECT_EQ(line.AddBarQty[1].view(), "=2.50*5*1");
  EXPECT_EQ(line.AddBarResult[1].view(), "12.50");

  EXPECT_EQ(line.AddBarQty[2].view(), "=1.00*17*1");

  EXPECT_EQ(line.AddBarSize[3].view(), "");
  EXPECT_EQ(line.AddBarFormula[3].view(), "");

  EXPECT_EQ(line.AddBarFormula[4].view(), "35d+1");
  EXPECT_EQ(line.AddBarQty[4].view(), "=1.46*1*1");  // 35 x 0.013 + 1
  EXPECT_EQ(line.AddBarQty[5].view(), "=1.00*2.500*1");
  EXPECT_TRUE(dialog.asked.empty());
}

TEST_F(AddedRebarTest, NumbersOnlySwitchAndPressureWelds) {
  RangeMax.Jot[13] = 1;  // cbWallJot: formulas written in numbers
  ws->PlaceCount = 3;
  Row(0, "15", "2", 4);   // D19, welded from D19: two welds, no laps
  Row(1, "H+1", "2", 2);  // uses H, whose switch is off
  EvalAddRebar();
  const TCalcLineRec& line = CurCalcLine;
  EXPECT_EQ(line.AddBarFormula[0].view(), "15+0.00*2");
  EXPECT_EQ(line.AddBarQty[0].view(), "=15.00*2*3");
  EXPECT_EQ(line.AddBarResult[0].view(), "90.00");
  EXPECT_EQ(line.AddBarJoints[0].view(), "12.00");  // 3 places x 2 welds x 2 bars
  EXPECT_EQ(line.AddBarFormula[1].view(), "6.00+1");
  EXPECT_EQ(line.AddBarJoints[1].view(), "");
}

TEST_F(AddedRebarTest, UnregisteredSymbolIsQuestioned) {
  Row(0, "L1*2", "1", 2);
  dialog.answers = {false};
  EvalAddRebar();
  ASSERT_EQ(dialog.asked.size(), 1u);
  EXPECT_EQ(dialog.asked[0],
            "壁リスト部追加式(鉄筋)でL1が使用されていますが、\r\n指定された仕様の係数に登録されていません\r\n"
            "このまま計算を続けますか？");
  EXPECT_EQ(CalcAbortFlag, 1);
}

}  // namespace
}  // namespace vorn
