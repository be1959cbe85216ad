#include "lists/pictures/girder_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/bar_rows.h"
#include "lists/list_counts.h"
#include "lists/pictures/picture_calls.h"
#include "lists/pictures/picture_drawing.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

namespace gfx = platform::gfx;
using test::CountRow;
using test::Dots;
using test::SegmentsIn;
using test::TDot;
using test::Texts;
using test::TSeg;
using test::TText;

constexpr gfx::TColor kGround = gfx::clBtnFace;

class GirderPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m.WorkDir = dir.path();
    m.ListKind = kListGirder;
    m.CurFloor = 2;
    All(0.4f, 1.0f);
  }
  // Every position the same width and depth, the stirrup the girder's.
  void All(float w, float d) {
    TGirderLstRec& g = m.GirderBuf;
    g.WidthA = g.WidthB = g.WidthC = g.StpWidthA = g.StpWidthB = g.StpWidthC = w;
    g.DepthA = g.DepthB = g.DepthC = g.StpHeightA = g.StpHeightB = g.StpHeightC = d;
  }
  void SaveFootings(std::vector<TFootingLstRec> footings) {
    TMemberLists files;
    files.WorkDir = dir.path();
    files.FootingList = std::move(footings);
    files.SaveMemberLists(kListFooting);
  }
  static TFootingLstRec Footing(const char* name, float x, float h1, float h2) {
    TFootingLstRec f{};
    f.Name = name;
    f.SizeX = x;
    f.H1 = h1;
    f.H2 = h2;
    return f;
  }
  test::TDrawing Draw(int position, int width = 240, int height = 200) {
    gfx::TRecordingCanvas c;
    GirderPic_Paint(GirderPic_Setup(m), position, c, width, height, kGround);
    return test::Take(c);
  }
  static bool Has(const std::vector<TSeg>& segs, const TSeg& s) {
    return std::find(segs.begin(), segs.end(), s) != segs.end();
  }

  test::TempFolder dir;
  TMemberLists m;
};

TEST_F(GirderPicturesTest, SetUpReplacesZeroSizesAndKeepsTheTop) {
  All(0, 0);
  m.GirderBuf.TopLevel = 0;
  const TGirderPic v = GirderPic_Setup(m);
  EXPECT_TRUE(v.Set);
  for (const TGirderPicPosition& p : v.Pos) {
    EXPECT_FLOAT_EQ(p.Width, 0.1f);
    EXPECT_FLOAT_EQ(p.Depth, 0.1f);
    EXPECT_FLOAT_EQ(p.StpWidth, 0.1f);
    EXPECT_FLOAT_EQ(p.StpHeight, 0.1f);
  }
  EXPECT_FLOAT_EQ(v.Top, 0);
  EXPECT_FALSE(v.Footing);
  // 0.1 x 0.1 m on 240 x 200: s = min(200 / 100, 160 / 100) = 1.6; L = 120 -
  // 80 = 40, R = 200, yB = 160 + 20 = 180.
  const test::TDrawing c = Draw(0);
  EXPECT_EQ(test::ArgsOf(c, "Rectangle"), (std::vector<std::vector<int>>{{40, 20, 200, 180}}));
  EXPECT_EQ(Texts(c)[1], (TText{110, 184, "100"}));
  EXPECT_EQ(Texts(c)[2], (TText{26, 110, "100", 900}));
}

// Depths 0.8, 0.6 and 1.0 at width 0.4 (240 x 200: W = 200, H = 160, cx =
// 120): s = min(200 / 400, 160 / 1000) = 0.16; all three at that scale.
TEST_F(GirderPicturesTest, OneScaleForTheThreeSections) {
  m.GirderBuf.DepthA = m.GirderBuf.StpHeightA = 0.8f;
  m.GirderBuf.DepthB = m.GirderBuf.StpHeightB = 0.6f;
  // L = 120 - Round(32) = 88; yB = Round(0.16 x d mm) + 20.
  EXPECT_EQ(test::ArgsOf(Draw(0), "Rectangle")[0], (std::vector<int>{88, 20, 152, 148}));
  EXPECT_EQ(test::ArgsOf(Draw(1), "Rectangle")[0], (std::vector<int>{88, 20, 152, 116}));
  EXPECT_EQ(test::ArgsOf(Draw(2), "Rectangle")[0], (std::vector<int>{88, 20, 152, 180}));  // fills H
}

