#include "lists/pictures/footing_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "fixtures/bar_rows.h"
#include "lists/pictures/picture_calls.h"
#include "lists/pictures/picture_drawing.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;
using test::CountRow;
using test::Dots;
using test::PitchRow;
using test::SegmentsIn;
using test::TDot;
using test::Texts;
using test::TSeg;
using test::TText;

constexpr gfx::TColor kGround = gfx::clBtnFace;

TFootingLstRec Footing(float x, float y, float h1, float h2, float h3) {
  TFootingLstRec f{};
  f.SizeX = x;
  f.SizeY = y;
  f.H1 = h1;
  f.H2 = h2;
  f.H3 = h3;
  return f;
}

bool Has(const std::vector<TSeg>& segs, const TSeg& s) { return std::find(segs.begin(), segs.end(), s) != segs.end(); }
bool Has(const std::vector<TText>& texts, const TText& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}
bool HasText(const std::vector<TText>& texts, const std::string& text) {
  return std::any_of(texts.begin(), texts.end(), [&](const TText& t) { return t.text == text; });
}

test::TDrawing Section(const TFootingLstRec& f, int width = 200, int height = 200) {
  gfx::TRecordingCanvas c;
  FootingPic_Paint3(FootingPic_Setup(f), c, width, height, kGround);
  return test::Take(c);
}

test::TDrawing Plan(const TFootingLstRec& f) {
  gfx::TRecordingCanvas c;
  FootingPic_Paint2(FootingPic_Setup(f), c, 200, 200, kGround);
  return test::Take(c);
}

TEST(FootingPicSetupTest, ZeroSizesDrawATenthAndBaseBarsCountOverTheStoredSize) {
  TFootingLstRec f = Footing(0, 0, 0, 0, -1.5f);
  f.BaseBarX = PitchRow(2, 200);
  f.BaseBarY = PitchRow(2, 200);
  f.SkirtBarX = PitchRow(2, 200);
  f.SkirtBarY = PitchRow(2, 200);
  f.HoopBar = CountRow(2, 3, 1, 2);
  const TFootingPic v = FootingPic_Setup(f);
  EXPECT_FLOAT_EQ(v.PicX, 0.1f);
  EXPECT_FLOAT_EQ(v.PicY, 0.1f);
  EXPECT_FLOAT_EQ(v.H1, 0.1f);
  EXPECT_FLOAT_EQ(v.H2, 0.0f);  // h2 as stored
  EXPECT_FLOAT_EQ(v.D, 1.5f);
  EXPECT_EQ(v.nHB, 1);  // over the stored 0 m: 0 div 200 + 1
  EXPECT_EQ(v.nVB, 1);
  EXPECT_EQ(v.nHH, 2);  // over 0.1 m: 100 div 200 = 0, remainder: 0 + 2
  EXPECT_EQ(v.nVH, 2);
  EXPECT_EQ(v.nHoop, 5);  // 3 + 2
}

