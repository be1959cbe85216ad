// The level-3 pages: the totals page, the rebar and pressure-weld page and
// the earthwork page of a floor over its member kinds or of a member kind
// over its floors, through the loader on the tables of the small run, drawn
// on a recording A4 landscape page (40 x 42 gives units 465 x 328; 40 x 41
// gives 465 x 336; 34 x 21 gives 547 x 657) and on the PDF printer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "results/page_probe.h"
#include "results/tables/level3_pages.h"
#include "results/tables/table_page_sets.h"
#include "results/tables/table_pages_probe.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;
using test::TextIn;

TTblAmount A(double v) { return TTblAmount::FromDouble(v); }

class Level3Pages : public test::TablePagesTest {
 protected:
  std::vector<int> PrintAll(TRecordingReportDevice& device, const char* index) {
    return PrintLevel<TLvl3PageData>(device, 3, index, Lvl3_PageData, Lvl3_PrintPages);
  }
};

TEST_F(Level3Pages, ByFloorTheRowsAreMemberKinds) {
  Build();
  TRecordingReportDevice device = test::A4Landscape();
  // 1F: totals and earthwork (no flagged bar 11-20 or weld from 8 on has a value); 2F: totals and welds.
  EXPECT_EQ(PrintAll(device, kIndex1), (std::vector<int>{2, 2}));

  // Sheet 0, the totals page of 1F: Cx(k) = 465 (k + 1), Ry(k) = 328 (k + 1).
  const auto p0 = test::SheetTexts(device, 0);
  EXPECT_EQ(TextIn(p0, 515, 328, 12970, 656), "試験物件・階別集計表［1F］");
  EXPECT_EQ(TextIn(p0, 17255, 328, 18085, 656), "Page;  1");
  EXPECT_EQ(TextIn(p0, 515, 1312, 1345, 1640), "基礎");
  EXPECT_TRUE(test::GreyCell(device, 0, 465, 1312, 1395, 1640));
  // 基礎 3.60 of the floor's 6.00: 60.0 %; 土間 (row 9, grid row 12) 2.40: 40.0 %.
  EXPECT_EQ(TextIn(p0, 1445, 1312, 2275, 1640), "      3.60");
  EXPECT_EQ(TextIn(p0, 2375, 1312, 2740, 1640), " 60.0");
  EXPECT_EQ(TextIn(p0, 515, 4264, 1345, 4592), "土間");
  EXPECT_EQ(TextIn(p0, 1445, 4264, 2275, 4592), "      2.40");
  EXPECT_EQ(TextIn(p0, 2375, 4264, 2740, 4592), " 40.0");
  // The total row (grid row 18) from the level-4 row of 1F.
  EXPECT_EQ(TextIn(p0, 515, 6232, 1345, 6560), "部位別総計");
  EXPECT_EQ(TextIn(p0, 1445, 6232, 2275, 6560), "      6.00");
  EXPECT_EQ(TextIn(p0, 2375, 6232, 2740, 6560), " 100.0");
  // 柱 (row 5, grid row 8) keeps its label, its cells empty.
  EXPECT_EQ(TextIn(p0, 515, 2952, 1345, 3280), "柱");
  EXPECT_EQ(TextIn(p0, 1445, 2952, 2275, 3280), "(none)");
  // The lower block from grid row 20: 基礎 on row 22.
  EXPECT_EQ(TextIn(p0, 1445, 7544, 2275, 7872), "    100.00");
  EXPECT_EQ(TextIn(p0, 11675, 7544, 12505, 7872), "    105.75");
  EXPECT_EQ(TextIn(p0, 13070, 7544, 13435, 7872), "    2");
  EXPECT_EQ(TextIn(p0, 515, 7216, 1345, 7544), "名称");
  EXPECT_EQ(TextIn(p0, 515, 12464, 1345, 12792), "鉄筋別総計(m)");
  EXPECT_EQ(TextIn(p0, 515, 12792, 1345, 13120), "Kg総計");
  EXPECT_EQ(TextIn(p0, 11675, 12792, 12505, 13120), "    105.75");  // the total row's weight
  EXPECT_EQ(TextIn(p0, 515, 13120, 9715, 13448), "（注）上記の計は［1F］の総合計です。");
  const auto l0 = test::SheetLines(device, 0);
  // Upper frame (0, 1)-(38, 19); column 17 thick, 5 thin, 4 dotted; the cross (24, 37)-(27, 38).
  EXPECT_EQ(test::LineWidth(l0, 465, 656, 465, 6560), 30);
  EXPECT_EQ(test::LineWidth(l0, 8370, 656, 8370, 6560), 30);
  EXPECT_EQ(test::LineWidth(l0, 2790, 656, 2790, 6560), 10);
  EXPECT_EQ(test::LineWidth(l0, 2325, 984, 2325, 6560, gfx::psDot), 10);
  EXPECT_EQ(test::LineWidth(l0, 11625, 12464, 13020, 12792), 10);
  EXPECT_EQ(test::LineWidth(l0, 11625, 12792, 13020, 12464), 10);

  // Sheet 1, the earthwork page of 1F: 547 x 657.
  const auto p1 = test::SheetTexts(device, 1);
  EXPECT_EQ(TextIn(p1, 597, 657, 11437, 1314), "試験物件・階別集計表［1F］");
  EXPECT_EQ(TextIn(p1, 9896, 2628, 10890, 3285), "     12.50");
  EXPECT_EQ(TextIn(p1, 10990, 2628, 11437, 3285), " 100.0");
  EXPECT_EQ(TextIn(p1, 597, 12483, 1591, 13140), "土工事総計");
  EXPECT_NE(test::FindDrawn(p1, "捨てコン"), nullptr);

  // Sheet 3, the rebar and weld page of 2F: 465 x 336; weld 21 in the first column.
  const auto p3 = test::SheetTexts(device, 3);
  EXPECT_EQ(TextIn(p3, 1445, 7728, 1810, 8064), "D10/D13");
  EXPECT_TRUE(test::GreyCell(device, 3, 1395, 7728, 1860, 8064));
  EXPECT_EQ(TextIn(p3, 515, 10080, 1345, 10416), "大梁");
  EXPECT_EQ(TextIn(p3, 1445, 10080, 1810, 10416), "   1.5");
  EXPECT_EQ(TextIn(p3, 16790, 10080, 17620, 10416), "        1.5");
  EXPECT_EQ(TextIn(p3, 16790, 7728, 17620, 8064), "圧接（その他）計");
  // This page's own labels: the weight column "Kg総計", the row of total weights "Kg計".
  EXPECT_EQ(TextIn(p3, 10745, 1008, 11575, 1344), "Kg総計");
  EXPECT_EQ(TextIn(p3, 515, 6384, 1345, 6720), "鉄筋総計(m)");
  EXPECT_EQ(TextIn(p3, 515, 6720, 1345, 7056), "Kg計");
  EXPECT_EQ(TextIn(p3, 515, 13440, 9715, 13776), "（注）上記の計は［2F］の総合計です。");
}