TEST_F(GirderPicturesTest, NothingBeforeTheFirstSetUp) {
  gfx::TRecordingCanvas c;
  GirderPic_Paint(TGirderPic{}, 0, c, 240, 200, kGround);
  EXPECT_TRUE(c.Calls.empty());
}

// Floor 1: footing "F1" of 1.2 m, h1 0.3, h2 0.2 under a 0.4 x 1.0 girder:
// maxW = 1.6, s = min(200 / 1600, 160 / 1000) = 0.125. L = 95, R = 145, yB
// = 145; fx0 = 120 - 75 = 45, fx1 = 195; yF1 = 145 - Round(37.5...) = 107
// (0.3 as stored is a little above), yF2 = 107 - 25 = 82: 0.5 m up (62.5 px).
TEST_F(GirderPicturesTest, StripFootingUnderAFoundationGirder) {
  SaveFootings({Footing("F2", 2.0f, 0.5f, 0.5f), Footing("F1", 1.2f, 0.3f, 0.2f)});
  m.CurFloor = 1;
  m.NunoBuf.StripFootingName = "F1";
  const test::TDrawing c = Draw(1);
  EXPECT_EQ(test::ArgsOf(c, "Rectangle")[0], (std::vector<int>{95, 20, 145, 145}));
  const auto lines = test::ArgsOf(c, "Polyline");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], (std::vector<int>{95, 82, 45, 107, 45, 145, 95, 145}));
  EXPECT_EQ(lines[1], (std::vector<int>{145, 82, 195, 107, 195, 145, 145, 145}));
  // Its heights at the left, rotated: ticks on 82, 145, 107 from 31 to 41.
  const std::vector<TSeg> black = SegmentsIn(c, gfx::clBlack);
  for (int row : {82, 145, 107}) EXPECT_TRUE(Has(black, {31, row, 41, row})) << row;
  EXPECT_TRUE(Has(black, {36, 82, 36, 145}));
  const std::vector<TText> texts = Texts(c);
  EXPECT_EQ(texts[texts.size() - 2], (TText{21, 136, "300", 900}));  // (145 + 107) div 2 + 10
  EXPECT_EQ(texts.back(), (TText{21, 104, "200", 900}));            // (107 + 82) div 2 + 10
}

TEST_F(GirderPicturesTest, StripFootingNamesMatchWholeAndTheLastWins) {
  SaveFootings({Footing("F1", 1.2f, 0.3f, 0.2f), Footing("F1 ", 2.0f, 0.3f, 0.2f), Footing("f1", 2.0f, 0.3f, 0.2f),
                Footing("F1", 0.8f, 0.3f, 0.0f)});
  TFootingLstRec found{};
  EXPECT_TRUE(FindSavedStripFooting(dir.path(), "F1", found));
  EXPECT_FLOAT_EQ(found.SizeX, 0.8f);  // the later equal name
  EXPECT_TRUE(FindSavedStripFooting(dir.path(), "F1 ", found));
  EXPECT_FLOAT_EQ(found.SizeX, 2.0f);
  EXPECT_FALSE(FindSavedStripFooting(dir.path(), "F", found));
  EXPECT_FALSE(FindSavedStripFooting(dir.path(), "", found));
  // No h2: one height only.
  m.CurFloor = 1;
  m.NunoBuf.StripFootingName = "F1";
  const std::vector<TText> texts = Texts(Draw(0));
  EXPECT_EQ(texts.back().text, "300");
  // Another floor, or a name that no footing has: none.
  m.CurFloor = 2;
  EXPECT_FALSE(GirderPic_Setup(m).Footing);
  m.CurFloor = 1;
  m.NunoBuf.StripFootingName = "F9";
  EXPECT_FALSE(GirderPic_Setup(m).Footing);
  // A folder without list files: none, no fault.
  m.WorkDir = dir.path() + "/nothing";
  m.NunoBuf.StripFootingName = "F1";
  EXPECT_FALSE(GirderPic_Setup(m).Footing);
}

