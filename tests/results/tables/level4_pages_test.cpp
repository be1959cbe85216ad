// The level-4 pages: the grand-total page (member kinds 42 x 38, units 442 x
// 363; floors 42 x 31, 442 x 445), the member-kind page (40 x 42, 465 x 328)
// and the rebar pages A and B (27 x 46, 688 x 300): their values on small
// records and through the loader on the tables of the small run, drawn on a
// recording A4 landscape page and on the PDF printer.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "results/page_probe.h"
#include "results/tables/level4_bar_rows_page.h"
#include "results/tables/level4_grand_total_page.h"
#include "results/tables/level4_kind_page.h"
#include "results/tables/table_page_sets.h"
#include "results/tables/table_pages_probe.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;
using test::TextIn;

TTblAmount A(double v) { return TTblAmount::FromDouble(v); }

class Level4Pages : public test::TablePagesTest {
 protected:
  // The one level-4 record of the order, printed by its page set; the pages drawn.
  int PrintFirst(TRecordingReportDevice& device, const char* index) {
    OpenLevel(4, index);
    TTblPageJob job{device, options, nullptr};
    auto data = std::make_unique<TLvl4PageData>();
    Lvl4_PageData(source, true, *data);
    return Lvl4_PrintPages(job, *data);
  }
};

