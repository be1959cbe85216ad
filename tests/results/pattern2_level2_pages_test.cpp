/*
 * Prints the tables of one floor and one report kind, with a row for a record and a column for an
 * item, and checks their texts, totals and page breaks. The fixture writes the project's record
 * files and prepares the totals; the edge cases then replace a file or switch an option and print
 * on a fresh recording device. Concrete and formwork share a page when both fit and otherwise get
 * a pass of their own, while rebar and welds come as separate passes. Options and the page counter
 * carry over between the blocks of a test, so switched options are put back before the next block.
 */
#include "results/pattern2/level2_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "page_probe.h"
#include "page_test_base.h"
#include "platform/fs/record_stream.h"
#include "results/totals/prepare_level4_totals.h"

namespace vorn::test {
namespace {

constexpr int X(int c) { return 5 + 500 * c + 10; }
constexpr int Head(int c) { return 5 + 500 * c + 62; }
// Rows 0 and 1 hold the headings, rows 2 to 22 up to 21 records and row 23 the totals. Y(2) = 405
// + 356 + 33 = 794 and Y(23) = 4532.
constexpr int Y(int k) { return 405 + 178 * k + 33; }

class PatternTwoLevel2 : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    project->Write();
    PrepareLevel4Totals();
  }
  // The titles of the pages drawn.
  static std::vector<std::string> Titles(TRecordingReportDevice& d) {
    // A title is recognised by its position alone, so this list also shows how many titled pages
    // came out and in which order.
    std::vector<std::string> titles;
    for (const TCanvasCall& c : Texts(d))
      if (c.Args == std::vector<int>{212, 270}) titles.push_back(c.Text);
    return titles;
  }
  // Writes records of girders (G) on floor 2 with `concrete` concrete items of 1.00 each.
  void WriteGirders(int records, int concrete, int formwork) {
    // Concrete items are 1.00 and formwork items 2.00, so a sum tells which group it came from:
    // five of each give 5.00 and 10.00. The new records reach the pages without another
    // PrepareLevel4Totals.
    std::vector<TLevel2Rec> recs;
    for (int n = 0; n < records; ++n) {
      TLevel2Rec rec = Level2Record(("G" + std::to_string(n + 1)).c_str(), 1, 2);
      for (int i = 0; i < concrete; ++i) rec.ConTotal[i] = "1.00";
      for (int i = 0; i < formwork; ++i) rec.KataTotal[i] = "2.00";
      recs.push_back(rec);
    }
    platform::fs::WriteCountedFile(dir / "G-Level2_2.vrn", recs);
  }
};

// The combined layout has the name in column 0, the count in 1, concrete in 2 to 6 with its sum in
// 7, and formwork in 8 to 12 with its sum in 13.
TEST_F(PatternTwoLevel2, CombinedPageOfTheGirders) {
  auto d = A4Landscape();
  PrintLevel2ConcreteFormwork(d, 2, 4);
  ASSERT_EQ(d.Pages, 1);
  EXPECT_EQ(Titles(d), (std::vector<std::string>{"部位別階別集計表  < 2F/大梁 >　"}));
  EXPECT_EQ(TextAt(d, 15, 4689), "試験物件  < 2F/大梁 > 集計表　");
  EXPECT_EQ(TextAt(d, 2255, 438), "コ ン ク リ ー ト");
  EXPECT_EQ(TextAt(d, 5255, 438), "型             枠");
  EXPECT_EQ(TextAt(d, 1067, Y(1)), "Fc21");
  EXPECT_EQ(TextAt(d, 1567, Y(1)), "Fc24");
  EXPECT_EQ(TextAt(d, 3567, Y(1)), "   計");
  EXPECT_EQ(TextAt(d, 4067, Y(1)), "打放");
  EXPECT_EQ(TextAt(d, 6567, Y(1)), "   計");
  EXPECT_EQ(TextAt(d, X(1), Y(1)), " 箇所数");
  // Ties the literal 794 used below to the row formula, so a changed row height stops the test
  // here.
  ASSERT_EQ(Y(2), 794);
  EXPECT_EQ(TextAt(d, X(0), 794), "G1");
  EXPECT_EQ(TextAt(d, 515, 794), "2");
  EXPECT_EQ(TextAt(d, 1015, 794), "      1.25");
  EXPECT_EQ(TextAt(d, 1515, 794), "      0.75");
  EXPECT_EQ(TextAt(d, 3515, 794), "      2.00");
  EXPECT_EQ(TextAt(d, 4015, 794), "     10.00");
  EXPECT_EQ(TextAt(d, 6515, 794), "     10.00");
  // The record without a count: formwork only.
  EXPECT_EQ(TextAt(d, X(0), Y(3)), "G1");
  EXPECT_EQ(TextAt(d, X(1), Y(3)), "");
  EXPECT_EQ(TextAt(d, X(7), Y(3)), "");
  EXPECT_EQ(TextAt(d, X(8), Y(3)), "     -1.20");
  EXPECT_EQ(TextAt(d, X(13), Y(3)), "     -1.20");
  ASSERT_EQ(Y(23), 4532);
  // Comparing the whole line also proves that columns without an item draw nothing. The formwork
  // total is 10.00 - 1.20 = 8.80.
  std::vector<std::string> totals;
  for (const TCanvasCall& c : TextsOnLine(d, 4532)) totals.push_back(c.Text);
  EXPECT_EQ(totals, (std::vector<std::string>{"    計", "2", "      1.25", "      0.75", "      2.00", "      8.80",
                                               "      8.80"}));
  EXPECT_EQ(MemoPageCount, 1);
}

