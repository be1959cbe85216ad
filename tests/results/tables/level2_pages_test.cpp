// The level-2 pages: the totals page, the rebar and pressure-weld page and
// the earthwork page, their texts and empty rules on small records, and
// through the loader on the tables of the small run, drawn on a recording A4
// landscape page (42 x 48 gives units 442 x 287; 36 x 24 gives 516 x 575) and
// on the PDF printer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "results/page_probe.h"
#include "results/tables/level2_earthwork_page.h"
#include "results/tables/level2_rebar_page.h"
#include "results/tables/level2_totals_page.h"
#include "results/tables/level_row_values.h"
#include "results/tables/table_page_sets.h"
#include "results/tables/table_page_text.h"
#include "results/tables/table_pages_probe.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;
using test::TDrawnText;
using test::TextIn;

TTblAmount A(double v) { return TTblAmount::FromDouble(v); }

// A record of `rows` members of count 1, each 1.00 of concrete 1, and its total row.
std::unique_ptr<TLvl2PageData> Group(int rows) {
  auto d = std::make_unique<TLvl2PageData>();
  d->UnitClass = "0";
  d->Title = "試験物件・部位別階別集計表［基礎・1F］";
  d->Subtitle = "［基礎・1F］";
  for (int r = 0; r < rows; ++r) {
    d->No[r] = A(r + 1);
    d->Names[r] = "F" + std::to_string(r + 1);
    d->Count[r] = A(1);
    d->Concrete[0][r] = A(1);
  }
  d->Totals[kTotalConcrete] = A(rows);
  d->TotalCount = A(rows);
  for (auto& w : d->UnitWeights) w = A(1);
  return d;
}

TEST(Level2PageTexts, NumbersCountsAndAdjustmentRows) {
  auto d = Group(6);
  // Ｎｏ: the last three digits zero-filled, nothing for 0.
  d->No[0] = A(7);
  d->No[1] = A(1234);
  d->No[2] = A(0);
  // ヵ所数 90000 and above marks the adjustment row: 89999 is a member, 90000 and 90001 are not.
  d->Count[3] = A(89999);
  d->Count[4] = A(90000);
  d->Count[5] = A(90001);
  // Weld counts: whole without decimals, else one; sums likewise in 10.
  d->Weld[0][0] = A(12);
  d->Weld[1][0] = A(12.5);
  d->Weld[0][1] = A(1234);
  auto t = std::make_unique<TPrt210TextRec>();
  Prt210_Format(*d, *t);
  EXPECT_EQ(t->No[0], "007");
  EXPECT_EQ(t->No[1], "234");
  EXPECT_EQ(t->No[2], "");
  EXPECT_EQ(t->No[3], "004");
  EXPECT_EQ(t->Count[3], " 89,999");  // " 89,999" is longer than 5: kept as it is
  EXPECT_EQ(t->No[4], "*");
  EXPECT_EQ(t->Name[4], "F5");
  EXPECT_EQ(t->Count[4], "");
  EXPECT_EQ(t->No[5], "*");
  EXPECT_EQ(t->Count[0], "    1");
  EXPECT_EQ(t->Count[18], "    6");  // the total row's ヵ所数
  EXPECT_EQ(t->No[18], "");
  EXPECT_EQ(t->Weld[0][0], "   12");
  EXPECT_EQ(t->Weld[1][0], "  12.5");
  EXPECT_EQ(t->WeldSum[0], "       24.5");  // 12 + 12.5 in 10.1: 11 characters
  EXPECT_EQ(t->WeldSum[1], "     1,234");
  // 1.00 of 6.00: 16.6666..% rounds to 16.7; the total row 100.0.
  EXPECT_EQ(t->Concrete[0][0], "      1.00");
  EXPECT_EQ(t->ConcretePct[0][0], " 16.7");
  EXPECT_EQ(t->ConcretePct[0][18], " 100.0");
  EXPECT_EQ(t->ConcreteSum[18], "      6.00");
  // No formwork total: the shares are empty, not "0.0".
  EXPECT_EQ(t->FormworkPct[0][0], "");

  // On the rebar and earthwork pages the adjustment row has no number, name or count.
  auto rebar = std::make_unique<TPrt220TextRec>();
  Prt220_Format(*d, *rebar);
  EXPECT_EQ(rebar->No[4], "");
  EXPECT_EQ(rebar->Name[4], "");
  EXPECT_EQ(rebar->No[3], "004");
  auto earth = std::make_unique<TPrt230TextRec>();
  Prt230_Format(*d, *earth);
  EXPECT_EQ(earth->Name[5], "");
  EXPECT_EQ(earth->Count[0], "    1");
}

