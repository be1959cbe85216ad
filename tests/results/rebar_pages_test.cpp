/*
 * Prints the reinforcement pages of levels 4, 3 and 2 to recording devices and checks the texts at
 * computed grid positions, the page counts and the titles. Each test starts from a freshly written
 * and totalled fixture project; some then overwrite the total tables or write new members before
 * printing. The routines read shared state such as bar names, floor count, unit flags and report
 * options, so that state must be set before Print runs. Page indices given to the text lookups
 * count from 0. One test covers the weld column order on its own, and the last prints to a real
 * PDF.
 */
#include "results/pages/rebar_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "calc/core/section_kind.h"
#include "page_probe.h"
#include "page_test_base.h"
#include "results/totals/weld_order.h"

namespace vorn::test {
namespace {

// 25 x 44: CW 280, RH 101, texts T div 30 (13) below the rule.
constexpr int Y44(int r) { return 405 + 101 * r + 13; }
// Bar and weld columns are two cells wide and start after two caption cells: Col(1) = 5 + 280 x 4
// + 10 = 1135. Columns 0 to 9 fit before kTotal at cell 22, so a level-4 sheet takes ten bars or
// welds.
constexpr int Col(int j) { return 5 + 280 * (2 + 2 * j) + 10; }
constexpr int kTotal = 5 + 280 * 22 + 10;
constexpr int kPct = 5 + 280 * 24 + 10;
// 14 x 40 (level 2): CW 500, RH 111, T div 20.
constexpr int Y2(int r) { return 405 + 111 * r + 20; }
constexpr int X2(int line) { return 5 + 500 * line + 10; }

class RebarPages : public PageTest {
 protected:
  // The base class sets up the tables first; the project is then written and totalled, so a test
  // can print at once or adjust the totals by hand.
  void SetUp() override {
    PageTest::SetUp();
    WriteAndTotal();
  }
  // Each call gets a new device, so page numbers start again at 0. The devices are held by
  // pointer, which keeps references from earlier calls valid when the vector grows.
  template <class F>
  TRecordingReportDevice& Print(F routine) {
    devices_.push_back(std::make_unique<TRecordingReportDevice>(7016, 4961));
    routine(*devices_.back());
    return *devices_.back();
  }
  // Bar rows 1..n named B1.. in use on 基礎 (2.00 each).
  void UseBars(int n) {
    // Clears the bar rows first, because the fixture's own D10 and D13 quantities would otherwise
    // stay in use when n is 0 or 1.
    for (int r = 1; r <= kBarRowCount; ++r) {
      ResetCell(T().Lvl4ItemTotal.ReBarQty[r], TCellFormat::Two);
      ResetCell(T().Lvl4BuiTotal.ReBar[kLvl2F][r], TCellFormat::Two);
    }
    for (int r = 1; r <= n; ++r) {
      // Rows 1 and 2 keep the fixture's names D10 and D13, so generated names begin at B3.
      if (r > 2) BarNames[r] = "B" + std::to_string(r);
      T().Lvl4ItemTotal.ReBarQty[r] = "2.00";
      T().Lvl4BuiTotal.ReBar[kLvl2F][r] = "2.00";
      // Fills the by-floor table up to the current FloorCount, so a test that changes the floor
      // count must do so before calling UseBars.
      for (int f = 1; f <= FloorCount; ++f) T().Lvl4KaiTotal.ReBar[f][r] = "2.00";
    }
  }
  // Weld items 1..n in use (single bar names of rows 1..n).
  void UseWelds(int n) {
    for (int w = 1; w <= kWeldCount; ++w) ResetCell(T().Lvl4ItemTotal.Weld[w], TCellFormat::One);
    for (int w = 1; w <= n; ++w) {
      if (w > 2) BarNames[w] = "B" + std::to_string(w);
      // A weld column is found through the bar rows its name refers to, so the weld takes the very
      // name of bar row w. Rows past the second are renamed here too, since UseBars may have named
      // fewer rows than there are welds.
      ws->GasNames[w] = BarNames[w].view();
      T().Lvl4ItemTotal.Weld[w] = "1.0";
    }
  }
  std::vector<std::unique_ptr<TRecordingReportDevice>> devices_;
};

TEST_F(RebarPages, Level4ByKindOnTheFixture) {
  auto& d = Print(Lvl4ReBar_Print);
  ASSERT_EQ(d.Pages, 1);
  struct Expect {
    int x, y;
    const char* text;
  };
  // Kilograms are metres times unit weight: D10 100 x 0.560 = 56.00, D13 80 x 0.995 = 79.60,
  // together 135.60. The 基礎 row has 56.00 + 49.75 = 105.75 kg, which is 78.0 % of that. Loss gives
  // 56.00 x 1.04 = 58.24 and 79.60 x 1.03 = 81.99, then 0.06 and 0.08 t. In the weld table 2 of
  // 3.5 is 57.1 %.
  for (const Expect& e : {Expect{Col(0), Y44(0), "  SD295A"}, Expect{Col(1), Y44(0), "   SD345"},
                          Expect{Col(0), Y44(1), "    D10"}, Expect{kTotal, Y44(1), "   Kg計"},
                          Expect{kPct, Y44(1), " ％"}, Expect{15, 620, "基礎"},
                          Expect{575, 620, "      100.00"}, Expect{1135, 620, "       50.00"},
                          Expect{6175, 620, "      105.75"}, Expect{6735, 620, " 78.0"},
                          Expect{15, 2135, "鉄筋計(ｍ)"}, Expect{Col(0), 2135, "      100.00"},
                          Expect{Col(1), 2135, "       80.00"}, Expect{kTotal, 2135, "      135.60"},
                          Expect{kPct, 2135, "100.0"}, Expect{Col(0), Y44(18), "       0.560"},
                          Expect{Col(1), Y44(18), "       0.995"}, Expect{Col(0), Y44(19), "       56.00"},
                          Expect{Col(1), Y44(19), "       79.60"}, Expect{kTotal, Y44(19), "      135.60"},
                          Expect{15, Y44(20), " ロス率"}, Expect{Col(0), Y44(20), "       4.00%"},
                          Expect{Col(1), Y44(20), "       3.00%"}, Expect{Col(0), Y44(21), "       58.24"},
                          Expect{Col(1), Y44(21), "       81.99"}, Expect{kTotal, Y44(21), "      140.23"},
                          Expect{Col(0), Y44(22), "        0.06"}, Expect{Col(1), Y44(22), "        0.08"},
                          Expect{kTotal, Y44(22), "        0.14"},
                          // Weld table.
                          Expect{Col(0), Y44(25), "  SD295A"}, Expect{Col(0), Y44(26), "    D10"},
                          Expect{Col(1), Y44(26), "D10/D13"}, Expect{15, 3145, "基礎"},
                          Expect{Col(0), 3145, "           2"}, Expect{kTotal, 3145, "           2"},
                          Expect{kPct, 3145, " 57.1"}, Expect{15, Y44(42), "　　計"},
                          Expect{Col(1), Y44(42), "         1.5"}, Expect{kTotal, Y44(42), "         3.5"},
                          Expect{kPct, Y44(42), "100.0"}}) {
    SCOPED_TRACE(e.text);
    EXPECT_EQ(TextAt(d, e.x, e.y), e.text);
  }
  EXPECT_EQ(TextAt(d, Col(1), Y44(25)), "");  // a pair name has no grade
  // Printing and totals must agree: the 3.5 of the sheet is also the stored grand sum, here
  // without padding.
  EXPECT_EQ(T().Lvl4GrandSum.Weld, "3.5");
}

TEST_F(RebarPages, Level4Cases) {
  struct Case {
    const char* name;
    int bars, welds;
    bool byFloor;
    int floors;
    int pages;
  };
  // Bars and welds share the sheets, ten columns each, and the longer list sets the count: 23 bars
  // need 3 sheets, 14 welds need 2. By floor, 12 bars take 2 column groups and 20 floors 2 row
  // groups, giving 4. Without a bar row nothing is printed, even with welds in use.
  for (const Case& c : {Case{"23 bars, 5 welds", 23, 5, false, 2, 3}, Case{"4 bars, 14 welds", 4, 14, false, 2, 2},
                        Case{"12 bars by floor over 20 floors", 12, 2, true, 20, 4},
                        Case{"no bar row", 0, 3, false, 2, 0}}) {
    SCOPED_TRACE(c.name);
    // Rebuilds the fixture for each case, as the case before has overwritten totals, names and
    // floors.
    SetUp();
    FloorCount = c.floors;
    for (int f = 3; f <= c.floors; ++f) FloorNames[f] = std::to_string(f) + "F";
    UseBars(c.bars);
    UseWelds(c.welds);
    Lvl4KaiMode = c.byFloor ? 1 : 0;
    auto& d = Print(Lvl4ReBar_Print);
    EXPECT_EQ(d.Pages, c.pages);
    if (c.bars == 23) {
      EXPECT_EQ(TextAt(d, Col(4), Y44(26), 0), "     B5");
      EXPECT_EQ(TextAt(d, 15, Y44(42), 1), "");  // no weld table after the first sheet
      // The third sheet holds bars 21 to 23, so its fourth column is blank.
      EXPECT_EQ(TextAt(d, Col(0), Y44(1), 2), "    B21");
      EXPECT_EQ(TextAt(d, Col(3), Y44(1), 2), "");
    }
    if (c.bars == 4) {
      EXPECT_EQ(TextAt(d, Col(0), Y44(1), 1), "");         // no bar columns on the second sheet
      EXPECT_EQ(TextAt(d, kTotal, Y44(17), 1), "      135.60");  // right-hand totals stay
      EXPECT_EQ(TextAt(d, Col(0), Y44(26), 1), "    B11");
      EXPECT_EQ(TextAt(d, Col(3), Y44(26), 1), "    B14");
    }
    if (c.byFloor) {
      // Floors fill rows 2 to 16, fifteen a sheet, so 16F to 20F stand on rows 2 to 6 of the next
      // sheet and row 7 is blank.
      EXPECT_EQ(TextAt(d, 15, Y44(2), 1), "16F");
      EXPECT_EQ(TextAt(d, 15, Y44(7), 1), "");
      // Floors run through before the bar columns move on: sheet 2 starts again at the first floor
      // with B11, and sheet 3 has 16F for the same columns.
      EXPECT_EQ(TextAt(d, Col(0), Y44(1), 2), "    B11");
      EXPECT_EQ(TextAt(d, 15, Y44(2), 3), "16F");
    }
    TearDown();
  }
}

TEST_F(RebarPages, Level4TonDisplayCountsAndLabels) {
  ws->IsKgOutput = 1;
  ws->IsTonOutput = 1;
  // Totals again under the new unit flags. With IsKgOutput set the fixture's quantities count as
  // kilograms, so 100.00 becomes 0.100 t without a unit weight.
  Lvl_TotalAll();
  T().Lvl4BuiTotal.Weld[kLvl2F][1] = "1200.0";
  T().Lvl4BuiTotal.Weld[kLvl2BC][1] = "2.5";
  IsGBSeperate = 0;
  auto& d = Print(Lvl4ReBar_Print);
  EXPECT_EQ(TextAt(d, kTotal, Y44(1)), "   Ton計");
  EXPECT_EQ(TextAt(d, 15, Y44(17)), "鉄筋計(t)");
  EXPECT_EQ(TextAt(d, Col(0), Y44(2)), "       0.100");
  EXPECT_EQ(TextAt(d, kTotal, Y44(2)), "       0.150");
  EXPECT_EQ(TextAt(d, kPct, Y44(2)), " 83.3");  // 150 / 180 kg, unscaled
  EXPECT_EQ(TextAt(d, Col(0), Y44(22)), "        0.10");  // counted weight: t with two decimals
  // A whole count loses its decimal and gains a thousands separator, while 2.5 below keeps its
  // decimal.
  EXPECT_EQ(TextAt(d, Col(0), Y44(27)), "       1,200");
  EXPECT_EQ(TextAt(d, Col(0), Y44(28)), "         2.5");
  // With girders not separated, two kind rows are masked. The weld table lies 25 rows lower, so
  // rows 6 and 9 recur there as 31 and 34.
  EXPECT_EQ(TextAt(d, 15, Y44(6)), "＊＊＊");
  EXPECT_EQ(TextAt(d, 15, Y44(9)), "＊＊＊");
  EXPECT_EQ(TextAt(d, 15, Y44(31)), "＊＊＊");
  EXPECT_EQ(TextAt(d, 15, Y44(34)), "＊＊＊");
  // A global flag, put back so that it does not carry over into later tests.
  IsGBSeperate = 1;
}

TEST_F(RebarPages, WeldOrderFollowsTheBarRowsSinglesFirst) {
  BarNames[3] = "D16";
  ShortString<10> names[kWeldCount + 1]{};
  TTotalCell counts[kWeldCount + 1];
  for (auto& c : counts) ResetCell(c, TCellFormat::One);
  // Shuffled on purpose. The order goes by the row of the first bar, the single name before its
  // pairs, and pairs by their second bar. X1 is no bar row, so X1/D10 is left out.
  const char* list[] = {"D16", "D13/D16", "D10/D16", "D13", "D10/D13", "D10", "X1/D10"};
  for (int w = 1; w <= 7; ++w) {
    names[w] = list[w - 1];
    counts[w] = "1.0";
  }
  std::vector<std::string> got;
  for (int w : WeldOrder(counts, names)) got.push_back(names[w].str());
  EXPECT_EQ(got, (std::vector<std::string>{"D10", "D10/D13", "D10/D16", "D13", "D13/D16", "D16"}));
}

TEST_F(RebarPages, Level3OfOneFloorAndOfOneKind) {
  auto& floor = Print([](TReportDevice& d) { Lvl3KaiReBar_Print(d, 2); });
  ASSERT_EQ(floor.Pages, 1);
  EXPECT_NE(FindText(Texts(floor), "試験物件・階別集計表[ 2F ]"), nullptr);
  EXPECT_EQ(TextAt(floor, 15, Y44(8)), "大梁");
  EXPECT_EQ(TextAt(floor, Col(1), Y44(8)), "       30.00");
  // The total column here adds metres, unlike the kilograms of the level-4 sheet; the weight
  // follows on row 19 as 30.00 x 0.995 = 29.85.
  EXPECT_EQ(TextAt(floor, kTotal, Y44(8)), "       30.00");
  EXPECT_EQ(TextAt(floor, kPct, Y44(8)), "100.0");
  EXPECT_EQ(TextAt(floor, Col(1), Y44(19)), "       29.85");
  EXPECT_EQ(TextAt(floor, Col(1), Y44(33)), "         1.5");  // weld D10/D13 of 大梁 (row 27 + 6)
  // Floor 1 has no weld of D10/D13 but keeps the building's columns.
  auto& first = Print([](TReportDevice& d) { Lvl3KaiReBar_Print(d, 1); });
  EXPECT_EQ(TextAt(first, Col(1), Y44(26)), "D10/D13");
  EXPECT_EQ(TextAt(first, Col(1), Y44(42)), "");

  // By kind: girders over floors 1-2, only the 大梁 sub-kind has reinforcement.
  auto& kind = Print([](TReportDevice& d) { Lvl3BuiReBar_Print(d, skGirder, 1, 2); });
  ASSERT_EQ(kind.Pages, 1);
  EXPECT_NE(FindText(Texts(kind), "試験物件・部位別集計表[ 大梁 ]"), nullptr);
  // 25 x 39: RH 114, texts 13 below.
  auto y39 = [](int r) { return 405 + 114 * r + 13; };
  EXPECT_EQ(TextAt(kind, 15, y39(3)), "2F");
  // The by-kind sheet closes up to the bars the kind uses, so D13 moves to column 0; on the floor
  // sheet it stood in column 1.
  EXPECT_EQ(TextAt(kind, Col(0), y39(3)), "       30.00");  // D13 is the kind's only bar row
  EXPECT_EQ(TextAt(kind, 15, y39(17)), " 計 m");
  EXPECT_EQ(TextAt(kind, Col(0), y39(23)), "         1.5");
  EXPECT_EQ(TextAt(kind, 15, y39(37)), " 計 ");
  // A narrower range keeps the kind's all-floor totals.
  auto& narrow = Print([](TReportDevice& d) { Lvl3BuiReBar_Print(d, skFooting, 1, 1); });
  // 100.00 m of D10 and 50.00 m of D13 on 基礎.
  EXPECT_EQ(TextAt(narrow, kTotal, y39(17)), "      150.00");
  // Girders together: only 地中梁 and 梁 are candidates.
  IsGBSeperate = 0;
  auto& together = Print([](TReportDevice& d) { Lvl3BuiReBar_Print(d, skGirder, 1, 2); });
  EXPECT_NE(FindText(Texts(together), "試験物件・部位別集計表[ 梁 ]"), nullptr);
  IsGBSeperate = 1;
  // A range whose first floor lies above its last is empty and yields no page.
  EXPECT_EQ(Print([](TReportDevice& d) { Lvl3BuiReBar_Print(d, skGirder, 2, 1); }).Pages, 0);
}

TEST_F(RebarPages, Level2OfTheGirdersOnFloorTwo) {
  auto& d = Print([](TReportDevice& dev) { Lvl2ReBar_Print(dev, 2, skGirder); });
  ASSERT_EQ(d.Pages, 2);  // rebar pass and weld pass of 大梁 only
  EXPECT_NE(FindText(Texts(d, 0), "試験物件・部位別階別集計表  [ 2F/大梁 ]"), nullptr);
  EXPECT_EQ(TextAt(d, X2(1), Y2(1), 0), " 箇所数");
  // The unit weight in kg per metre stands below the bar name.
  EXPECT_EQ(TextAt(d, X2(2), Y2(1), 0), "    (0.995)");
  EXPECT_EQ(TextAt(d, X2(13), Y2(1), 0), "   計 m");
  EXPECT_EQ(TextAt(d, 15, 647, 0), "G1");
  EXPECT_EQ(TextAt(d, 515, 647, 0), "2");
  EXPECT_EQ(TextAt(d, 1015, 647, 0), "     30.00");
  EXPECT_EQ(TextAt(d, 6515, 647, 0), "     30.00");
  EXPECT_TRUE(TextsOnLine(d, Y2(3), 0).empty());  // the adjustment record's row
  EXPECT_EQ(TextAt(d, 15, 4643, 0), "    計");
  EXPECT_EQ(TextAt(d, 515, 4643, 0), "2");
  // Weld pass: the stored text with its decimal.
  EXPECT_EQ(TextAt(d, X2(2), Y2(0), 1), "D10/D13");
  EXPECT_EQ(TextAt(d, X2(13), Y2(1), 1), "   計");
  EXPECT_EQ(TextAt(d, X2(2), Y2(2), 1), "       1.5");
  // The frame is drawn as single lines, so the check is for the top rule across the sheet, from x
  // = 5 to 5 + 14 x 500 = 7005.
  EXPECT_EQ(d.Recording().CallsNamed("Rectangle").size(), 0u);
  EXPECT_TRUE(HasLine(d, 5, 405, 7005, 405));
}

TEST_F(RebarPages, Level2LongListsAndManyColumns) {
  std::vector<TLevel2Rec> members;
  for (int m = 0; m < 40; ++m) {
    TLevel2Rec rec = Level2Record(("F" + std::to_string(m + 1)).c_str(), 1, 1);
    // Thirteen bars exceed the eleven columns of a sheet by two, and 40 members exceed its 36 rows
    // by four, so both kinds of page break occur.
    for (int r = 1; r <= 13; ++r) Bar(rec, r) = "1.00";
    Weld(rec, 1) = "2.0";
    members.push_back(rec);
  }
  for (int r = 3; r <= 13; ++r) BarNames[r] = "B" + std::to_string(r);
  project->WriteKind(skFooting, 1, {members});
  // Entry 4 turns on the rebar pass and entry 5 the weld pass; each is tested alone.
  ReportOptions.Contents[4] = true;
  ReportOptions.Contents[5] = false;
  auto& d = Print([](TReportDevice& dev) { Lvl2ReBar_Print(dev, 1, skFooting); });
  ASSERT_EQ(d.Pages, 4);  // columns 1-11 on 36 + 4 members, then columns 12-13 likewise
  EXPECT_EQ(TextAt(d, 15, 4643, 0), "");  // no totals row on a mid-list sheet
  EXPECT_EQ(TextAt(d, 15, 4643, 1), "    計");
  EXPECT_EQ(TextAt(d, 515, 4643, 1), "40");
  EXPECT_EQ(TextAt(d, X2(2), 4643, 1), "     40.00");
  EXPECT_EQ(TextAt(d, X2(13), Y2(2), 0), "     13.00");  // a member's sum over all 13 columns
  EXPECT_EQ(TextAt(d, X2(2), Y2(0), 2), "  B12");
  EXPECT_EQ(TextAt(d, X2(13), Y2(2), 2), "     13.00");
  // The sum column covers all thirteen bars even on sheets that show only two: 40 members x 13.00
  // = 520.00.
  EXPECT_EQ(TextAt(d, X2(13), 4643, 3), "    520.00");
  // The weld pass alone.
  ReportOptions.Contents[4] = false;
  ReportOptions.Contents[5] = true;
  auto& w = Print([](TReportDevice& dev) { Lvl2ReBar_Print(dev, 1, skFooting); });
  ASSERT_EQ(w.Pages, 2);
  EXPECT_EQ(TextAt(w, X2(2), Y2(2), 0), "       2.0");
  // 40 members x 2.0 welds; the single weld column needs only the two member sheets.
  EXPECT_EQ(TextAt(w, X2(2), 4643, 1), "      80.0");
}

TEST_F(RebarPages, Level4SheetOnThePdfPrinter) {
  const std::string pdf = PrintToPdf([](TReportDevice& device) { Lvl4ReBar_Print(device); });
  const std::string text = PdfPageText(pdf);
  for (const char* expected : {"試験物件・部位別総集計表", "135.60", "D10/D13"})
    EXPECT_NE(text.find(platform::text::ToUtf8(expected)), std::string::npos) << expected;
  // Extractable text does not prove that anything is visible, so the ink in part of the page is
  // measured as well.
  EXPECT_GT(PdfPageInk(pdf, "level4_rebar_sheet", 0.05, 0.1, 0.5, 0.45), 0.01);
}

}  // namespace
}  // namespace vorn::test
