// Foot and head reinforcement of a column, and the column bar terms.

#include "calc/core/calc_options.h"
#include "calc/members/column/column_bar_terms.h"
#include "calc/members/column/column_reinf.h"
#include "column_bar_fixture.h"

namespace vorn::test {
namespace {

// The foot and head rows are alike, four D19 bars each, so differences between the two lines come
// from the girders and extensions alone.
class ColumnReinfTest : public ColumnBarTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, as the workspace and specification cells changed below must
    // already exist.
    ColumnBarTest::SetUp();
    for (int j = 0; j < 10; ++j) {
      TShiyoCRec& s = Spec(j);
      s.ExtraSub = "0.1m";
      s.FootExtension = "0.5m";
      s.HeadExtension = "0.4m";
      s.AnchorMainTop = "g+10d";
      s.AnchorMainBottom = "g+20d";
    }
    ws->LowerName = "C1";
    ws->LowerGirderDepth = 0.7f;
    ColumnWork().ColBarRows[kFootReinf] = TLstBarRow{kColD19, 0, 4, 0, 0, {}, 1, 0};
    ColumnWork().ColBarRows[kHeadReinf] = TLstBarRow{kColD19, 0, 4, 0, 0, {}, 1, 0};
  }
  V Lines() {
    CalcLine_ClearInit();
    ws->CalcLineNo = 0;
    CReinf_Lines();
    return Written();
  }
};

// The foot bar passes through the girder below (0.70) and the head bar through the one above
// (0.80), with 0.10 added at both ends.
TEST_F(ColumnReinfTest, FootAndHeadOverTheGirders) {
  EXPECT_EQ(Lines(), (V{"脚補強筋 D19 0.10+0.70+0.50+0.10 =1.40*4*1", "頭補強筋 D19 0.10+0.40+0.80+0.10 =1.40*4*1"}));
}

// A footing below, or a stop level above, drops the girder depth and the 0.10 at that end.
TEST_F(ColumnReinfTest, OnAFootingAndUnderAStop) {
  ws->LowerName = "F1";
  ColumnWork().TopBarStopLevel = 3.2f;
  EXPECT_EQ(Lines(), (V{"脚補強筋 D19 0.50+0.10 =0.60*4*1", "頭補強筋 D19 0.10+0.40 =0.50*4*1"}));
}

// The anchorage replaces the girder passage: g is the girder depth and d the bar size, so 0.70 +
// 20 x 0.019 = 1.08 at the foot and 0.80 + 10 x 0.019 = 0.99 at the head.
TEST_F(ColumnReinfTest, StudColumnAnchorsIntoTheGirders) {
  ColumnWork().IsMabashira = 1;
  ws->TopGirderDepth = 0.8f;
  EXPECT_EQ(Lines(), (V{"脚補強筋 D19 1.08+0.50+0.10 =1.68*4*1", "頭補強筋 D19 0.10+0.40+0.99 =1.49*4*1"}));
  EXPECT_EQ(ws->BarEndNo, 0);
}

TEST_F(ColumnReinfTest, ExtensionTermsTakeTheColumnLetters) {
  EXPECT_FLOAT_EQ(ReinfExt_Eval("H/2+C", 19), 1.70f);  // 2.20/2+0.60
  EXPECT_FLOAT_EQ(ReinfExt_Eval("g+c", 19), 1.40f);
  ws->SectionD = 0.8f;  // c is the larger size
  EXPECT_FLOAT_EQ(ReinfExt_Eval("H/2+C", 19), 1.90f);  // 2.20/2+0.80
  ws->SectionD = 0.6f;
  // Only the first h is the clear height (both would give 1.65); the second
  // reaches the evaluator as it stands.
  EXPECT_FLOAT_EQ(ReinfExt_Eval("h/2+h/4", 19), 1.10f);
}

TEST_F(ColumnReinfTest, DifferentSizesMeetInAWeldByTheRule) {
  constexpr std::int32_t kD29 = 7;
  // The rule is a global, so it is put back at the end.
  const std::int32_t saved = GasJointPtn;
  struct Case {
    std::int32_t rule, a, b;
    bool allowed;
  } cases[] = {{1, kColD22, kColD25, true}, {1, kColD19, kD29, false}, {2, kColD19, kColD25, false},
               {3, kColD19, kColD25, true}, {0, kColD10, kD29, true}};
  for (const Case& c : cases) {
    GasJointPtn = c.rule;
    EXPECT_EQ(GasJoint_Allowed(c.a, c.b), c.allowed) << c.rule << " " << c.a << "/" << c.b;
  }
  GasJointPtn = saved;
}

}  // namespace
}  // namespace vorn::test