// x = y = 1.8, h1 0.6, h2 0.3, h3 -1.5 on 200 x 200: D = 1.5 and H1 + H2 =
// 0.9 <= D, so bottom-anchored with TH = 1.7. W = H = 160; s = min(160 /
// 200 (width 1.8 + 0.2 m), 160 / 170) = 0.8 pixels per cm.
TEST(FootingSectionTest, BottomAnchoredSectionWithItsDepthBelowSL) {
  const test::TDrawing c = Section(Footing(1.8f, 1.8f, 0.6f, 0.3f, -1.5f));
  // x0 = Round(100 - 200 x 0.8 / 2) = 20, x1 = 180; yb = 200 - 20 = 180; a
  // layer is Round(10 x 0.8) = 8: y1 = 172, y2 = 164; y3 = 164 - Round(48)
  // = 116; y4 = 116 - Round(24) = 92. e = 8: base 28..172.
  EXPECT_EQ(test::ArgsOf(c, "Rectangle"),
            (std::vector<std::vector<int>>{{20, 172, 180, 180}, {20, 164, 180, 172}, {28, 116, 172, 164}}));
  const std::vector<TSeg> black = SegmentsIn(c, gfx::clBlack);
  // J = Round(0.8 x (1.8 - 0.5) x 100 / 2) = 52: slope tops at 28 + 52 = 80 and 172 - 52 = 120.
  EXPECT_TRUE(Has(black, {28, 116, 80, 92}));
  EXPECT_TRUE(Has(black, {120, 92, 172, 116}));
  EXPECT_TRUE(Has(black, {80, 92, 120, 92}));
  EXPECT_TRUE(Has(black, {80, 92, 80, 15, gfx::clBlack, gfx::psDot}));
  EXPECT_TRUE(Has(black, {120, 92, 120, 15, gfx::clBlack, gfx::psDot}));
  // S.L. at y2 - Round(1.5 x 100 x 0.8) = 164 - 120 = 44.
  EXPECT_TRUE(Has(black, {5, 44, 195, 44}));
  // Width: ticks 195..185, line on 190; text at (28 + 144 div 2 - 10, 185).
  EXPECT_TRUE(Has(black, {28, 195, 28, 185}));
  EXPECT_TRUE(Has(black, {172, 195, 172, 185}));
  EXPECT_TRUE(Has(black, {28, 190, 172, 190}));
  // Base height: ticks 5..15 on rows 164 and 116, line on column 10.
  EXPECT_TRUE(Has(black, {5, 164, 15, 164}));
  EXPECT_TRUE(Has(black, {10, 164, 10, 116}));
  EXPECT_TRUE(Has(black, {10, 116, 10, 92}));
  // Depth at the right: ticks 185..195 on rows 164 and 44, line on 190.
  EXPECT_TRUE(Has(black, {185, 164, 195, 164}));
  EXPECT_TRUE(Has(black, {185, 44, 195, 44}));
  EXPECT_TRUE(Has(black, {190, 164, 190, 44}));
  EXPECT_EQ(Texts(c), (std::vector<TText>{
                          {90, 185, "1800"},  // 28 + 72 - 10
                          {2, 135, "600"},    // 116 + 48 div 2 - 5
                          {2, 99, "300"},     // 92 + 24 div 2 - 5
                          {175, 32, "S.L."},  // (200 - 25, 44 - 12)
                          {175, 99, "1500"},  // (164 + 44) div 2 - 5
                      }));
}

// h3 -0.5: D = 0.5 < H1 + H2 = 0.9 and D >= 0, so bottom-anchored with TH =
// 0.9 + 0.2 = 1.1. On 200 x 120 (H = 80) the height decides: s = min(160 /
// 200, 80 / 110) = 0.72727, and the section fills the height from row 100
// up to row 20.
TEST(FootingSectionTest, FootingTopAboveSLFillsTheHeightOfOnePointOneMetres) {
  const test::TDrawing c = Section(Footing(1.8f, 1.8f, 0.6f, 0.3f, -0.5f), 200, 120);
  // Layers Round(7.27) = 7: y1 = 93, y2 = 86; y3 = 86 - Round(43.6) = 42,
  // y4 = 42 - Round(21.8) = 20. x0 = Round(100 - 72.7) = 27, e = Round(7.27) = 7.
  EXPECT_EQ(test::ArgsOf(c, "Rectangle"),
            (std::vector<std::vector<int>>{{27, 93, 173, 100}, {27, 86, 173, 93}, {34, 42, 166, 86}}));
  // S.L. 0.5 m above the base bottom: 86 - Round(36.4) = 50, crossing the base.
  EXPECT_TRUE(Has(SegmentsIn(c, gfx::clBlack), {5, 50, 195, 50}));
  EXPECT_TRUE(Has(Texts(c), {175, 38, "S.L."}));
  EXPECT_TRUE(Has(Texts(c), {175, 63, "500"}));  // (86 + 50) div 2 - 5
}

// h3 0.5: the base bottom lies 0.5 m above S.L., more than 0.2: S.L.-anchored
// with TH = 0.9 + 0.5 = 1.4, s = min(0.8, 160 / 140) = 0.8.
TEST(FootingSectionTest, BaseAboveSLHangsFromTheSLLineWithoutADepth) {
  const test::TDrawing c = Section(Footing(1.8f, 1.8f, 0.6f, 0.3f, 0.5f));
  // S.L. on row 180; yb = Round((-0.5 + 0.2) x 100 x 0.8) + 180 = 156: the
  // layers start 0.3 m (24 px) above S.L.
  EXPECT_TRUE(Has(SegmentsIn(c, gfx::clBlack), {5, 180, 195, 180}));
  EXPECT_EQ(test::ArgsOf(c, "Rectangle"),
            (std::vector<std::vector<int>>{{20, 148, 180, 156}, {20, 140, 180, 148}, {28, 92, 172, 140}}));
  EXPECT_TRUE(Has(Texts(c), {175, 168, "S.L."}));
  EXPECT_FALSE(HasText(Texts(c), "500"));
  for (const TSeg& s : SegmentsIn(c, gfx::clBlack)) EXPECT_NE(s.x0, 190) << s;
}