TEST_F(Level4Pages, ByMemberKindTheGrandTotalKindAndRebarPages) {
  Build();
  TRecordingReportDevice device = test::A4Landscape();
  // The grand-total page, the member-kind page, rebar page A; page B has nothing.
  EXPECT_EQ(PrintFirst(device, kIndex1), 3);

  // Sheet 0: Cx(k) = 442 (k + 1), Ry(k) = 363 (k + 1).
  const auto p0 = test::SheetTexts(device, 0);
  EXPECT_EQ(TextIn(p0, 492, 363, 14536, 726), "試験物件・部位別総集計表");
  // 基礎 3.60 of the grand total 7.75 + 0.75 = 8.50: 42.4 %; its weight 100 x 0.560 + 50 x 0.995
  // = 105.75 of 100 x 0.560 + 80 x 0.995 = 135.60: 78.0 %.
  EXPECT_EQ(TextIn(p0, 1376, 1452, 2160, 1815), "      3.60");
  EXPECT_EQ(TextIn(p0, 2260, 1452, 2602, 1815), " 42.4");
  EXPECT_EQ(TextIn(p0, 11984, 1452, 12768, 1815), "    105.75");
  EXPECT_EQ(TextIn(p0, 12868, 1452, 13210, 1815), " 78.0");
  // タイプ別計 on row 18.
  EXPECT_EQ(TextIn(p0, 1376, 6897, 2160, 7260), "      8.50");
  EXPECT_EQ(TextIn(p0, 11984, 6897, 12768, 7260), "    135.60");
  // Net weight of D10 (slot 17, row 20): 100 x 0.560; loss rate (slot 18) in 8.5-9.5 and "％" in 9.6-10.
  EXPECT_EQ(TextIn(p0, 4028, 7623, 4812, 7986), "     56.00");
  EXPECT_EQ(TextIn(p0, 4249, 7986, 4591, 8349), "    4");
  EXPECT_EQ(TextIn(p0, 4735, 7986, 4812, 8349), "％");
  // Loss-inclusive: 56 x 1.04 + 79.6 x 1.03 = 58.24 + 81.988 = 140.228; counted 0.140228 t.
  EXPECT_EQ(TextIn(p0, 11984, 8349, 12768, 8712), "    140.23");
  EXPECT_EQ(TextIn(p0, 11984, 8712, 12768, 9075), "      0.14");
  // The concrete column's summary: 鉄筋総重量 140.228 / 1000 t, 圧接個所計 2 + 1.5.
  EXPECT_EQ(TextIn(p0, 1376, 7986, 2160, 8349), "      0.14");
  EXPECT_EQ(TextIn(p0, 1376, 8349, 2160, 8712), "      3.50");
  // Frame ratios from (34, 25): R4 = 32.80 / 8.50 = 3.8588; R8 = 3.5 / 0.1402 = 24.96.
  EXPECT_EQ(TextIn(p0, 16404, 11253, 17188, 11616), "      3.86");
  EXPECT_EQ(TextIn(p0, 16404, 12705, 17188, 13068), "     24.96");
  // Building data from (34, 20): 建築面積 50.00 on row 21.
  EXPECT_EQ(TextIn(p0, 16404, 7986, 17188, 8349), "     50.00");
  // Earthwork: 基礎 根伐 12.50 on row 27; its ratio to 50.00 m2 on row 35.
  EXPECT_EQ(TextIn(p0, 8006, 10164, 8790, 10527), "     12.50");
  EXPECT_EQ(TextIn(p0, 8006, 13068, 8790, 13431), "      0.25");
  EXPECT_EQ(TextIn(p0, 8890, 13068, 9232, 13431), "m3/建");
  EXPECT_NE(test::FindDrawn(p0, "捨コン"), nullptr);
  EXPECT_NE(test::FindDrawn(p0, " ｺﾝｸﾘｰﾄ"), nullptr);
  const auto l0 = test::SheetLines(device, 0);
  // Thick 25, thin 10: the main frame, the split heading, a crossed-out weight cell, the earthwork frame.
  EXPECT_EQ(test::LineWidth(l0, 442, 726, 17680, 726), 25);
  EXPECT_EQ(test::LineWidth(l0, 15028, 1452, 16354, 726), 10);
  EXPECT_EQ(test::LineWidth(l0, 11050, 7260, 11934, 7623), 10);
  EXPECT_EQ(test::LineWidth(l0, 11050, 7623, 11934, 7260), 10);
  EXPECT_EQ(test::LineWidth(l0, 442, 9438, 14586, 9438), 25);
  EXPECT_EQ(test::LineWidth(l0, 1326, 9438, 1326, 13431), 25);  // every item separator thick

  // Sheet 1, the member-kind page: 基礎 3.60 of 7.75 = 46.5 %; 根伐 on grid row 23; its ratio on row 39.
  const auto p1 = test::SheetTexts(device, 1);
  EXPECT_EQ(TextIn(p1, 1445, 1312, 2275, 1640), "      3.60");
  EXPECT_EQ(TextIn(p1, 2375, 1312, 2740, 1640), " 46.5");
  EXPECT_EQ(TextIn(p1, 8420, 7872, 9250, 8200), "     12.50");
  EXPECT_EQ(TextIn(p1, 8420, 13120, 9250, 13448), "      0.25");
  EXPECT_EQ(TextIn(p1, 9350, 13120, 9715, 13448), "m3/建");
  EXPECT_EQ(TextIn(p1, 515, 13120, 1345, 13448), "比率");
  EXPECT_EQ(TextIn(p1, 515, 6232, 1345, 6560), "タイプ別計");
  EXPECT_EQ(TextIn(p1, 515, 7216, 1345, 7544), "名称");  // the earthwork table's corner
  EXPECT_EQ(test::LineWidth(test::SheetLines(device, 1), 1395, 7216, 1395, 13448), 25);

  // Sheet 2, rebar page A: Cx(k) = 688 (k + 1), Ry(k) = 300 (k + 1).
  const auto p2 = test::SheetTexts(device, 2);
  EXPECT_EQ(TextIn(p2, 2114, 1200, 3390, 1500), "    100.00");
  EXPECT_EQ(TextIn(p2, 2114, 5700, 3390, 6000), "    100.00");   // the total row
  EXPECT_EQ(TextIn(p2, 2114, 6000, 3390, 6300), "     0.560");    // unit weight
  EXPECT_EQ(TextIn(p2, 2114, 6300, 3390, 6600), "     56.00");    // net
  EXPECT_EQ(TextIn(p2, 2114, 6600, 3114, 6900), "    4");          // loss rate, to 3.6
  EXPECT_EQ(TextIn(p2, 2802, 6600, 3390, 6900), "％");
  EXPECT_EQ(TextIn(p2, 2114, 6900, 3390, 7200), "     58.24");    // 56 x 1.04
  EXPECT_EQ(TextIn(p2, 2114, 7200, 3390, 7500), "      0.06");    // 0.05824 t
  EXPECT_EQ(TextIn(p2, 15874, 1200, 17150, 1500), "    105.75");
  EXPECT_EQ(TextIn(p2, 15874, 6900, 17150, 7200), "    140.23");
  EXPECT_EQ(TextIn(p2, 15874, 7200, 17150, 7500), "      0.14");
  EXPECT_EQ(TextIn(p2, 15874, 6000, 17150, 6300), "(none)");      // crossed out
  EXPECT_EQ(TextIn(p2, 2114, 8400, 2702, 8700), "D10");            // weld 01 heads the weld table
  EXPECT_EQ(TextIn(p2, 2114, 8700, 2702, 9000), "    2");
}