TEST(Level2PageTexts, OtherColumnsAndWeightsOfTheTotalsPage) {
  auto d = Group(1);
  d->UnitWeights[0] = A(0.560);
  d->UnitWeights[10] = A(0.995);
  d->UnitWeights[19] = A(2.0);
  // Bar 10 has its own column; bars 11 and 20 go to その他 and into Kg計.
  d->Bar[9][0] = A(5);
  d->Bar[10][0] = A(10);
  d->Bar[19][0] = A(1);
  d->Bar[0][0] = A(100);
  // Weld items 7 and 8 either side of その他; 45 and 57 count there and in 圧接計 too.
  d->Weld[6][0] = A(1);
  d->Weld[7][0] = A(2);
  d->Weld[44][0] = A(3);
  d->Weld[56][0] = A(4);
  d->Totals[kTotalWeld + 44] = A(3);
  d->Totals[kTotalBarKg + 0] = A(56);
  d->Totals[kTotalBarKg + 10] = A(9.95);
  d->Totals[kTotalBarKg + 19] = A(2);
  d->BarNames[9] = "D32";
  d->WeldNames[6] = "D29";
  auto t = std::make_unique<TPrt210TextRec>();
  Prt210_Format(*d, *t);
  EXPECT_EQ(t->RebarName[9], "D32");
  EXPECT_EQ(t->RebarName[10], "その他");
  EXPECT_EQ(t->WeldName[6], "D29");
  EXPECT_EQ(t->WeldName[7], "その他");
  EXPECT_EQ(t->Rebar[9][0], "      5.00");
  EXPECT_EQ(t->Rebar[10][0], "     11.00");  // 10 + 1
  // Kg計: 100 x 0.560 + 5 x 1 + 10 x 0.995 + 1 x 2.0 = 56 + 5 + 9.95 + 2 = 72.95
  EXPECT_EQ(t->RebarKg[0], "     72.95");
  // Kg総計: the total row's 鉄筋Kgnn, その他 = 9.95 + 2 = 11.95
  EXPECT_EQ(t->RebarKgTotal[0], "     56.00");
  EXPECT_EQ(t->RebarKgTotal[10], "     11.95");
  EXPECT_EQ(t->Weld[6][0], "    1");
  EXPECT_EQ(t->Weld[7][0], "    9");     // 2 + 3 + 4: items 8, 45 and 57
  EXPECT_EQ(t->WeldSum[0], "        10");  // 1 + 9
  EXPECT_EQ(t->Weld[7][18], "    3");    // the total row's item 45
  // The member's 10 welds of a total of 3: 333.3 %.
  EXPECT_EQ(t->WeldSumPct[0], " 333.3");
}