// Both steps hand the canvas back with a black solid pen.
TEST(FootingPicturesTest, PenBackToBlack) {
  TFootingLstRec f = Footing(1.8f, 1.8f, 0.6f, 0.3f, -1.5f);
  f.BaseBarX = CountRow(2, 4);
  f.SkirtBarY = CountRow(2, 4);
  f.HoopBar = CountRow(2, 2);
  gfx::TRecordingCanvas c;
  FootingPic_Paint2(FootingPic_Setup(f), c, 200, 200, kGround);
  EXPECT_EQ(c.Pen.Color, gfx::clBlack);
  c.Pen.Style = gfx::psDot;
  FootingPic_Paint3(FootingPic_Setup(f), c, 200, 200, kGround);
  EXPECT_EQ(c.Pen.Color, gfx::clBlack);
  EXPECT_EQ(c.Pen.Style, gfx::psSolid);
}

// The three layouts meet at their limits: H1 + H2 = D exactly, D = 0, and
// the base bottom 0.2 m above S.L. (still bottom-anchored) or 0.25 m.
TEST(FootingSectionTest, LayoutLimits) {
  struct Case {
    float h1, h2, h3;
    int slRow;  // on 200 x 200
    const char* why;
  };
  const Case cases[] = {
      // H1 + H2 = 1.0 = D: TH 1.2, s = min(0.8, 160/120) = 0.8; y2 = 164, S.L. 164 - 80.
      {0.5f, 0.5f, -1.0f, 84, "top on S.L.: bottom-anchored on the depth"},
      // D = 0: TH = H1 + H2 + 0.2; S.L. on the base bottom.
      {0.5f, 0.5f, 0.0f, 164, "base bottom on S.L."},
      // D = -0.2 (abs 0.2 <= 0.2): bottom-anchored, S.L. 0.2 m below the base bottom.
      {0.5f, 0.5f, 0.2f, 180, "0.2 m above S.L.: still bottom-anchored"},
      // D = -0.25: S.L.-anchored, S.L. on row 180 as well but the layers lift:
      {0.5f, 0.5f, 0.25f, 180, "0.25 m above S.L.: S.L.-anchored"},
  };
  for (const Case& k : cases) {
    const test::TDrawing c = Section(Footing(1.8f, 1.8f, k.h1, k.h2, k.h3));
    EXPECT_TRUE(Has(SegmentsIn(c, gfx::clBlack), {5, k.slRow, 195, k.slRow})) << k.why;
  }
  // The last two differ in where the layers stand: on row 180, or
  // Round((-0.25 + 0.2) x 80) = -4 above it (TH 1.25 keeps s = 0.8).
  EXPECT_EQ(test::ArgsOf(Section(Footing(1.8f, 1.8f, 0.5f, 0.5f, 0.2f)), "Rectangle")[0][3], 180);
  EXPECT_EQ(test::ArgsOf(Section(Footing(1.8f, 1.8f, 0.5f, 0.5f, 0.25f)), "Rectangle")[0][3], 176);
}

// h2 0: the slope collapses onto the base top, the stub starts there and
// the haunch bar is the flat form 3 pixels below it; no slope dimension.
TEST(FootingSectionTest, NoSlopeHeight) {
  TFootingLstRec f = Footing(1.8f, 1.8f, 0.6f, 0.0f, -1.5f);
  f.SkirtBarX = CountRow(2, 4);
  const test::TDrawing c = Section(f);
  // y3 = y4 = 116; no base bars, so the inset is 4.
  EXPECT_TRUE(Has(SegmentsIn(c, gfx::clBlack), {80, 116, 80, 15, gfx::clBlack, gfx::psDot}));
  EXPECT_EQ(test::ArgsOf(c, "Polyline"),
            (std::vector<std::vector<int>>{{32, 164, 32, 119, 168, 119, 168, 164}}));
  EXPECT_EQ(c.CallsNamed("Polyline")[0].Pen.Color, kPicMaroon);
  EXPECT_FALSE(HasText(Texts(c), "0"));
}