TEST_F(Level4Pages, ByFloorTheGrandTotalPageHasNoEarthwork) {
  Build();
  TRecordingReportDevice device = test::A4Landscape();
  PrintFirst(device, kIndex2);
  // Row unit 13800 / 31 = 445.
  const auto p0 = test::SheetTexts(device, 0);
  EXPECT_EQ(TextIn(p0, 492, 445, 14536, 890), "試験物件・階別総集計表");
  EXPECT_EQ(TextIn(p0, 1376, 1780, 2160, 2225), "      6.00");
  EXPECT_EQ(TextIn(p0, 1376, 2225, 2160, 2670), "      2.50");  // 2F: 1.75 + 0.75
  EXPECT_NE(test::FindDrawn(p0, "   ｺﾝｸﾘｰﾄ"), nullptr);
  EXPECT_EQ(test::FindDrawn(p0, "捨コン"), nullptr);
  EXPECT_EQ(test::FindDrawn(p0, "土工事別計"), nullptr);
  // Building data from (28, 26), frame ratios from (34, 20).
  EXPECT_EQ(TextIn(p0, 13752, 12460, 14536, 12905), "     50.00");
  EXPECT_EQ(TextIn(p0, 15520, 9345, 17630, 9790), "躯 体 比 率");
  // No line below the summary block's row 24 but the side blocks'.
  for (const test::TDrawnLine& l : test::SheetLines(device, 0))
    if (l.Y1 > 445 * 25 || l.Y2 > 445 * 25) {
      EXPECT_GE(std::min(l.X1, l.X2), 442 * 29) << l.X1 << "," << l.Y1;
    }
}

TEST_F(Level4Pages, TheDateHeaderAndTheGrandTotalPageOnThePdfPrinter) {
  Build();
  options = test::PageOptions(true);
  OpenLevel(4, kIndex1);
  auto data = std::make_unique<TLvl4PageData>();
  Lvl4_PageData(source, true, *data);
  auto text = std::make_unique<TPrt410TextRec>();
  Prt410_Format(*data, *text);
  TRecordingReportDevice device = test::A4Landscape();
  Prt410_Draw(device.Canvas(), 7006, 4951, 1, *text, 7, options);
  // Columns 32 to 39: Cx(32) + 50 = 14636, Cx(39) - 50 = 17630.
  EXPECT_EQ(TextIn(test::SheetTexts(device, 0), 14636, 363, 17630, 726), "2024/05/01 09:30:00  Page;  7");

  const std::string pdf = test::PrintToPdf([&](TReportDevice& d) {
    TTblPageJob job{d, options, nullptr};
    Lvl4_PrintPages(job, *data);
  });
  const std::string pageText = platform::text::FromUtf8(test::PdfPageText(pdf));
  EXPECT_NE(pageText.find("試験物件・部位別総集計表"), std::string::npos) << pageText;
  EXPECT_NE(pageText.find("8.50"), std::string::npos) << pageText;
  EXPECT_NE(pageText.find("135.60"), std::string::npos) << pageText;
  EXPECT_GT(test::PdfPageInk(pdf, "level4_grand_total_table_page", 0.05, 0.05, 0.95, 0.95, 1), 0.0);
  EXPECT_GT(test::PdfPageInk(pdf, "level4_kind_table_page", 0.05, 0.05, 0.95, 0.95, 2), 0.0);
  EXPECT_GT(test::PdfPageInk(pdf, "level4_rebar_table_page", 0.05, 0.05, 0.95, 0.95, 3), 0.0);
}

// A record of member kinds with one row of concrete in 基礎 and the given unit class.
std::unique_ptr<TLvl4PageData> Kinds(const char* unitClass = "0") {
  auto d = std::make_unique<TLvl4PageData>();
  d->UnitClass = unitClass;
  d->Title = "試験物件・部位別総集計表";
  d->Concrete[0][0] = A(10);
  d->Totals[kTotalConcrete] = A(10);
  d->BuildingArea = A(50);
  d->FloorArea = A(200);
  d->WorkArea = A(250);
  for (int n = 0; n < kTblBarRows; ++n) d->BarNames[n] = "B" + std::to_string(n + 1);
  for (int n = 0; n < kTblWeldsUsed; ++n) d->WeldNames[n] = "W" + std::to_string(n + 1);
  return d;
}

