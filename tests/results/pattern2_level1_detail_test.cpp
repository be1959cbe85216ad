#include "results/pattern2/level1_detail_pages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "page_probe.h"
#include "page_test_base.h"
#include "platform/fs/record_stream.h"

namespace vorn::test {
namespace {

constexpr int X(int c) { return 5 + 175 * c + 10; }
constexpr int Y(int r) { return 405 + 148 * r + 33; }
constexpr int TotalY(int r) { return 405 + 148 * r + 25; }

class PatternTwoLevel1Detail : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    BarNames[3] = "D19";
    BarWeights[3] = 2.25f;
  }
  // A footing: concrete 3.60 m3, formwork 24.00 m2, 47 m of D19 (105.75 kg).
  static std::vector<TLevel1Rec> Footing(const char* name, const char* location) {
    TLevel1Rec con = Level1Line(101, name, "1.80*2.00*1.00", "=3.60*1", "3.60");
    con.Name2 = "Fc21";
    TLevel1Rec kata = Level1Line(201, name, "4.00*6.00", "=24.00*1", "24.00");
    kata.Name2 = "普通";
    TLevel1Rec bar = Level1Line(2101, name, "4.70", "=4.70*10*1", "47.00");
    bar.Name2 = "ベース";
    bar.Name3 = "D19";
    return {Level1Line(0, name, (std::string(location) + "..F").c_str(), "", ""), con, kata, bar};
  }
  // A member with `rows` concrete lines of 1.00.
  static std::vector<TLevel1Rec> Tall(const char* name, int rows, const std::string& location = "X1") {
    std::vector<TLevel1Rec> lines{Level1Line(0, name, (location + "..").c_str(), "", "")};
    for (int i = 0; i < rows; ++i) lines.push_back(Level1Line(101, name, "1.00", "=1.00*1", "1.00"));
    return lines;
  }
  void Write(const std::vector<std::vector<TLevel1Rec>>& members, const char* prefix = "F-Level1_") {
    std::vector<TLevel1Rec> all;
    for (const auto& m : members) all.insert(all.end(), m.begin(), m.end());
    WriteLevel1File(dir.path(), prefix, 1, all);
  }
  std::vector<std::string> NamesOnPage(TRecordingReportDevice& d, int page) {
    std::vector<std::string> out;
    for (const TCanvasCall& c : Texts(d, page))
      if (c.Args[0] == 15 && c.Font.Size() == 10 && c.Args[1] >= Y(2) && c.Args[1] < 4700) out.push_back(c.Text);
    return out;
  }
};

TEST_F(PatternTwoLevel1Detail, PageFrameAndAFootingsTotals) {
  project->Write();
  Write({Footing("F1", "X1-Y1")});
  auto d = A4Landscape();
  PrintLevel1Detail(d, 1, 1);
  ASSERT_EQ(d.Pages, 1);
  EXPECT_EQ(Lvl1PagePending, 0);
  for (int x : {530, 2280, 4030, 6655}) EXPECT_TRUE(HasLine(d, x, 405, x, 4712)) << x;
  EXPECT_TRUE(HasLine(d, 5 + 4 * 175, 553, 5 + 4 * 175, 4712));
  EXPECT_TRUE(HasLine(d, 5, 553, 7006, 553));
  EXPECT_TRUE(HasLine(d, 5, 701, 7006, 701));
  EXPECT_EQ(TextAt(d, 1055, 438), "コンクリート");
  const std::vector<TCanvasCall> texts = Texts(d);
  const TCanvasCall* name = FindText(texts, "名 称");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->Args, (std::vector<int>{190, 586}));
  EXPECT_EQ(name->Font.Size(), 8);
  EXPECT_EQ(TextAt(d, 212, 270), "< 1F/基礎 >　");
  EXPECT_EQ(TextAt(d, 15, 4719), "試験物件  < 1F/基礎 >　");
  EXPECT_EQ(TextAt(d, 6000, 4733), "No ");
  EXPECT_EQ(TextAt(d, 15, 734), "F1");
  EXPECT_EQ(TextAt(d, 15, Y(3)), "X1-Y1");
  EXPECT_EQ(TextAt(d, X(4), TotalY(3)), "計  3.60m3");
  EXPECT_EQ(TextAt(d, X(14), TotalY(3)), "計  24.00m2 (6.667m2/m3)");
  EXPECT_EQ(TextAt(d, X(26), TotalY(3)), "計  0.11t (0.029t/m3)");
  EXPECT_TRUE(HasLine(d, 5, 405 + 4 * 148, 7006, 405 + 4 * 148));
}