TEST_F(Level3Pages, ByMemberKindTheRowsAreFloors) {
  Build();
  OpenLevel(3, kIndex2);
  auto data = std::make_unique<TLvl3PageData>();
  Lvl3_PageData(source, true, *data);
  auto text = std::make_unique<TPrt310TextRec>();
  Prt310_Format(*data, *text);
  EXPECT_EQ(text->Empty, 0);
  EXPECT_EQ(text->Title, "試験物件・部位別集計表［基礎］");
  EXPECT_EQ(text->RowLabel[0], "1F");
  EXPECT_EQ(text->RowLabel[1], "");
  // The total row is (4, 99999, 1): 3.60, all of it on 1F.
  EXPECT_EQ(text->Concrete[0][15], "      3.60");
  EXPECT_EQ(text->ConcretePct[0][0], " 100.0");
  EXPECT_EQ(text->RowLabel[15], "");
}

TEST_F(Level3Pages, AKindOverTwentyFloorsPrintsTwoSetsWithOneTotalRow) {
  // 基礎柱 (kind 2) on floors 1 to 20, 1.00 each, and its total of 20.00 over the floors.
  std::vector<test::TTableRow> rows;
  for (int f = 1; f <= 20; ++f)
    rows.push_back(test::Lvl2Row(100 + f, 3, 2, "基礎柱", f, (std::to_string(f) + "F").c_str(), 0, "", 1,
                                 {{"ｺﾝｸﾘｰﾄ1", 1.0}, {"土工事01", 2.0}}));
  rows.push_back(test::Lvl2Row(200, 4, 2, "基礎柱", kAllCode, "", kAllCode, "", 20,
                               {{"ｺﾝｸﾘｰﾄ1", 20.0}, {"土工事01", 40.0}}));
  Build("0", rows);
  grid.SetRowCount(21);
  for (int f = 1; f <= 20; ++f) grid.SetCell(2, f, kMarkPrint);
  OpenLevel(3, kIndex2);
  auto data = std::make_unique<TLvl3PageData>();
  auto text = std::make_unique<TPrt310TextRec>();
  auto earth = std::make_unique<TPrt330TextRec>();
  std::vector<std::string> titles, first, last, totals, shares;
  for (bool start = true;; start = false) {
    Lvl3_PageData(source, start, *data);
    if (data->EndFlag == 1) break;
    Prt310_Format(*data, *text);
    Prt330_Format(*data, *earth);
    titles.push_back(text->Title);
    first.push_back(text->RowLabel[0]);
    last.push_back(text->RowLabel[14]);
    totals.push_back(text->Concrete[0][15]);
    shares.push_back(text->ConcretePct[0][0] + "|" + earth->EarthPct[0][0]);
  }
  // 基礎 first, then 基礎柱 over floors 1-15 and 16-20.
  ASSERT_GE(titles.size(), 3u);
  EXPECT_EQ(titles[1], "試験物件・部位別集計表［基礎柱］");
  EXPECT_EQ(titles[2], "試験物件・部位別集計表［基礎柱］");
  EXPECT_EQ(first[1], "1F");
  EXPECT_EQ(last[1], "15F");
  EXPECT_EQ(first[2], "16F");
  EXPECT_EQ(last[2], "");
  EXPECT_EQ(totals[1], "     20.00");
  EXPECT_EQ(totals[2], "     20.00");
  // Shares of the whole kind: 1 / 20 = 5.0 %, 2 / 40 = 5.0 %.
  EXPECT_EQ(shares[1], "  5.0|  5.0");
  EXPECT_EQ(shares[2], "  5.0|  5.0");
}

