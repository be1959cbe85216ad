#include "lists/pictures/void_picture.h"

#include <gtest/gtest.h>

#include "lists/pictures/picture_calls.h"
#include "lists/pictures/picture_drawing.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;
using test::Dots;
using test::TDot;
using test::Texts;
using test::TText;

constexpr gfx::TColor kGround = gfx::clBtnFace;

// Three voids of 0.35 m with 0.11 m ribs: a pitch of 1.38 m, formers 0.3 m
// deep. On a 316 x 120 frame W = 276, H = 80: s = min(276 / 138, 80 / 30) =
// 2 pixels per cm; cx = 158, cy = 60. x0 = Round(158 - 138) = 20, x1 = 296,
// yt = Round(60 - 30) = 30, yb = 90; hw = Round(35 x 2 / 2) = 35; cell
// boundaries Xk = 20 + Round(92 k): 20, 112, 204, 296; rib centres Xk + 35 +
// Round(22) div 2: 66, 158, 250. Top dots on rows 26..30, bottom 92..96.
class VoidPictureTest : public ::testing::Test {
 protected:
  void SetUp() override { voids.VoidD = 0.3f; }
  void Counts(int box, int line, std::int32_t c1, std::int32_t c2, std::int32_t c3 = 0, std::int32_t c4 = 0) {
    TVoidBarLine& l = voids.Groups[box - 1].BarLines[line];
    l.Counts[0] = c1, l.Counts[1] = c2, l.Counts[2] = c3, l.Counts[3] = c4;
  }
  test::TDrawing Draw(int box, std::int32_t n = 3, float w = 0.35f, float g = 0.11f) {
    gfx::TRecordingCanvas c;
    VoidPic_Paint(c, 316, 120, kGround, voids, "900", n, box, w, g);
    return test::Take(c);
  }
  static TDot Navy(int left, int top) { return {left, top, kPicNavy, kPicNavy}; }
  static TDot Green(int left, int top) { return {left, top, kPicGreen, kPicGreen}; }
  TVoidLstRec voids{};
};

TEST_F(VoidPictureTest, FormersWithChamferedHalvesAndThePitchLabel) {
  const test::TDrawing c = Draw(1);
  const auto lines = test::ArgsOf(c, "Polyline");
  ASSERT_EQ(lines.size(), 7u);  // two halves per cell, then the bracket
  EXPECT_EQ(lines[0], (std::vector<int>{20, 90, 53, 90, 55, 88, 55, 32, 53, 30, 19, 30}));
  EXPECT_EQ(lines[1], (std::vector<int>{112, 90, 79, 90, 77, 88, 77, 32, 79, 30, 112, 30}));
  EXPECT_EQ(lines[5], (std::vector<int>{296, 90, 263, 90, 261, 88, 261, 32, 263, 30, 296, 30}));
  // The bracket on row 120 div 6 = 20, the label at (158 - 10, 15).
  EXPECT_EQ(lines[6], (std::vector<int>{20, 23, 20, 20, 296, 20, 296, 23}));
  EXPECT_EQ(Texts(c), (std::vector<TText>{{148, 15, "@900"}}));
  EXPECT_TRUE(Dots(c).empty());
}

// Top row c1 = 2, c2 = 3 on a short-side box: c3 = 0, so 3 bars over the
// voids (a = 3 div 3 = 1: each former's centre, boundaries 0..2) and c1 = 2
// in the ribs (0 each, the first two one more).
TEST_F(VoidPictureTest, ShortSideTopBarsOverTheVoidsAndInTheRibs) {
  Counts(1, 0, 2, 3);
  EXPECT_EQ(Dots(Draw(1)), (std::vector<TDot>{Navy(18, 26), Navy(110, 26), Navy(202, 26),  // Xk - 2
                                              Green(66, 26), Green(158, 26)}));
}

// The same row on a long-side box: all 5 in the ribs, 5 div 3 = 1 and the
// first 5 mod 3 = 2 ribs one more: 2, 2, 1 (two bars at ck -+ 4).
TEST_F(VoidPictureTest, LongSideTopBarsAllInTheRibs) {
  Counts(4, 0, 2, 3);
  EXPECT_EQ(Dots(Draw(4)), (std::vector<TDot>{Green(62, 26), Green(70, 26), Green(154, 26), Green(162, 26),
                                              Green(250, 26)}));
}