TEST(Level4PageValues, WeightsLossesAndCountedTonnes) {
  // Length mode: 100 m of bar 2 at 0.995 kg/m weighs 99.50; the total row shows 鉄筋02 in m.
  auto d = Kinds();
  d->Bar[1][0] = A(100);
  d->UnitWeights[1] = A(0.995);
  d->Totals[kTotalBar + 1] = A(100);
  d->Totals[kTotalBarKg + 1] = A(7);  // not used in length mode
  auto t = std::make_unique<TPrt410TextRec>();
  Prt410_Format(*d, *t);
  EXPECT_EQ(t->K[0], "     99.50");
  EXPECT_EQ(t->Q[1][15], "    100.00");
  EXPECT_EQ(t->Q[1][17], "     99.50");
  EXPECT_EQ(t->RB[0], "      9.95");  // 99.50 kg / 10 m3

  // Kilogram mode: the totals are 鉄筋Kgnn, the net weight equals them, the unit weight is
  // printed but not applied; 1000 kg at 4 % give 1,040.00 and 1.04 t, 100 kg 104.00 and 0.10 t.
  auto kg = Kinds("1");
  kg->Bar[0][0] = A(1000);
  kg->Bar[1][0] = A(100);
  kg->UnitWeights[0] = A(0.56);
  kg->Totals[kTotalBar + 0] = A(9);
  kg->Totals[kTotalBarKg + 0] = A(1000);
  kg->Totals[kTotalBarKg + 1] = A(100);
  kg->LossRatios[0] = kg->LossRatios[1] = A(4);
  Prt410_Format(*kg, *t);
  EXPECT_EQ(t->K[0], "  1,100.00");
  EXPECT_EQ(t->Q[0][15], "  1,000.00");
  EXPECT_EQ(t->Q[0][16], "     0.560");
  EXPECT_EQ(t->Q[0][17], "  1,000.00");
  EXPECT_EQ(t->Q[0][18], "    4");
  EXPECT_EQ(t->Q[0][19], "  1,040.00");
  EXPECT_EQ(t->Q[0][20], "      1.04");
  EXPECT_EQ(t->Q[1][19], "    104.00");
  EXPECT_EQ(t->Q[1][20], "      0.10");
  // 鉄筋総重量: (1040 + 104) / 1000 = 1.144 t; the counted column: 1.04 + 0.104 = 1.144.
  EXPECT_EQ(t->CS[18], "      1.14");
  EXPECT_EQ(t->K[20], "      1.14");

  auto rebar = std::make_unique<TPrt430TextRec>();
  kg->BarFlags[0] = kg->BarFlags[1] = 1;
  Prt430_Format(*kg, *rebar);
  EXPECT_EQ(rebar->Bar[0][15], "  1,000.00");
  EXPECT_EQ(rebar->Bar[0][16], "     0.560");
  EXPECT_EQ(rebar->Bar[0][17], "  1,000.00");
  EXPECT_EQ(rebar->Bar[0][19], "  1,040.00");
  EXPECT_EQ(rebar->Bar[0][20], "      1.04");
  EXPECT_EQ(rebar->Bar[1][19], "    104.00");
  EXPECT_EQ(rebar->Bar[1][20], "      0.10");
  EXPECT_EQ(rebar->Weight[0], "  1,100.00");  // the plain sum of the quantities
  EXPECT_EQ(rebar->Weight[16], "");
  EXPECT_EQ(rebar->Weight[18], "");
}

