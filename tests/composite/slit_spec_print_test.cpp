// The sheet of the eight slit specifications on an A4 landscape page at
// 600 dpi (7016 x 4961), read back from the recording canvas.
#include "composite/slit_spec_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/model/recording_print_page.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;

// The page's geometry, worked from its size:
//   W = 7016 - 100 = 6916, H = 4961 - 100 = 4861
//   x0 = ((6916 x 89) div 1000) div 120 = 615 div 120 = 5
//   t = (4861 x 25) div 300 = 121525 div 300 = 405
//   cw = (6916 - 5) div 4 = 1727, lh = (4861 - 405) div 40 = 111
//   band base yb = 405 + band x 20 x 111 + 405 div 12 = 438 (band 0), 2658 (band 1)
constexpr int kX0 = 5, kCw = 1727, kLh = 111;
constexpr int kYb[2] = {438, 2658};

std::array<TSlitSpecTexts, kSlitShiyoCount> Specs() {
  std::array<TSlitSpecTexts, kSlitShiyoCount> specs;
  for (int r = 0; r < kSlitShiyoCount; ++r) {
    TSlitSpecTexts& t = specs[static_cast<std::size_t>(r)];
    const std::string n = std::to_string(r);
    t.SlitZero = "1" + n;
    t.AnchorItem = "anchor" + n;
    for (int row = 0; row < 3; ++row) {
      t.Bar[row] = "bar" + n + std::to_string(row);
      t.CountPitch[row] = "cp" + n + std::to_string(row);
      t.Formula[row] = "f" + n + std::to_string(row);
    }
    if (r >= 4) t.LayersItem = "ダブル";
  }
  return specs;
}

class SlitSpecSheet : public ::testing::Test {
 protected:
  // The TextOut calls at (x, y).
  std::vector<gfx::TCanvasCall> At(int x, int y) const {
    std::vector<gfx::TCanvasCall> out;
    for (const gfx::TCanvasCall& c : page.canvas.CallsNamed("TextOut"))
      if (c.Args.size() == 2 && c.Args[0] == x && c.Args[1] == y) out.push_back(c);
    return out;
  }
  std::string TextAt(int x, int y) const {
    std::vector<gfx::TCanvasCall> calls = At(x, y);
    return calls.size() == 1 ? calls[0].Text : "(" + std::to_string(calls.size()) + " texts)";
  }
  test::RecordingPrintPage page;
};

TEST_F(SlitSpecSheet, OneDocumentOfOnePageWithTheSpecificationsInTwoBands) {
  PrintSlitSpecs(page, Specs());
  EXPECT_EQ(page.begun, 1);
  EXPECT_EQ(page.ended, 1);
  EXPECT_EQ(page.aborted, 0);

  // Group f (record 5): band 1, column 1 at x = 5 + 1727 = 1732; line N at
  // yb + (N + 4) x 111; lines from 2 on at x + 1727 div 4 = 2163.
  EXPECT_EQ(TextAt(1732, 3102), "壁端部からのスリット位置の逃げが15mm");  // 2658 + 4 x 111
  EXPECT_EQ(TextAt(1732, 3213), "以下の場合、スリット位置の逃げはゼロとする");
  EXPECT_EQ(TextAt(2163, 3324), "anchor5");
  EXPECT_EQ(TextAt(1732, 3435), "差し筋");  // line 3: 2658 + 7 x 111
  EXPECT_EQ(TextAt(2163, 3435), "bar50");
  EXPECT_EQ(TextAt(2163, 3546), "cp50");  // line 4
  EXPECT_EQ(TextAt(2163, 3657), "ダブル");  // line 5 of a double-bar group
  EXPECT_EQ(TextAt(2163, 3768), "f50");
  EXPECT_EQ(TextAt(1732, 3879), "補強筋Ａ");
  EXPECT_EQ(TextAt(2163, 4101), "f51");
  EXPECT_EQ(TextAt(1732, 4212), "補強筋Ｂ");
  EXPECT_EQ(TextAt(2163, 4323), "cp52");  // line 11
  EXPECT_EQ(TextAt(2163, 4434), "f52");   // line 12: 2658 + 16 x 111

  // Single-bar group b (record 1): the formula on line 5, nothing on line 6.
  const int xb = kX0 + kCw, xs = xb + kCw / 4;
  EXPECT_EQ(TextAt(xs, kYb[0] + 9 * kLh), "f10");
  EXPECT_TRUE(At(xs, kYb[0] + 10 * kLh).empty());

  // Band titles in 12 points at the first column; pattern names in 10.
  const std::vector<gfx::TCanvasCall> titles[2] = {At(kX0, kYb[0]), At(kX0, kYb[1])};
  const char* expected[2] = {"構造スリット仕様（シングル配筋の壁）", "構造スリット仕様（ダブル配筋の壁）"};
  for (int b = 0; b < 2; ++b) {
    ASSERT_EQ(titles[b].size(), 1u);
    EXPECT_EQ(titles[b][0].Text, expected[b]);
    EXPECT_EQ(titles[b][0].Font.Size(), 12);
    EXPECT_EQ(titles[b][0].Font.Pitch, gfx::fpFixed);
  }
  const char* patterns[4] = {"<垂直スリットパタン１>", "<垂直スリットパタン２>", "<水平スリットパタン１>",
                             "<水平スリットパタン２>"};
  for (int r = 0; r < kSlitShiyoCount; ++r) {
    const std::vector<gfx::TCanvasCall> name = At(kX0 + (r % 4) * kCw, kYb[r / 4] + 2 * kLh);
    ASSERT_EQ(name.size(), 1u) << r;
    EXPECT_EQ(name[0].Text, patterns[r % 4]) << r;
    EXPECT_EQ(name[0].Font.Size(), 10) << r;
  }
  EXPECT_EQ(page.canvas.CallsNamed("TextOut").back().Pen.Width, 2);
}