TEST(Level2PageTexts, EachProductOfTheWeightIsRoundedBeforeItIsAdded) {
  auto d = Group(1);
  // 0.0003 x 0.5 = 0.00015, rounded half to even to 0.0002, twice: 0.0004
  // (rounding the sum 0.0003 once would give 0.0003).
  d->Bar[0][0] = TTblAmount::FromRaw(3);
  d->Bar[1][0] = TTblAmount::FromRaw(3);
  d->UnitWeights[0] = d->UnitWeights[1] = A(0.5);
  EXPECT_EQ(TblBarWeight(*d, 0).Raw, 4);
  // 0.0001 x 0.5 = 0.00005 rounds to even 0.
  d->Bar[0][0] = d->Bar[1][0] = TTblAmount::FromRaw(1);
  EXPECT_EQ(TblBarWeight(*d, 0).Raw, 0);
  // Shares: 1 of 3 is 33.3333 %; 2 of 3 is 66.6667 %; of 0 is 0.
  EXPECT_EQ(TblShare(A(1), A(3)).Raw, 333333);
  EXPECT_EQ(TblShare(A(2), A(3)).Raw, 666667);
  EXPECT_EQ(TblShare(A(-1), A(3)).Raw, -333333);
  EXPECT_EQ(TblShare(A(5), A(0)).Raw, 0);
}

TEST(Level2PageTexts, EmptyPagesNeedAMemberValue) {
  // No member rows, or only a total row: no page of the three.
  auto d = Group(0);
  d->Totals[kTotalEarth + 5] = A(12.5);
  d->Totals[kTotalWeld + 20] = A(1);
  d->WeldFlags[20] = 1;
  auto totals = std::make_unique<TPrt210TextRec>();
  auto rebar = std::make_unique<TPrt220TextRec>();
  auto earth = std::make_unique<TPrt230TextRec>();
  Prt210_Format(*d, *totals);
  Prt220_Format(*d, *rebar);
  Prt230_Format(*d, *earth);
  EXPECT_EQ(totals->Empty, 1);
  EXPECT_EQ(rebar->Empty, 1);
  EXPECT_EQ(earth->Empty, 1);
  EXPECT_EQ(earth->Earth[5][18], "     12.50");  // still formatted

  // One member value of each page's own kind prints that page only.
  struct Case {
    const char* what;
    void (*set)(TLvl2PageData&);
    int totals, rebar, earth;
  } cases[] = {
      {"concrete", [](TLvl2PageData& g) { g.Concrete[4][17] = A(0.01); }, 0, 1, 1},
      {"negative formwork", [](TLvl2PageData& g) { g.Formwork[0][0] = A(-1.2); }, 0, 1, 1},
      {"weld 57 (その他 only)", [](TLvl2PageData& g) { g.Weld[56][0] = A(1); }, 0, 1, 1},
      {"flagged weld 21", [](TLvl2PageData& g) { g.Weld[20][0] = A(1); }, 0, 0, 1},
      {"earthwork", [](TLvl2PageData& g) { g.Earth[9][0] = A(1); }, 1, 1, 0},
      {"unflagged bar 11", [](TLvl2PageData& g) { g.Bar[10][0] = A(1); }, 0, 1, 1},
  };
  for (const Case& c : cases) {
    auto g = Group(0);
    g->WeldFlags[20] = 1;
    c.set(*g);
    Prt210_Format(*g, *totals);
    Prt220_Format(*g, *rebar);
    Prt230_Format(*g, *earth);
    EXPECT_EQ(totals->Empty, c.totals) << c.what;
    EXPECT_EQ(rebar->Empty, c.rebar) << c.what;
    EXPECT_EQ(earth->Empty, c.earth) << c.what;
  }
}

