// The rebar pages: footing, column, pedestal and girder. Page units of the
// 7016 x 4961 page as in row_pages_test.cpp: m = 624, T = 620, R = 135,
// text of row r at 630 + 135 r (row 1: 765), headings at 640; the lower
// line of a column cell (R div 20) x 9 = 6 x 9 = 54 below its upper line.

#include <cstring>
#include <set>

#include "lists/print/member_rebar_pages.h"
#include "member_page_fixture.h"

namespace vorn::test {
namespace {

constexpr int kRow1 = 765;
constexpr int kLower1 = kRow1 + 54;

TLstBarRow Count(int dia, int count) {
  TLstBarRow r{};
  r.Dia1 = dia;
  r.Value1 = count;
  r.DiaCount = 1;
  return r;
}

THoopLine Hoop(int dia, int pitch, int legsX, int legsY) {
  THoopLine h{};
  h.Dia = dia;
  h.Value = pitch;
  h.Mode = 1;
  h.DiaCount = 1;
  h.CountX = legsX;
  h.CountY = legsY;
  return h;
}

class RebarPageTest : public MemberPageTest {
 protected:
  void SetUp() override {
    MemberPageTest::SetUp();
    BarNames[10] = "D10";
    FloorNames[3] = "2F";
  }
  void PrintRebar(std::int32_t floor, std::int32_t kind) { PrintMemberRebarData(lists, page, floor, kind); }
  void AddColumn(const TColumnLstRec& c, const THoopLstRec& h = THoopLstRec{},
                 const TColumnAddLstRec& a = TColumnAddLstRec{}) {
    lists.ColumnLists[2].push_back(c);
    lists.ColumnHoopLists[2].push_back(h);
    lists.ColumnAddLists[2].push_back(a);
  }
};

// x of the texts of column k on the 50-column pages: B = 7016 div 50 = 140.
int At50(int k) { return 140 * k + 5; }

TEST_F(RebarPageTest, ColumnPageLinesBarCellsAndHoops) {
  TColumnLstRec c = Named<TColumnLstRec>("C1");
  c.MainBarA = Count(13, 4);
  c.TieBarX = TLstBarRow{};
  c.TieBarX.Dia1 = 10;  // nothing entered
  c.TieBarX.Times = 2;
  c.TieBarY.Times = 0;  // "D本×": a row with nothing in it
  c.FootBar.Dia1 = 0;
  c.FootBar.Value1 = 5;  // a count without a bar still prints
  c.FootBar.DiaCount = 1;
  THoopLstRec h{};
  h.Lines[0] = Hoop(13, 100, 2, 3);
  h.Lines[0].AdjustX = 0.25f;
  h.Lines[0].AdjustXTimes = 4;
  h.Lines[0].AdjustY = 0.5f;
  h.Lines[0].AdjustYTimes = 2;
  h.Lines[1] = Hoop(0, 100, 2, 3);  // no diameter: nothing though counts are filled
  h.Lines[1].AdjustX = 0.25f;
  h.Lines[1].AdjustXTimes = 4;
  h.Lines[3] = Hoop(10, 0, 0, 0);
  h.Lines[3].Mode = 0;
  h.Lines[3].DiaCount = 0;  // nothing entered: "本"
  AddColumn(c, h);
  TColumnAddLstRec a{};
  a.MainBarD = Count(16, 2);
  AddColumn(Named<TColumnLstRec>("C2"), THoopLstRec{}, a);
  PrintRebar(2, kListColumn);
  ASSERT_EQ(page.jobs.size(), 1u);
  const Calls& p = page.jobs[0];
  EXPECT_EQ(TextAt(p, 10, 517), "柱 <1F>   < 鉄筋 >");
  EXPECT_EQ(TextAt(p, 5612, 4834), "柱 <1F>   < 鉄筋 >");
  EXPECT_EQ(TextAt(p, 10, 640), "No");
  EXPECT_EQ(TextAt(p, 150, 640), "名称");
  EXPECT_EQ(TextAt(p, 430, 640), "主筋Ａ");
  EXPECT_EQ(TextAt(p, 6310, 640), "GHoop");
  // Vertical lines only at the listed k, full height, pen 2; the frame in pen 2 too.
  for (const auto& call : p) {
    if (call.Name == "LineTo" || call.Name == "Rectangle") {
      EXPECT_EQ(call.Pen.Width, 2) << call.ToString();
    }
  }
  // 140 k for k = 1, 3, 6, 9, ..., 30, 35, 40, 45.
  const std::set<int> expected = {140, 420, 840, 1260, 1680, 2100, 2520, 2940,
                                  3360, 3780, 4200, 4900, 5600, 6300};
  EXPECT_EQ(LinesFromY(p, 620), expected);
  // C1: main bar A upper (7 points), main bar B empty; no additional bars.
  EXPECT_EQ(TextAt(p, At50(3), kRow1), "D13本4");
  EXPECT_EQ(TextAt(p, At50(3), kLower1), "<none>");
  for (const auto& call : p)
    if (call.Name == "TextOut" && call.Text == "D13本4") {
      EXPECT_EQ(call.Font.Size(), 7);
    }
  EXPECT_EQ(TextAt(p, At50(6), kRow1), "<none>");
  EXPECT_EQ(TextAt(p, At50(6), kLower1), "<none>");
  EXPECT_EQ(TextAt(p, At50(9), kRow1), "D本5");
  EXPECT_EQ(TextAt(p, At50(12), kRow1), "<none>");  // "D本"
  EXPECT_EQ(TextAt(p, At50(24), kRow1), "D10本×2");
  EXPECT_EQ(TextAt(p, At50(27), kRow1), "<none>");
  EXPECT_EQ(TextAt(p, At50(30), kRow1), "D13@100 (2,3)");
  EXPECT_EQ(TextAt(p, At50(30), kLower1), "0.25×4   0.50×2");
  EXPECT_EQ(TextAt(p, At50(35), kRow1), "<none>");
  EXPECT_EQ(TextAt(p, At50(35), kLower1), "<none>");
  EXPECT_EQ(TextAt(p, At50(40), kRow1), "<none>");
  EXPECT_EQ(TextAt(p, At50(45), kRow1), "D10本 (0,0)");
  EXPECT_EQ(TextAt(p, At50(45), kLower1), "<none>");
  // C2: empty main bars A, additional bar C empty, main bar D on the lower line of column 6.
  EXPECT_EQ(TextAt(p, At50(3), kRow1 + 135), "<none>");
  EXPECT_EQ(TextAt(p, At50(3), kLower1 + 135), "<none>");
  EXPECT_EQ(TextAt(p, At50(6), kRow1 + 135), "<none>");
  EXPECT_EQ(TextAt(p, At50(6), kLower1 + 135), "D16本2");
  EXPECT_EQ(lists.EntryIndex, 1);
  EXPECT_EQ(lists.ListKind, kListColumn);
}

TEST_F(RebarPageTest, HoopCorrectionTexts) {
  struct Case { float x; int nx; float y; int ny; const char* text; } cases[] = {
      {0.25f, 4, 0.5f, 2, "0.25×4   0.50×2"},
      {0.25f, 4, 0.0f, 2, "0.25×4"},       // length 0: part left off
      {0.25f, 4, 0.5f, 0, "0.25×4"},       // count 0: part left off
      {0.0f, 4, 0.5f, 2, "   0.50×2"},     // the second part alone keeps its blanks
      {0.25f, 0, 0.0f, 0, ""},
      {-0.125f, 1, 0.0f, 0, "-0.13×1"},    // Num_Str2: 0.125 in float32 is exact, half away from zero
      {0.00004f, 1, 0.0f, 0, "0.00×1"},    // below 0.0001 Num_Str2 gives zero
  };
  for (const auto& c : cases) {
    THoopLine h = Hoop(13, 100, 1, 1);
    h.AdjustX = c.x;
    h.AdjustXTimes = c.nx;
    h.AdjustY = c.y;
    h.AdjustYTimes = c.ny;
    EXPECT_EQ(HoopCorrectionText(h), c.text) << c.x << " " << c.y;
  }
  EXPECT_EQ(HoopCellText(kListColumn, Hoop(13, 150, 4, 2)), "D13@150 (4,2)");
  THoopLine counted = Hoop(16, 3, 0, 2);
  counted.Mode = 0;
  EXPECT_EQ(HoopCellText(kListPedestal, counted), "D16本3 (0,2)");
  THoopLine none = Hoop(0, 100, 2, 2);
  none.AdjustX = 0.25f;
  none.AdjustXTimes = 4;
  EXPECT_EQ(HoopCellText(kListColumn, none), "");
  EXPECT_EQ(HoopCorrectionText(none), "");
}

TEST_F(RebarPageTest, PedestalPageRiseAndHoopSheet) {
  struct Case { float rise; const char* text; } cases[] = {
      {9999.0f, "天端まで"}, {9998.0f, "9998.000m"}, {0.0f, "0.000m"}, {0.35f, "0.350m"}};
  for (const auto& c : cases) {
    TBColumnLstRec r = Named<TBColumnLstRec>("C1");
    r.MainBarRise = c.rise;
    r.GHoopOuterBar = Count(13, 4);
    r.FootBar = Count(13, 4);  // not on the pedestal page
    TBHoopLstRec h{};
    h.Lines[1] = Hoop(10, 200, 2, 2);
    h.Lines[1].AdjustY = 0.5f;
    h.Lines[1].AdjustYTimes = 2;
    lists.PedestalLists[2] = {r};
    lists.PedestalHoopLists[2] = {h};
    TColumnAddLstRec a{};
    a.MainBarC = Count(16, 8);
    lists.PedestalAddLists[2] = {a};
    page.Reset();
    PrintRebar(2, kListPedestal);
    ASSERT_EQ(page.jobs.size(), 1u);
    const Calls& p = page.jobs[0];
    EXPECT_EQ(TextAt(p, At50(30), kRow1), c.text);
    EXPECT_EQ(TextAt(p, 10, 517), "基礎柱 <1F>   < 鉄筋 >");
    EXPECT_EQ(TextAt(p, 430, 640), "主筋Ａ/Ｂ");
    EXPECT_EQ(TextAt(p, 1270, 640), "***");
    EXPECT_EQ(TextAt(p, 4210, 640), "主筋立ち上げ");
    EXPECT_EQ(TextAt(p, 5610, 640), "BCHoop");
    EXPECT_EQ(TextAt(p, At50(6), kRow1), "D16本8");
    EXPECT_EQ(TextAt(p, At50(9), kRow1), "<none>");
    EXPECT_EQ(TextAt(p, At50(18), kRow1), "D13本4");
    EXPECT_EQ(TextAt(p, At50(40), kRow1), "<none>");
    EXPECT_EQ(TextAt(p, At50(45), kRow1), "D10@200 (2,2)");
    EXPECT_EQ(TextAt(p, At50(45), kLower1), "   0.50×2");
    for (const auto& call : p)
      if (call.Name == "LineTo") {
        EXPECT_EQ(call.Pen.Width, 3);
      }
  }
}

TEST_F(RebarPageTest, FootingPageFillsEveryCell) {
  TFootingLstRec f = Named<TFootingLstRec>("F1");
  f.BaseBarX = Count(13, 12);
  f.HoopBar.Dia1 = 101;  // outside the bar table: no designation
  lists.FootingList = {f};
  PrintRebar(0, kListFooting);
  ASSERT_EQ(page.jobs.size(), 1u);
  const Calls& p = page.jobs[0];
  EXPECT_EQ(TextAt(p, 10, 517), "基礎 < 鉄筋 >");
  EXPECT_EQ(TextAt(p, 5612, 4834), "基礎 < 鉄筋 >　");
  // B = 7016 div 15 = 467: column k at 467 k + 5, headings at + 10.
  EXPECT_EQ(TextAt(p, 467 * 3 + 10, 640), "横ﾍﾞｰｽ径");
  EXPECT_EQ(TextAt(p, 467 * 14 + 10, 640), "ﾌｰﾌﾟ本数");
  EXPECT_EQ(TextAt(p, 467 * 2 + 5, kRow1), "<none>");
  EXPECT_EQ(TextAt(p, 467 * 3 + 5, kRow1), "  D13");
  EXPECT_EQ(TextAt(p, 467 * 4 + 5, kRow1), "  本12");
  EXPECT_EQ(TextAt(p, 467 * 5 + 5, kRow1), "  D");  // nothing entered
  EXPECT_EQ(TextAt(p, 467 * 6 + 5, kRow1), "  本");
  EXPECT_EQ(TextAt(p, 467 * 13 + 5, kRow1), "  ...");
}

// Every bar row of a footing in its own pair of columns: six rows with six
// designations and six counts, so no two rows can change places unseen.
TEST_F(RebarPageTest, FootingPageSixBarRowsInTheirOrder) {
  const char* const names[6] = {"D13", "D16", "D19", "D22", "D25", "D29"};
  const int dias[6] = {13, 16, 19, 22, 25, 29};
  for (int j = 0; j < 6; ++j) BarNames[dias[j]] = names[j];
  TFootingLstRec f = Named<TFootingLstRec>("F1");
  TLstBarRow* rows[6] = {&f.BaseBarX, &f.BaseBarY, &f.SkirtBarX, &f.SkirtBarY, &f.DiamondBar, &f.HoopBar};
  for (int j = 0; j < 6; ++j) *rows[j] = Count(dias[j], 11 + j);
  lists.FootingList = {f};
  PrintRebar(0, kListFooting);
  ASSERT_EQ(page.jobs.size(), 1u);
  const Calls& p = page.jobs[0];
  // 横ﾍﾞｰｽ, 縦ﾍﾞｰｽ, 横ﾊｶﾏ, 縦ﾊｶﾏ, ﾀﾞｲﾔ, ﾌｰﾌﾟ in columns 3-4, 5-6, ... 13-14.
  const char* const headings[6] = {"横ﾍﾞｰｽ径", "縦ﾍﾞｰｽ径", "横ﾊｶﾏ径", "縦ﾊｶﾏ径", "ﾀﾞｲﾔ径", "ﾌｰﾌﾟ径"};
  for (int j = 0; j < 6; ++j) {
    SCOPED_TRACE(headings[j]);
    const int k = 3 + 2 * j;
    EXPECT_EQ(TextAt(p, 467 * k + 10, 640), headings[j]);
    EXPECT_EQ(TextAt(p, 467 * k + 5, kRow1), std::string("  ") + names[j]);
    EXPECT_EQ(TextAt(p, 467 * (k + 1) + 5, kRow1), "  本" + std::to_string(11 + j));
  }
}

TEST_F(RebarPageTest, GirderPageThreeRowsAnEntry) {
  TGirderLstRec g = Named<TGirderLstRec>("G1");
  g.TopBarA = Count(13, 4);
  g.StpBarB = TLstBarRow{};
  g.StpBarB.Dia1 = 10;  // nothing entered: the stirrup row's default is a pitch
  g.SubStpBarA.Times = 2;
  g.WebBar = Count(10, 2);
  g.TieBarA.Mode = 5;  // a mode byte the page does not know: empty, "..." on the outer row
  g.TieBarA.DiaCount = 1;
  g.TieBarB.Mode = 5;
  g.TieBarB.DiaCount = 1;
  g.StrShape = 3;
  for (int i = 0; i < 11; ++i) {
    lists.GirderLists[3].push_back(g);
    lists.NunoLists[3].push_back(TNunoLstRec{});
  }
  lists.GirderLists[3][10].StrShape = 5;
  lists.GirderLists[3][10].Name = "G11";
  const auto before = lists.GirderLists[3];
  PrintRebar(3, kListGirder);
  // 1 + 10 x 3 rows fill the first page.
  ASSERT_EQ(page.jobs.size(), 2u);
  const Calls& p = page.jobs[0];
  EXPECT_EQ(TextAt(p, 10, 517), "梁 <2F>   < 鉄筋 >");
  // B = 7016 div 18 = 389.
  EXPECT_EQ(TextAt(p, 389 * 17 + 10, 640), "STP形状");
  EXPECT_EQ(TextAt(p, 10, kRow1), "   1");
  EXPECT_EQ(TextAt(p, 389 + 5, kRow1), "G1");
  EXPECT_EQ(TextAt(p, 10, kRow1 + 135), "<none>");
  EXPECT_EQ(TextAt(p, 778, kRow1), "外端");
  EXPECT_EQ(TextAt(p, 778, kRow1 + 135), "中央");
  EXPECT_EQ(TextAt(p, 778, kRow1 + 270), "内端");
  EXPECT_EQ(TextAt(p, 389 * 3, kRow1), "  D13");
  EXPECT_EQ(TextAt(p, 389 * 4, kRow1), "  本4");
  EXPECT_EQ(TextAt(p, 389 * 7, kRow1 + 135), "  D10");
  EXPECT_EQ(TextAt(p, 389 * 8, kRow1 + 135), "  @");
  EXPECT_EQ(TextAt(p, 389 * 11, kRow1), "  ×2");
  EXPECT_EQ(TextAt(p, 389 * 11, kRow1 + 135), "  ×");
  EXPECT_EQ(TextAt(p, 389 * 12, kRow1), "  D10");
  EXPECT_EQ(TextAt(p, 389 * 13, kRow1), "  本2");
  for (int e : {1, 2}) {
    EXPECT_EQ(TextAt(p, 389 * 12, kRow1 + 135 * e), "  ") << e;
    EXPECT_EQ(TextAt(p, 389 * 13, kRow1 + 135 * e), "  ") << e;
  }
  EXPECT_EQ(TextAt(p, 389 * 15, kRow1), "  ...");
  EXPECT_EQ(TextAt(p, 389 * 15, kRow1 + 135), "  ");
  EXPECT_EQ(TextAt(p, 389 * 17 + 5, kRow1), "１点溶接");
  EXPECT_EQ(TextAt(p, 389 * 17 + 5, kRow1 + 135), "<none>");
  EXPECT_EQ(TextAt(p, 10, kRow1 + 27 * 135), "  10");
  // Row lines only above each entry: k = 1, 4, ..., 28.
  std::set<int> expected;
  for (int k = 1; k <= 28; k += 3) expected.insert(620 + 135 * k);
  EXPECT_EQ(RowLines(p), expected);
  // The second job: one entry; a shape outside 0..4 prints nothing.
  EXPECT_EQ(TextAt(page.jobs[1], 10, kRow1), "  11");
  EXPECT_EQ(TextAt(page.jobs[1], 389 + 5, kRow1), "G11");
  EXPECT_EQ(TextAt(page.jobs[1], 389 * 17 + 5, kRow1), "<none>");
  EXPECT_EQ(TextAt(page.jobs[1], 10, kRow1 + 3 * 135), "<none>");
  // Printing writes nothing into the lists; the working record is the last entry.
  ASSERT_EQ(lists.GirderLists[3].size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(std::memcmp(&lists.GirderLists[3][i], &before[i], sizeof(TGirderLstRec)), 0) << i;
  EXPECT_EQ(std::memcmp(&lists.GirderBuf, &before[10], sizeof(TGirderLstRec)), 0);
  EXPECT_EQ(lists.CurFloor, 3);
  EXPECT_EQ(lists.EntryIndex, 10);
}

TEST_F(RebarPageTest, KindsWithoutRebarPagePrintNothing) {
  lists.WallList = {Named<TWallLstRec>("W1")};
  lists.SlabList = {Named<TSlabLstRec>("S1")};
  lists.SlabVoidList = {TVoidSlabLstRec{}};
  lists.RPlateList = {Named<TSlabLstRec>("FS1")};
  lists.RPlateVoidList = {TVoidSlabLstRec{}};
  for (std::int32_t kind : {0, kListRPlate, kListSlab, kListWall, kListVoid, kListFooting, kListColumn,
                            kListGirder, kListPedestal})
    PrintRebar(2, kind);
  EXPECT_EQ(page.begun, 0);
}

}  // namespace
}  // namespace vorn::test
