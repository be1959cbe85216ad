// The summary sheet's edge cases, set up by changing the totals after they
// were built from the fixture.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "page_probe.h"
#include "page_test_base.h"
#include "results/pages/level4_summary_page.h"

namespace vorn::test {
namespace {

// Line(2) is the first data row, at 405 + 246 + 33 = 684, and Line(17) the totals row. Headings
// use Head, which sits 13 higher within the same row.
constexpr int Line(int n) { return 405 + 123 * n + 33; }
constexpr int Head(int n) { return 405 + 123 * n + 20; }
// Col adds the inset of 10 for cell texts, so Col(2) is the 373 written out below; Edge is the
// bare grid line, where some headings and the rules start.
constexpr int Col(int c) { return 5 + 179 * c + 10; }
constexpr int Edge(int c) { return 5 + 179 * c; }

class SummaryCases : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    WriteAndTotal();
  }
  // A new recording page with the sheet drawn on it, kept until the test ends.
  TRecordingReportDevice& Print() {
    devices_.push_back(std::make_unique<TRecordingReportDevice>(7016, 4961));
    Lvl4Sum_Print(*devices_.back());
    return *devices_.back();
  }
  // Tests compare two prints side by side, so the devices are held by pointer and keep their
  // address when another one is added.
  std::vector<std::unique_ptr<TRecordingReportDevice>> devices_;
  // Bar rows 1..count in use with 1.00 each (rows named D1..), with `tail` row 40 with 5.00.
  void UseBarRows(int count, bool tail) {
    // Among the kinds, only the footing row is cleared and refilled. The others keep the fixture's
    // bars, so tests using this read just the footing line, the totals line and the block below.
    for (int r = 1; r <= kBarRowCount; ++r) {
      ResetCell(T().Lvl4ItemTotal.ReBarQty[r], TCellFormat::Two);
      ResetCell(T().Lvl4BuiTotal.ReBar[kLvl2F][r], TCellFormat::Two);
    }
    for (int r = 1; r <= count; ++r) {
      BarNames[r] = "D" + std::to_string(r);
      T().Lvl4ItemTotal.ReBarQty[r] = "1.00";
      T().Lvl4BuiTotal.ReBar[kLvl2F][r] = "1.00";
    }
    // Row 40 lies far beyond the counted rows, which shows that columns go to rows in use and not
    // to row numbers.
    if (!tail) return;
    T().Lvl4ItemTotal.ReBarQty[40] = "5.00";
    T().Lvl4BuiTotal.ReBar[kLvl2F][40] = "5.00";
  }
};

TEST_F(SummaryCases, WithoutReinforcement) {
  for (int r = 1; r <= kBarRowCount; ++r) {
    // Bars are held in three places, the item totals, the kind table and the grand sum in
    // kilograms; all three must be emptied for a sheet without reinforcement.
    ResetCell(T().Lvl4ItemTotal.ReBarQty[r], TCellFormat::Two);
    for (TotalKind k = 0; k < kTotalKindCount; ++k) ResetCell(T().Lvl4BuiTotal.ReBar[k][r], TCellFormat::Two);
  }
  ResetCell(T().Lvl4GrandSum.ReBarKg, TCellFormat::Two);
  auto& d = Print();
  EXPECT_EQ(TextAt(d, Col(8), Head(1)), "");
  EXPECT_EQ(TextAt(d, Col(26), Line(2)), "");
  EXPECT_EQ(TextAt(d, Col(28), Line(2)), "");
  // The totals line still prints a zero weight and 100.0, although the weight cells of the kinds
  // above it are blank.
  EXPECT_EQ(TextAt(d, Col(26), Line(17)), "      0.00");
  EXPECT_EQ(TextAt(d, Col(28), Line(17)), "100.0");
  // Tonnes need both flags, and the zero then has three decimals instead of two.
  ws->IsKgOutput = 1;
  ws->IsTonOutput = 1;
  auto& ton = Print();
  EXPECT_EQ(TextAt(ton, Col(26), Line(17)), "     0.000");
}

