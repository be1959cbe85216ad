/*
 * Draws the level 4 item tables, by kind of member and by floor, on a recording device and looks
 * up texts and rules at exact positions. The fixture first builds totals from sample data; a test
 * then changes totals, names or options, prints, and reads the recorded calls back sheet by sheet.
 * The print routines take nothing but the device and find the rest in shared state, so changes
 * must be made before Print, and a changed floor list needs Lvl_TotalAll in between. The last test
 * prints to PDF and checks extracted text and ink.
 */
#include "results/pages/level4_item_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "page_probe.h"
#include "page_test_base.h"

namespace vorn::test {
namespace {

// Grid 38 x 40 on the A4 landscape page: CW 184, RH 111, T 405, inset 10.
constexpr int kLower = 20 * 111;
// Row 2 is the first data row: 405 + 222 + 20 = 647, the y written out in the expectations below.
// The lower table sits 2220 further down, so its row 2 is at 2867.
constexpr int Row(int r, bool lower = false) { return 405 + 111 * r + 20 + (lower ? kLower : 0); }
// Two label columns come first, then blocks of three columns, two for the quantity and one for the
// percentage. Block 5 starts at column 17, so its quantity is at 5 + 3128 + 10 = 3143. Blocks 0 to
// 11 use up the 38 columns.
constexpr int Q(int block) { return 5 + 184 * (2 + 3 * block) + 10; }  // quantity part
constexpr int P(int block) { return 5 + 184 * (4 + 3 * block) + 10; }  // percentage part
// Same column as Q but with a wider inset, so a heading and the quantity under it differ in x: 435
// and 383 in block 0.
constexpr int H(int block) { return 5 + 184 * (2 + 3 * block) + 62; }  // heading

class Level4Items : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    WriteAndTotal();
  }
  // The vector holds pointers, so a returned reference stays valid when a later Print makes the
  // vector grow.
  TRecordingReportDevice& Print(void (*routine)(TReportDevice&)) {
    devices_.push_back(std::make_unique<TRecordingReportDevice>(7016, 4961));
    routine(*devices_.back());
    return *devices_.back();
  }
  // n items of a material in use (names C1.. / K1..), each 1.00 on 基礎.
  void UseItems(bool concrete, int n) {
    auto& item = concrete ? T().Lvl4ItemTotal.Con : T().Lvl4ItemTotal.Kata;
    auto& bui = concrete ? T().Lvl4BuiTotal.Con : T().Lvl4BuiTotal.Kata;
    // Clears all kinds, not just the first n, in the item totals and in each row of the kind
    // table; otherwise the fixture's own items would stay in use beside the new ones.
    for (int i = 0; i < kKindCount; ++i) {
      ResetCell(item[i], TCellFormat::Two);
      for (int k = 0; k < kTotalKindCount; ++k) ResetCell(bui[k][i], TCellFormat::Two);
    }
    // Per-floor quantities are not written here, which is why the tests by floor look only at the
    // headings of these items.
    for (int i = 0; i < n; ++i) {
      item[i] = "1.00";
      bui[kLvl2F][i] = "1.00";
      const std::string name = (concrete ? "C" : "K") + std::to_string(i + 1);
      if (concrete)
        ws->BukkenMainBuf.ConcreteNames[i] = name;
      else
        ws->BukkenMainBuf.KataNames[i] = name;
    }
  }
  // Extra earthwork items 4.. in use, n of them, named by the sub-base items.
  void UseExtras(int n) {
    // Extra is indexed by item and then kind, the reverse of Con and Kata, and Names runs one
    // below the item number. Nothing is cleared first, so a smaller n later on would leave the
    // earlier items in place.
    for (int x = kExtraFirst; x < kExtraFirst + n; ++x) {
      T().Lvl4GrandSum.Extra[x] = "2.00";
      T().Lvl4BuiTotal.Extra[x][kLvl2F] = "2.00";
      RangeBelow.Names[x - 1] = "追加" + std::to_string(x);
    }
  }
  std::vector<std::unique_ptr<TRecordingReportDevice>> devices_;
};