// Base bars, haunch bar and hoops in the section (count mode).
TEST(FootingSectionTest, BarsInTheSection) {
  TFootingLstRec f = Footing(1.8f, 1.8f, 0.6f, 0.3f, -1.5f);
  f.BaseBarY = CountRow(2, 5);
  f.SkirtBarX = CountRow(2, 1);
  f.HoopBar = CountRow(2, 2);
  const test::TDrawing c = Section(f);
  // Over xb1 - xb0 = 144: sp = Trunc(140 / 5) = 28, off = Trunc((144 - 112 -
  // 4) / 2) = 14; boxes from 28 + 14 + 28j + 1, rows 160..164.
  std::vector<TDot> dots;
  for (int left : {43, 71, 99, 127, 155}) dots.push_back({left, 160, kPicNavy, kGround});
  EXPECT_EQ(Dots(c), dots);
  // The haunch bar inset by k = 14, 3 pixels under the slope top.
  EXPECT_EQ(test::ArgsOf(c, "Polyline"),
            (std::vector<std::vector<int>>{{42, 164, 42, 116, 94, 95, 106, 95, 158, 116, 158, 164}}));
  EXPECT_EQ(c.CallsNamed("Polyline")[0].Pen.Color, kPicMaroon);
  // Hoops: spH = Trunc(48 / 4) = 12; rows 164 - 14 - 12i - 2.
  EXPECT_EQ(SegmentsIn(c, kPicGreen),
            (std::vector<TSeg>{{42, 136, 158, 136, kPicGreen}, {42, 124, 158, 124, kPicGreen}}));
}

// A 0 x 0 footing is a 0.1 m square filling the box: s = 160 / 10 = 16.
TEST(FootingPlanTest, ZeroSizesFillTheBoxAndRead100) {
  const test::TDrawing c = Plan(Footing(0, 0, 0.6f, 0.3f, -1.5f));
  EXPECT_EQ(test::ArgsOf(c, "Rectangle"), (std::vector<std::vector<int>>{{20, 20, 180, 180}}));
  EXPECT_EQ(Texts(c), (std::vector<TText>{{90, 185, "100"}, {4, 110, "100", 900}}));
  EXPECT_EQ(c.CallsNamed("TextOut")[1].Font.Height, 12);
}

// Damaged sizes (not a number, infinite, 10^30 m) count as 0 in the picture
// values, with their bars over 0 m; a footing with a size the list editor
// never accepts is drawn as the frame of its box with a message.
TEST(FootingPlanTest, DamagedSizesDrawTheFrameWithAMessage) {
  TFootingLstRec f = Footing(std::numeric_limits<float>::quiet_NaN(), 1e30f, std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(), 1e30f);
  f.BaseBarX = PitchRow(2, 1);
  const TFootingPic v = FootingPic_Setup(f);
  EXPECT_FLOAT_EQ(v.PicX, 0.1f);
  EXPECT_FLOAT_EQ(v.PicY, 0.1f);
  EXPECT_FLOAT_EQ(v.H1, 0.1f);
  EXPECT_FLOAT_EQ(v.H2, 0.0f);
  EXPECT_EQ(v.D, 0.0f);
  EXPECT_EQ(v.nHB, 1);  // pitch 1 over 0 mm
  for (const test::TDrawing& c : {Plan(f), Section(f)}) {
    EXPECT_TRUE(test::ArgsOf(c, "Rectangle").empty());
    EXPECT_EQ(Texts(c), (std::vector<TText>{{8, 94, "寸法が範囲外です"}}));
    EXPECT_EQ(test::ArgsOf(c, "Polyline"), (std::vector<std::vector<int>>{{2, 2, 197, 2, 197, 197, 2, 197, 2, 2}}));
  }
  // Sizes at the editor's limits are drawn.
  EXPECT_EQ(Texts(Plan(Footing(99.99f, -99.99f, 0.6f, 0.3f, -1.5f))).size(), 2u);
  EXPECT_EQ(Texts(Plan(Footing(99.991f, 1, 0.6f, 0.3f, -1.5f)))[0].text, "寸法が範囲外です");
}

// 1.8 x 1.8 m on 200 x 200: s = 160 / 180; L = T = 20, R = B = 180.
class FootingPlanBarsTest : public ::testing::Test {
 protected:
  test::TDrawing Draw(std::int32_t nHB, std::int32_t nVB, std::int32_t nHH, std::int32_t nVH) {
    TFootingLstRec f = Footing(1.8f, 1.8f, 0.6f, 0.3f, -1.5f);
    if (nHB) f.BaseBarX = CountRow(2, nHB);
    if (nVB) f.BaseBarY = CountRow(2, nVB);
    if (nHH) f.SkirtBarX = CountRow(2, nHH);
    if (nVH) f.SkirtBarY = CountRow(2, nVH);
    return Plan(f);
  }
  // Working: 4 bars over 160 px: sp = Trunc(156 / 4) = 39, off = Trunc((160 -
  // 117 - 4) / 2) = 19; 5 bars: sp = 31, off = Trunc((160 - 124 - 4) / 2) = 16;
  // 3 bars: sp = 52, off = Trunc((160 - 104 - 4) / 2) = 26.
  static TSeg H(int row, int from, int to, gfx::TColor colour) { return {from, row, to, row, colour}; }
  static TSeg V(int col, int from, int to, gfx::TColor colour) { return {col, from, col, to, colour}; }
};

