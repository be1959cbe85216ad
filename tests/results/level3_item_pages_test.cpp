/*
 * Prints the level 3 tables, one floor over its kinds or one kind over a range of floors, and
 * checks cells, rules and page counts. Concrete and formwork share a sheet side by side while the
 * project has few concrete items; with six, each gets its own sheet. Earthwork has a sheet of its
 * own in both tables. The tests change the floor count, the totals or the report options after the
 * fixture has built them, then print and read the recorded texts by row and block.
 */
#include "results/pages/level3_item_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/section_kind.h"
#include "page_probe.h"
#include "page_test_base.h"

namespace vorn::test {
namespace {

// Rows 0 and 1 are headings, so Row(2) = 405 + 222 + 20 = 647 is the first data row.
constexpr int Row(int r, bool lower = false) { return 405 + 111 * r + 20 + (lower ? 2220 : 0); }
constexpr int Rule(int r) { return 405 + 111 * r; }
// Two units of 184 hold the row name; then each block takes three, two for the quantity and one
// for the percentage. Q(5) = 5 + 184 x 17 + 10 = 3143. Twelve blocks end at unit 2 + 36 = 38, the
// right edge used in the rule checks.
constexpr int Q(int block) { return 5 + 184 * (2 + 3 * block) + 10; }
constexpr int P(int block) { return 5 + 184 * (4 + 3 * block) + 10; }
constexpr int H(int block) { return 5 + 184 * (2 + 3 * block) + 62; }

class Level3Items : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    WriteAndTotal();
  }
  template <class F>
  TRecordingReportDevice& Print(F routine) {
    // Held by pointer, so earlier devices stay at their address while further prints are added.
    devices_.push_back(std::make_unique<TRecordingReportDevice>(7016, 4961));
    routine(*devices_.back());
    return *devices_.back();
  }
  void Floors(int n) {
    FloorCount = n;
    // Floors 1 and 2 keep the fixture's names. The added floors have no records and so no
    // quantities.
    for (int f = 3; f <= n; ++f) FloorNames[f] = std::to_string(f) + "F";
    Lvl_TotalAll();
  }
  // Six concrete items in the project (the separate layout); floor 1 基礎 holds them.
  void SixConcreteItems() {
    // Writes into the finished tables, past the record files. Call it after Floors, which runs the
    // totalling again.
    for (int i = 0; i < 6; ++i) {
      T().Lvl4ItemTotal.Con[i] = "1.00";
      T().Lvl3ConTotal()[kLvl2F][1][i] = "1.00";
      T().Lvl4KaiTotal.Con[1][i] = "1.00";
      ws->BukkenMainBuf.ConcreteNames[i] = "C" + std::to_string(i + 1);
    }
  }
  std::vector<std::unique_ptr<TRecordingReportDevice>> devices_;
};

TEST_F(Level3Items, OneFloorSideBySideAndEarthwork) {
  auto& d = Print([](TReportDevice& dev) { Lvl3KaiConKata_Print(dev, 1); });
  ASSERT_EQ(d.Pages, 2);
  EXPECT_NE(FindText(Texts(d, 0), "試験物件・階別集計表[ 1F ]"), nullptr);
  struct Expect {
    int sheet, x, y;
    const char* text;
  };
  // A percentage is the share of its column: 3.60 and 2.40 of 6.00 give 60.0 and 40.0. Side by
  // side, block 5 is the concrete sum and block 11 the formwork sum, with formwork items from
  // block 6. On the earthwork sheet block 5 is an ordinary item.
  for (const Expect& e : {Expect{0, 383, 647, "       3.60"}, Expect{0, 751, 647, " 60.0"},
                          Expect{0, Q(5), 647, "       3.60"}, Expect{0, P(5), 647, " 60.0"},
                          Expect{0, 383, 1646, "       2.40"}, Expect{0, 751, 1646, " 40.0"},
                          Expect{0, Q(6), 647, "      24.00"}, Expect{0, P(6), 647, "100.0"},
                          Expect{0, H(11), Row(0), "型 枠 計"}, Expect{0, 15, Row(17), "種類別計"},
                          Expect{0, Q(0), Row(17), "       6.00"}, Expect{1, 15, Row(2), "基礎"},
                          Expect{1, 3143, 647, "      12.50"}, Expect{1, P(5), 647, "100.0"},
                          Expect{1, 15, Row(17), "タイプ別計"}, Expect{1, Q(5), Row(17), "      12.50"},
                          Expect{1, H(10), Row(0), ""}, Expect{1, 15, Row(18), ""}}) {
    SCOPED_TRACE(e.text);
    EXPECT_EQ(TextAt(d, e.x, e.y, e.sheet), e.text);
  }
  EXPECT_TRUE(HasLine(d, 5, Rule(19), 5 + 184 * 38, Rule(19)));  // the earthwork sheet's 20th rule

  auto& second = Print([](TReportDevice& dev) { Lvl3KaiConKata_Print(dev, 2); });
  ASSERT_EQ(second.Pages, 1);  // no earthwork on floor 2
  EXPECT_EQ(TextAt(second, Q(0), 1313), "       1.25");
  // 1.25 of 1.25 + 0.50 = 1.75 is 71.4, and the 0.50 in row 16 makes up the other 28.6. The second
  // item has a quantity in one row, hence 100.0.
  EXPECT_EQ(TextAt(second, P(0), 1313), " 71.4");
  EXPECT_EQ(TextAt(second, P(1), 1313), "100.0");
  EXPECT_EQ(TextAt(second, Q(0), Row(16)), "       0.50");
  EXPECT_EQ(TextAt(second, P(0), Row(16)), " 28.6");
}