TEST(Level2PageTexts, FlaggedBarsAndWeldsPackFromTheLeft) {
  auto d = Group(1);
  for (int n = 0; n < kTblBarRows; ++n) d->BarNames[n] = "B" + std::to_string(n + 1);
  for (int n = 0; n < kTblWeldsUsed; ++n) d->WeldNames[n] = "W" + std::to_string(n + 1);
  // Bar 10 flagged never shows here (bars 1 to 10 are the totals page's); 12 and 15 pack left.
  d->BarFlags[9] = d->BarFlags[11] = d->BarFlags[14] = 1;
  d->Bar[9][0] = A(7);
  d->Bar[11][0] = A(10);
  d->Bar[14][0] = A(20);
  d->UnitWeights[11] = A(0.995);
  d->UnitWeights[14] = A(1.56);
  d->UnitWeights[9] = A(3);
  d->Totals[kTotalBarKg + 14] = A(31.2);
  // Weld 7 flagged is not shown (items 1 to 7 are the totals page's); 34 flagged from 8 on:
  // 33 columns and the 34th (item 41) only in the sum.
  d->WeldFlags[6] = 1;
  for (int n = 7; n <= 40; ++n) {
    d->WeldFlags[n] = 1;
    d->Weld[n][0] = A(1);
  }
  d->Weld[6][0] = A(100);
  auto t = std::make_unique<TPrt220TextRec>();
  Prt220_Format(*d, *t);
  EXPECT_EQ(t->RebarName[0], "B12");
  EXPECT_EQ(t->RebarName[1], "B15");
  EXPECT_EQ(t->RebarName[2], "");
  EXPECT_EQ(t->Rebar[0][0], "     10.00");
  EXPECT_EQ(t->Rebar[1][0], "     20.00");
  EXPECT_EQ(t->Rebar[2][0], "");
  // Kg計 of bars 12 and 15 only: 10 x 0.995 + 20 x 1.56 = 9.95 + 31.2 = 41.15
  EXPECT_EQ(t->RebarKg[0], "     41.15");
  EXPECT_EQ(t->RebarKgTotal[1], "     31.20");
  EXPECT_EQ(t->WeldName[0], "W8");
  EXPECT_EQ(t->WeldName[32], "W40");
  EXPECT_EQ(t->Weld[32][0], "    1");
  // 34 flagged items of 1 each, item 7 left out.
  EXPECT_EQ(t->WeldSum[0], "        34");
  EXPECT_EQ(t->Empty, 0);

  // Exactly 33 flagged items fill every column, the sum is 33.
  d->WeldFlags[40] = 0;
  Prt220_Format(*d, *t);
  EXPECT_EQ(t->WeldName[32], "W40");
  EXPECT_EQ(t->WeldSum[0], "        33");
}

class Level2Pages : public test::TablePagesTest {
 protected:
  std::vector<int> PrintAll(TRecordingReportDevice& device, const char* index = kIndex1) {
    return PrintLevel<TLvl2PageData>(device, 2, index, Lvl2_PageData, Lvl2_PrintPages);
  }
};