// S.L. against a 0.8 m girder (s = min(0.5, 160 / 800) = 0.2; R = 120 + 40):
// on the top for t 0, 5 pixels above for t < 0, at the depth for 0 < t <= d,
// 9 pixels under the bottom for t > d.
TEST_F(GirderPicturesTest, StructuralLevelRows) {
  All(0.4f, 0.8f);
  const struct {
    float t;
    int row;
  } cases[] = {{0.0f, 20}, {-0.1f, 15}, {0.3f, 80}, {0.8f, 180}, {0.81f, 189}, {1.2f, 189}};
  for (const auto& k : cases) {
    m.GirderBuf.TopLevel = k.t;
    const test::TDrawing c = Draw(0);
    EXPECT_TRUE(Has(SegmentsIn(c, gfx::clBlack), {160, k.row, 220, k.row})) << k.t;
    EXPECT_EQ(Texts(c)[0], (TText{200, k.row - 12, "S.L."})) << k.t;
  }
}

// A stirrup height of -0.5 on a 1.5 m girder hangs 0.5 m from the top: s =
// min(0.5, 160 / 1500) = 0.10667; sT = 20, sB = Round(53.3) + 20 = 73.
TEST_F(GirderPicturesTest, ANegativeStirrupHeightHangsFromTheTop) {
  All(0.4f, 1.5f);
  m.GirderBuf.StpHeightA = -0.5f;
  m.GirderBuf.TopBarA = CountRow(2, 1);
  m.GirderBuf.BottomBarA = CountRow(2, 1);
  const test::TDrawing c = Draw(0);
  // L = 120 - Round(21.3) = 99, sR = 99 + Round(42.7) = 142.
  EXPECT_EQ(test::ArgsOf(c, "Polyline")[0], (std::vector<int>{99, 20, 142, 20, 142, 73, 99, 73, 99, 20}));
  // One bar each at sL + 43 div 2 = 120, on rows sT + 6 and sB - 10.
  EXPECT_EQ(Dots(c), (std::vector<TDot>{{120, 26, kPicNavy, kPicNavy}, {120, 63, kPicNavy, kPicNavy}}));
}

// A 0.6 x 0.6 girder on 340 x 340 (W = H = 300): s = 0.5, the stirrup 300
// pixels wide from sL = 20; bx0 = 26, bx1 = 310, byT = 26, byB = 310.
class GirderBarsTest : public GirderPicturesTest {
 protected:
  void SetUp() override {
    GirderPicturesTest::SetUp();
    All(0.6f, 0.6f);
  }
  test::TDrawing Bars() { return Draw(0, 340, 340); }
};

// Four top bars: sp = Trunc(294 / 4) = 73: bx0, bx1, bx0 + 2 + 73, bx0 + 2 + 146.
TEST_F(GirderBarsTest, MainBarsSpreadOverTheStirrup) {
  m.GirderBuf.TopBarA = CountRow(2, 4, 1, 2);
  m.GirderBuf.BottomBarA = CountRow(2, 3);
  auto navy = [](int x, int y) { return TDot{x, y, kPicNavy, kPicNavy}; };
  EXPECT_EQ(Dots(Bars()), (std::vector<TDot>{navy(26, 26), navy(310, 26), navy(101, 26), navy(174, 26),  // 4
                                             navy(26, 32), navy(310, 32),                                 // 2 below
                                             navy(26, 310), navy(310, 310), navy(126, 310)}));  // 3: sp 98
  // A bar size without its count, or a count without its size: nothing.
  m.GirderBuf.TopBarA = CountRow(0, 4);
  m.GirderBuf.BottomBarA = CountRow(2, 0);
  EXPECT_TRUE(Dots(Bars()).empty());
}