TEST(Level3PageTexts, FlaggedBarsWeightsAndEmptyPages) {
  auto d = std::make_unique<TLvl3PageData>();
  d->UnitClass = "0";
  for (int n = 0; n < kTblBarRows; ++n) d->BarNames[n] = "B" + std::to_string(n + 1);
  // Bars 1 to 10 never show here, flagged or not; bar 11 is the first that can.
  d->BarFlags[0] = d->BarFlags[9] = d->BarFlags[10] = d->BarFlags[19] = 1;
  d->Bar[0][0] = A(50);
  d->Bar[10][0] = A(10);
  d->Bar[19][0] = A(3);
  d->UnitWeights[10] = A(0.995);
  d->UnitWeights[19] = A(2.25);
  d->Totals[kTotalBar + 10] = A(20);
  d->Totals[kTotalBarKg + 10] = A(19.91);  // the total row's own weight, not 20 x 0.995
  // Weld item 45 flagged counts in the row sum (and has its column).
  d->WeldFlags[44] = 1;
  d->Weld[44][0] = A(2);
  auto t = std::make_unique<TPrt320TextRec>();
  Prt320_Format(*d, *t);
  EXPECT_EQ(t->RebarName[0], "B11");
  EXPECT_EQ(t->RebarName[1], "B20");
  EXPECT_EQ(t->RebarName[2], "");
  // Weight: 10 x 0.995 + 3 x 2.25 = 9.95 + 6.75 = 16.70; total row 20 x 0.995 = 19.90.
  EXPECT_EQ(t->RebarKg[0], "     16.70");
  EXPECT_EQ(t->RebarKg[15], "     19.90");
  EXPECT_EQ(t->RebarKgTotal[0], "     19.91");
  EXPECT_EQ(t->RebarKgPct[0], " 83.9");  // 16.70 / 19.90 = 83.92 %
  EXPECT_EQ(t->WeldName[0], "");
  EXPECT_EQ(t->Weld[0][0], "    2");
  EXPECT_EQ(t->WeldSum[0], "         2");
  EXPECT_EQ(t->Empty, 0);

  // No flagged bar 11 to 20: empty columns and weight column, whatever bars 1 to 10 hold.
  auto none = std::make_unique<TLvl3PageData>();
  none->BarFlags[9] = 1;
  none->Bar[9][0] = A(5);
  none->UnitWeights[9] = A(1);
  Prt320_Format(*none, *t);
  EXPECT_EQ(t->RebarName[0], "");
  EXPECT_EQ(t->RebarKg[0], "");
  EXPECT_EQ(t->Empty, 1);

  // Totals only: no page of the three; an item of zero total has empty shares.
  auto totals = std::make_unique<TLvl3PageData>();
  totals->Totals[kTotalConcrete] = A(5);
  totals->Totals[kTotalEarth] = A(5);
  auto p310 = std::make_unique<TPrt310TextRec>();
  auto p330 = std::make_unique<TPrt330TextRec>();
  Prt310_Format(*totals, *p310);
  Prt330_Format(*totals, *p330);
  EXPECT_EQ(p310->Empty, 1);
  EXPECT_EQ(p330->Empty, 1);
  EXPECT_EQ(p330->EarthPct[0][15], " 100.0");
  totals->Earth[1][3] = A(1);
  Prt330_Format(*totals, *p330);
  EXPECT_EQ(p330->Empty, 0);
  EXPECT_EQ(p330->Earth[1][3], "      1.00");
  EXPECT_EQ(p330->EarthPct[1][3], "");  // its item's total is 0

  // The totals page: a weld of item 45 counts in その他 and 圧接計; unit class "1" weighs the quantities.
  auto w = std::make_unique<TLvl3PageData>();
  w->UnitClass = "1";
  for (auto& u : w->UnitWeights) u = A(1);
  w->Weld[44][2] = A(1);
  w->Bar[0][2] = A(100);
  w->Bar[14][2] = A(20);
  Prt310_Format(*w, *p310);
  EXPECT_EQ(p310->Weld[7][2], "    1");
  EXPECT_EQ(p310->WeldSum[2], "         1");
  EXPECT_EQ(p310->RebarKg[2], "    120.00");
  EXPECT_EQ(p310->Rebar[10][2], "     20.00");
  EXPECT_EQ(p310->Empty, 0);
}