TEST_F(PatternTwoLevel1Detail, EdgeCases) {
  project->Write();
  // Three identical members make one block with three locations and counts + 2.
  Write({Tall("T1", 3, "X1"), Tall("T1", 3, "X2"), Tall("T1", 3, "[A]X3")});
  {
    auto d = A4Landscape();
    PrintLevel1Detail(d, 1, 1);
    ASSERT_EQ(d.Pages, 1);
    EXPECT_EQ(NamesOnPage(d, 0), (std::vector<std::string>{"T1"}));
    EXPECT_EQ(TextAt(d, 15, Y(3)), "X1");
    EXPECT_EQ(TextAt(d, 15, Y(4)), "X2");
    EXPECT_EQ(TextAt(d, 15, Y(5)), "X3");
    EXPECT_EQ(TextAt(d, X(10), Y(2)), "  3");
    EXPECT_EQ(TextAt(d, X(11), Y(4)), "   3.00");
    EXPECT_EQ(TextAt(d, X(4), TotalY(5)), "計  9.00m3");
  }
  // More locations than rows: listed only as far as the tallest column.
  Write({Footing("F1", "X1"), Footing("F1", "X2")});
  {
    auto d = A4Landscape();
    PrintLevel1Detail(d, 1, 1);
    EXPECT_EQ(TextAt(d, 15, Y(3)), "X1");
    EXPECT_EQ(TextAt(d, 15, Y(4)), "");
  }
  // "控除" members keep their location in the key; a "[…]" prefix and two "]" are dropped.
  Write({Footing("控除", "X1"), Footing("控除", "a]b]X2"), Tall("F2", 3), Tall("F3", 3)});
  {
    auto d = A4Landscape();
    PrintLevel1Detail(d, 1, 1);
    EXPECT_EQ(NamesOnPage(d, 0), (std::vector<std::string>{"控除", "控除", "F2", "F3"}));
    EXPECT_EQ(TextAt(d, 15, Y(5)), "X2");
  }
  // A 5-row block at page row 26 moves to row 2 of the next page; a block taller
  // than a page runs over pages with its name on the first only; the last block
  // ending on row 28 leaves no blank page.
  Write({Tall("A1", 23), Tall("A2", 5), Tall("A3", 40), Tall("A4", 10)});
  MemoPageCount = 0;
  {
    auto d = A4Landscape();
    PrintLevel1Detail(d, 1, 1);
    // A1: rows 2..24, total 25; A2 needs 6 rows from row 26: the next page.
    EXPECT_EQ(NamesOnPage(d, 0), (std::vector<std::string>{"A1"}));
    EXPECT_EQ(NamesOnPage(d, 1), (std::vector<std::string>{"A2"}));
    // A3 (41 rows with its total) does not fit from row 8: it starts a page and runs over.
    EXPECT_EQ(TextAt(d, 15, Y(2), 2), "A3");
    EXPECT_EQ(NamesOnPage(d, 3), (std::vector<std::string>{"A4"}));
    EXPECT_EQ(TextAt(d, X(4), TotalY(15), 3), "計  40.00m3");
    EXPECT_EQ(TextAt(d, 15, Y(16), 3), "A4");
    EXPECT_EQ(TextAt(d, X(4), TotalY(26), 3), "計  10.00m3");
    EXPECT_EQ(d.Pages, 4);
    EXPECT_EQ(MemoPageCount, 4);
  }
  Write({Tall("B1", 26)});
  {
    auto d = A4Landscape();
    PrintLevel1Detail(d, 1, 1);
    EXPECT_EQ(d.Pages, 1);  // rows 2..27 and the total on row 28: ended once
    EXPECT_EQ(TextAt(d, X(4), TotalY(28)), "計  26.00m3");
  }
  // A kind of zero lines only prints no page; a missing file neither.
  Write({{Level1Line(0, "F1", "X1..", "", ""), Level1Line(101, "F1", "0", "=0.00*1", "0.00")}});
  {
    auto d = A4Landscape();
    PrintLevel1Detail(d, 1, 1);
    PrintLevel1Detail(d, 1, 3);
    EXPECT_EQ(d.Pages, 0);
  }
  // Pressure welds count only on a rebar line: a bar line of result "0.00"
  // with 2.0 welds prints, a concrete line of "0.00" with a weld text does not.
  for (const std::int32_t code : {2101, 101}) {
    SCOPED_TRACE(code);
    TLevel1Rec line = Level1Line(code, "F1", "4.70", "=4.70*0*1", "0.00", "2.0");
    line.Name2 = "ベース";
    line.Name3 = "D19";
    Write({{Level1Line(0, "F1", "X1..", "", ""), line}});
    auto d = A4Landscape();
    PrintLevel1Detail(d, 1, 1);
    EXPECT_EQ(d.Pages, code == 2101 ? 1 : 0);
  }
  // A long location of double-byte characters, whole on the rows of a block
  // of two lines (rows 2 and 3, the total on row 4: the location has rows 3
  // and 4), no character split. The name column holds 530 - 5 - 15 = 510
  // pixels; a byte is half the font's height wide on the recording page:
  // at 8 pt (67 pixels) 15 bytes, at 7 pt (58) 17, three rows for 36 bytes
  // of whole characters either way; at 6 pt (50) 20, two rows.
  Write({Tall("F1", 2, "通り芯Ｘ１通り芯Ｙ１通り芯Ｘ２通り芯")});
  {
    auto d = A4Landscape();
    PrintLevel1Detail(d, 1, 1);
    EXPECT_EQ(TextAt(d, 15, Y(3)), "通り芯Ｘ１通り芯Ｙ１");
    EXPECT_EQ(TextAt(d, 15, Y(4)), "通り芯Ｘ２通り芯");
    const std::vector<TCanvasCall> texts = Texts(d);
    const TCanvasCall* second = FindText(texts, "通り芯Ｘ２通り芯");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Font.Size(), 6);
  }
}