// Web bars 4: two pairs; sv = Trunc((300 - 6) / 3) = 98: rows byB - 98 =
// 212 and byT + 98 = 124, the lower tie to bx1 + 2, the upper to bx1 + 3.
TEST_F(GirderBarsTest, WebBarsInPairsWithDottedTies) {
  m.GirderBuf.WebBar = CountRow(1, 4);
  const test::TDrawing c = Bars();
  auto open = [](int x, int y) { return TDot{x, y, kPicMaroon, kPicMaroon, gfx::bsClear}; };
  EXPECT_EQ(Dots(c), (std::vector<TDot>{open(26, 212), open(310, 212), open(26, 124), open(310, 124)}));
  EXPECT_EQ(SegmentsIn(c, kPicMaroon), (std::vector<TSeg>{{27, 211, 312, 211, kPicMaroon, gfx::psDot},
                                                         {27, 123, 313, 123, kPicMaroon, gfx::psDot}}));
  // One web bar: no pair; a damaged -2 beside it neither (and no step of 0 / 0).
  m.GirderBuf.WebBar = CountRow(1, 1);
  EXPECT_TRUE(Dots(Bars()).empty());
  m.GirderBuf.WebBar = CountRow(1, 1, 1, -2);
  EXPECT_TRUE(Dots(Bars()).empty());
  // Two web bars: one pair in the middle (sT + 300 div 2 = 170).
  m.GirderBuf.WebBar = CountRow(1, 2);
  EXPECT_EQ(Dots(Bars()).front(), open(26, 170));
  // Six: three pairs, sv = Trunc(294 / 4) = 73: rows 310 - 73, 26 + 73 and
  // the third at byT + 2 x 73 - 2 = 170.
  m.GirderBuf.WebBar = CountRow(1, 6);
  const std::vector<TDot> six = Dots(Bars());
  ASSERT_EQ(six.size(), 6u);
  EXPECT_EQ(six[0].top, 237);
  EXPECT_EQ(six[2].top, 99);
  EXPECT_EQ(six[4].top, 170);
}

// Three auxiliary legs: sa = Trunc(294 / 5) = 58 at bx0 + 58, bx1 - 58 and
// bx0 + 116, from byT to byB + 4; the stirrup rectangle round the bars.
TEST_F(GirderBarsTest, AuxiliaryLegsAndTheStirrup) {
  m.GirderBuf.SubStpBarA = CountRow(1, 1);
  m.GirderBuf.SubStpBarA.Times = 3;
  m.GirderBuf.StpBarA = CountRow(1, 200);
  const test::TDrawing c = Bars();
  EXPECT_EQ(SegmentsIn(c, kPicTeal), (std::vector<TSeg>{{84, 26, 84, 314, kPicTeal},
                                                       {252, 26, 252, 314, kPicTeal},
                                                       {142, 26, 142, 314, kPicTeal}}));
  EXPECT_EQ(test::ArgsOf(c, "Polyline").back(), (std::vector<int>{24, 315, 315, 315, 315, 24, 24, 24, 24, 315}));
  EXPECT_EQ(c.CallsNamed("Polyline").back().Pen.Color, kPicTeal);
  // One leg in the middle; no legs without a count.
  m.GirderBuf.SubStpBarA.Times = 1;
  EXPECT_EQ(SegmentsIn(Bars(), kPicTeal), (std::vector<TSeg>{{170, 26, 170, 314, kPicTeal}}));
  m.GirderBuf.SubStpBarA.Times = 0;
  EXPECT_TRUE(SegmentsIn(Bars(), kPicTeal).empty());
}

// A damaged count draws no more dots than the stirrup is wide.
TEST_F(GirderBarsTest, DamagedCountsStayWithinThePixels) {
  m.GirderBuf.TopBarA = CountRow(2, 2000000000);
  m.GirderBuf.WebBar = CountRow(2, 2000000000);
  m.GirderBuf.SubStpBarA = CountRow(1, 1);
  m.GirderBuf.SubStpBarA.Times = 2000000000;
  const test::TDrawing c = Bars();
  EXPECT_LE(Dots(c).size(), 2u + 301u + 2u * (2u + 301u));
  EXPECT_LE(SegmentsIn(c, kPicTeal).size(), 2u + 301u);
}

}  // namespace
}  // namespace vorn
