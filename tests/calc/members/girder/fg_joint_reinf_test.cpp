// Foundation-joint reinforcement at a girder end on a footing, with the
// 標準値 record: ranges of the added-concrete height D, counts by count or
// pitch, and the ends that get none.

#include <string>

#include "bar_work_fixture.h"
#include "calc/core/formula_text.h"
#include "calc/members/girder/bars/fg_joint_reinf.h"
#include "spec/shiyo_data.h"
#include "spec/shiyo_joint_rules.h"

namespace vorn::test {
namespace {

// Runs the reinforcement routine on one girder end and compares the bar lines it leaves in
// CurCalcLine. SetUp places the start end on footing F1, with one plan segment and the standard
// record in the global joint table. Each test then changes the record or the end conditions and
// calls Lines, which sets the height D and collects the result. Because the table is global, it is
// saved first and put back in TearDown.
class FgJointReinfTest : public GirderBarTest {
 protected:
  void SetUp() override {
    GirderBarTest::SetUp();
    saved = ShiyoFgHokyo;
    ShiyoFgHokyo[0] = StandardJointRecord();
    ws->PlanLineCount[2] = 1;
    ws->PlanLineSegs[2][0] = 1;
    TCalcMemberRec seg{};
    seg.EdColumn = 1;
    ws->PlanMembers[2].Add(seg);
    GirderWork().GirderWidth = 0.4f;
    GirderWork().FootHeightSt = 0.5f;
    GirderWork().FootBaseTopSt = -1.0f;
    TLineMemberWork& l = LineWork();
    l.StNodeKind = 1;
    l.StNodeName = "F1";
    l.SupportShiftSt = 0.6f;
  }
  void TearDown() override {
    ShiyoFgHokyo = saved;
    GirderBarTest::TearDown();
  }
  // The lines of the start end with an added-concrete height d.
  std::vector<std::string> Lines(float d) {
    // The footing's base top is at -1.0, so a girder bottom d above it makes D equal to d.
    GirderWork().GBotSt = -1.0f + d;
    // The line record and its counter are reset together, so repeated calls in one test don't mix.
    // The record stays filled afterwards, and tests read its formulas after the call.
    CalcLine_ClearInit();
    ws->CalcLineNo = 0;
    FgJointReinf();
    std::vector<std::string> out;
    for (int i = 0; i < ws->CalcLineNo; ++i)
      out.push_back(CurCalcLine.BarName[i].str() + " " + CurCalcLine.BarSize[i].str() + " " +
                    CurCalcLine.BarQty[i].str());
    return out;
  }
  using V = std::vector<std::string>;
  TShiyoFgHokyoSet saved{};
};

// For D = 0.3 the length of 補強A is 35 x 0.013 + 0.30 + 0.50 + 0.15 = 1.405, shown as 1.41. At D =
// 0.8 補強B is 0.35 + 0.80 + 0.35 = 1.50. Heights of 0 and 1.2 lie outside the ranges and give no
// line.
TEST_F(FgJointReinfTest, RangesOfTheAddedConcrete) {
  // 補強A over 0.40 of width; 補強B 2 x (⌈600/250⌉ + 1 - 1) = 6; 補強C ⌈800/250⌉ + 1 = 5.
  EXPECT_EQ(Lines(0.3f), (V{"基礎接合部/補強A D13 =1.41*3*1"}));
  EXPECT_EQ(CurCalcLine.BarFormula[0].str(), "35d+0.30+0.50+0.15");
  EXPECT_EQ(Lines(0.5f).size(), 1u);  // the middle limit belongs to the first range
  EXPECT_EQ(Lines(0.8f), (V{"基礎接合部/補強A D13 =1.91*3*1", "基礎接合部/補強B D10 =1.50*6*1",
                            "基礎接合部/補強C D10 =2.30*5*1"}));
  EXPECT_EQ(CurCalcLine.BarFormula[1].str(), "35d+0.80+35d");
  EXPECT_EQ(CurCalcLine.BarFormula[2].str(), "35d+1.60+35d");  // L = 2 x 0.60 + 0.40
  EXPECT_EQ(Lines(1.2f), V{});
  EXPECT_EQ(Lines(0.0f), V{});
}

TEST_F(FgJointReinfTest, EndsWithoutReinforcement) {
  struct Case {
    const char* what;
    std::int32_t kind;
    const char* name;
    float shift;
    const char* wall;
    std::int32_t segKind;
    std::size_t lines;
  } cases[] = {
      {"footing", 1, "F1", 0.6f, "", 0, 1},
      {"column", 2, "C1", 0.6f, "", 0, 0},
      {"unnamed footing", 1, "", 0.6f, "", 0, 0},
      {"no shift", 1, "F1", 0.0f, "", 0, 0},
      {"wall on the first segment", 1, "F1", 0.6f, "W1", 0, 0},
      {"wall on a segment of kind -1", 1, "F1", 0.6f, "W1", -1, 1},
  };
  // Each case sets every field that varies, so nothing carries over from the one before. D = 0.3
  // yields a single line where reinforcement applies, hence the counts of 1 or 0.
  for (const Case& c : cases) {
    TLineMemberWork& l = LineWork();
    l.StNodeKind = c.kind;
    l.StNodeName = c.name;
    l.SupportShiftSt = c.shift;
    TCalcMemberRec& seg = const_cast<TCalcMemberRec&>(ws->PlanMembers[2][0]);
    seg.WallName = c.wall;
    seg.Kind = c.segKind;
    EXPECT_EQ(Lines(0.3f).size(), c.lines) << c.what;
  }
}

// Two counts of 2 with the same diameter are added into one line of 4 bars, not written as two
// lines.
TEST_F(FgJointReinfTest, EqualDiametersAreOneLine) {
  TShiyoJointBarRow& a = ShiyoFgHokyo[0].VertA1;
  a.Dia2 = a.Dia1;
  a.Value1 = a.Value2 = 2;
  a.DiaCount = 2;
  EXPECT_EQ(Lines(0.3f), (V{"基礎接合部/補強A D13 =1.41*4*1"}));
}

TEST_F(FgJointReinfTest, FormulaThatNoLongerParsesStopsNamingIt) {
  // The formula ends in an operator without an operand. TearDown restores the changed record.
  ShiyoFgHokyo[0].VertA1.LengthFormula = "35d+D+*";
  EXPECT_THROW(Lines(0.3f), TFormulaTextError);
}

}  // namespace
}  // namespace vorn::test