// The bottom row lies in the ribs on a short side and splits on a long side.
TEST_F(VoidPictureTest, BottomRowsByDirection) {
  Counts(2, 1, 3, 0);
  EXPECT_EQ(Dots(Draw(2)), (std::vector<TDot>{Green(66, 92), Green(158, 92), Green(250, 92)}));
  Counts(5, 1, 3, 3);  // long side: 3 over the voids, 3 in the ribs
  EXPECT_EQ(Dots(Draw(5)), (std::vector<TDot>{Navy(18, 92), Navy(110, 92), Navy(202, 92), Green(66, 92),
                                              Green(158, 92), Green(250, 92)}));
}

// Over-void shares: 2 or 3 bars stand just inside both sides of each former
// (the end halves carry one side each), 3 adds the centre, 4 and more none.
TEST_F(VoidPictureTest, OverVoidSharesByFormer) {
  Counts(1, 0, 0, 6);  // a = 2
  EXPECT_EQ(Dots(Draw(1)), (std::vector<TDot>{Navy(47, 26),                  // k 0: 20 + 35 - 8
                                              Navy(83, 26), Navy(139, 26),   // k 1: 112 - 35 + 6, 112 + 27
                                              Navy(175, 26), Navy(231, 26),  // k 2
                                              Navy(267, 26)}));              // k 3: left side only
  Counts(1, 0, 0, 9);  // a = 3
  EXPECT_EQ(Dots(Draw(1)).size(), 9u);
  Counts(1, 0, 0, 0, 12);  // c3 set: 12 over the voids, a = 4; the rib group c1 + c2 = 0
  EXPECT_TRUE(Dots(Draw(1)).empty());
  Counts(1, 0, 0, 0, 2, 1);  // a = 1 from c3 + c4
  EXPECT_EQ(Dots(Draw(1)).size(), 3u);
}

// A rib share of 4 or more is written as its number at the rib centre.
TEST_F(VoidPictureTest, ARibShareAboveThreeIsWritten) {
  Counts(4, 0, 15, 0);
  const test::TDrawing c = Draw(4);
  EXPECT_EQ(Texts(c), (std::vector<TText>{{148, 15, "@900"}, {66, 26, "5"}, {158, 26, "5"}, {250, 26, "5"}}));
  Counts(4, 0, 12, 0);
  EXPECT_EQ(Texts(Draw(4)).size(), 4u);  // 4 each: still written
  Counts(4, 0, 9, 0);
  EXPECT_EQ(Texts(Draw(4)).size(), 1u);  // 3 each: three dots
  EXPECT_EQ(Dots(Draw(4)).size(), 9u);
}

TEST_F(VoidPictureTest, NoVoidsDrawOnlyTheBracketAndLabel) {
  Counts(1, 0, 2, 3);
  const test::TDrawing c = Draw(1, 0);
  // A pitch of 0 m: the height alone scales; x0 = x1 = cx.
  EXPECT_EQ(test::ArgsOf(c, "Polyline"), (std::vector<std::vector<int>>{{158, 23, 158, 20, 158, 20, 158, 23}}));
  EXPECT_EQ(Texts(c), (std::vector<TText>{{148, 15, "@900"}}));
  EXPECT_TRUE(Dots(c).empty());
}

// A depth of 0 draws 0.1 m deep; widths of 0 leave the height to scale.
TEST_F(VoidPictureTest, ZeroDepthAndZeroPitch) {
  voids.VoidD = 0;
  // s = min(2, 80 / 10) = 2: yt = Round(60 - 10) = 50, yb = 70.
  EXPECT_EQ(test::ArgsOf(Draw(1), "Polyline")[0], (std::vector<int>{20, 70, 53, 70, 55, 68, 55, 52, 53, 50, 19, 50}));
  voids.VoidD = 0.3f;
  // w + g = 0 with n = 3: s = 80 / 30; every boundary on cx, a pitch of
  // one pixel, so one cell's halves are drawn.
  const auto lines = test::ArgsOf(Draw(1, 3, 0, 0), "Polyline");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0][0], 158);
  EXPECT_EQ(lines[1][0], 158);
}

// Damaged counts: 2 000 000 000 voids per pitch draw no more formers than
// the pitch has pixels, and a row of 2 000 000 000 bars is written once per rib.
TEST_F(VoidPictureTest, DamagedCountsStayWithinThePixels) {
  const test::TDrawing many = Draw(1, 2000000000);
  EXPECT_LE(test::ArgsOf(many, "Polyline").size(), 2u * 277u + 1u);
  Counts(4, 0, 2000000000, 0);
  const test::TDrawing c = Draw(4);
  EXPECT_EQ(Texts(c).size(), 4u);
  EXPECT_EQ(Texts(c)[1].text, "666666667");  // 2e9 div 3 + 1 for the first rib
}

}  // namespace
}  // namespace vorn