TEST(Level4PageValues, OtherColumnsWeldsAndRatios) {
  auto d = Kinds();
  for (auto& u : d->UnitWeights) u = A(1);
  // Bar 8 has its own column, bars 9 and 20 go to その他.
  d->Bar[7][0] = A(1);
  d->Bar[8][0] = A(2);
  d->Bar[19][0] = A(4);
  // Weld slots 4 and 6 have columns; 3, 7 and 57 go to その他.
  d->Weld[2][0] = A(1);
  d->Weld[3][0] = A(3);
  d->Weld[5][0] = A(2.5);
  d->Weld[6][0] = A(1);
  d->Weld[56][0] = A(1);
  d->Totals[kTotalWeld + 3] = A(3);
  auto t = std::make_unique<TPrt410TextRec>();
  Prt410_Format(*d, *t);
  EXPECT_EQ(t->BarName[7], "B8");
  EXPECT_EQ(t->BarName[8], "その他");
  EXPECT_EQ(t->Q[7][0], "      1.00");
  EXPECT_EQ(t->Q[8][0], "      6.00");
  EXPECT_EQ(t->WeldName[0], "W4");
  EXPECT_EQ(t->WeldName[2], "W6");
  EXPECT_EQ(t->D[0][0], "    3");
  EXPECT_EQ(t->D[2][0], "   2.5");
  EXPECT_EQ(t->D[3][0], "    3");  // 1 + 1 + 1
  EXPECT_EQ(t->D[1][0], "");
  // The total weld count prints with two decimals.
  EXPECT_EQ(t->CS[19], "      3.00");
  // 延床面積 0 empties R0, R2 and R5; the others stand: R1 = 10 / 250.
  d->FloorArea = A(0);
  Prt410_Format(*d, *t);
  EXPECT_EQ(t->Ratio[0], "");
  EXPECT_EQ(t->Ratio[2], "");
  EXPECT_EQ(t->Ratio[5], "");
  EXPECT_EQ(t->Ratio[1], "      0.04");
  EXPECT_EQ(t->RF[0], "");  // no formwork
  EXPECT_EQ(t->CP[15], " 100.0");
}

TEST(Level4PageValues, EarthworkGroupsAndEmptyPages) {
  // 柱 (row 5) counts in その他, 土間 (row 9) in 床, 小梁 (row 7) in 梁.
  auto d = Kinds();
  d->Concrete[0][0] = A(0);
  d->Earth[5][5] = A(2);
  d->Earth[5][9] = A(3);
  d->Earth[5][7] = A(5);
  auto t = std::make_unique<TPrt410TextRec>();
  Prt410_Format(*d, *t);
  EXPECT_EQ(t->Earth.Earth[5][6], "      2.00");
  EXPECT_EQ(t->Earth.Earth[5][4], "      3.00");
  EXPECT_EQ(t->Earth.Earth[5][3], "      5.00");
  EXPECT_EQ(t->Earth.Earth[5][7], "     10.00");
  EXPECT_EQ(t->Earth.EarthPct[5][3], " 50.0");
  EXPECT_EQ(t->EarthRatio[5], "      0.20");  // 10 / 50
  // Only earthwork: the member-kind page prints, the floor page does not.
  EXPECT_EQ(t->Empty, 0);
  d->OrderFlag = 1;
  Prt410_Format(*d, *t);
  EXPECT_EQ(t->Empty, 1);
  auto kind = std::make_unique<TPrt420TextRec>();
  Prt420_Format(*d, *kind);
  EXPECT_EQ(kind->Empty, 0);
  EXPECT_EQ(kind->EarthRatio[5], "");  // the grand total has no earthwork
  // A building area of 0 blanks the ratio row.
  d->Totals[kTotalEarth + 5] = A(10);
  Prt420_Format(*d, *kind);
  EXPECT_EQ(kind->EarthRatio[5], "      0.20");
  d->BuildingArea = A(0);
  Prt420_Format(*d, *kind);
  EXPECT_EQ(kind->EarthRatio[5], "");

  // Rows all zero, totals not: no page of any kind.
  auto totals = Kinds();
  totals->Concrete[0][0] = A(0);
  totals->Totals[kTotalBar] = A(5);
  totals->Totals[kTotalEarth] = A(5);
  totals->Totals[kTotalWeld] = A(5);
  totals->BarFlags[0] = totals->WeldFlags[0] = 1;
  auto bars = std::make_unique<TPrt430TextRec>();
  Prt410_Format(*totals, *t);
  Prt420_Format(*totals, *kind);
  Prt430_Format(*totals, *bars);
  EXPECT_EQ(t->Empty, 1);
  EXPECT_EQ(kind->Empty, 1);
  EXPECT_EQ(bars->EmptyA, 1);
  EXPECT_EQ(bars->EmptyB, 1);
}

