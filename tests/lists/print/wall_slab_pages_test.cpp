// The wall page (moved column lines, bar cells) and the mat-slab and slab
// pages (three heading rows, four rows per entry). Page units as in
// row_pages_test.cpp: m = 624, T = 620, R = 135, text of row r at 630 + 135 r.

#include <cstring>
#include <set>

#include "member_page_fixture.h"

namespace vorn::test {
namespace {

TLstBarRow Pitch(int dia, int pitch) {
  TLstBarRow r{};
  r.Dia1 = dia;
  r.Value1 = pitch;
  r.Mode = 1;
  r.DiaCount = 1;
  return r;
}

TEST_F(MemberPageTest, WallPageLinesAndBarCells) {
  TWallLstRec w = Named<TWallLstRec>("W1");
  w.VertOuter = Pitch(13, 200);
  w.ConcreteKind = 0;
  TWallLstRec empty = Named<TWallLstRec>("W2");
  lists.WallList = {w, empty};
  const std::vector<TWallLstRec> before = lists.WallList;
  Print(0, kListWall);
  ASSERT_EQ(page.jobs.size(), 1u);
  const Calls& p = page.jobs[0];
  EXPECT_EQ(TextAt(p, 10, 517), "壁　< 基本データ > < 鉄筋 >　");
  EXPECT_EQ(TextAt(p, 5612, 4834), "壁 < 基本データ > < 鉄筋 >　");
  // B = 7016 div 28 = 250, b4 = 62, b3 = 83: lines drawn down from T = 620.
  const std::set<int> expected = {188,                                   // 250 - 62
                                  500, 750, 1000, 1250, 1500, 1750,      // k = 2..7
                                  1938, 2126, 2314,                      // k x 250 - 62 (k - 7), k = 8..10
                                  2667,                                  // 2750 - 83
                                  3000,                                  // k = 12
                                  3500, 4000, 4500, 5000, 5500, 6000, 6500};  // even k 14..26
  EXPECT_EQ(LinesFromY(p, 620), expected);
  // Bar cell 1 at 12 x 250 + 624 div 86 = 3007 and 3257; heading at 3000 + 624 div 40.
  EXPECT_EQ(TextAt(p, 3015, 640), "縦筋 (外側)");
  EXPECT_EQ(TextAt(p, 3007, 765), "D13");
  EXPECT_EQ(TextAt(p, 3257, 765), "@200");
  EXPECT_EQ(TextAt(p, 3007, 900), "<none>");  // W2: nothing entered
  EXPECT_EQ(TextAt(p, 3257, 900), "<none>");
  // Concrete kind at the line of column 11 + m div 120 = 2667 + 5.
  EXPECT_EQ(TextAt(p, 2672, 765), "   *");
  // Printing leaves the lists as they were and the working record equal to the last entry.
  ASSERT_EQ(lists.WallList.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(std::memcmp(&lists.WallList[i], &before[i], sizeof(TWallLstRec)), 0) << i;
  EXPECT_EQ(std::memcmp(&lists.WallBuf, &before[1], sizeof(TWallLstRec)), 0);
  EXPECT_EQ(lists.EntryIndex, 1);
}

class SlabPageTest : public MemberPageTest {
 protected:
  void AddMat(const TSlabLstRec& s, const TVoidSlabLstRec& v = TVoidSlabLstRec{}) {
    lists.RPlateList.push_back(s);
    lists.RPlateVoidList.push_back(v);
  }
  // Rows of the first entry: 3, 4, 5, 6.
  static constexpr int kY1 = 630 + 135 * 3, kY2 = kY1 + 135, kY3 = kY2 + 135, kY4 = kY3 + 135;
};

TEST_F(SlabPageTest, EightMatSlabsGiveTwoPages) {
  for (int i = 0; i < 8; ++i) AddMat(Named<TSlabLstRec>("FS1"));
  Print(0, kListRPlate);
  ASSERT_EQ(page.jobs.size(), 2u);
  for (const Calls& p : page.jobs) {
    EXPECT_EQ(TextAt(p, 10, 517), "耐圧版 < 基本データ > < 鉄筋 >　");
    // B = 7016 div 26 = 269: heading rows 0, 1, 2 at 640, 775, 910.
    EXPECT_EQ(TextAt(p, 9 * 269 + 10, 640), "短辺方向　＜主筋＞");
    EXPECT_EQ(TextAt(p, 7 * 269 + 3 * 67, 775), "中央部");
    EXPECT_EQ(TextAt(p, 24 * 269 + 15, 910), "ﾍﾞﾝﾄﾞ");
  }
  EXPECT_EQ(TextAt(page.jobs[0], 10, kY1 + 6 * 4 * 135), "   7");
  EXPECT_EQ(TextAt(page.jobs[1], 10, kY1), "   8");
  EXPECT_EQ(TextAt(page.jobs[1], 10, kY1 + 4 * 135), "<none>");
  EXPECT_EQ(lists.EntryIndex, 7);
}

TEST_F(SlabPageTest, BarCellsWithAndWithoutSubstitution) {
  TSlabLstRec s = Named<TSlabLstRec>("FS1");
  s.ShortTop1 = Pitch(13, 200);
  s.ShortBottom1 = Pitch(13, 200);
  TVoidSlabLstRec v{};
  v.VoidCounts1[4] = {2, 0};  // the bottom row's first count
  AddMat(s, v);
  Print(0, kListRPlate);
  ASSERT_EQ(page.jobs.size(), 1u);
  const Calls& p = page.jobs[0];
  // Cell 1 at 6 x 269 + 624 div 86 = 1621, its right half at 7 x 269 + 7 = 1890.
  EXPECT_EQ(TextAt(p, 1621, kY1), "D13 @200");
  EXPECT_EQ(TextAt(p, 1621, kY2), "2-D13");
  EXPECT_EQ(TextAt(p, 1890, kY2 + 67), "@200");  // R div 2 = 67 lower
  // Cell 2 holds nothing: a single blank.
  EXPECT_EQ(TextAt(p, 8 * 269 + 7, kY1), " ");
  // End-setting bars: nothing entered prints "なし" and the "(st)" mark.
  EXPECT_EQ(TextAt(p, 1621, kY3), "なし (st)");
  EXPECT_EQ(TextAt(p, 2 * 269 + 7, kY3), "端部設定上筋(a=  b=)");
}

TEST_F(SlabPageTest, MarksKindsBendsAndOpenings) {
  TSlabLstRec s = Named<TSlabLstRec>("FS1");
  s.CalcConcrete = 1;
  s.CalcForm = 0;  // the mat slab's earthwork flag
  s.ConcreteKind = 0;
  s.BendShort = 1;
  s.BendLong = 1;
  s.BendLongRev = 1;
  TVoidSlabLstRec v{};
  v.Flag0 = 1;  // the mat slab's formwork flag
  v.OpenPos[0] = "A";
  v.OpenX[0] = 1.2f;
  v.OpenY[0] = 0.8f;
  v.OpenDeductConcrete[0] = 1;
  v.OpenDeductRebar[0] = 1;
  v.OpenX[2] = 0.5f;  // after an empty second opening: not printed
  AddMat(s, v);
  TVoidSlabLstRec none{};
  AddMat(Named<TSlabLstRec>("FS2"), none);
  Print(0, kListRPlate);
  ASSERT_EQ(page.jobs.size(), 1u);
  const Calls& p = page.jobs[0];
  EXPECT_EQ(TextAt(p, 5 * 269 + 5, kY1), "○○×");
  EXPECT_EQ(TextAt(p, 3 * 269 + 5, kY2), "コンクリ種類は仕様による");
  EXPECT_EQ(TextAt(p, 24 * 269 + 7, kY1), "(短辺)ﾍﾞﾝﾄﾞ");
  EXPECT_EQ(TextAt(p, 24 * 269 + 7, kY2), "(長辺)逆ﾍﾞﾝﾄﾞ");
  EXPECT_EQ(TextAt(p, 1621, kY4), "(1)1.200*0.800");
  EXPECT_EQ(TextAt(p, 8 * 269 + 7, kY4), "(A) コ1型0鉄1");
  EXPECT_EQ(TextAt(p, 10 * 269 + 7, kY4), "<none>");
  EXPECT_EQ(TextAt(p, 14 * 269 + 7, kY4), "<none>");
  EXPECT_EQ(TextAt(p, 1621, kY4 + 4 * 135), "開口なし");
}

TEST_F(SlabPageTest, SlabKindTakesItsOwnFlagsAndConcrete) {
  TSlabLstRec s = Named<TSlabLstRec>("S1");
  s.CalcConcrete = 0;
  s.CalcForm = 1;
  s.CalcSoil = 0;
  s.ConcreteKind = 2;
  lists.SlabList = {s};
  TVoidSlabLstRec v{};
  v.Flag0 = 0;
  lists.SlabVoidList = {v};
  Print(0, kListSlab);
  ASSERT_EQ(page.jobs.size(), 1u);
  EXPECT_EQ(TextAt(page.jobs[0], 10, 517), "スラブ < 基本データ > < 鉄筋 >　");
  EXPECT_EQ(TextAt(page.jobs[0], 5 * 269 + 5, kY1), "×○×");
  EXPECT_EQ(TextAt(page.jobs[0], 3 * 269 + 5, kY2), "Fc24");
}

}  // namespace
}  // namespace vorn::test
