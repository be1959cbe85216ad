/*
 * Checks the tables that gather a whole floor or the whole project: the floor totals page, the
 * summary, the concrete and formwork table, and the rebar and weld table. Data goes from record
 * files through PrepareLevel4Totals into shared totals, and the printers, given little more than a
 * device, draw from those. Hence the order in these tests: set files and switches first, prepare,
 * then print. Page counter, options and floor settings are shared as well, so a test that changes
 * them for one table puts them back before checking the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "page_probe.h"
#include "page_test_base.h"
#include "platform/fs/record_stream.h"
#include "results/pattern2/floor_totals_page.h"
#include "results/pattern2/total_tables.h"
#include "results/totals/prepare_level4_totals.h"

namespace vorn::test {
namespace {

// The 14 x 25 grid on the A4 landscape page: colW 500, rowH 178, top 405,
// text offset 33, margin unit 623.
constexpr int X(int c) { return 5 + 500 * c + 10; }
// In the tables by kind, the rows from 8 on belong to the kinds, so kind k stands at Y(8 + k); row
// 22 is the slab on grade. The rows above hold headings, units and totals.
constexpr int Y(int k) { return 405 + 178 * k + 33; }

class PatternTwoPages : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    // Gives the bar rows 3 to 12 distinct names, D19 for row 3 up to D46 for row 12, and a weight
    // of 1.0 per metre. Rows 1 and 2 keep what the base fixture set.
    for (int r = 3; r <= 12; ++r) {
      BarNames[r] = "D" + std::to_string(10 + 3 * r);
      BarWeights[r] = 1.0f;
    }
  }
  // The totals are computed from the files, so the files have to be written first.
  void WriteAndPrepare() {
    project->Write();
    PrepareLevel4Totals();
  }
  // A footing record on floor 1 with the given bar rows and weld items used.
  void FootingWith(const std::vector<int>& rows, const std::vector<std::pair<int, const char*>>& welds) {
    // The single record F9 replaces the whole footing file of floor 1. Bars not listed stay
    // unused, and the listed ones get 10.00 each, so a column that gathers three of them must show
    // 30.00.
    TLevel2Rec rec = Level2Record("F9", 1, 1);
    rec.ConTotal[0] = "1.00";
    for (int r : rows) Bar(rec, r) = "10.00";
    for (const auto& [w, text] : welds) Weld(rec, w) = text;
    platform::fs::WriteCountedFile(dir / "F-Level2_1.vrn", std::vector<TLevel2Rec>{rec});
    PrepareLevel4Totals();
  }
};

TEST_F(PatternTwoPages, FrameHeaderAndPageNumberOfTheFloorPage) {
  WriteAndPrepare();
  MemoPageNumberOn = 1;
  ReportOptions.DateDisplay = true;
  // A fixed clock makes the printed date and time exact enough to compare as text.
  platform::clock::SetNowSource([] { return platform::clock::DateTime{2024, 5, 6, 7, 8, 9, 0}; });
  auto d = A4Landscape();
  PrintFloorTotals(d, 1);
  EXPECT_EQ(d.Pages, 1);
  EXPECT_EQ(MemoPageCount, 1);
  EXPECT_TRUE(HasLine(d, 5, 405, 7005, 405));
  const auto& calls = d.Recording().Calls;
  bool outline = false;
  // Looks for five calls in a row: a move to the top left corner, then lines round the frame and
  // back, the last with pen width 6. Starting at 4 keeps i - 4 inside the list.
  for (std::size_t i = 4; i < calls.size() && !outline; ++i)
    outline = calls[i - 4].Name == "MoveTo" && calls[i - 4].Args == std::vector<int>{5, 405} &&
              calls[i - 3].Args == std::vector<int>{7005, 405} && calls[i - 2].Args == std::vector<int>{7005, 4682} &&
              calls[i - 1].Args == std::vector<int>{5, 4682} && calls[i].Args == std::vector<int>{5, 405} &&
              calls[i].Pen.Width == 6;
  EXPECT_TRUE(outline);
  auto texts = Texts(d);
  const TCanvasCall* title = FindText(texts, "階   集   計   表    < 1F >　");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Args, (std::vector<int>{212, 270}));
  EXPECT_EQ(title->Font.Name, "ＭＳ Ｐ明朝");
  EXPECT_EQ(title->Font.Pitch, platform::gfx::fpFixed);
  EXPECT_EQ(TextAt(d, 15, 4689), "試験物件<1F階集計>");
  EXPECT_EQ(TextAt(d, 6000, 4703), "No          1");
  EXPECT_TRUE(HasLine(d, 6000, 4858, 7006, 4858));
  EXPECT_EQ(TextAt(d, 5604, 304), "2024/05/06 07:08:09");

  // The floor's values.
  EXPECT_EQ(TextAt(d, 2515, 616), "  D10");
  EXPECT_EQ(TextAt(d, X(5), Y(3)), "    (0.560)");
  // 100.00 m at 0.560 kg are 56 kg, or 0.056 t, shown as 0.06.
  EXPECT_EQ(TextAt(d, X(5), Y(6)), "      0.06");
  EXPECT_EQ(TextAt(d, X(0), Y(7)), PadLeft("計m", 20));
  // The floor's concrete is 3.60 of the footing plus 2.40 of the slab on grade.
  EXPECT_EQ(TextAt(d, 1515, 1684), "      6.00");
  EXPECT_EQ(TextAt(d, 2515, 1684), "    100.00");
  EXPECT_EQ(TextAt(d, 515, 1862), "基礎");
  EXPECT_EQ(TextAt(d, 1015, 1862), "      3.60");
  EXPECT_EQ(TextAt(d, 2015, 1862), "     24.00");
  EXPECT_EQ(TextAt(d, 2515, 1862), "    100.00");
  EXPECT_EQ(TextAt(d, 6015, 1862), "  2.0");
  EXPECT_EQ(TextAt(d, X(1), Y(22)), "土間スラブ");
  EXPECT_EQ(TextAt(d, X(2), Y(22)), "      2.40");

  // Numbers and date off: "No " alone, the counter still advances.
  MemoPageNumberOn = 0;
  ReportOptions.DateDisplay = false;
  auto d2 = A4Landscape();
  PrintFloorTotals(d2, 2);
  EXPECT_EQ(TextAt(d2, 6000, 4703), "No ");
  EXPECT_EQ(TextAt(d2, 5604, 304), "");
  // The counter moves on even when no number is printed, so switching numbers on later would still
  // give the right one.
  EXPECT_EQ(MemoPageCount, 2);
}

// Bar and weld columns of the floor page: seven, or six and "他".
TEST_F(PatternTwoPages, FloorPageColumns) {
  project->Write();
  struct Case {
    const char* name;
    std::vector<int> rows;
    std::vector<std::pair<int, const char*>> welds;
    const char* seventh;      // row 1 of the seventh bar column
    const char* seventhUnit;  // its row 3
    const char* seventhQty;   // its floor quantity
    const char* fourthWeld;   // row 1 of the fourth weld column
    const char* fourthCount;
  };
  // Seven bar rows fit the seven columns. With nine, six keep their own column and the last three
  // share the seventh: 3 * 10.00 = 30.00. Of five weld items three keep a column and the other two
  // add up to 2.0 + 3.0 = 5.0 in the fourth.
  const std::vector<Case> cases = {
      {"seven bar rows", {1, 2, 3, 4, 5, 6, 7}, {}, "  D31", "    (1.000)", "     10.00", "", ""},
      {"nine bar rows", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, "   他", "        (*)", "     30.00", "", ""},
      {"five weld items",
       {1},
       {{1, "1.0"}, {2, "1.0"}, {3, "1.0"}, {4, "2.0"}, {5, "3.0"}},
       "",
       "",
       "",
       "他",
       "  5.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ws->GasNames[3] = "D16";
    FootingWith(c.rows, c.welds);
    auto d = A4Landscape();
    PrintFloorTotals(d, 1);
    EXPECT_EQ(TextAt(d, X(11), Y(1)), c.seventh);
    EXPECT_EQ(TextAt(d, X(11), Y(3)), c.seventhUnit);
    EXPECT_EQ(TextAt(d, X(11), Y(7)), c.seventhQty);
    // Only the footing has bars on this floor, so its own row repeats the floor total in row 7.
    EXPECT_EQ(TextAt(d, X(11), Y(8)), c.seventhQty);
    // Weld columns are half as wide as the others, four of them in columns 12 and 13. The fourth
    // starts three halves, 750 pixels, after column 12: 5 + 10 + 6000 + 750 = 6765.
    const int fourthWeldX = 5 + 623 / 60 + 12 * 500 + 3 * 500 / 2;
    EXPECT_EQ(TextAt(d, fourthWeldX, Y(1)), c.fourthWeld);
    EXPECT_EQ(TextAt(d, fourthWeldX, Y(7)), c.fourthCount);
    // Units stand in all seven bar columns.
    EXPECT_EQ(TextAt(d, X(11), Y(4)), PadLeft("t", 10));
  }
}

TEST_F(PatternTwoPages, SummaryByKindOnTheFixture) {
  WriteAndPrepare();
  auto d = A4Landscape();
  PrintSummaryTable(d);
  EXPECT_EQ(d.Pages, 1);
  EXPECT_EQ(TextAt(d, 87, 2007), "基");
  // The concrete total joins the three subtotals checked below: 3.60 + 2.50 + 2.40 = 8.50. The
  // formwork is 24.00 + 8.80 = 32.80.
  EXPECT_EQ(TextAt(d, X(3), Y(5)), "      8.50");
  EXPECT_EQ(TextAt(d, X(4), Y(5)), "     32.80");
  // This row is split in two: the weight at 405 + 13 + 5 * 178 = 1308 and the rate 89 pixels below
  // it, at 1397.
  EXPECT_EQ(TextAt(d, X(5), 1308), "      0.06");
  auto texts = Texts(d);
  const TCanvasCall* rate = nullptr;
  // Searched by position because the font is checked too, not only the text.
  for (const TCanvasCall& c : texts)
    if (c.Args == std::vector<int>{X(5), 1397}) rate = &c;
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->Text, PadLeft("(4.00%増)", 17));
  EXPECT_EQ(rate->Font.Size(), 6);
  EXPECT_EQ(TextAt(d, X(5), Y(6)), "      0.06");
  // 80.00 m at 0.995 kg are 79.6 kg, or 0.08 t.
  EXPECT_EQ(TextAt(d, X(6), Y(6)), "      0.08");
  EXPECT_EQ(TextAt(d, X(5), Y(7)), "    100.00");
  EXPECT_EQ(TextAt(d, X(6), Y(7)), "     80.00");
  EXPECT_EQ(TextAt(d, X(3), Y(12)), "      3.60");  // kinds 0..4
  EXPECT_EQ(TextAt(d, X(3), Y(21)), "      2.50");  // kinds 5..13
  EXPECT_EQ(TextAt(d, X(3), Y(22)), "      2.40");  // slab on grade
  EXPECT_EQ(TextAt(d, X(7), Y(23)), PadLeft("【　0.14t　】", 16));
  EXPECT_EQ(TextAt(d, X(10), Y(23)), PadLeft("【　0.14t　】", 16));
  // The weld pair D10/D13 without its "/" at size 8; counts without ".0".
  const TCanvasCall* pair = FindText(texts, "D10D13");
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->Font.Size(), 8);
  EXPECT_EQ(TextAt(d, X(12), Y(5)), "    2");
  EXPECT_EQ(TextAt(d, X(12), Y(8)), "    2");
}

TEST_F(PatternTwoPages, ConcreteFormworkCombinedByKind) {
  WriteAndPrepare();
  auto d = A4Landscape();
  PrintConcreteFormworkTable(d);
  EXPECT_EQ(d.Pages, 1);
  // Item headings are set in by 62 pixels, a tenth of the margin unit 623, where the values are
  // set in by 10.
  const int head = 623 / 10;
  EXPECT_EQ(TextAt(d, 5 + 2 * 500 + head, Y(1)), "Fc21");
  EXPECT_EQ(TextAt(d, 5 + 3 * 500 + head, Y(1)), "Fc24");
  EXPECT_EQ(TextAt(d, 5 + 8 * 500 + head, Y(1)), "普通");
  EXPECT_EQ(TextAt(d, 5 + 9 * 500 + head, Y(1)), "打放");
  EXPECT_EQ(TextAt(d, 5 + 7 * 500 + head, Y(1)), "   計");
  EXPECT_EQ(TextAt(d, X(2), Y(4)), PadLeft("ｍ3", 10));
  EXPECT_EQ(TextAt(d, X(9), Y(4)), PadLeft("ｍ2", 10));
  EXPECT_EQ(TextAt(d, X(7), Y(5)), "      8.50");
  EXPECT_EQ(TextAt(d, X(13), Y(5)), "     32.80");
  // The girders are kind 6, hence row 8 + 6; 10.00 - 1.20 leaves 8.80.
  EXPECT_EQ(TextAt(d, X(9), Y(8 + 6)), "      8.80");  // 大梁 打放 with the -1.20
  EXPECT_EQ(TextAt(d, X(13), Y(8 + 6)), "      8.80");
}

// The edge cases of the three tables and the floor page, each on its own totals.
TEST_F(PatternTwoPages, EdgeCases) {
  project->Write();
  // IsGBSeperate 0 renames four kinds; an empty misc name prints no name.
  IsGBSeperate = 0;
  // Prepared after the flag was changed, so that totals and names follow the same setting.
  PrepareLevel4Totals();
  {
    auto d = A4Landscape();
    PrintFloorTotals(d, 1);
    EXPECT_EQ(TextAt(d, X(1), Y(11)), "地中梁");
    EXPECT_EQ(TextAt(d, X(1), Y(12)), "＊＊＊");
    EXPECT_EQ(TextAt(d, X(1), Y(14)), "梁");
    EXPECT_EQ(TextAt(d, X(1), Y(15)), "＊＊＊");
    EXPECT_EQ(TextAt(d, X(1), Y(19)), "");  // misc part 1 has no name
    EXPECT_EQ(TextAt(d, X(1), Y(21)), "雑３");
  }
  IsGBSeperate = 1;

  // By floor with 20 floors: 16 and 4 floors on two pages of every table.
  FloorCount = 20;
  // Floors 1 and 2 already have their names; only the added floors need one.
  for (int f = 3; f <= 20; ++f) FloorNames[f] = std::to_string(f) + "F";
  // Mode 1 turns the rows from kinds into floors. Rows 8 to 23 hold 16 floors, so floor 17 starts
  // again at row 8 of the second page and floor 20 ends on row 11.
  Lvl4KaiMode = 1;
  PrepareLevel4Totals();
  {
    auto d = A4Landscape();
    PrintSummaryTable(d);
    EXPECT_EQ(d.Pages, 2);
    EXPECT_EQ(TextAt(d, X(1), Y(23), 0), "16F");
    EXPECT_EQ(TextAt(d, X(1), Y(8), 1), "17F");
    EXPECT_EQ(TextAt(d, X(1), Y(11), 1), "20F");
    EXPECT_EQ(TextAt(d, X(1), Y(12), 1), "");
    auto d2 = A4Landscape();
    PrintConcreteFormworkTable(d2);
    EXPECT_EQ(d2.Pages, 2);
    auto d3 = A4Landscape();
    PrintRebarWeldTable(d3);
    EXPECT_EQ(d3.Pages, 4);  // rebar and weld passes, two floor pages each
    // One floor page, two summary pages, two of concrete and formwork and four of rebar and welds
    // make nine.
    EXPECT_EQ(MemoPageCount, 9);  // with the floor page above: every page drawn counted once
  }
  // Back to two floors and rows by kind; the next FootingWith prepares the totals again under
  // these settings.
  FloorCount = 2;
  Lvl4KaiMode = 0;

  // Nine bar rows in the summary: six named and "他" summing the 7th to 9th.
  FootingWith({1, 2, 3, 4, 5, 6, 7, 8, 9}, {{1, "12.0"}, {2, "12.5"}});
  {
    auto d = A4Landscape();
    PrintSummaryTable(d);
    EXPECT_EQ(TextAt(d, X(11), Y(1)), "   他");
    EXPECT_EQ(TextAt(d, X(11), Y(7)), "     30.00");
    EXPECT_EQ(TextAt(d, X(11), Y(8)), "     30.00");
    EXPECT_EQ(TextAt(d, X(10), Y(1)), "  D28");
    EXPECT_EQ(TextAt(d, X(12), Y(5)), "   12");    // 12.0 prints 12
    // The second weld column begins half a column, 250 pixels, after the first. A count with a
    // fraction keeps its decimal.
    EXPECT_EQ(TextAt(d, 5 + 623 / 60 + 12 * 500 + 250, Y(5)), " 12.5");
  }

  // No rebar at all: the summary page is still printed with its units; the
  // rebar/weld table prints nothing.
  {
    TLevel2Rec rec = Level2Record("F9", 1, 1);
    rec.ConTotal[0] = "1.00";
    rec.KataTotal[0] = "-2.00";  // a negative kind value prints as stored
    platform::fs::WriteCountedFile(dir / "F-Level2_1.vrn", std::vector<TLevel2Rec>{rec});
    // The other kinds' files are emptied as well, since their bars would otherwise still fill the
    // rebar columns.
    for (const char* stem : {"G-Level2_2.vrn", "Z3-Level2_2.vrn", "Do-Level2_1.vrn"})
      platform::fs::WriteCountedFile(dir / stem, std::vector<TLevel2Rec>{});
    PrepareLevel4Totals();
    auto d = A4Landscape();
    PrintSummaryTable(d);
    EXPECT_EQ(d.Pages, 1);
    EXPECT_EQ(TextAt(d, X(5), Y(4)), PadLeft("t", 10));
    EXPECT_EQ(TextAt(d, X(4), Y(8)), "     -2.00");
    auto d2 = A4Landscape();
    PrintRebarWeldTable(d2);
    EXPECT_EQ(d2.Pages, 0);
  }
}

// 3 concrete + 6 formwork items: separate passes; 4 + 5: combined.
TEST_F(PatternTwoPages, ConcreteFormworkLayouts) {
  project->Write();
  for (int i = 0; i < 6; ++i) {
    ws->BukkenMainBuf.ConcreteNames[i] = ("C" + std::to_string(i)).c_str();
    ws->BukkenMainBuf.KataNames[i] = ("K" + std::to_string(i)).c_str();
  }
  // Leaves F9 as the only record with quantities, so the layout depends on the two item counts
  // alone, and prepares the totals before returning.
  auto write = [&](int concrete, int formwork) {
    TLevel2Rec rec = Level2Record("F9", 1, 1);
    for (int i = 0; i < concrete; ++i) rec.ConTotal[i] = "1.00";
    for (int i = 0; i < formwork; ++i) rec.KataTotal[i] = "2.00";
    platform::fs::WriteCountedFile(dir / "F-Level2_1.vrn", std::vector<TLevel2Rec>{rec});
    for (const char* stem : {"G-Level2_2.vrn", "Z3-Level2_2.vrn", "Do-Level2_1.vrn"})
      platform::fs::WriteCountedFile(dir / stem, std::vector<TLevel2Rec>{});
    PrepareLevel4Totals();
  };
  // Six formwork items exceed the five columns of the combined page, so both groups get their own
  // pass although three concrete items alone would have fitted.
  write(3, 6);
  auto d = A4Landscape();
  PrintConcreteFormworkTable(d);
  ASSERT_EQ(d.Pages, 2);
  EXPECT_NE(FindText(Texts(d, 0), "コ   ン   ク   リ   ー   ト"), nullptr);
  EXPECT_EQ(TextAt(d, X(4), Y(4), 0), PadLeft("ｍ3", 10));
  EXPECT_EQ(TextAt(d, X(5), Y(4), 0), "");  // a column without an item stays empty
  EXPECT_EQ(TextAt(d, X(13), Y(5), 0), "3.00");
  EXPECT_EQ(TextAt(d, X(13), Y(9), 0), "      0.00");  // a kind's pass total prints also at rest
  EXPECT_NE(FindText(Texts(d, 1), "型                       枠"), nullptr);
  // The sixth formwork item stands in column 7, because a separate pass starts its items at column
  // 2.
  EXPECT_EQ(TextAt(d, X(7), Y(4), 1), PadLeft("ｍ2", 10));
  // Unticked formwork: the concrete pass alone.
  ReportOptions.Contents[2] = false;
  auto d2 = A4Landscape();
  PrintConcreteFormworkTable(d2);
  EXPECT_EQ(d2.Pages, 1);
  ReportOptions.Contents[2] = true;

  write(4, 5);
  auto d3 = A4Landscape();
  PrintConcreteFormworkTable(d3);
  EXPECT_EQ(d3.Pages, 1);
  // Five formwork items fill columns 8 to 12 to the last one, the limit of the combined page.
  for (int c = 8; c <= 12; ++c) EXPECT_EQ(TextAt(d3, X(c), Y(4)), PadLeft("ｍ2", 10)) << c;
}

TEST_F(PatternTwoPages, RebarWeldPassesAndLossRatesOff) {
  // Switched off before the totals are prepared. The rate row is still printed, now with 0.00%,
  // and the weight with loss equals the design weight.
  ws->IsLossRate = 0;
  WriteAndPrepare();
  auto d = A4Landscape();
  PrintRebarWeldTable(d);
  ASSERT_EQ(d.Pages, 2);
  const int head = 5 + 623 / 10;
  EXPECT_EQ(TextAt(d, head + 2 * 500, Y(1), 0), "SD295A");
  EXPECT_EQ(TextAt(d, head + 2 * 500, Y(2), 0), "  D10");
  EXPECT_EQ(TextAt(d, X(2), 405 + 405 / 30 + 5 * 178, 0), "      0.06");  // equal to the design weight
  EXPECT_EQ(TextAt(d, X(2), 405 + 405 / 30 + 5 * 178 + 89, 0), PadLeft("(0.00%増)", 17));
  EXPECT_EQ(TextAt(d, X(2), Y(6), 0), "      0.06");
  // The metres of both sizes together: 100.00 + 80.00.
  EXPECT_EQ(TextAt(d, X(13), 405 + 405 / 30 + 7 * 178, 0), "    180.00");
  EXPECT_EQ(TextAt(d, X(2), Y(8), 0), "    100.00");
  EXPECT_EQ(TextAt(d, head + 3 * 500, Y(2), 1), "D10/D13");
  // Welds are printed with one decimal here, in the total column too.
  EXPECT_EQ(TextAt(d, X(13), Y(8 + 6), 1), "       1.5");
  // 圧接 unticked: the rebar pass only.
  ReportOptions.Contents[5] = false;
  auto d2 = A4Landscape();
  PrintRebarWeldTable(d2);
  EXPECT_EQ(d2.Pages, 1);
}

// Runs the summary through the real PDF path: the project name and the concrete total 8.50 must be
// readable as text, and the page must carry some ink.
TEST_F(PatternTwoPages, SummaryOnThePdfPrinter) {
  WriteAndPrepare();
  const std::string pdf = PrintToPdf([](TReportDevice& device) { PrintSummaryTable(device); });
  const std::string text = PdfPageText(pdf);
  EXPECT_NE(text.find(platform::text::ToUtf8("試験物件")), std::string::npos) << text;
  EXPECT_NE(text.find("8.50"), std::string::npos);
  EXPECT_GT(PdfPageInk(pdf, "pattern2_summary", 0, 0, 1, 1), 0.001);
}

}  // namespace
}  // namespace vorn::test