TEST_F(FootingPlanBarsTest, BaseBarsOnlyFillThePlan) {
  const test::TDrawing c = Draw(4, 5, 0, 0);
  std::vector<TSeg> expected;
  // Rows 180 - 19 - 39i - 2 from L + 16 + 2 to R - 16 - 2.
  for (int row : {159, 120, 81, 42}) expected.push_back(H(row, 38, 162, kPicNavy));
  for (int col : {38, 69, 100, 131, 162}) expected.push_back(V(col, 159, 41, kPicNavy));
  EXPECT_EQ(SegmentsIn(c, kPicNavy), expected);
  EXPECT_TRUE(SegmentsIn(c, kPicMaroon).empty());
}

TEST_F(FootingPlanBarsTest, HaunchBarsOnlyShowTheRightHalfOfTheVerticalOnes) {
  const test::TDrawing c = Draw(0, 0, 3, 5);
  std::vector<TSeg> expected;
  for (int row : {152, 100, 48}) expected.push_back(H(row, 38, 162, kPicMaroon));
  for (int col : {100, 131, 162}) expected.push_back(V(col, 152, 48, kPicMaroon));  // bars 2, 3, 4
  EXPECT_EQ(SegmentsIn(c, kPicMaroon), expected);
  EXPECT_TRUE(SegmentsIn(c, kPicNavy).empty());
}

TEST_F(FootingPlanBarsTest, BothGroupsShareThePlanHalfAndHalf) {
  const test::TDrawing c = Draw(4, 5, 3, 5);
  std::vector<TSeg> base;
  for (int row : {159, 120, 81, 42}) base.push_back(H(row, 38, 100, kPicNavy));  // end R - 160 div 2
  for (int col : {38, 69}) base.push_back(V(col, 159, 41, kPicNavy));             // 5 div 2 = 2 bars
  EXPECT_EQ(SegmentsIn(c, kPicNavy), base);
  std::vector<TSeg> haunch;
  for (int row : {152, 100, 48}) haunch.push_back(H(row, 100, 162, kPicMaroon));  // from L + 80
  for (int col : {100, 131, 162}) haunch.push_back(V(col, 152, 48, kPicMaroon));
  EXPECT_EQ(SegmentsIn(c, kPicMaroon), haunch);
}

// A direction without bars in its group ends the other direction's bars 4
// pixels inside the outline.
TEST_F(FootingPlanBarsTest, ADirectionWithoutBarsInsetsTheOtherByFour) {
  const test::TDrawing vertical = Draw(0, 5, 0, 0);
  EXPECT_EQ(SegmentsIn(vertical, kPicNavy)[0], V(38, 176, 24, kPicNavy));
  const test::TDrawing horizontal = Draw(0, 0, 3, 0);
  EXPECT_EQ(SegmentsIn(horizontal, kPicMaroon)[0], H(152, 24, 176, kPicMaroon));
}

// A damaged row of 2 000 000 000 bars: the spacing is 0 and no loop draws
// more lines than the span (160 px: 161 pixels) has pixels.
TEST_F(FootingPlanBarsTest, DamagedCountsDrawNoMoreLinesThanTheSpanHasPixels) {
  const test::TDrawing plan = Draw(2000000000, 2000000000, 0, 0);
  EXPECT_LE(SegmentsIn(plan, kPicNavy).size(), 2u * 161u);
  EXPECT_GE(SegmentsIn(plan, kPicNavy).size(), 2u);
  TFootingLstRec f = Footing(1.8f, 1.8f, 0.6f, 0.3f, -1.5f);
  f.BaseBarY = CountRow(2, 2000000000);
  f.HoopBar = CountRow(2, 2000000000);
  const test::TDrawing section = Section(f);
  EXPECT_LE(Dots(section).size(), 145u);                 // xb1 - xb0 = 144
  EXPECT_LE(SegmentsIn(section, kPicGreen).size(), 49u);  // y2 - y3 = 48
}

}  // namespace
}  // namespace vorn