TEST_F(Level3Pages, UnitClassOneHeadingsAndTheTotalsPageOnThePdfPrinter) {
  Build("1");
  TRecordingReportDevice device = test::A4Landscape();
  PrintAll(device, kIndex1);
  const auto p0 = test::SheetTexts(device, 0);
  EXPECT_NE(test::FindDrawn(p0, "鉄    筋    総    計  （Ｋｇ）"), nullptr);
  EXPECT_EQ(TextIn(p0, 515, 12464, 1345, 12792), "鉄筋別総計(Kg)");
  EXPECT_EQ(TextIn(p0, 11675, 7544, 12505, 7872), "    150.00");  // 100 + 50
  const auto p3 = test::SheetTexts(device, 3);
  EXPECT_EQ(TextIn(p3, 515, 6384, 1345, 6720), "鉄筋総計(Kg)");

  OpenLevel(3, kIndex1);
  auto data = std::make_unique<TLvl3PageData>();
  Lvl3_PageData(source, true, *data);
  const std::string pdf = test::PrintToPdf([&](TReportDevice& d) {
    TTblPageJob job{d, options, nullptr};
    Lvl3_PrintPages(job, *data);
  });
  const std::string pageText = platform::text::FromUtf8(test::PdfPageText(pdf));
  EXPECT_NE(pageText.find("試験物件・階別集計表［1F］"), std::string::npos) << pageText;
  EXPECT_NE(pageText.find("6.00"), std::string::npos) << pageText;
  EXPECT_GT(test::PdfPageInk(pdf, "level3_totals_table_page", 0.05, 0.05, 0.95, 0.95, 1), 0.0);
  EXPECT_GT(test::PdfPageInk(pdf, "level3_earthwork_table_page", 0.05, 0.05, 0.95, 0.95, 2), 0.0);
}

}  // namespace
}  // namespace vorn