// With few items, concrete takes blocks 0 to 5 and formwork 6 to 11, each with its total in the
// last block, and earthwork goes into the lower table of the same sheet.
TEST_F(Level4Items, ByKindSideBySideSheetOnTheFixture) {
  auto& d = Print(Lvl4Bui_Print);
  ASSERT_EQ(d.Pages, 1);
  EXPECT_EQ(MemoPageCount, 1);
  EXPECT_NE(FindText(Texts(d), "試験物件・部位別総集計表"), nullptr);
  struct Expect {
    int x, y;
    const char* text;
  };
  // The plain numbers are worked-out positions: x 383 and 751 are Q(0) and P(0), 3143 and 3511
  // belong to block 5, 3695 to block 6, 6455 to block 11. A percentage is the share of its
  // column's total: 3.60 of 7.75 is 46.5, and 3.60 of the overall 8.50 is 42.4. The ratio row
  // divides by the building area, 12.50 / 50.00 = 0.25.
  for (const Expect& e : {Expect{H(0), Row(0), "Fc21"}, Expect{H(1), Row(0), "Fc24"},
                          Expect{H(5), Row(0), "ｺﾝｸﾘｰﾄ計"}, Expect{H(6), Row(0), "普通"},
                          Expect{H(11), Row(0), "型 枠 計"}, Expect{15, Row(2), "基礎"},
                          Expect{383, 647, "       3.60"}, Expect{751, 647, " 46.5"},
                          Expect{3143, 647, "       3.60"}, Expect{3511, 647, " 42.4"},
                          Expect{3695, 647, "      24.00"}, Expect{4063, 647, "100.0"},
                          Expect{6455, 647, "      24.00"}, Expect{6823, 647, " 73.2"},
                          Expect{15, 2312, "種類別計"}, Expect{383, 2312, "       7.75"},
                          Expect{H(5), Row(0, true), "  根伐"}, Expect{3143, 2867, "      12.50"},
                          Expect{3511, 2867, "100.0"}, Expect{15, Row(17, true), "タイプ別計"},
                          Expect{15, 4643, " 比率"}, Expect{3143, 4643, "       0.25"},
                          Expect{3511, 4643, "m3/建"}, Expect{P(1), 4643, "m/建"}, Expect{P(4), 4643, "m2/建"}}) {
    SCOPED_TRACE(e.text);
    EXPECT_EQ(TextAt(d, e.x, e.y), e.text);
  }
  // 大梁 (row 8): Fc21 1.25, Fc24 0.75 with 100.0, formwork 打放 8.80.
  EXPECT_EQ(TextAt(d, Q(1), Row(8)), "       0.75");
  EXPECT_EQ(TextAt(d, P(1), Row(8)), "100.0");
  EXPECT_EQ(TextAt(d, Q(7), Row(8)), "       8.80");
  // A kind without quantities: label, blank cells.
  EXPECT_EQ(TextsOnLine(d, Row(7)).size(), 1u);
  // Only rules and the page-number line: no rectangle.
  EXPECT_TRUE(d.Recording().CallsNamed("Rectangle").empty());
  EXPECT_TRUE(HasLine(d, 5, 405, 5 + 184 * 38, 405));
  // The edge between quantity and percentage starts below row 0, because the heading spans the
  // whole block. The lower table runs one row further than the upper, to edge 19, for its ratio
  // row.
  EXPECT_TRUE(HasLine(d, 5 + 184 * 4, 405 + 111, 5 + 184 * 4, 405 + 111 * 18));
  EXPECT_TRUE(HasLine(d, 5 + 184 * 2, 405 + kLower, 5 + 184 * 2, 405 + 111 * 19 + kLower));
}

TEST_F(Level4Items, ByFloorSideBySideThenEarthworkSheet) {
  auto& d = Print(Lvl4Kai_Print);
  ASSERT_EQ(d.Pages, 2);
  EXPECT_NE(FindText(Texts(d, 0), "試験物件・階別総集計表"), nullptr);
  EXPECT_EQ(TextAt(d, 15, Row(2), 0), "1F");
  EXPECT_EQ(TextAt(d, Q(0), Row(2), 0), "       6.00");
  // 1F holds 6.00 of the 7.75 in this column, which is 77.4 percent.
  EXPECT_EQ(TextAt(d, P(0), Row(2), 0), " 77.4");
  EXPECT_EQ(TextAt(d, H(11), Row(0), 0), "型枠計");
  EXPECT_EQ(TextAt(d, Q(0), Row(2, true), 0), "");  // never in the lower half by floor
  EXPECT_EQ(TextAt(d, Q(5), Row(2), 1), "      12.50");
  EXPECT_EQ(TextAt(d, Q(5), Row(18), 1), "       0.25");
  EXPECT_EQ(MemoPageCount, 2);
}