TEST_F(SummaryCases, NineBarRowsAreNamedTenLumpTheRestInColumnEight) {
  UseBarRows(9, false);
  auto& nine = Print();
  // Bar columns are two grid columns wide and start at 8, so the ninth is at 8 + 2 x 8 = 24, the
  // last one available.
  EXPECT_EQ(TextAt(nine, Col(24), Head(1)), "   D9");
  // Row 40 is the tenth row in use: the ninth and every later row lumped.
  UseBarRows(9, true);
  auto& ten = Print();
  // The eight rows before the lumped column keep their names and places; just the ninth column
  // changes its meaning.
  EXPECT_EQ(TextAt(ten, Col(22), Head(1)), "   D8");
  EXPECT_EQ(TextAt(ten, Col(24), Head(1)), "   他");
  EXPECT_EQ(TextAt(ten, Col(24), Line(17)), "      6.00");  // rows 9 and 40
  EXPECT_EQ(TextAt(ten, Col(24), Line(2)), "      6.00");
  // The block under the table: "*" unit weight, no loss rate, lumped sums.
  EXPECT_EQ(TextAt(ten, Col(24), Line(18)), "         *");
  EXPECT_EQ(TextAt(ten, Col(24), Line(20)), "");
  // A named column prints its rate even at zero, so the blank beside it comes from the lumping and
  // not from a missing rate.
  EXPECT_EQ(TextAt(ten, Col(22), Line(20)), "     0.00%");
}

TEST_F(SummaryCases, FiveWeldItemsGiveThreeNamedAndALumpedColumn) {
  // Items 1 to 3 are single sizes, 21 and 22 pairs. There are four columns, 29 to 32: the first
  // three items in use get one each, and 21 and 22 share the last.
  for (int w : {1, 2, 3, 21, 22}) T().Lvl4ItemTotal.Weld[w] = "1.0";
  ws->GasNames[3] = "D16";
  ws->GasNames[22] = "D10/D16";
  T().Lvl4BuiTotal.Weld[kLvl2F][22] = "7.5";
  auto& d = Print();
  auto texts = Texts(d);
  EXPECT_EQ(TextAt(d, Edge(31), Head(1)), "D16");
  EXPECT_EQ(TextAt(d, Edge(32), Head(1)), "他");
  EXPECT_EQ(FindText(texts, "他")->Font.Size(), 6);  // the size of the pair name it replaces
  EXPECT_EQ(TextAt(d, Col(32), Line(17)), "    2");  // 1.0 + 1.0 cut before ".0"
  EXPECT_EQ(TextAt(d, Col(32), Line(2)), "  7.5");  // F's D10/D13 is 0 here, D10/D16 7.5
}

TEST_F(SummaryCases, UnitsAndTonnes) {
  struct Case {
    std::uint8_t kg, ton;
    const char *heading, *weightHeading, *d10, *weight;
  };
  // In metres the weight comes from the unit weights: 100 x 0.560 + 50 x 0.995 = 105.75. With the
  // kilogram flag the same stored quantities count as weights and are simply added, 100 + 50 =
  // 150.00, or 0.150 in tonnes.
  const Case cases[] = {
      {1, 1, "鉄 　 　 筋　(ton)", "ton計", "     0.100", "     0.150"},
      {1, 0, "鉄 　 　 筋　(Kg)", "Kg計", "    100.00", "    150.00"},
      {0, 1, "鉄 　 　 筋　(ｍ)", "  Kg計", "    100.00", "    105.75"},  // ton has no effect on metres
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    // The flags take effect at printing; the totals are not built again between cases.
    ws->IsKgOutput = c.kg;
    ws->IsTonOutput = c.ton;
    auto& d = Print();
    EXPECT_EQ(TextAt(d, Edge(16), Head(0)), c.heading);
    EXPECT_EQ(TextAt(d, Edge(26) + 89, Head(1)), c.weightHeading);
    EXPECT_EQ(TextAt(d, Col(8), Line(2)), c.d10);
    EXPECT_EQ(TextAt(d, Col(26), Line(2)), c.weight);
  }
}

TEST_F(SummaryCases, SixteenFloorsGiveTwoSheetsWithTheSameTotals) {
  FloorCount = 16;
  for (int f = 3; f <= 16; ++f) FloorNames[f] = std::to_string(f) + "F";
  // The floor count goes into the totals, so they are rebuilt before the sheet is switched to its
  // layout by floor.
  Lvl_TotalAll();
  Lvl4KaiMode = 1;
  auto& d = Print();
  EXPECT_EQ(d.Pages, 2);
  EXPECT_EQ(MemoPageCount, 2);
  EXPECT_NE(FindText(Texts(d, 0), "試験物件・階別総集計表"), nullptr);
  EXPECT_EQ(TextAt(d, 15, Line(2), 0), "1F");
  EXPECT_EQ(TextAt(d, 373, Line(2), 0), "      6.00");
  EXPECT_EQ(TextAt(d, 15, Line(16), 0), "15F");
  EXPECT_EQ(TextAt(d, 15, Line(2), 1), "16F");
  EXPECT_EQ(TextAt(d, 15, Line(3), 1), "");
  // The second sheet shows the totals of the whole building, 8.50, and not those of 16F alone.
  for (int sheet : {0, 1}) {
    EXPECT_EQ(TextAt(d, 373, Line(17), sheet), "      8.50");
    EXPECT_NE(FindText(Texts(d, sheet), "     建築基礎データ"), nullptr);
    EXPECT_EQ(FindText(Texts(d, sheet), "捨コン"), nullptr);  // no earthwork block by floor
  }
}