TEST(Level4PageValues, PenModeZeroAndTheRatioUnitsWithoutABuildingArea) {
  auto d = Kinds();
  d->BuildingArea = A(0);
  d->Earth[0][0] = A(1);
  d->Totals[kTotalEarth] = A(1);
  auto kind = std::make_unique<TPrt420TextRec>();
  Prt420_Format(*d, *kind);
  const TTblPageOptions options = test::PageOptions();
  TRecordingReportDevice device = test::A4Landscape();
  Prt420_Draw(device.Canvas(), 7006, 4951, 0, *kind, 1, options);
  // The ratio row (grid row 39) of 捨コン: no value, its unit all the same.
  const auto texts = test::SheetTexts(device, 0);
  EXPECT_EQ(TextIn(texts, 1445, 13120, 2275, 13448), "(none)");
  EXPECT_EQ(TextIn(texts, 2375, 13120, 2740, 13448), "m3/建");
  // Pen mode 0: the frame's left side 50 wide, a row rule 1.
  const auto lines = test::SheetLines(device, 0);
  EXPECT_EQ(test::LineWidth(lines, 465, 656, 465, 6560), 50);
  EXPECT_EQ(test::LineWidth(lines, 465, 1640, 18135, 1640), 1);

  auto grand = std::make_unique<TPrt410TextRec>();
  Prt410_Format(*d, *grand);
  TRecordingReportDevice page = test::A4Landscape();
  Prt410_Draw(page.Canvas(), 7006, 4951, 0, *grand, 1, options);
  EXPECT_EQ(test::LineWidth(test::SheetLines(page, 0), 442, 726, 442, 7260), 50);
}

TEST(Level4PageValues, RebarPageHalvesByColumn) {
  struct Case {
    const char* what;
    int bars, welds;  // flagged from slot 0, each with a value in row 0
    int emptyA, emptyB;
  } cases[] = {
      {"10 bars, 20 welds", 10, 20, 0, 1},
      {"11 bars", 11, 0, 0, 0},
      {"21 welds", 0, 21, 0, 0},
      {"40 welds", 0, 40, 0, 0},
  };
  for (const Case& c : cases) {
    auto d = Kinds();
    for (int n = 0; n < c.bars; ++n) {
      d->BarFlags[n] = 1;
      d->Bar[n][0] = A(1);
    }
    for (int n = 0; n < c.welds; ++n) {
      d->WeldFlags[n] = 1;
      d->Weld[n][0] = A(1);
    }
    auto t = std::make_unique<TPrt430TextRec>();
    Prt430_Format(*d, *t);
    EXPECT_EQ(t->EmptyA, c.emptyA) << c.what;
    EXPECT_EQ(t->EmptyB, c.emptyB) << c.what;
  }
  // Flagged welds past the 40th never print: only the 41st has a value, page B stays empty.
  auto d = Kinds();
  for (int n = 0; n < 41; ++n) d->WeldFlags[n] = 1;
  d->Weld[40][0] = A(1);
  d->Weld[0][1] = A(1);
  auto t = std::make_unique<TPrt430TextRec>();
  Prt430_Format(*d, *t);
  EXPECT_EQ(t->EmptyA, 0);
  EXPECT_EQ(t->EmptyB, 1);
  EXPECT_EQ(t->WeldName[40], "W41");     // formatted all the same
  EXPECT_EQ(t->WeldSum[0], "         1");  // and summed
  // A flagged bar with nothing still takes its column; an unflagged one closes up.
  d->BarFlags[2] = d->BarFlags[5] = 1;
  Prt430_Format(*d, *t);
  EXPECT_EQ(t->BarName[0], "B3");
  EXPECT_EQ(t->BarName[1], "B6");

  // Page B draws bar columns 11 to 20 and weld columns 21 to 40; modes below 10 thin 1 and thick 50.
  for (int n = 0; n < 12; ++n) d->BarFlags[n] = 1;
  Prt430_Format(*d, *t);
  const TTblPageOptions options = test::PageOptions();
  TRecordingReportDevice b = test::A4Landscape();
  Prt430_Draw(b.Canvas(), 7006, 4951, kTblModePageB, *t, 1, options);
  EXPECT_EQ(TextIn(test::SheetTexts(b, 0), 2114, 900, 3390, 1200), "B11");
  EXPECT_EQ(TextIn(test::SheetTexts(b, 0), 2114, 8400, 2702, 8700), "W21");
  TRecordingReportDevice a = test::A4Landscape();
  Prt430_Draw(a.Canvas(), 7006, 4951, 1, *t, 1, options);
  EXPECT_EQ(TextIn(test::SheetTexts(a, 0), 2114, 900, 3390, 1200), "B1");
  const auto lines = test::SheetLines(a, 0);
  EXPECT_EQ(test::LineWidth(lines, 2064, 600, 2064, 7500), 50);
  EXPECT_EQ(test::LineWidth(lines, 15824, 6000, 17200, 6300), 1);  // the cross of the unit-weight row
}

}  // namespace
}  // namespace vorn