TEST_F(PatternTwoLevel2, RebarAndWeldPagesOfTheGirders) {
  auto d = A4Landscape();
  PrintLevel2RebarWeld(d, 2, 4);
  ASSERT_EQ(d.Pages, 2);
  EXPECT_EQ(TextAt(d, X(2), Y(0), 0), "  D13");
  const TCanvasCall* head = FindText(Texts(d, 0), "      鉄  筋");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->Font.Size(), 12);
  EXPECT_EQ(TextAt(d, X(2), Y(1), 0), "    (0.995)");
  EXPECT_EQ(TextAt(d, X(13), Y(1), 0), "   計 m");
  EXPECT_EQ(TextAt(d, X(2), Y(2), 0), "     30.00");
  EXPECT_EQ(TextAt(d, X(13), Y(2), 0), "     30.00");
  EXPECT_TRUE(TextsOnLine(d, Y(3), 0).empty());  // the record without a count
  EXPECT_EQ(TextAt(d, X(0), Y(23), 0), "    計 m");
  EXPECT_EQ(TextAt(d, X(1), Y(23), 0), "2");
  EXPECT_EQ(TextAt(d, X(2), Y(0), 1), "D10/D13");
  // A weld item is shown with one decimal, its row sum in the last column with two.
  EXPECT_EQ(TextAt(d, X(2), Y(2), 1), "       1.5");
  EXPECT_EQ(TextAt(d, X(13), Y(2), 1), "      1.50");
  EXPECT_EQ(TextAt(d, X(13), Y(1), 1), "   計");
}