TEST_F(SummaryCases, GirdersTogetherAndWeldTexts) {
  IsGBSeperate = 0;
  T().Lvl4BuiTotal.Weld[kLvl2F][1] = "12.0";
  T().Lvl4BuiTotal.Weld[kLvl2G][21] = "7.5";
  auto& d = Print();
  EXPECT_EQ(TextAt(d, 15, Line(5)), "地中梁");
  EXPECT_EQ(TextAt(d, 15, Line(6)), "＊＊＊");
  EXPECT_EQ(TextAt(d, 15, Line(8)), "梁");
  EXPECT_EQ(TextAt(d, 15, Line(9)), "＊＊＊");
  // A whole number loses its ".0" and is padded to five places, while 7.5 keeps its decimal.
  EXPECT_EQ(TextAt(d, Col(29), Line(2)), "   12");
  EXPECT_EQ(TextAt(d, Col(30), Line(8)), "  7.5");
  IsGBSeperate = 1;
}

TEST_F(SummaryCases, RebarTotalsBlock) {
  auto& d = Print();
  struct Expect {
    int col, line;
    const char* text;
  };
  for (const Expect& e : {Expect{8, 18, "     0.560"}, Expect{8, 19, "     56.00"}, Expect{8, 20, "     4.00%"},
                          Expect{8, 21, "     58.24"}, Expect{8, 22, "      0.06"}, Expect{10, 22, "      0.08"},
                          Expect{26, 19, "    135.60"}, Expect{26, 21, "    140.23"}, Expect{26, 22, "      0.14"},
                          Expect{2, 18, "      8.50"}, Expect{2, 20, "      0.14"}, Expect{2, 21, "       3.5"}}) {
    SCOPED_TRACE(e.text);
    EXPECT_EQ(TextAt(d, Col(e.col), Line(e.line)), e.text);
  }
  EXPECT_EQ(FindText(Texts(d), "ｽｸﾗｯﾌﾟ控除"), nullptr);
  EXPECT_TRUE(HasLine(d, Edge(0), 405 + 123 * 19, Edge(28) - 5, 405 + 123 * 19));
}

TEST_F(SummaryCases, ScrapDeduction) {
  // The sums are set by hand because the fixture's loss is too small to show: 4.63 kg x 0.7 is
  // about 0.003 t and would round to zero.
  T().Lvl4GrandSum.ReBarNetKg = "1000.00";
  T().Lvl4GrandSum.ReBarLossKg = "1040.00";
  ReportOptions.Scrup = true;
  auto& d = Print();
  EXPECT_EQ(TextAt(d, Col(0), Line(22)), "ｽｸﾗｯﾌﾟ控除");
  EXPECT_EQ(TextAt(d, Col(2), Line(22)), "     -0.03");  // 40 x 0.7 / 1000 = 0.028
  EXPECT_EQ(TextAt(d, Col(26), Line(21)), "  1,040.00");
  ReportOptions.Scrup = false;
  auto& off = Print();
  // Without the option the amount disappears, but the label of the recorded weight at column 5 is
  // still printed.
  EXPECT_EQ(TextAt(off, Col(2), Line(22)), "");
  EXPECT_EQ(TextAt(off, Col(5), Line(22)), " 計上重量(t)");
}

TEST_F(SummaryCases, LossRatesOff) {
  ws->IsLossRate = 0;
  Lvl_TotalAll();
  auto& d = Print();
  EXPECT_EQ(TextAt(d, Col(8), Line(20)), "     0.00%");
  EXPECT_EQ(TextAt(d, Col(10), Line(19)), "     79.60");
  EXPECT_EQ(TextAt(d, Col(10), Line(21)), "     79.60");
}