TEST_F(Level3Items, OneFloorCases) {
  Floors(3);  // floor 3 has no quantities
  // A floor without quantities still gets its material sheet with the item headings, but the
  // totals stay blank and no earthwork sheet follows.
  auto& empty = Print([](TReportDevice& dev) { Lvl3KaiConKata_Print(dev, 3); });
  EXPECT_EQ(empty.Pages, 1);
  EXPECT_EQ(TextAt(empty, H(0), Row(0)), "Fc21");
  EXPECT_EQ(TextAt(empty, Q(0), Row(17)), "");

  ReportOptions.Contents[1] = false;  // 型枠 alone
  ReportOptions.Contents[3] = false;
  // The formwork group keeps its place from block 6 on; the concrete half is left blank, not
  // filled up.
  auto& kata = Print([](TReportDevice& dev) { Lvl3KaiConKata_Print(dev, 1); });
  ASSERT_EQ(kata.Pages, 1);
  EXPECT_EQ(TextAt(kata, H(0), Row(0)), "");
  EXPECT_EQ(TextAt(kata, H(6), Row(0)), "普通");
  EXPECT_EQ(TextAt(kata, 15, Row(2)), "基礎");

  ReportOptions.Contents[2] = false;  // 土工事 alone
  ReportOptions.Contents[3] = true;
  // Contents[1] is still off from the step before, so earthwork is the one kind left.
  auto& earth = Print([](TReportDevice& dev) { Lvl3KaiConKata_Print(dev, 1); });
  ASSERT_EQ(earth.Pages, 1);
  EXPECT_EQ(TextAt(earth, H(5), Row(0)), "  根伐");

  ReportOptions = TReportOptions{};
  SixConcreteItems();
  IsGBSeperate = 0;
  // The items are put on floor 1, yet floor 2 must take the same layout: the choice follows the
  // project's item totals, not those of the floor. C6 then stands in block 5, where the
  // side-by-side layout has the concrete sum.
  for (int f : {1, 2}) {
    SCOPED_TRACE(f);
    auto& d = Print([f](TReportDevice& dev) { Lvl3KaiConKata_Print(dev, f); });
    EXPECT_EQ(TextAt(d, H(11), Row(0), 0), "部位別計");  // separate layout on every floor
    EXPECT_EQ(TextAt(d, H(5), Row(0), 0), "C6");
    EXPECT_EQ(TextAt(d, H(0), Row(0), 1), "普通");  // the formwork sheet
    EXPECT_EQ(TextAt(d, 15, Row(5), 0), "地中梁");
    // With the flag at 0, row 6 shows the marks instead of a kind name.
    EXPECT_EQ(TextAt(d, 15, Row(6), 0), "＊＊＊");
  }
  IsGBSeperate = 1;
}

TEST_F(Level3Items, OneKindOverFloors) {
  auto& d = Print([](TReportDevice& dev) { Lvl3BuiConKata_Print(dev, skGirder, 1, 2); });
  ASSERT_EQ(d.Pages, 1);  // only 大梁 has quantities
  EXPECT_NE(FindText(Texts(d), "試験物件・部位別集計表[ 大梁 ]"), nullptr);
  EXPECT_EQ(TextAt(d, 15, Row(2)), "1F");
  EXPECT_EQ(TextAt(d, Q(0), Row(2)), "");
  EXPECT_EQ(TextAt(d, 15, Row(3)), "2F");
  EXPECT_EQ(TextAt(d, Q(0), Row(3)), "       1.25");
  EXPECT_EQ(TextAt(d, P(0), Row(3)), "100.0");
  EXPECT_EQ(TextAt(d, H(6), Row(0)), "打放");
  EXPECT_EQ(TextAt(d, Q(6), Row(3)), "       8.80");
  EXPECT_EQ(TextAt(d, P(6), Row(3)), "100.0");
  EXPECT_EQ(TextAt(d, 15, Row(4)), "種類別計");
  // Two heading rows, two floors and the total row make five, so Rule(5) is the bottom edge. A
  // rule below it would mean the table no longer shrinks to its floor range.
  EXPECT_TRUE(HasLine(d, 5, Rule(5), 5 + 184 * 38, Rule(5)));  // a 5-row table
  EXPECT_FALSE(HasLine(d, 5, Rule(6), 5 + 184 * 38, Rule(6)));

  IsGBSeperate = 0;
  auto& together = Print([](TReportDevice& dev) { Lvl3BuiConKata_Print(dev, skGirder, 1, 2); });
  EXPECT_NE(FindText(Texts(together), "試験物件・部位別集計表[ 梁 ]"), nullptr);
  IsGBSeperate = 1;

  // 型枠 ticked alone still draws the concrete group; an empty range prints nothing.
  ReportOptions.Contents[1] = false;
  auto& kata = Print([](TReportDevice& dev) { Lvl3BuiConKata_Print(dev, skGirder, 1, 2); });
  EXPECT_EQ(TextAt(kata, H(0), Row(0)), "Fc21");
  EXPECT_EQ(Print([](TReportDevice& dev) { Lvl3BuiConKata_Print(dev, skGirder, 2, 1); }).Pages, 0);
}

