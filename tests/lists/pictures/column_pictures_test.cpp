#include "lists/pictures/column_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/number_format.h"
#include "fixtures/bar_rows.h"
#include "lists/list_counts.h"
#include "lists/pictures/picture_calls.h"
#include "lists/pictures/picture_drawing.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;
using gfx::TPoint;
using test::Circles;
using test::CountRow;
using test::SegmentsIn;
using test::Texts;
using test::TSeg;
using test::TText;

constexpr gfx::TColor kGround = gfx::clBtnFace;

// Every section stands in the 100-pixel frame at the bottom of a 200 x 200
// box: cx = 200 div 2 = 100, cy = 200 - 70 = 130.
class ColumnPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m.ListKind = kListColumn;
    Sizes(1, 0.6f, 0.6f);
  }
  void Sizes(std::int32_t kind, float x, float y, float z = 0) {
    TColumnLstRec& c = m.ColumnBuf;
    c.Shape = kind;
    c.SizeX = x, c.SizeY = y, c.SizeZ = z;
  }
  test::TDrawing Foot() {
    gfx::TRecordingCanvas c;
    ColumnPic_Paint2(ColumnPic_Setup(m), c, 200, 200, kGround);
    return test::Take(c);
  }
  test::TDrawing Head() {
    gfx::TRecordingCanvas c;
    ColumnPic_Paint3(ColumnPic_Setup(m), c, 200, 200, kGround);
    return test::Take(c);
  }
  static std::vector<TPoint> Sorted(std::vector<TPoint> p) {
    std::sort(p.begin(), p.end(), [](TPoint a, TPoint b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
    return p;
  }
  TMemberLists m;
};

TEST_F(ColumnPicturesTest, SetUpCountsRowsByTheirBarSizesAndZeroSizes) {
  TColumnLstRec& c = m.ColumnBuf;
  Sizes(1, 0, 0, 0);
  c.MainBarA = CountRow(2, 4, 1, 2);
  c.MainBarA.Dia2 = 0;  // a count without its size is no bar
  c.MainBarA.Mode = 1;  // the mode plays no part
  c.MainBarB = CountRow(2, 3);
  c.MainBarB.DiaCount = 0;  // nor the entered count
  m.ColumnAddBuf.MainBarC = CountRow(2, 1);
  m.ColumnAddBuf.MainBarD = CountRow(0, 5, 2, 2);
  c.FootBar = CountRow(3, 2);
  c.HeadBar = CountRow(3, 1, 3, 1);
  c.CHoopOuterBar = CountRow(1, 1);
  m.ColumnHoopBuf.Lines[0] = {1, 100, 0, {}, 1, 2, 3, 0, 0, 0, 0};
  m.ColumnHoopBuf.Lines[1] = {0, 100, 0, {}, 1, 5, 5, 0, 0, 0, 0};  // no bar: its legs do not count
  m.ColumnHoopBuf.Lines[2] = {1, 0, 0, {}, 1, 7, 7, 0, 0, 0, 0};    // no value: neither
  m.ColumnHoopBuf.Lines[3] = {2, 4, 0, {}, 1, 1, 2, 0, 0, 0, 0};
  const TColumnPic v = ColumnPic_Setup(m);
  EXPECT_FALSE(v.Pedestal);
  EXPECT_FLOAT_EQ(v.X, 100);
  EXPECT_FLOAT_EQ(v.Y, 10);
  EXPECT_FLOAT_EQ(v.Z, 1);
  EXPECT_FLOAT_EQ(v.Dia, 0);
  EXPECT_EQ(v.nA, 4 + 1 + 2);  // A's first size, C, D's second
  EXPECT_EQ(v.nB, 3);
  EXPECT_EQ(v.Foot.Extra, 2);
  EXPECT_EQ(v.Head.Extra, 2);
  EXPECT_TRUE(v.Foot.Outer);
  EXPECT_FALSE(v.Head.Outer);
  EXPECT_EQ(v.Foot.LegsH, 2);
  EXPECT_EQ(v.Foot.LegsV, 3);
  EXPECT_EQ(v.Head.LegsH, 1);
  EXPECT_EQ(v.Head.LegsV, 2);
}

// 600 x 600: s = 100 / 600; L = 100 - Round(100) div 2 = 50, R = 150, T =
// 80, B = 180. The bar frame 7 inside: 57..143 by 87..173.
TEST_F(ColumnPicturesTest, RectangleWithTwelveBarsHasCornersAndTwoPerSide) {
  m.ColumnBuf.MainBarA = CountRow(2, 4);
  m.ColumnBuf.MainBarB = CountRow(2, 4);
  m.ColumnAddBuf.MainBarC = CountRow(2, 2);
  m.ColumnAddBuf.MainBarD = CountRow(2, 2);
  const test::TDrawing c = Foot();
  EXPECT_EQ(test::ArgsOf(c, "Polyline")[0], (std::vector<int>{50, 80, 150, 80, 150, 180, 50, 180, 50, 80}));
  // 8 left: a = b = c = Trunc(8 x 600 / 2400 + 0.5) = 2, d = 2; steps
  // Round(86 / 3) = 29.
  EXPECT_EQ(Circles(c), (std::vector<TPoint>{{57, 173}, {143, 87}, {143, 173}, {57, 87},  // corners
                                             {86, 173}, {115, 173},                       // bottom
                                             {86, 87}, {115, 87},                         // top
                                             {57, 144}, {57, 115},                        // left
                                             {143, 144}, {143, 115}}));                   // right
  EXPECT_EQ(Texts(c), (std::vector<TText>{{90, 185, "600"}, {34, 140, "600", 900}}));
  const std::vector<TSeg> black = SegmentsIn(c, gfx::clBlack);
  EXPECT_NE(std::find(black.begin(), black.end(), TSeg{50, 185, 50, 195}), black.end());
  EXPECT_NE(std::find(black.begin(), black.end(), TSeg{40, 180, 40, 80}), black.end());
}

// A square with 5 bars: a = b = c = Trunc(1 x 1/4 + 0.5) = 0, d = 1: the
// fifth bar on the right side, Round(86 / 2) = 43 above the corner.
TEST_F(ColumnPicturesTest, SquareWithFiveBarsPutsTheFifthOnTheRight) {
  m.ColumnBuf.MainBarA = CountRow(2, 5);
  EXPECT_EQ(Circles(Foot()), (std::vector<TPoint>{{57, 173}, {143, 87}, {143, 173}, {57, 87}, {143, 130}}));
  // Fewer than four bars: the corners as far as they reach.
  m.ColumnBuf.MainBarA = CountRow(2, 2);
  EXPECT_EQ(Circles(Foot()), (std::vector<TPoint>{{57, 173}, {143, 87}}));
}

// The foot adds the column-foot bars, the head the column-head bars.
TEST_F(ColumnPicturesTest, FootAndHeadTakeTheirOwnExtraBars) {
  m.ColumnBuf.MainBarA = CountRow(2, 4);
  m.ColumnBuf.FootBar = CountRow(2, 1);
  m.ColumnBuf.HeadBar = CountRow(2, 4);
  EXPECT_EQ(Circles(Foot()).size(), 5u);
  EXPECT_EQ(Circles(Head()).size(), 8u);
}

// A circle of 8 bars: 0, 45 .. 315 degrees on radius 43 round (100, 130).
TEST_F(ColumnPicturesTest, CircleBarsRunClockwiseFromTheRight) {
  Sizes(2, 0.8f, 0);
  m.ColumnBuf.MainBarA = CountRow(2, 8);
  const test::TDrawing c = Foot();
  // Round(cos 45 x 43) = Round(30.4) = 30.
  EXPECT_EQ(Circles(c), (std::vector<TPoint>{{143, 130}, {130, 160}, {100, 173}, {70, 160}, {57, 130}, {70, 100},
                                             {100, 87}, {130, 100}}));
  EXPECT_EQ(test::ArgsOf(c, "Arc")[0], (std::vector<int>{50, 80, 150, 180, 150, 130, 150, 130}));
  // The diameter from the left edge to the centre.
  const std::vector<TSeg> black = SegmentsIn(c, gfx::clBlack);
  EXPECT_NE(std::find(black.begin(), black.end(), TSeg{50, 190, 100, 190}), black.end());
  EXPECT_EQ(Texts(c), (std::vector<TText>{{90, 185, "800"}}));
}

// X 800, Y 400, Z 400: s = min(100 / 800, 100 / 800) = 0.125. L = 50, R =
// 150, B = 130 + 50 = 180, T = 180 - 50 = 130, A = 130 - 50 = 80. Rad =
// (400² + 800² / 4) / 800 = 400 = Z: a half circle.
TEST_F(ColumnPicturesTest, ArchedTopWithItsLabelsOnlyBeyondFourBars) {
  Sizes(3, 0.8f, 0.4f, 0.4f);
  m.ColumnBuf.MainBarA = CountRow(2, 4);
  test::TDrawing c = Foot();
  // The arch counter-clockwise from (R, T) to (L, T) in the box cx -+ 50, A .. A + 100.
  EXPECT_EQ(test::ArgsOf(c, "Arc")[0], (std::vector<int>{50, 80, 150, 180, 150, 130, 50, 130}));
  EXPECT_EQ(Texts(c), (std::vector<TText>{{90, 185, "800"}, {34, 165, "400", 900}, {165, 100, "400"}}));
  m.ColumnBuf.MainBarA = CountRow(2, 6);
  c = Foot();
  // r = 2 over bottom 800, arch Cf = Trunc(400 pi) = 1256, sides 400, 400
  // (total 2856): a = Trunc(0.56 + 0.5) = 1, b = Trunc(0.88 + 0.5) = 1, c =
  // Trunc(0.28 + 0.5) = 0, d = 0.
  EXPECT_EQ(Texts(c).back(), (TText{130, 62, "Cf=1256mm"}));
  EXPECT_EQ(Texts(c)[Texts(c).size() - 2], (TText{20, 62, "R=400mm"}));
  // The bottom bar at 57 + Round(86 / 2); the arch bar one step of Round(180
  // / 2) = 90 degrees above the right end (0 degrees), on radius 50 - 7
  // round the centre row Round(50 + 80) = 130.
  const std::vector<TPoint> bars = Circles(c);
  ASSERT_EQ(bars.size(), 6u);
  EXPECT_EQ(bars[4], (TPoint{100, 173}));
  EXPECT_EQ(bars[5], (TPoint{100, 87}));
}

// A low arch (Rad > Z) and a high one (Rad < Z): the angle and length of
// the arch share the bars.
TEST_F(ColumnPicturesTest, ArchAnglesAboveAndBelowAHalfCircle) {
  m.ColumnBuf.MainBarA = CountRow(2, 8);
  // X 800, Z 200: Rad = (40000 + 160000) / 400 = 500; alpha = atan(400 /
  // 300) = 53.13 deg, angle 106.26, Cf = Trunc(1.8546 x 500) = 927.
  Sizes(3, 0.8f, 0.4f, 0.2f);
  EXPECT_EQ(Texts(Foot()).back().text, "Cf=927mm");
  // X 600, Z 400: Rad = (160000 + 90000) / 800 = 312.5 < Z; beta = 180 -
  // atan(300 / 87.5) = 106.26 deg, Cf = Trunc(2 x 1.85459 x 312.5) = 1159.
  Sizes(3, 0.6f, 0.4f, 0.4f);
  const test::TDrawing high = Foot();
  EXPECT_EQ(Texts(high).back().text, "Cf=1159mm");
  EXPECT_EQ(Texts(high)[Texts(high).size() - 2].text, "R=" + Num_Str0(312.5f) + "mm");
}

// A trapezoid's narrow top (under 40 mm) counts as one corner: N - 3 bars
// are shared instead of N - 4.
TEST_F(ColumnPicturesTest, ANarrowTrapezoidTopSharesOneBarMore) {
  m.ColumnBuf.MainBarA = CountRow(2, 5);
  Sizes(4, 0.6f, 0.6f, 0.03f);  // 30 mm: 2 shared
  EXPECT_EQ(Circles(Foot()).size(), 6u);
  Sizes(4, 0.6f, 0.6f, 0.04f);  // 40 mm: 1 shared
  EXPECT_EQ(Circles(Foot()).size(), 5u);
  Sizes(4, 0.6f, 0.6f, 0.039f);  // 39 mm
  EXPECT_EQ(Circles(Foot()).size(), 6u);
}

// A trapezoid X 600, Y 600, Z 300: L = 50, R = 150, TR = Round(50) + 50 =
// 100, T = 80, B = 180; its top width above.
TEST_F(ColumnPicturesTest, TrapezoidOutlineAndTopWidth) {
  Sizes(4, 0.6f, 0.6f, 0.3f);
  const test::TDrawing c = Foot();
  EXPECT_EQ(test::ArgsOf(c, "Polyline")[0], (std::vector<int>{50, 180, 150, 180, 100, 80, 50, 80, 50, 180}));
  EXPECT_EQ(Texts(c), (std::vector<TText>{{90, 185, "600"}, {65, 65, "300"}, {34, 140, "600", 900}}));
}

// 1000 x 150 with a 500 top: s = 0.1, B - T = 2 x (Round(15) div 2) = 14, so
// the bar rows bb = bt: the slanted side's bars stand on row bb at column br
// instead of dividing by 0.
TEST_F(ColumnPicturesTest, ALowTrapezoidPaintsItsSlantedBarsWithoutAFault) {
  Sizes(4, 1.0f, 0.15f, 0.5f);
  m.ColumnBuf.MainBarA = CountRow(2, 8);
  const std::vector<TPoint> bars = Circles(Foot());
  // r = 4 over 1000, 500, 150, Trunc(522.0) = 522: a = 2, b = 1, c = 0, d = 1.
  ASSERT_EQ(bars.size(), 8u);
  EXPECT_EQ(bars.back(), (TPoint{143, 130}));
}

// Three horizontal legs: at both insets and the middle without an outer
// hoop, strictly inside at quarter steps with one. Hoop rectangle = outline
// 50..150 by 80..180; legs 53..147 by 83..177.
TEST_F(ColumnPicturesTest, HoopLegsWithAndWithoutAnOuterHoop) {
  m.ColumnHoopBuf.Lines[0] = {1, 100, 0, {}, 1, 3, 0, 0, 0, 0, 0};
  // Step (100 - 6) div 2 = 47: rows 83, 130, 177.
  EXPECT_EQ(SegmentsIn(Foot(), kPicGreen), (std::vector<TSeg>{{53, 83, 147, 83, kPicGreen},
                                                              {53, 130, 147, 130, kPicGreen},
                                                              {53, 177, 147, 177, kPicGreen}}));
  m.ColumnBuf.CHoopOuterBar = CountRow(1, 1);
  const test::TDrawing c = Foot();
  // Step 94 div 4 = 23: rows 106, 129, 152; the outer hoop 2 inside the outline.
  EXPECT_EQ(SegmentsIn(c, kPicGreen), (std::vector<TSeg>{{53, 106, 147, 106, kPicGreen},
                                                         {53, 129, 147, 129, kPicGreen},
                                                         {53, 152, 147, 152, kPicGreen}}));
  EXPECT_EQ(test::ArgsOf(c, "Polyline")[1], (std::vector<int>{52, 82, 148, 82, 148, 178, 52, 178, 52, 82}));
  EXPECT_EQ(c.CallsNamed("Polyline")[1].Pen.Color, kPicMaroon);
  // One vertical leg stands on the centre column; the head takes lines 3 and 4.
  m.ColumnHoopBuf.Lines[2] = {1, 100, 0, {}, 1, 0, 1, 0, 0, 0, 0};
  EXPECT_EQ(SegmentsIn(Head(), kPicGreen), (std::vector<TSeg>{{100, 83, 100, 177, kPicGreen}}));
}

// Hoop sizes given: the hoop rectangle is theirs, the outer hoop on it.
TEST_F(ColumnPicturesTest, HoopSizesPlaceTheHoopRectangle) {
  m.ColumnBuf.HoopX = 0.48f;
  m.ColumnBuf.HoopY = 0.48f;
  m.ColumnBuf.CHoopOuterBar = CountRow(1, 1);
  m.ColumnBuf.MainBarA = CountRow(2, 4);
  const test::TDrawing c = Foot();
  // Half of Round(80) = 40: 60..140 by 90..170; bars 7 inside.
  EXPECT_EQ(test::ArgsOf(c, "Polyline")[1], (std::vector<int>{60, 90, 140, 90, 140, 170, 60, 170, 60, 90}));
  EXPECT_EQ(Circles(c), (std::vector<TPoint>{{67, 163}, {133, 97}, {133, 163}, {67, 97}}));
}

TEST_F(ColumnPicturesTest, ZeroSizesDrawAThinStripAndOtherKindsNothing) {
  Sizes(1, 0.6f, 0);
  // Y = 10 mm: Round(10 / 6) div 2 = 1: rows 129..131.
  const test::TDrawing c = Foot();
  EXPECT_EQ(test::ArgsOf(c, "Polyline")[0], (std::vector<int>{50, 129, 150, 129, 150, 131, 50, 131, 50, 129}));
  EXPECT_EQ(Texts(c).back(), (TText{34, 140, "10", 900}));
  Sizes(5, 0.6f, 0.6f);
  const test::TDrawing none = Foot();
  EXPECT_TRUE(none.CallsNamed("Polyline").empty());
  EXPECT_TRUE(none.CallsNamed("TextOut").empty());
}

// The pedestal page: the foot shows the pedestal, the head stays empty.
TEST_F(ColumnPicturesTest, PedestalShowsItsFootOnly) {
  m.ListKind = kListPedestal;
  m.PedestalBuf.Shape = 1;
  m.PedestalBuf.SizeX = 0.8f;
  m.PedestalBuf.SizeY = 0.8f;
  m.PedestalBuf.MainBarA = CountRow(2, 4);
  m.PedestalBuf.GHoopOuterBar = CountRow(1, 1);
  m.PedestalHoopBuf.Lines[0] = {1, 100, 0, {}, 1, 2, 0, 0, 0, 0, 0};
  const TColumnPic v = ColumnPic_Setup(m);
  EXPECT_TRUE(v.Pedestal);
  EXPECT_TRUE(v.Foot.Outer);
  EXPECT_EQ(v.Foot.LegsH, 2);
  EXPECT_EQ(Texts(Foot()).front().text, "800");
  EXPECT_TRUE(Head().Calls.empty());
}

// A damaged count of 2 000 000 000 bars draws no more circles than the
// section has pixels.
TEST_F(ColumnPicturesTest, DamagedCountsStayWithinThePixels) {
  m.ColumnBuf.MainBarA = CountRow(2, 2000000000);
  EXPECT_LE(Circles(Foot()).size(), 4u + 4u * 87u);
  Sizes(2, 0.8f, 0);
  EXPECT_LE(Circles(Foot()).size(), 271u);
  m.ColumnHoopBuf.Lines[0] = {1, 100, 0, {}, 1, 2000000000, 0, 0, 0, 0, 0};
  EXPECT_LE(SegmentsIn(Foot(), kPicGreen).size(), 85u);  // legs 55..145 by 85..175: 84 + 1
}

}  // namespace
}  // namespace vorn