TEST_F(Level2Pages, TheSmallRunThroughTheLoader) {
  Build();
  TRecordingReportDevice device = test::A4Landscape();
  // 基礎/1F: totals and earthwork; 土間/1F: totals; 大梁/2F: totals and welds; 雑３/2F: totals.
  EXPECT_EQ(PrintAll(device), (std::vector<int>{2, 1, 2, 1}));
  EXPECT_EQ(device.Sheets(), 6);

  // Sheet 0: the totals page of 基礎/1F. The viewport: (200, 0), extent (6806, 4951).
  const auto calls = test::SheetCalls(device, 0);
  EXPECT_EQ(calls[2].Name, "SetViewportExt");
  EXPECT_EQ(calls[2].Args, (std::vector<int>{6806, 4951}));
  EXPECT_EQ(calls[3].Args, (std::vector<int>{200, 0}));
  const auto p0 = test::SheetTexts(device, 0);
  // Cx(k) = 442 (k + 1), Ry(k) = 287 (k + 1); texts 50 in across.
  EXPECT_EQ(TextIn(p0, 492, 287, 14094, 574), "試験物件・部位別階別集計表［基礎・1F］");
  EXPECT_EQ(test::FindDrawn(p0, "試験物件・部位別階別集計表［基礎・1F］")->Format, test::kAlignLeft);
  const TDrawnText* page = test::FindDrawn(p0, "Page;  1");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(std::vector<int>({page->Left, page->Top, page->Right, page->Bottom}),
            std::vector<int>({17288, 287, 18072, 574}));  // Cx(38) + 50 .. Cx(40) - 50
  EXPECT_EQ(page->Format, gfx::DT_SINGLELINE | gfx::DT_RIGHT | gfx::DT_TOP);
  EXPECT_EQ(TextIn(p0, 492, 1148, 834, 1435), "001");
  EXPECT_TRUE(test::GreyCell(device, 0, 442, 1148, 884, 1435));
  EXPECT_EQ(TextIn(p0, 1818, 1148, 2160, 1435), "    4");
  EXPECT_EQ(TextIn(p0, 2260, 1148, 3044, 1435), "      3.60");
  EXPECT_EQ(test::FindDrawn(p0, "      3.60")->Format, test::kAlignValue);
  EXPECT_EQ(TextIn(p0, 3144, 1148, 3486, 1435), " 100.0");
  // The lower block: D10 100 m; Kg計 100 x 0.560 + 50 x 0.995 = 105.75; weld 01 2; 圧接計 2.
  EXPECT_EQ(TextIn(p0, 2260, 7462, 3044, 7749), "    100.00");
  EXPECT_EQ(TextIn(p0, 11984, 7462, 12768, 7749), "    105.75");
  EXPECT_EQ(TextIn(p0, 13310, 7462, 13652, 7749), "    2");
  EXPECT_EQ(TextIn(p0, 16846, 7462, 17630, 7749), "         2");
  // Row 18's weight in the Kg総計 row (rows 44-45), the Kg総計 of D10 beside it.
  EXPECT_EQ(TextIn(p0, 11984, 12915, 12768, 13202), "    105.75");
  EXPECT_EQ(TextIn(p0, 2260, 12915, 3044, 13202), "     56.00");
  EXPECT_EQ(TextIn(p0, 11984, 12628, 12768, 12915), "(none)");  // crossed out
  const auto lines = test::SheetLines(device, 0);
  EXPECT_EQ(test::LineWidth(lines, 11934, 12628, 13260, 12915), 10);
  EXPECT_EQ(test::LineWidth(lines, 11934, 12915, 13260, 12628), 10);
  EXPECT_EQ(TextIn(p0, 492, 13202, 9232, 13489), "（注）上記の計は［基礎・1F］の総合計です。");
  EXPECT_EQ(TextIn(p0, 492, 12628, 1718, 12915), "鉄筋別総計(m)");
  EXPECT_EQ(test::FindDrawn(p0, "鉄    筋    総    計  （ｍ）") != nullptr, true);
  // Lines: the upper frame (Cx0, Ry1)-(Cx40, Ry22) thick 30; row 3 thick, row 4 thin;
  // column 19 thick (i = 5), column 7 thin, column 6 dotted.
  EXPECT_EQ(test::LineWidth(lines, 442, 574, 442, 6601), 30);
  EXPECT_EQ(test::LineWidth(lines, 442, 1148, 18122, 1148), 30);
  EXPECT_EQ(test::LineWidth(lines, 442, 1435, 18122, 1435), 10);
  EXPECT_EQ(test::LineWidth(lines, 8840, 574, 8840, 6601), 30);
  EXPECT_EQ(test::LineWidth(lines, 3536, 574, 3536, 6601), 10);
  EXPECT_EQ(test::LineWidth(lines, 3094, 861, 3094, 6601, gfx::psDot), 10);
  // The lower frames (0, 23)-(40, 44) and (0, 44)-(29, 45).
  EXPECT_EQ(test::LineWidth(lines, 18122, 6888, 18122, 12915), 30);
  EXPECT_EQ(test::LineWidth(lines, 13260, 12915, 13260, 13202), 30);

  // Sheet 1: the earthwork page of 基礎/1F, units 516 x 575.
  const auto p1 = test::SheetTexts(device, 1);
  EXPECT_EQ(TextIn(p1, 10370, 2300, 11302, 2875), "     12.50");
  EXPECT_EQ(TextIn(p1, 11402, 2300, 11818, 2875), " 100.0");
  EXPECT_EQ(TextIn(p1, 566, 575, 11818, 1150), "(none)");
  EXPECT_NE(test::FindDrawn(p1, "捨てコン"), nullptr);
  EXPECT_NE(test::FindDrawn(p1, "タイプ別計"), nullptr);
  EXPECT_EQ(TextIn(p1, 566, 13225, 10786, 13800), "（注）上記の計は［基礎・1F］の総合計です。");

  // Sheet 3: the totals page of 大梁/2F. The adjustment row (count 99992) shows
  // "*" and no count; below, its number and name cells are empty.
  const auto p3 = test::SheetTexts(device, 3);
  EXPECT_EQ(TextIn(p3, 492, 1435, 834, 1722), "*");
  EXPECT_EQ(TextIn(p3, 1818, 1435, 2160, 1722), "(none)");
  EXPECT_EQ(TextIn(p3, 1818, 1148, 2160, 1435), "    2");
  EXPECT_EQ(TextIn(p3, 492, 7749, 834, 8036), "(none)");
  EXPECT_TRUE(test::GreyCell(device, 3, 442, 7749, 884, 8036));
  EXPECT_EQ(TextIn(p3, 492, 7462, 834, 7749), "001");
  // G1 formwork 2 10.00 of the group's 8.80: 113.6 %.
  EXPECT_EQ(TextIn(p3, 11542, 1148, 12326, 1435), "     10.00");
  EXPECT_EQ(TextIn(p3, 12426, 1148, 12768, 1435), " 113.6");
  // Sheet 4: its rebar and weld page: weld 21 in the first column.
  const auto p4 = test::SheetTexts(device, 4);
  EXPECT_EQ(TextIn(p4, 2260, 7462, 2602, 7749), "D10/D13");
  EXPECT_TRUE(test::GreyCell(device, 4, 2210, 7462, 2652, 7749));
  EXPECT_EQ(TextIn(p4, 2260, 7749, 2602, 8036), "   1.5");
  EXPECT_EQ(TextIn(p4, 16846, 7749, 17630, 8036), "        1.5");
  EXPECT_EQ(TextIn(p4, 17730, 12915, 18072, 13202), " 100.0");  // row 18 in rows 44-45
  EXPECT_EQ(TextIn(p4, 16846, 7462, 17630, 7749), "圧接（その他）計");
  EXPECT_EQ(TextIn(p4, 492, 6314, 1718, 6601), "鉄筋総計(m)");
  EXPECT_EQ(TextIn(p4, 492, 6601, 1718, 6888), "Kg総計");
  EXPECT_EQ(TextIn(p4, 492, 7749, 834, 8036), "001");
  EXPECT_EQ(TextIn(p4, 492, 8036, 834, 8323), "(none)");  // the adjustment row
  const auto l4 = test::SheetLines(device, 4);
  // The cross over the weight cells of the 鉄筋総計 row: (24, 21)-(27, 22).
  EXPECT_EQ(test::LineWidth(l4, 11050, 6314, 12376, 6601), 10);
  EXPECT_EQ(test::LineWidth(l4, 11050, 6601, 12376, 6314), 10);
}

