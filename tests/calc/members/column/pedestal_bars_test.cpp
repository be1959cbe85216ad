// Pedestal bars: main bars that end in the pedestal, their rise into the
// column, the foot reinforcement, the hoop and tie twins over the pedestal
// bar height; and the main bars of columns and pedestals stopped at the
// footing top.

#include <algorithm>

#include "calc/core/calc_options.h"
#include "calc/members/column/column_foot_top.h"
#include "calc/members/column/pedestal_bars.h"
#include "calc/members/column/pedestal_hoops.h"
#include "column_bar_fixture.h"
#include "spec/shiyo_page_records.h"
#include "fixtures/bar_rows.h"

namespace vorn::test {
namespace {

// A pedestal of height 1.0 on footing F1 (h1 0.5, h2 0.2, bottom cover 0.3):
// its bars run over 1.0 + 0.5 + 0.2 - 0.3 = 1.40.
class PedestalBarsTest : public ColumnBarTest {
 protected:
  void SetUp() override {
    ColumnBarTest::SetUp();
    saved1m = IsColumn1m;
    IsColumn1m = 0;
    ws->CalcSection = 2;
    ws->CurShiyoPage = kShiyoPageFC;
    ws->CurMemberName = "C1";
    ws->LowerName = "F1";
    ws->ColumnHeight = 1.0f;
    ws->LowerSize[4] = 0.5f;
    ws->LowerSize[5] = 0.2f;
    ws->PedestalJointMode = 0;
    ColumnWork().FootingShiyoValue = 0.3f;
    ColumnWork().PedBarHeight = PedBarHeight();
    ColumnWork().PedestalUpperPart = 0.6f;
    for (int j = 0; j < 10; ++j) {
      TShiyoFCRec& s = ws->SpecRecords->ShiyoRow[j].FC;
      s.LapLength = "40d";
      s.HookLength = "10d";
      s.ExtraMain = "40d";
      s.ExtraSub = "0.4m";
    }
  }
  void TearDown() override {
    IsColumn1m = saved1m;
    ColumnBarTest::TearDown();
  }
  V MainBars(TLstBarRow here, TLstBarRow below = {}) {
    ColumnWork().ColBarRows[kMainX] = here;
    ColumnWork().LowerBarRows[0] = below;
    CalcLine_ClearInit();
    ws->CalcLineNo = 0;
    BCMainBar_Split();
    BCMainBar_Lines();
    return Written();
  }
  V Hoops() {
    CalcLine_ClearInit();
    ws->CalcLineNo = 0;
    BCHoop_Calc();
    BCSubHoop_Calc();
    BCDiaHoop_Calc();
    BCTieX_Calc();
    BCTieY_Calc();
    return Written();
  }
  TShiyoFCRec& FC(int j = 0) { return ws->SpecRecords->ShiyoRow[j].FC; }
  std::uint8_t saved1m = 0;
};

TEST_F(PedestalBarsTest, BarHeightIsFromTheFootingBaseLessItsCover) {
  EXPECT_FLOAT_EQ(PedBarHeight(), 1.4f);
}

TEST_F(PedestalBarsTest, OnlyTheBarsBeyondTheMemberBelowGetLines) {
  struct Case {
    const char* why;
    TLstBarRow here, below;
    V lines;
  } cases[] = {
      {"on a footing every bar", CountRow(kColD25, 12), {}, V{"主筋 D25 1.00+1.40 =2.40*12*1"}},
      {"over 8 bars below", CountRow(kColD25, 12), CountRow(kColD25, 8), V{"主筋 D25 1.00+1.40 =2.40*4*1"}},
      {"over 16 bars below", CountRow(kColD25, 12), CountRow(kColD25, 16), V{}},
      {"two parts of one size are one", CountRow(kColD22, 4, kColD22, 4), {}, V{"主筋 D22 0.88+1.40 =2.28*8*1"}},
      {"two sizes", CountRow(kColD25, 8, kColD22, 4), {}, V{"主筋 D25 1.00+1.40 =2.40*8*1", "主筋 D22 0.88+1.40 =2.28*4*1"}},
      {"the shared bars take the first size last", CountRow(kColD25, 8, kColD22, 4), CountRow(kColD25, 6),
       V{"主筋 D25 1.00+1.40 =2.40*6*1"}},
  };
  ColumnWork().PedestalUpperPart = 0;  // no rise
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(MainBars(c.here, c.below), c.lines);
  }
  // The merge is made in the working set.
  MainBars(CountRow(kColD22, 4, kColD22, 4));
  EXPECT_EQ(ColumnWork().ColBarRows[kMainX].Dia2, 0);
  EXPECT_EQ(ColumnWork().ColBarRows[kMainX].Value1, 8);
}

TEST_F(PedestalBarsTest, MainBarsRiseIntoTheColumn) {
  struct Case {
    const char* why;
    float rise, upper;
    std::uint8_t oneMetre;
    const char* formula;
  } cases[] = {
      {"主筋の立ち上げ 1.0 into 0.6 of room", 1.0f, 0.6f, 0, "1.00+1.40+0.60"},
      {"no rise given, 1 m", 9999.0f, 0.6f, 1, "1.00+1.40+1.00"},
      {"rise 0, 1 m", 0.0f, 0.6f, 1, "1.00+1.40+1.00"},
      {"no rise given", 9999.0f, 0.6f, 0, "1.00+1.40"},
      {"no room above", 1.0f, 0.0f, 1, "1.00+1.40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ColumnWork().PedestalTopB = c.rise;
    ColumnWork().PedestalUpperPart = c.upper;
    IsColumn1m = c.oneMetre;
    const V lines = MainBars(CountRow(kColD25, 4));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(CurCalcLine.BarFormula[0].str(), c.formula);
  }
}

TEST_F(PedestalBarsTest, JointsByThePedestalJointMode) {
  ColumnWork().PedestalUpperPart = 0.6f;
  ColumnWork().PedestalTopB = 1.0f;
  ws->PedestalJointMode = 2;  // 継手は必ず１箇所
  for (int j = 0; j < 10; ++j) FC(j).WeldFrom = kColD19;
  // Welded: twelve welds; lapped: one lap before the rise.
  EXPECT_EQ(MainBars(CountRow(kColD25, 12)), (V{"主筋 D25 1.00+1.40+0.60 =3.00*12*1 12.00"}));
  EXPECT_EQ(MainBars(CountRow(kColD16, 4)), (V{"主筋 D16 0.64+1.40+0.64*1.00+0.60 =3.28*4*1"}));
  ws->PedestalJointMode = 1;  // 継手は計上しない
  EXPECT_EQ(MainBars(CountRow(kColD16, 4)), (V{"主筋 D16 0.64+1.40+0.60 =2.64*4*1"}));
}

TEST_F(PedestalBarsTest, FootReinforcementOfTheColumnAbove) {
  ColumnWork().ColBarRows[kFootReinf] = CountRow(kColD19, 4, kColD16, 2);
  for (int j = 0; j < 10; ++j) FC(j).HookSub = 1;
  CalcLine_ClearInit();
  ws->CalcLineNo = 0;
  BCBaseReinf_Lines();
  EXPECT_EQ(Written(), (V{"脚補強筋 D19 0.19+0.40+1.40 =1.99*4*1", "脚補強筋 D16 0.16+0.40+1.40 =1.96*2*1"}));
}

TEST_F(PedestalBarsTest, HoopsAndTiesOverTheBarHeight) {
  TColumnWork& cw = ColumnWork();
  cw.PedestalHoopRow = TLstBarRow{kColD10, 0, 100, 0, 1, {}, 1, 0};  // @100 over 1.40: 15
  cw.HoopSheet[2] = THoopLine{kColD10, 5, 0, {}, 1, 2, 2, 0, 0, 0, 0};
  cw.ColBarRows[kDiaHoop] = CountRow(kColD10, 1);
  cw.ColBarRows[kTieX] = TLstBarRow{kColD10, 0, 2, 0, 0, {}, 1, 1};
  cw.ColBarRows[kTieY] = TLstBarRow{kColD10, 0, 100, 0, 1, {}, 1, 1};
  ws->HoopKindCode = 4;  // 溶接3: three welds a hoop
  EXPECT_EQ(Hoops(), (V{"フープ溶接3<1.400> D10 2.40 =2.40*15*1 45", "ﾌｰﾌﾟ溶接3<1.400> D10 0.60*2+0.60*2 =2.40*5*1 15",
                        "ダイヤ筋 D10 0.85 =0.85*2*1", "巾止筋X D10 0.60 =0.60*2*1", "巾止筋Y D10 0.60 =0.60*15*1"}));
  // The spiral code counts as 標準 on the pedestal's hoops, no extra turns.
  ws->HoopKindCode = 1;
  EXPECT_EQ(Hoops()[0], "フープ標準<1.400> D10 2.40 =2.40*15*1");
  // いいえ to ｷｿ柱部に巾止筋を入れますか？: no ties.
  cw.PedestalTieAnswer = 1;
  EXPECT_EQ(Hoops().size(), 3u);
  // A pedestal of no height: no ties by pitch.
  cw.PedestalTieAnswer = 0;
  cw.PedBarHeight = 0;
  const V none = Hoops();
  EXPECT_EQ(std::count_if(none.begin(), none.end(), [](const std::string& s) { return s.rfind("巾止筋Y", 0) == 0; }), 0);
}

TEST_F(PedestalBarsTest, MainBarsStoppedAtTheFootingTop) {
  ColumnWork().ColBarRows[kMainX] = CountRow(kColD25, 12);
  ColumnWork().ColBarRows[kMainY] = CountRow(kColD22, 2);
  for (int j = 0; j < 10; ++j) FC(j).HookMain = 1;
  CalcLine_ClearInit();
  ws->CalcLineNo = 0;
  BCMainBar_FootTop();
  EXPECT_EQ(Written(), (V{"基礎柱主筋 D25 1.00+1.40+0.25 =2.65*12*1", "基礎柱主筋 D22 0.88+1.40+0.22 =2.50*2*1"}));
}

// The column in the same mode, on footing F1 of the floor below whose
// footing specification gives a bottom cover of 0.50.
TEST_F(ColumnBarTest, ColumnMainBarsStoppedAtTheFootingTop) {
  ws->CurShiyoPage = kShiyoPageC;
  ws->SpecRecords->ShiyoTables.resize(10 * kShiyoSpecs * kShiyoSubPages);
  ws->SpecRecords->ShiyoCell(1, 0, 0).F.BottomCover = 0.5f;
  for (int j = 0; j < 10; ++j) {
    Spec(j).ExtraMain = "40d";
    Spec(j).HookLength = "0.3m";
  }
  ColumnWork().ColBarRows[kMainX] = CountRow(kColD25, 12);
  ws->LowerName = "F1";
  CMainBar_FootTop();
  EXPECT_EQ(Written(), (V{"主筋(根巻き用) D25 1.00+2.50 =3.50*12*1"}));
  // With the hook after the height; a column on no footing has no cover.
  for (int j = 0; j < 10; ++j) Spec(j).HookMain = 1;
  ws->LowerName = "DummyN";
  CalcLine_ClearInit();
  ws->CalcLineNo = 0;
  CMainBar_FootTop();
  EXPECT_EQ(Written(), (V{"主筋(根巻き用) D25 1.00+3.00+0.30 =4.30*12*1"}));
}

}  // namespace
}  // namespace vorn::test
