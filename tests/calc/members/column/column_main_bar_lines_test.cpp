// The column main-bar lines: the eight kinds with their names and length
// formulas, the simple closing and the floor joints grouped by lap length
// and by the size welded to below, with the weld notes.

#include "calc/core/calc_errors.h"
#include "calc/core/calc_options.h"
#include "calc/members/column/column_main_bar_groups.h"
#include "calc/members/column/column_main_bar_lines.h"
#include "column_bar_fixture.h"
#include "fixtures/bar_rows.h"

namespace vorn::test {
namespace {

constexpr std::int32_t kD29 = 7;

class ColumnMainBarLinesTest : public ColumnBarTest {
 protected:
  void SetUp() override {
    ColumnBarTest::SetUp();
    saved1m = IsColumn1m;
    savedPtn = GasJointPtn;
    IsColumn1m = 0;
    GasJointPtn = 1;
    for (int j = 0; j < 10; ++j) {
      TShiyoCRec& s = Spec(j);
      s.WeldFrom = kColD19;
      s.LapLength = "40d";
      s.HookLength = "10d";
      s.ExtraMain = "0.5m";
      s.ExtraSub = "0.4m";
      s.AnchorMainTop = "g+10d";
      s.AnchorMainBottom = "g+20d";
    }
    ws->ColumnHeight = 3.5f;
    ws->LowerGirderDepth = 0.6f;
    ws->LowerName = "C0";
    ws->UpperName = "C2";
    ws->ColumnHookMode = 2;
  }
  void TearDown() override {
    IsColumn1m = saved1m;
    GasJointPtn = savedPtn;
    ColumnBarTest::TearDown();
  }
  // Row Ａ below, here and above; the lines of the pass.
  V Lines(TLstBarRow below, TLstBarRow here, TLstBarRow above) {
    ColumnWork().LowerBarRows[0] = below;
    ColumnWork().ColBarRows[kMainX] = here;
    ColumnWork().UpperBarRows[0] = above;
    CalcLine_ClearInit();
    ws->CalcLineNo = 0;
    for (auto& n : ColumnWork().BarWeldNote) n = "0//0";
    CMainBar_Split();
    CMainBar_Lines();
    return Written();
  }
  std::string Note(int i) { return ColumnWork().BarWeldNote[i].str(); }
  std::uint8_t saved1m = 0;
  std::int32_t savedPtn = 0;
};

TEST_F(ColumnMainBarLinesTest, ThroughBarsWeldedOrLappedToTheBarsBelow) {
  // Welded on bars of their own size: one floor weld a bar, no weld within.
  EXPECT_EQ(Lines(CountRow(kColD25, 4), CountRow(kColD25, 4), CountRow(kColD25, 4)), (V{"通し主筋 D25 3.50 =3.50*4*1 4.00"}));
  EXPECT_EQ(CurCalcLine.BarResult[0].str(), "14.00");
  EXPECT_EQ(Note(0), "D25//4");
  // Below the weld size: lapped, 40d of D16.
  EXPECT_EQ(Lines(CountRow(kColD16, 4), CountRow(kColD16, 4), CountRow(kColD16, 4)), (V{"通し主筋 D16 0.64+3.50 =4.14*4*1"}));
  EXPECT_EQ(Note(0), "0//0");
  // On two sizes, in the order they first occur below.
  EXPECT_EQ(Lines(CountRow(kColD25, 2, kColD19, 2), CountRow(kColD22, 4), CountRow(kColD22, 4)),
            (V{"通し主筋 D22 3.50 =3.50*2*1 2.00", "通し主筋 D22 3.50 =3.50*2*1 2.00"}));
  EXPECT_EQ(Note(0), "D25//2");
  EXPECT_EQ(Note(1), "D19//2");
  // D29 on D19 is three size classes apart: lapped with 40d of the thinner
  // bar (0.76); its line comes before the welded ones.
  EXPECT_EQ(Lines(CountRow(kColD19, 2, kD29, 2), CountRow(kD29, 4), CountRow(kD29, 4)),
            (V{"通し主筋 D29 0.76+3.50 =4.26*2*1 0.00", "通し主筋 D29 3.50 =3.50*2*1 2.00"}));
  EXPECT_EQ(Note(0), "0//0");
  EXPECT_EQ(Note(1), "D29//2");
  // 各階１箇所の継ぎ手を計上しない: laps of 0.00, welds within the floor only.
  ColumnWork().NoFloorJointFlag = 1;
  EXPECT_EQ(Lines(CountRow(kColD16, 4), CountRow(kColD16, 4), CountRow(kColD16, 4)), (V{"通し主筋 D16 0.00+3.50 =3.50*4*1"}));
  EXPECT_EQ(Lines(CountRow(kColD25, 4), CountRow(kColD25, 4), CountRow(kColD25, 4)), (V{"通し主筋 D25 3.50 =3.50*4*1 0.00"}));
}

TEST_F(ColumnMainBarLinesTest, JointsWithinTheFloorComeBeforeTheFloorJoint) {
  ws->ColumnHeight = 7.5f;  // 7.5 / 7.0: one joint within the floor
  EXPECT_EQ(Lines(CountRow(kColD16, 4), CountRow(kColD16, 4), CountRow(kColD16, 4)),
            (V{"通し主筋 D16 0.64+7.50+0.64*1.00 =8.78*4*1"}));
  EXPECT_EQ(Lines(CountRow(kColD25, 4), CountRow(kColD25, 4), CountRow(kColD25, 4)), (V{"通し主筋 D25 7.50 =7.50*4*1 8.00"}));
}

TEST_F(ColumnMainBarLinesTest, SingleStartingEndingAndUpperFloorFormulas) {
  struct Case {
    const char* why;
    const char* below;  // LowerName
    const char* above;  // UpperName
    std::uint8_t oneMetre;
    float stop;
    TLstBarRow rowBelow, rowHere, rowAbove;
    V lines;
  } cases[] = {
      {"single bars on a column, 1 m: the metre comes off the height", "C0", "C2", 1, 0, CountRow(kColD25, 2),
       CountRow(kColD25, 4), CountRow(kColD25, 2),
       V{"通し主筋 D25 3.50 =3.50*2*1 2.00", "単独主筋 D25 3.50-1+0.50 =3.00*2*1 2.00"}},
      {"single bars on a column: extra length and the girder below", "C0", "C2", 0, 0, CountRow(kColD25, 2),
       CountRow(kColD25, 4), CountRow(kColD25, 2),
       V{"通し主筋 D25 3.50 =3.50*2*1 2.00", "単独主筋 D25 0.50+0.60+3.50+0.50 =5.10*2*1 2.00"}},
      {"starting bars on nothing, 1 m", "", "C2", 1, 0, CountRow(0, 0), CountRow(kColD16, 4), CountRow(kColD16, 4),
       V{"発生主筋 D16 0.40+0.60+1+3.50+0.64*1.00 =6.14*4*1"}},
      {"starting bars on a footing, 1 m: the metre on top", "F1", "C2", 1, 0, CountRow(0, 0), CountRow(kColD16, 4),
       CountRow(kColD16, 4), V{"発生主筋 D16 3.50+1.00+0.64*1.00 =5.14*4*1"}},
      {"ending bars at the top of the stack under a stop", "C0", "", 0, -0.8f, CountRow(kColD25, 4), CountRow(kColD25, 4),
       CountRow(0, 0), V{"終了主筋 D25 3.50-0.80 =2.70*4*1 4.00"}},
      {"ending bars at the top of the stack without a stop", "C0", "", 0, 0, CountRow(kColD25, 4), CountRow(kColD25, 4),
       CountRow(0, 0), V{"終了主筋 D25 3.50-0.00 =3.50*4*1 4.00"}},
      {"ending bars under a column with fewer bars, 1 m", "C0", "C2", 1, 0, CountRow(kColD25, 4), CountRow(kColD25, 4),
       CountRow(kColD25, 2), V{"通し主筋 D25 3.50 =3.50*2*1 2.00", "終了主筋 D25 3.50-1.00+0.50 =3.00*2*1 2.00"}},
      {"more bars above, 1 m: 上階主筋 into the floor above, no floor joint", "C0", "C2", 1, 0, CountRow(kColD25, 4),
       CountRow(kColD25, 4), CountRow(kColD25, 6),
       V{"通し主筋 D25 3.50 =3.50*4*1 4.00", "上階主筋 D25 0.50+0.80+1 =2.30*2*1 0.00"}},
      {"more bars above without 1 m: no 上階主筋", "C0", "C2", 0, 0, CountRow(kColD25, 4), CountRow(kColD25, 4),
       CountRow(kColD25, 6), V{"通し主筋 D25 3.50 =3.50*4*1 4.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ws->LowerName = c.below;
    ws->UpperName = c.above;
    IsColumn1m = c.oneMetre;
    ColumnWork().TopBarStopLevel = c.stop;
    EXPECT_EQ(Lines(c.rowBelow, c.rowHere, c.rowAbove), c.lines);
  }
}

TEST_F(ColumnMainBarLinesTest, HookedBarsAtTheTopOfTheStack) {
  ws->UpperName.clear();
  ColumnWork().TopBarStopLevel = -0.8f;
  // 四隅のみ: four of the six ending bars get the hook (0.25 for D25, full-width
  // parenthesis), the rest end plainly; they keep the sizes below.
  ws->ColumnHookMode = 0;
  EXPECT_EQ(Lines(CountRow(kColD25, 6), CountRow(kColD25, 6), CountRow(0, 0)),
            (V{"終了主筋(４隅） D25 2.70+0.25 =2.95*4*1 4.00", "終了主筋 D25 3.50-0.80 =2.70*2*1 2.00"}));
  EXPECT_EQ(Note(0), "D25//4");
  EXPECT_EQ(Note(1), "D25//2");
  // 全部フックをつける: all of them, and the single bars too (on nothing below).
  ws->ColumnHookMode = 1;
  ws->LowerName.clear();
  EXPECT_EQ(Lines(CountRow(0, 0), CountRow(kColD25, 2), CountRow(0, 0)),
            (V{"単独主筋(終端フ） D25 0.40+0.60+2.70+0.25 =3.95*2*1 2.00"}));
}

TEST_F(ColumnMainBarLinesTest, StudColumnWritesOnlyMainBarsAnchoredInBothGirders) {
  ColumnWork().IsMabashira = 1;
  ws->UpperName.clear();
  ws->ColumnHookMode = 0;  // the hooked bars go back to the single bars
  ws->LowerGirderDepth = 0.7f;
  // Bottom g+20d with the girder below (1.20), top g+10d with the one above (1.05).
  EXPECT_EQ(Lines(CountRow(0, 0), CountRow(kColD25, 4), CountRow(0, 0)), (V{"主筋 D25 1.20+3.50+1.05 =5.75*4*1 4.00"}));
  EXPECT_EQ(ws->BarEndNo, 0);
}

TEST_F(ColumnMainBarLinesTest, PedestalRiseShortensTheThroughBarsOnAFooting) {
  ws->LowerName = "F1";
  ColumnWork().HasPedestalRec = 1;
  ColumnWork().PedestalTopB = 0.6f;
  EXPECT_EQ(Lines(CountRow(kColD25, 4), CountRow(kColD25, 4), CountRow(kColD25, 4)), (V{"通し主筋 D25 2.90 =2.90*4*1 4.00"}));
  // A rise above the column height is limited to it.
  ColumnWork().PedestalTopB = 5.0f;
  EXPECT_EQ(Lines(CountRow(kColD25, 4), CountRow(kColD25, 4), CountRow(kColD25, 4)), (V{"通し主筋 D25 0.00 =0.00*4*1 4.00"}));
  EXPECT_FLOAT_EQ(ColumnWork().PedestalTopB, 3.5f);
}

TEST_F(ColumnMainBarLinesTest, CountTokensOfTheExtraLengthAreRecorded) {
  for (int j = 0; j < 10; ++j) Spec(j).ExtraMain = "N2+0.5m";
  // The single bars take it below and into the column above: two records.
  Lines(CountRow(kColD25, 2), CountRow(kColD25, 5), CountRow(kColD25, 2));
  ASSERT_EQ(ws->HonsuList.Count(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(ws->HonsuList[i].BarCount, 3);
    EXPECT_EQ(ws->HonsuList[i].TokenNo, 2);
    EXPECT_EQ(ws->HonsuList[i].LineName.str(), "単独主筋");
  }
}

TEST_F(ColumnMainBarLinesTest, LinesBeyondTheMembersRoomStopNamingTheColumn) {
  ws->CalcLineNo = kBarLineCount;
  ColumnWork().LowerBarRows[0] = CountRow(kColD25, 4);
  ColumnWork().ColBarRows[kMainX] = CountRow(kColD25, 4);
  ColumnWork().UpperBarRows[0] = CountRow(kColD25, 4);
  CMainBar_Split();
  EXPECT_THROW(CMainBar_Lines(), TCalcError);
}

}  // namespace
}  // namespace vorn::test