// Line 11 names the wall bars whose pitch bars B take; the last record keeps
// its own spelling.
TEST_F(SlitSpecSheet, SamePitchNamesTheCrossingWallBars) {
  std::array<TSlitSpecTexts, kSlitShiyoCount> specs = Specs();
  for (TSlitSpecTexts& t : specs) t.BarBSamePitch = true;
  specs[3].BarBSamePitch = false;
  PrintSlitSpecs(page, specs);
  const char* line11[kSlitShiyoCount] = {"壁横筋と同じピッチ", "壁横筋と同じピッチ", "壁縦筋と同じピッチ", "cp32",
                                         "壁横筋と同じピッチ", "壁横筋と同じピッチ", "壁縦筋と同じピッチ",
                                         "壁縦筋と同ピ ッチ"};
  for (int r = 0; r < kSlitShiyoCount; ++r) {
    const int x = kX0 + (r % 4) * kCw + kCw / 4;
    EXPECT_EQ(TextAt(x, kYb[r / 4] + 15 * kLh), line11[r]) << r;
  }
}

// The texts as the rules window gives them, the longest the controls hold
// among them: no text of a column runs into the next column, where that
// column's texts begin (the fixed-pitch face measures alike here and in the
// PDF). The texts that fit stay whole at 10 points.
TEST_F(SlitSpecSheet, NoTextRunsIntoTheNextColumn) {
  std::array<TSlitSpecTexts, kSlitShiyoCount> specs = Specs();
  for (int r = 0; r < kSlitShiyoCount; ++r) {
    TSlitSpecTexts& t = specs[static_cast<std::size_t>(r)];
    t.SlitZero = "99999";
    t.AnchorItem = r >= 4 ? "横筋は内側だけ定着させる　・・・  b" : "横筋は定着させない";
    for (int row = 0; row < 3; ++row) {
      t.Bar[row] = "SD29.SD32";
      t.CountPitch[row] = "本30000.30000";
      t.Formula[row] = std::string(100, 'H');  // the formula edits hold 100 bytes
    }
  }
  PrintSlitSpecs(page, specs);
  int texts = 0;
  for (const gfx::TCanvasCall& c : page.canvas.CallsNamed("TextOut")) {
    if (c.Font.Size() == 12) continue;  // the band titles stand over the whole band
    const int column = (c.Args[0] - kX0) / kCw;
    page.canvas.Font = c.Font;
    const int right = c.Args[0] + page.canvas.TextWidth(c.Text);
    EXPECT_LE(right, kX0 + (column + 1) * kCw) << c.Text;
    ++texts;
  }
  EXPECT_EQ(texts, 8 * (1 + 3 + 12) + 4);  // pattern name, labels, lines (double bars one more)
  // The second line of the note fits whole, in a smaller size.
  const std::vector<gfx::TCanvasCall> note = At(kX0, kYb[0] + 5 * kLh);
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0].Text, "以下の場合、スリット位置の逃げはゼロとする");
  EXPECT_LT(note[0].Font.Size(), 10);
  EXPECT_EQ(At(kX0, kYb[0] + 7 * kLh)[0].Font.Size(), 10) << "差し筋 keeps its size";
}

}  // namespace
}  // namespace vorn