TEST_F(Level3Items, FloorRunsOfBothLayouts) {
  // One floor more than a side-by-side sheet takes: rows 2 to 31 hold 30 floors and row 32 the
  // totals.
  Floors(31);
  {
    // Side by side: 30 + 1 floors, both in 33-row tables with the totals at the bottom.
    auto& d = Print([](TReportDevice& dev) { Lvl3BuiConKata_Print(dev, skFooting, 1, 31); });
    ASSERT_EQ(d.Pages, 4);  // two material sheets, two earthwork sheets
    EXPECT_EQ(TextAt(d, 15, Row(31), 0), "30F");
    EXPECT_EQ(TextAt(d, 15, Row(32), 0), "種類別計");
    // The second sheet starts again at row 2 but keeps its totals in row 32, though one floor is
    // listed.
    EXPECT_EQ(TextAt(d, 15, Row(2), 1), "31F");
    EXPECT_EQ(TextAt(d, 15, Row(32), 1), "種類別計");
    EXPECT_EQ(TextAt(d, Q(0), Row(32), 1), "       3.60");
    EXPECT_EQ(TextAt(d, 15, Row(32), 3), "タイプ別計");
  }
  {
    // Floors 3-5: a 6-row table; the totals stay those of all floors. Five floors: 8 rows.
    auto& d = Print([](TReportDevice& dev) { Lvl3BuiConKata_Print(dev, skFooting, 3, 5); });
    EXPECT_EQ(TextAt(d, 15, Row(5), 0), "種類別計");
    // The 3.60 belongs to floor 1, outside the printed range, so a total over floors 3 to 5 would
    // be blank here.
    EXPECT_EQ(TextAt(d, Q(0), Row(5), 0), "       3.60");
    EXPECT_TRUE(HasLine(d, 5, Rule(6), 5 + 184 * 38, Rule(6)));
    // Two heading rows, five floors and the total row give eight, with the totals in row 7.
    auto& five = Print([](TReportDevice& dev) { Lvl3BuiConKata_Print(dev, skFooting, 1, 5); });
    EXPECT_EQ(TextAt(five, 15, Row(7), 0), "種類別計");
    EXPECT_TRUE(HasLine(five, 5, Rule(8), 5 + 184 * 38, Rule(8)));
    EXPECT_FALSE(HasLine(five, 5, Rule(9), 5 + 184 * 38, Rule(9)));
  }
  {
    // Separate layout: 15 + 1 floors over 16; rows 3-16 of the second sheet empty, totals in row 17.
    SixConcreteItems();
    // SixConcreteItems does not fill the kind's totals over all floors, so they are set here to
    // match its six items.
    for (int i = 0; i < 6; ++i) T().Lvl4BuiTotal.Con[kLvl2F][i] = "1.00";
    ReportOptions.Contents[2] = ReportOptions.Contents[3] = false;
    // Rows 2 to 16 hold 15 floors, so floor 16 opens the second sheet.
    auto& d = Print([](TReportDevice& dev) { Lvl3BuiConKata_Print(dev, skFooting, 1, 16); });
    ASSERT_EQ(d.Pages, 2);
    EXPECT_EQ(TextAt(d, H(11), Row(0), 0), "階別計");
    EXPECT_EQ(TextAt(d, 15, Row(16), 0), "15F");
    EXPECT_EQ(TextAt(d, 15, Row(2), 1), "16F");
    EXPECT_EQ(TextAt(d, 15, Row(3), 1), "");
    EXPECT_EQ(TextAt(d, 15, Row(17), 1), "種類別計");
  }
}

TEST_F(Level3Items, FloorSheetOnThePdfPrinter) {
  const std::string pdf = PrintToPdf([](TReportDevice& device) { Lvl3KaiConKata_Print(device, 1); });
  const std::string text = PdfPageText(pdf);
  // 6.00 is the total row's sum of 3.60 and 2.40, so finding it shows that computed cells reach
  // the PDF, not just the title.
  for (const char* expected : {"試験物件・階別集計表[ 1F ]", "6.00"})
    EXPECT_NE(text.find(platform::text::ToUtf8(expected)), std::string::npos) << expected;
  EXPECT_GT(PdfPageInk(pdf, "level3_floor_sheet", 0.05, 0.1, 0.5, 0.45), 0.01);
}

}  // namespace
}  // namespace vorn::test