TEST_F(Level4Items, LayoutsByItemCountsAndTicks) {
  struct Case {
    const char* name;
    int concrete, formwork;
    bool tickCon, tickKata, tickEarth, noEarth;
    int extras;
    int pages;
    // Expected texts (sheet, x, y, text).
    std::vector<std::tuple<int, int, int, const char*>> texts;
  };
  // The item counts choose the layout, not the ticks: a sixth formwork item moves concrete to its
  // own sheet even with formwork unticked. There a table holds 11 items beside its total, so the
  // 12th opens the lower table and the 23rd a second sheet.
  const Case cases[] = {
      {"5 + 5 side by side", 5, 5, true, true, true, false, 0, 1,
       {{0, H(4), Row(0), "C5"}, {0, H(10), Row(0), "K5"}, {0, Q(5), Row(2, true), "      12.50"}}},
      {"a sixth formwork item, formwork unticked: separate", 5, 6, true, false, true, false, 0, 2,
       {{0, H(11), Row(0), "部位別計"}, {0, H(4), Row(0), "C5"}, {1, Q(5), Row(2), "      12.50"}}},
      {"12 concrete items: the lower table holds the 12th", 12, 1, true, true, true, false, 0, 3,
       {{0, H(10), Row(0), "C11"}, {0, H(0), Row(0, true), "C12"}, {0, H(1), Row(0, true), ""},
        {0, H(11), Row(0, true), "部位別計"}, {1, H(0), Row(0), "K1"}}},
      {"23 concrete items: two sheets", 23, 1, true, false, false, false, 0, 2,
       {{1, H(0), Row(0), "C23"}, {1, H(1), Row(0), ""}, {1, H(0), Row(0, true), ""}}},
      {"formwork ticked alone", 2, 2, false, true, false, false, 0, 1,
       {{0, H(0), Row(0), ""}, {0, H(6), Row(0), "K1"}, {0, 15, Row(2), "基礎"}}},
      {"earthwork alone", 2, 2, false, false, true, false, 0, 1,
       {{0, H(0), Row(0), ""}, {0, Q(5), Row(2, true), "      12.50"}}},
      {"earthwork alone but left out", 2, 2, false, false, true, true, 0, 0, {}},
      {"two extra items in blocks 10 and 11", 2, 2, true, true, true, false, 2, 1,
       {{0, H(10), Row(0, true), "追加4"}, {0, H(11), Row(0, true), "追加5"},
        {0, P(11), Row(18, true), "m3/建"}}},
      {"three extra items: earthwork on its own sheet", 2, 2, true, true, true, false, 3, 2,
       {{1, H(10), Row(0), "追加4"}, {1, H(0), Row(0, true), "追加6"}, {1, H(1), Row(0, true), ""},
        {1, Q(0), Row(2, true), "       2.00"}, {1, P(0), Row(18, true), "m3/建"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilds the fixture so that no case inherits items, extras or a page count from the one
    // before. GoogleTest has already run SetUp once and runs TearDown again at the end, so both
    // must bear repeating.
    SetUp();
    UseItems(true, c.concrete);
    UseItems(false, c.formwork);
    UseExtras(c.extras);
    ReportOptions.Contents[1] = c.tickCon;
    ReportOptions.Contents[2] = c.tickKata;
    ReportOptions.Contents[3] = c.tickEarth;
    // NoEarth overrides the earthwork tick; where earthwork is the only tick, no page comes out at
    // all.
    ReportOptions.NoEarth = c.noEarth;
    auto& d = Print(Lvl4Bui_Print);
    EXPECT_EQ(d.Pages, c.pages);
    EXPECT_EQ(MemoPageCount, c.pages);
    for (const auto& [sheet, x, y, text] : c.texts) {
      SCOPED_TRACE(text);
      EXPECT_EQ(TextAt(d, x, y, sheet), text);
    }
    TearDown();
  }
}

TEST_F(Level4Items, LabelsAndRatioRow) {
  // With the flag at 0 the two beam rows of each pair share one label, and the second row shows
  // just the stars.
  IsGBSeperate = 0;
  ZatsuNames[2] = "雑工事ABC";  // 9 bytes
  ws->BukkenMainBuf.BuildingArea = "0.00";
  auto& d = Print(Lvl4Bui_Print);
  EXPECT_EQ(TextAt(d, 15, Row(5)), "地中梁");
  EXPECT_EQ(TextAt(d, 15, Row(6)), "＊＊＊");
  EXPECT_EQ(TextAt(d, 15, Row(8)), "梁");
  EXPECT_EQ(TextAt(d, 15, Row(9)), "＊＊＊");
  const auto texts = Texts(d);
  const TCanvasCall* misc = FindText(texts, "雑工事ABC");
  ASSERT_NE(misc, nullptr);
  // A nine-byte label drops to 8 points, while the four bytes of 基礎 keep 9.
  EXPECT_EQ(misc->Font.Size(), 8);
  EXPECT_EQ(FindText(Texts(d), "基礎")->Font.Size(), 9);
  EXPECT_EQ(TextsOnLine(d, Row(18, true)).size(), 1u);  // " 比率" alone
  IsGBSeperate = 1;
}

TEST_F(Level4Items, ByFloorGroupsAndOrder) {
  FloorCount = 20;
  for (int f = 3; f <= 20; ++f) FloorNames[f] = std::to_string(f) + "F";
  // The totals were built for the fixture's floors, so they are built again for 20 before anything
  // is printed.
  Lvl_TotalAll();
  {
    // 16 floors and more: a second group with its first floor in row 2 and the full totals.
    auto& d = Print(Lvl4Kai_Print);
    ASSERT_EQ(d.Pages, 4);  // two side-by-side sheets, two earthwork sheets
    EXPECT_EQ(TextAt(d, 15, Row(2), 1), "16F");
    // A group has 15 floors, in rows 2 to 16. The second one holds 16F to 20F in rows 2 to 6, so
    // row 7, where a 21st floor would stand, is blank.
    EXPECT_EQ(TextAt(d, 15, Row(7), 1), "");
    EXPECT_EQ(TextAt(d, Q(0), Row(17), 1), "       7.75");
    EXPECT_TRUE(HasLine(d, 5, 405 + 111 * 16, 5 + 184 * 38, 405 + 111 * 16));
    EXPECT_EQ(TextAt(d, 15, Row(2), 3), "16F");  // earthwork sheet of the second group
    EXPECT_EQ(TextAt(d, Q(5), Row(17), 3), "      12.50");
  }
  {
    // 23 concrete items over 20 floors: item sheet 1 for both groups, then item sheet 2.
    UseItems(true, 23);
    // Leaves concrete as the only content, so the four pages are two item sheets times two floor
    // groups.
    ReportOptions.Contents[2] = false;
    ReportOptions.Contents[3] = false;
    auto& d = Print(Lvl4Kai_Print);
    ASSERT_EQ(d.Pages, 4);
    EXPECT_EQ(TextAt(d, H(0), Row(0), 0), "C1");
    EXPECT_EQ(TextAt(d, 15, Row(2), 0), "1F");
    EXPECT_EQ(TextAt(d, H(0), Row(0), 1), "C1");
    EXPECT_EQ(TextAt(d, 15, Row(2), 1), "16F");
    EXPECT_EQ(TextAt(d, H(0), Row(0), 2), "C23");
    EXPECT_EQ(TextAt(d, 15, Row(2), 3), "16F");
    EXPECT_EQ(TextAt(d, H(11), Row(0), 0), "ｺﾝｸｰﾄ計");
  }
  {
    // Only 土工事 ticked: straight to the earthwork sheets; four extras give a lower table.
    UseItems(true, 2);
    UseExtras(4);
    ReportOptions.Contents[1] = ReportOptions.Contents[2] = false;
    ReportOptions.Contents[3] = true;
    // The prints above have advanced the counter; from zero it can be compared with this run
    // alone.
    MemoPageCount = 0;
    auto& d = Print(Lvl4Kai_Print);
    ASSERT_EQ(d.Pages, 2);
    EXPECT_EQ(MemoPageCount, 2);
    EXPECT_EQ(TextAt(d, H(5), Row(0), 0), "  根伐");
    // Extras 4 and 5 take blocks 10 and 11 of the upper table, so 6 and 7 land in blocks 0 and 1
    // of the lower one.
    EXPECT_EQ(TextAt(d, H(1), Row(0, true), 0), "追加7");
    EXPECT_EQ(TextAt(d, 15, Row(18, true), 0), " 比率");
    EXPECT_EQ(TextAt(d, P(1), Row(18, true), 0), "m3/建");
    EXPECT_EQ(TextAt(d, Q(1), Row(18, true), 0), "       0.04");  // 2.00 / 50.00
  }
}

TEST_F(Level4Items, SideBySideSheetOnThePdfPrinter) {
  const std::string pdf = PrintToPdf([](TReportDevice& device) { Lvl4Bui_Print(device); });
  ASSERT_FALSE(pdf.empty());
  const std::string text = PdfPageText(pdf);
  for (const char* expected : {"試験物件・部位別総集計表", "Fc21", "種類別計"})
    EXPECT_NE(text.find(platform::text::ToUtf8(expected)), std::string::npos) << expected;
  // Extracted text alone does not prove that something visible was drawn, so the ink in part of
  // the table is measured too.
  EXPECT_GT(PdfPageInk(pdf, "level4_by_kind_sheet", 0.05, 0.1, 0.5, 0.45), 0.01);
}

}  // namespace
}  // namespace vorn::test
