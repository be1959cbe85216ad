#include "results/pages/level4_summary_page.h"

#include <gtest/gtest.h>

#include "app/program_tables.h"
#include "calc/core/calc_options.h"
#include "page_probe.h"
#include "page_test_base.h"
#include "results/pages/page_frame.h"

namespace vorn::test {
namespace {

using Summary = PageTest;

// Grid of the summary on the A4 landscape page: 39 x 36, CW 179, RH 123,
// T 405, margin unit 623; line n at 405 + 123n + 33, headings + 20.
constexpr int Line(int n) { return 405 + 123 * n + 33; }
constexpr int Head(int n) { return 405 + 123 * n + 20; }
constexpr int Col(int c) { return 5 + 179 * c + 10; }  // with inset

TEST_F(Summary, FrameTitleDateAndPageNumber) {
  WriteAndTotal();
  ReportOptions.DateDisplay = true;
  platform::clock::SetNowSource([] { return platform::clock::DateTime{2024, 5, 6, 7, 8, 9, 0}; });
  MemoPageNumberOn = 1;
  MemoPageStartNo = 5;
  auto d = A4Landscape();
  Lvl4Sum_Print(d);
  EXPECT_EQ(d.Pages, 1);
  EXPECT_EQ(MemoPageCount, 1);
  auto texts = Texts(d);
  const TCanvasCall* title = FindText(texts, "試験物件・部位別総集計表");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Args, (std::vector<int>{212, 270}));
  EXPECT_EQ(title->Font.Size(), 12);
  EXPECT_EQ(title->Font.Pitch, platform::gfx::fpFixed);
  const TCanvasCall* date = FindText(texts, "2024/05/06 07:08:09");
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->Args, (std::vector<int>{5604, 304}));
  EXPECT_EQ(date->Font.Size(), 9);
  EXPECT_EQ(TextAt(d, 6000, 4758), "No          5");
  EXPECT_TRUE(HasLine(d, 6000, 4858, 7006, 4858));
  // No frame rectangle: the page draws only rules.
  EXPECT_TRUE(d.Recording().CallsNamed("Rectangle").empty());

  // Numbers off: "No " alone, the count still advances.
  MemoPageNumberOn = 0;
  auto d2 = A4Landscape();
  Lvl4Sum_Print(d2);
  EXPECT_EQ(TextAt(d2, 6000, 4758), "No ");
  EXPECT_EQ(MemoPageCount, 2);
  // Date off: no date.
  ReportOptions.DateDisplay = false;
  auto d3 = A4Landscape();
  Lvl4Sum_Print(d3);
  EXPECT_EQ(FindText(Texts(d3), "2024/05/06 07:08:09"), nullptr);
}

TEST_F(Summary, ByKindOnTheFixture) {
  WriteAndTotal();
  ws->BukkenMainBuf.BuildingArea = "50.00";
  auto d = A4Landscape();
  Lvl4Sum_Print(d);
  struct Expect {
    int x, y;
    const char* text;
  };
  const Expect cells[] = {
      {5 + 179 * 16, Head(0), "鉄 　 　 筋　(ｍ)"},
      {5 + 179 * 26 + 89, Head(1), "  Kg計"},
      {Col(8), Head(1), "  D10"},
      {Col(10), Head(1), "  D13"},
      {5 + 179 * 29, Head(1), "D10"},
      {5 + 179 * 30, Head(1), "D10D13"},
      {15, Line(2), "基礎"},
      {373, Line(2), "      3.60"},
      {731, Line(2), " 42.4"},
      {910, Line(2), "     24.00"},
      {Col(7), Line(2), " 73.2"},
      {1447, Line(2), "    100.00"},
      {Col(10), Line(2), "     50.00"},
      {4669, Line(2), "    105.75"},
      {5027, Line(2), " 78.0"},
      {5206, Line(2), "    2"},
      {5922, Line(2), "      6.67"},
      {Col(35), Line(2), "m2/m3"},
      {Col(36), Line(2), "     29.38"},  // 105.75 kg / 3.60 m3
      {15, Line(17), "ﾀｲﾌﾟ別計"},
      {373, Line(17), "      8.50"},
      {731, Line(17), "100.0"},
      {4669, Line(17), "    135.60"},
      {Col(29), Line(17), "    2"},
      {Col(30), Line(17), "  1.5"},
      {6459, Line(29), "      3.86"},  // 型枠比率 m2/m3: 32.80 / 8.50
  };
  for (const Expect& e : cells) {
    SCOPED_TRACE(e.text);
    EXPECT_EQ(TextAt(d, e.x, e.y), e.text);
  }
  auto texts = Texts(d);
  EXPECT_EQ(FindText(texts, "D10D13")->Font.Size(), 6);
  EXPECT_EQ(FindText(texts, "D10")->Font.Size(), 10);
  EXPECT_EQ(FindText(texts, "      3.60")->Font.Size(), 7);
  // 大梁 row (line 8): formwork 8.80 with its share, D13 only.
  EXPECT_EQ(TextAt(d, 910, Line(8)), "      8.80");
  EXPECT_EQ(TextAt(d, 1447, Line(8)), "");
  EXPECT_EQ(TextAt(d, Col(10), Line(8)), "     30.00");
  // 柱 has no quantities: label and units only.
  const auto column = TextsOnLine(d, Line(7));
  ASSERT_EQ(column.size(), 3u);
  EXPECT_EQ(column[0].Text, "柱");
  // The upper table's rules: edge 0 across, edge 4 from row 1 down to 18.
  EXPECT_TRUE(HasLine(d, 5, 405, 5 + 179 * 39, 405));
  EXPECT_TRUE(HasLine(d, 5 + 179 * 4, 405 + 123, 5 + 179 * 4, 405 + 123 * 18));
  EXPECT_TRUE(HasLine(d, 5 + 179 * 5, 405, 5 + 179 * 5, 405 + 123 * 18));
}

}  // namespace
}  // namespace vorn::test