TEST_F(PatternTwoLevel2, EdgeCases) {
  // Girders apart and together: a set per report kind with records only.
  platform::fs::WriteCountedFile(dir / "FG-Level2_2.vrn", std::vector<TLevel2Rec>{project->G1()});
  PrepareLevel4Totals();
  {
    auto d = A4Landscape();
    PrintLevel2ConcreteFormwork(d, 2, 4);
    EXPECT_EQ(Titles(d), (std::vector<std::string>{"部位別階別集計表  < 2F/地中大梁 >　", "部位別階別集計表  < 2F/大梁 >　"}));
    // With the flag at 0 the same two sets of records appear under the shorter beam titles; only
    // the wording changes, not the order.
    IsGBSeperate = 0;
    auto d2 = A4Landscape();
    PrintLevel2ConcreteFormwork(d2, 2, 4);
    EXPECT_EQ(Titles(d2), (std::vector<std::string>{"部位別階別集計表  < 2F/地中梁 >　", "部位別階別集計表  < 2F/梁 >　"}));
    IsGBSeperate = 1;
  }
  // Emptied so that the girder pages further down come from the G file alone and their page counts
  // hold.
  platform::fs::WriteCountedFile(dir / "FG-Level2_2.vrn", std::vector<TLevel2Rec>{});
  // Slabs: 床, then 土間スラブ.
  platform::fs::WriteCountedFile(dir / "S-Level2_1.vrn", std::vector<TLevel2Rec>{project->Doma()});
  {
    auto d = A4Landscape();
    PrintLevel2ConcreteFormwork(d, 1, 6);
    EXPECT_EQ(Titles(d), (std::vector<std::string>{"部位別階別集計表  < 1F/床 >　", "部位別階別集計表  < 1F/土間スラブ >　"}));
  }
  // A kind without a file or items prints nothing and leaves the counter.
  {
    // Earlier blocks have already advanced the counter, so it is compared with its value just
    // before and not with 0.
    const int before = MemoPageCount;
    auto d = A4Landscape();
    PrintLevel2ConcreteFormwork(d, 1, 3);
    PrintLevel2RebarWeld(d, 2, 11);  // misc part 3 has no rebar
    EXPECT_EQ(d.Pages, 0);
    EXPECT_EQ(MemoPageCount, before);
  }
  // 5 + 5 items: combined; 6 concrete items: a concrete pass then a formwork pass.
  WriteGirders(1, 5, 5);
  {
    auto d = A4Landscape();
    PrintLevel2ConcreteFormwork(d, 2, 4);
    ASSERT_EQ(d.Pages, 1);
    // Five concrete items fill columns 2 to 6 exactly, the most that the combined page can take.
    EXPECT_EQ(TextAt(d, X(7), Y(2)), "      5.00");
    EXPECT_EQ(TextAt(d, X(13), Y(2)), "     10.00");
  }
  WriteGirders(1, 6, 1);
  {
    auto d = A4Landscape();
    PrintLevel2ConcreteFormwork(d, 2, 4);
    ASSERT_EQ(d.Pages, 2);
    // The pass heading starts at the middle of column 6, that is 5 + 6 * 500 + 250.
    EXPECT_EQ(TextAt(d, 5 + 6 * 500 + 250, Y(0), 0), "コ   ン   ク   リ   ー   ト");
    EXPECT_EQ(TextAt(d, 5 + 6 * 500 + 250, Y(0), 1), "型                       枠");
    EXPECT_EQ(TextAt(d, X(13), Y(2), 0), "      6.00");
    // With one of the two passes unticked a single page remains.
    ReportOptions.Contents[1] = false;
    auto d2 = A4Landscape();
    PrintLevel2ConcreteFormwork(d2, 2, 4);
    EXPECT_EQ(d2.Pages, 1);
    ReportOptions.Contents[1] = true;
  }
  // 12 concrete items: two groups, each with every record and the same sums.
  WriteGirders(2, 12, 0);
  {
    // A single pass has eleven item columns, 2 to 12, so the twelfth item opens a second group in
    // column 2. The sum column covers all twelve items on both pages: 12.00 for a record and 24.00
    // for the two.
    auto d = A4Landscape();
    PrintLevel2ConcreteFormwork(d, 2, 4);
    ASSERT_EQ(d.Pages, 2);
    for (int page = 0; page < 2; ++page) {
      EXPECT_EQ(TextAt(d, X(0), Y(3), page), "G2");
      EXPECT_EQ(TextAt(d, X(13), Y(3), page), "     12.00");
      EXPECT_EQ(TextAt(d, X(13), Y(23), page), "     24.00");
    }
    EXPECT_EQ(TextAt(d, X(2), Y(2), 1), "      1.00");  // the twelfth item
    EXPECT_EQ(TextAt(d, X(3), Y(2), 1), "");
  }
  // 22 records: 21 and a totals row counting them, then the last and the full count.
  WriteGirders(22, 1, 0);
  {
    auto d = A4Landscape();
    PrintLevel2ConcreteFormwork(d, 2, 4);
    ASSERT_EQ(d.Pages, 2);
    EXPECT_EQ(TextAt(d, X(0), Y(22), 0), "G21");
    // The count stops at the records shown so far, whereas the quantity beside it is already the
    // total of all 22 records.
    EXPECT_EQ(TextAt(d, X(1), Y(23), 0), "21");
    EXPECT_EQ(TextAt(d, X(2), Y(23), 0), "     22.00");  // the full level-3 total
    EXPECT_EQ(TextAt(d, X(0), Y(2), 1), "G22");
    EXPECT_EQ(TextAt(d, X(1), Y(23), 1), "22");
  }
  // Rebar in kg; one of 鉄筋/圧接 unticked.
  project->Write();
  ws->IsKgOutput = 1;
  // Prepared again because the files were rewritten and the unit was switched to kg.
  PrepareLevel4Totals();
  {
    ReportOptions.Contents[5] = false;
    auto d = A4Landscape();
    PrintLevel2RebarWeld(d, 2, 4);
    ASSERT_EQ(d.Pages, 1);
    EXPECT_EQ(TextAt(d, X(13), Y(1)), "   計 Kg");
    EXPECT_EQ(TextAt(d, X(0), Y(23)), "    計 Kg");
    // Ticked again before the other one is cleared; with both off there would be no pass left to
    // check.
    ReportOptions.Contents[5] = true;
    ReportOptions.Contents[4] = false;
    auto d2 = A4Landscape();
    PrintLevel2RebarWeld(d2, 2, 4);
    ASSERT_EQ(d2.Pages, 1);
    EXPECT_EQ(TextAt(d2, X(2), Y(0)), "D10/D13");
  }
}

// The total 8.80 in the extracted text shows that the values reach a real PDF, and the ink share
// over the whole page shows that something visible was drawn.
TEST_F(PatternTwoLevel2, CombinedPageOnThePdfPrinter) {
  const std::string pdf = PrintToPdf([](TReportDevice& device) { PrintLevel2ConcreteFormwork(device, 2, 4); });
  const std::string text = PdfPageText(pdf);
  EXPECT_NE(text.find(platform::text::ToUtf8("部位別階別集計表")), std::string::npos) << text;
  EXPECT_NE(text.find("8.80"), std::string::npos);
  EXPECT_GT(PdfPageInk(pdf, "pattern2_level2", 0, 0, 1, 1), 0.001);
}

}  // namespace
}  // namespace vorn::test
