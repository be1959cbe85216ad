// Hoops and ties of a column: counting heights, hoop kinds, perimeters by
// shape, spirals and welded hoops, sub-hoops of the hoop sheet.

#include "calc/members/column/column_hoops.h"
#include "column_bar_fixture.h"
#include "fixtures/bar_rows.h"

namespace vorn::test {
namespace {

constexpr std::int32_t kD10 = 1, kD13 = 2;

class ColumnHoopsTest : public ColumnBarTest {
 protected:
  void SetUp() override {
    ColumnBarTest::SetUp();
    ColumnWork().ColBarRows[kCHoop] = PitchRow(kD10, 100);
  }
  // The lines of the seven routines.
  std::vector<std::string> Lines() {
    CalcLine_ClearInit();
    ws->CalcLineNo = 0;
    CHoop_Calc();
    CSubHoop_Calc();
    GHoop_Calc();
    GSubHoop_Calc();
    DiaHoop_Calc();
    TieX_Calc();
    TieY_Calc();
    return Written();
  }
};

TEST_F(ColumnHoopsTest, CHoopsOverTheClearHeight) {
  EXPECT_EQ(Lines(), (V{"Cフープ(標準) D10 2.40 =2.40*23*1"}));
  EXPECT_EQ(CurCalcLine.BarResult[0].str(), "55.20");
}

TEST_F(ColumnHoopsTest, TwoSizesAndTheJointZone) {
  ColumnWork().ColBarRows[kCHoop] = PitchRow(kD10, 100, kD13);
  ColumnWork().ColBarRows[kGHoop] = PitchRow(kD10, 35, kD13);  // 800/35: n = 24 → 12/12 → 12/11
  EXPECT_EQ(Lines(), (V{"Cフープ(標準) D10 2.40 =2.40*12*1", "Cフープ(標準) D13 2.40 =2.40*11*1",
                        "Gﾌｰﾌﾟ標準<0.800> D10 2.40 =2.40*12*1", "Gﾌｰﾌﾟ標準<0.800> D13 2.40 =2.40*11*1"}));
  ColumnWork().ColBarRows[kCHoop] = {};
  ColumnWork().ColBarRows[kGHoop] = PitchRow(kD10, 40, kD13);  // n = 21 → 11/10 → 10/10
  EXPECT_EQ(Lines(), (V{"Gﾌｰﾌﾟ標準<0.800> D10 2.40 =2.40*10*1", "Gﾌｰﾌﾟ標準<0.800> D13 2.40 =2.40*10*1"}));
  ws->TopGirderDepth = 0;  // one hoop by pitch, less one
  ColumnWork().ColBarRows[kGHoop] = PitchRow(kD10, 100);
  EXPECT_EQ(Lines(), V{});
}

TEST_F(ColumnHoopsTest, HoopKindCodes) {
  EXPECT_EQ(CHoopKind(203), 1);
  EXPECT_EQ(GHoopKind(203), 2);
  EXPECT_EQ(CHoopKind(1), 1);
  EXPECT_EQ(GHoopKind(1), 0);
  // A spiral of 20 turns by pitch: 23 turns and one 74d.
  ws->HoopKindCode = 1;
  ws->ColumnHeight = 2.8f;  // 2000 / 100 → 21 ... taken as 20 turns over 1.9 m
  ws->TopGirderDepth = 0.9f;
  ColumnWork().ColBarRows[kCHoop] = PitchRow(kD10, 100);
  const V spiral = Lines();
  ASSERT_EQ(spiral.size(), 1u);
  EXPECT_EQ(spiral[0], "Cフープ(sprl) D10 2.40*23+0.74 =55.94*1*1");
  // 溶接3: three welds a hoop.
  ws->HoopKindCode = 4;
  ColumnWork().ColBarRows[kCHoop] = TLstBarRow{kD10, 0, 14, 0, 0, {}, 1, 0};
  EXPECT_EQ(Lines(), (V{"Cフープ(溶接3) D10 2.40 =2.40*14*1 42"}));
}

TEST_F(ColumnHoopsTest, RoundColumnAndOtherShapes) {
  ColumnWork().SectionShape = kRoundColumn;
  ws->SectionB = 0.4f;
  ColumnWork().ColBarRows[kCHoop] = TLstBarRow{kD10, 0, 1, 0, 0, {}, 1, 0};
  ColumnWork().ColBarRows[kTieX] = TLstBarRow{kD10, 0, 1, 0, 0, {}, 1, 2};
  ColumnWork().ColBarRows[kDiaHoop] = TLstBarRow{kD10, 0, 1, 0, 0, {}, 1, 0};
  EXPECT_EQ(Lines(), (V{"Cフープ(標準) D10 2.51 =2.51*1*1", "ダイヤ筋 D10 0.80 =0.80*2*1",
                        "巾止筋X D10 0.80 =0.80*2*1"}));
  // An arc side of rise 0 is flat; a trapezoid goes round its slanted side.
  ColumnWork().ColBarRows[kTieX] = ColumnWork().ColBarRows[kDiaHoop] = {};
  ColumnWork().SectionShape = kArcColumn;
  ws->SectionB = 0.6f;
  ws->SectionC = 0.0005f;
  EXPECT_EQ(Lines(), (V{"Cフープ(標準) D10 2.40 =2.40*1*1"}));
  ColumnWork().SectionShape = kTrapezoidColumn;
  ws->SectionB = 0.7f;
  ws->SectionD = 0.4f;
  ws->SectionC = 0.4f;
  EXPECT_EQ(Lines(), (V{"Cフープ(標準) D10 2.00 =2.00*1*1"}));  // 0.7+0.4+0.4+0.5
  // No shape and no hoop sizes: no hoop at all.
  ColumnWork().SectionShape = 0;
  EXPECT_EQ(Lines(), V{});
}

TEST_F(ColumnHoopsTest, StudColumnAndSubHoops) {
  THoopLine& c1 = ColumnWork().HoopSheet[0];
  c1 = THoopLine{kD10, 100, 1, {}, 1, 2, 1, 0.1f, 2, 0, 0};
  THoopLine& g1 = ColumnWork().HoopSheet[2];
  g1 = THoopLine{kD10, 100, 1, {}, 1, 1, 1, 0, 0, 0, 0};
  ColumnWork().ColBarRows[kCHoop] = {};
  ColumnWork().ColBarRows[kGHoop] = PitchRow(kD10, 100);
  EXPECT_EQ(Lines(), (V{"Cフープ(標準) D10 0.60*2+0.60*1+0.10*2 =2.00*23*1", "Gﾌｰﾌﾟ標準<0.800> D10 2.40 =2.40*8*1",
                        "Gﾌｰﾌﾟ標準<0.800> D10 0.60*1+0.60*1 =1.20*8*1"}));
  ColumnWork().IsMabashira = 1;
  EXPECT_EQ(Lines(), (V{"Cフープ(標準) D10 0.60*2+0.60*1+0.10*2 =2.00*31*1"}));
}

}  // namespace
}  // namespace vorn::test