TEST_F(PatternTwoLevel1Detail, ALineWaitsForThePageItsRowsFitOn) {
  project->Write();
  ZatsuWallName1 = "W";
  // A misc member named with the wall prefix: a deducted bar on two rows.
  TLevel1Rec bar = Level1Line(2101, "WX1", "12.0-2.4", "=9.60*3", "28.80");
  bar.Name2 = "縦筋";
  bar.Name3 = "D13";
  std::vector<TLevel1Rec> bars{Level1Line(0, "WX1", "X1..", "", "")};
  for (int i = 0; i < 26; ++i) {
    TLevel1Rec single = bar;
    single.FormulaText = "9.60";
    bars.push_back(single);
  }
  bars.push_back(bar);  // rows 28 and 29 of the rebar column: the next page
  Write({bars}, "Z1-Level1_");
  auto d = A4Landscape();
  PrintLevel1Detail(d, 1, 9);
  ASSERT_EQ(d.Pages, 2);
  EXPECT_EQ(TextAt(d, X(32), Y(2) + 0, 1), "  12.00");
  EXPECT_EQ(TextAt(d, X(32), Y(3), 1), "  -2.40");
  ZatsuWallName1.clear();
}

TEST_F(PatternTwoLevel1Detail, APageOnThePdfPrinter) {
  project->Write();
  Write({Footing("F1", "X1-Y1")});
  const std::string pdf = PrintToPdf([](TReportDevice& device) { PrintLevel1Detail(device, 1, 1); });
  const std::string text = PdfPageText(pdf);
  EXPECT_NE(text.find(platform::text::ToUtf8("試験物件")), std::string::npos) << text;
  EXPECT_NE(text.find("3.60m3"), std::string::npos);
  EXPECT_GT(PdfPageInk(pdf, "pattern2_level1", 0, 0, 1, 1), 0.001);
}

}  // namespace
}  // namespace vorn::test