TEST_F(Level2Pages, UnitClassOneWeighsInKilograms) {
  Build("1");
  TRecordingReportDevice device = test::A4Landscape();
  PrintAll(device);
  const auto p0 = test::SheetTexts(device, 0);
  EXPECT_NE(test::FindDrawn(p0, "鉄    筋    総    計  （Ｋｇ）"), nullptr);
  EXPECT_EQ(TextIn(p0, 492, 12628, 1718, 12915), "鉄筋別総計(Kg)");
  // Kg計 = the quantities: 100 + 50 = 150.00.
  EXPECT_EQ(TextIn(p0, 11984, 7462, 12768, 7749), "    150.00");
  const auto p4 = test::SheetTexts(device, 4);
  EXPECT_EQ(TextIn(p4, 492, 6314, 1718, 6601), "鉄筋総計(Kg)");
}

TEST_F(Level2Pages, NineteenMembersPrintTwoSetsWithOneTotalRow) {
  // 19 footings on 2F, 1.00 each, and their level-3 row of 19.00.
  std::vector<test::TTableRow> rows;
  for (int i = 0; i < 19; ++i)
    rows.push_back(test::Lvl2Row(100 + i, 2, 1, "基礎", 2, "2F", i + 1, "F", 1, {{"ｺﾝｸﾘｰﾄ1", 1.0}}));
  rows.push_back(test::Lvl2Row(200, 3, 1, "基礎", 2, "2F", 0, "", 19, {{"ｺﾝｸﾘｰﾄ1", 19.0}}));
  Build("0", rows);
  OpenLevel(2, kIndex1);
  auto data = std::make_unique<TLvl2PageData>();
  auto text = std::make_unique<TPrt210TextRec>();
  std::vector<std::string> subtitles, firstShares, totals, lastNo;
  for (bool first = true;; first = false) {
    Lvl2_PageData(source, first, *data);
    if (data->EndFlag == 1) break;
    Prt210_Format(*data, *text);
    subtitles.push_back(data->Subtitle);
    firstShares.push_back(text->ConcretePct[0][0]);
    totals.push_back(text->Concrete[0][18]);
    lastNo.push_back(text->No[17]);
  }
  ASSERT_EQ(subtitles.size(), 6u);
  // By floor and kind: 1F 基礎, 1F 土間, then 2F 基礎 in two sets.
  EXPECT_EQ(subtitles[2], "［基礎・2F］");
  EXPECT_EQ(subtitles[3], "［基礎・2F］");
  EXPECT_EQ(subtitles[4], "［大梁・2F］");
  // Both sets: the whole group's total 19.00 and shares of it (1 / 19 = 5.26 %).
  EXPECT_EQ(totals[2], "     19.00");
  EXPECT_EQ(totals[3], "     19.00");
  EXPECT_EQ(firstShares[2], "  5.3");
  EXPECT_EQ(firstShares[3], "  5.3");
  EXPECT_EQ(lastNo[2], "018");
  EXPECT_EQ(lastNo[3], "");
}