TEST_F(SummaryCases, EarthworkAndBuildingBlocks) {
  struct Case {
    const char* name;
    const char *buildingArea, *floorArea;
    bool noEarth;
  };
  // The two areas divide different figures: the building area the earthwork ratios, the floor area
  // the concrete figure in the building data. Each is zeroed alone to show that the other block is
  // unaffected.
  for (const Case& c : {Case{"fixture", "50.00", "200.00", false}, Case{"no building area", "0.00", "200.00", false},
                        Case{"no floor area", "50.00", "0.00", false}, Case{"earthwork off", "50.00", "200.00", true},
                        Case{"ratio below 0.005", "50000.00", "200.00", false}}) {
    SCOPED_TRACE(c.name);
    // All three settings are assigned on each pass, so a case never sees the values of the
    // previous one.
    ws->BukkenMainBuf.BuildingArea = c.buildingArea;
    ws->BukkenMainBuf.TotalFloorArea = c.floorArea;
    ReportOptions.NoEarth = c.noEarth;
    auto& d = Print();
    if (c.noEarth) {
      EXPECT_EQ(FindText(Texts(d), "根 伐"), nullptr);
      EXPECT_EQ(FindText(Texts(d), " 比率"), nullptr);
    } else {
      EXPECT_EQ(TextAt(d, Edge(18), Head(24)), "根 伐");
      EXPECT_EQ(TextAt(d, Col(0) + 4, Line(26)), " 基　礎");
      EXPECT_EQ(TextAt(d, Col(17), Line(26)), "     12.50");
      EXPECT_EQ(TextAt(d, Col(19), Line(26)), "100.0");
      EXPECT_EQ(TextAt(d, Col(17), Line(33)), "     12.50");
      const bool area = std::string(c.buildingArea) != "0.00";
      // 12.50 / 50.00 = 0.25; 12.50 / 50000.00 = 0.00025, not 0, printed as 0.00.
      const bool small = std::string(c.buildingArea) == "50000.00";
      // A blank means there is no divisor. A ratio that merely rounds to zero is still printed,
      // together with its unit.
      EXPECT_EQ(TextAt(d, Col(17), Line(34)), !area ? "" : small ? "      0.00" : "      0.25");
      EXPECT_EQ(TextAt(d, Col(19), Line(34)), area ? "m3/建" : "");
      EXPECT_EQ(TextAt(d, Col(7), Line(34)), area ? "m/建" : "");
      EXPECT_EQ(TextsOnLine(d, Line(34)).size(), area ? 12u : 1u);  // label, ten units, one ratio; or the label alone
    }
    // Building data: on every sheet, areas as stored.
    EXPECT_EQ(TextAt(d, Col(36), Line(20)), std::string(10 - std::string(c.buildingArea).size(), ' ') + c.buildingArea);
    const bool floorArea = std::string(c.floorArea) != "0.00";
    EXPECT_EQ(TextAt(d, Col(36), Line(25)), floorArea ? "      0.04" : "");  // 8.50 / 200
    // Unlike the earthwork units, this one stays when its figure is left blank.
    EXPECT_EQ(TextAt(d, Col(38), Line(25)), "m3/延");
    EXPECT_EQ(TextAt(d, Col(36), Line(29)), "      3.86");
    // 3.5 welds / 0.140228 t, the loss-inclusive kilograms D10 100 m x 0.560 x
    // 1.04 = 58.24 and D13 80 m x 0.995 x 1.03 = 81.988 in tonnes (not the
    // rounded 0.140 t, which gave 25.00).
    EXPECT_EQ(TextAt(d, Col(36), Line(33)), "     24.96");
  }
}

TEST_F(SummaryCases, OneSheetOnThePdfPrinter) {
  const std::string pdf = PrintToPdf([](TReportDevice& device) { Lvl4Sum_Print(device); });
  ASSERT_FALSE(pdf.empty());
  const std::string text = PdfPageText(pdf);
  // The Japanese title is converted to UTF-8 before the search; the digits of "8.50" are the same
  // bytes either way and need no conversion.
  EXPECT_NE(text.find(platform::text::ToUtf8("試験物件・部位別総集計表")), std::string::npos) << text;
  EXPECT_NE(text.find("8.50"), std::string::npos);
  // Inside the upper table (left third, top half of the page) there is ink.
  EXPECT_GT(PdfPageInk(pdf, "level4_summary_sheet", 0.05, 0.1, 0.4, 0.45), 0.01);
}

}  // namespace
}  // namespace vorn::test