TEST_F(Level2Pages, ThePagesOnThePdfPrinter) {
  Build();
  OpenLevel(2, kIndex1);
  auto data = std::make_unique<TLvl2PageData>();
  const std::string pdf = test::PrintToPdf([&](TReportDevice& d) {
    TTblPageJob job{d, options, nullptr};
    for (bool first = true;; first = false) {
      Lvl2_PageData(source, first, *data);
      if (data->EndFlag == 1) break;
      Lvl2_PrintPages(job, *data);
    }
  });
  const std::string pageText = platform::text::FromUtf8(test::PdfPageText(pdf));
  EXPECT_NE(pageText.find("試験物件・部位別階別集計表［基礎・1F］"), std::string::npos) << pageText;
  EXPECT_NE(pageText.find("105.75"), std::string::npos) << pageText;
  // Pictures to look at: the totals and earthwork pages of 基礎/1F, the rebar page of 大梁/2F.
  EXPECT_GT(test::PdfPageInk(pdf, "level2_totals_table_page", 0.05, 0.05, 0.95, 0.95, 1), 0.0);
  EXPECT_GT(test::PdfPageInk(pdf, "level2_earthwork_table_page", 0.05, 0.05, 0.95, 0.95, 2), 0.0);
  EXPECT_GT(test::PdfPageInk(pdf, "level2_rebar_table_page", 0.05, 0.05, 0.95, 0.95, 5), 0.0);
}

}  // namespace
}  // namespace vorn
