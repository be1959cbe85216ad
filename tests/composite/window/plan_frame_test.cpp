// The plan frame of the composite-member window: extent, fit, the two
// conversions and the rulers.

#include <gtest/gtest.h>

#include "composite/window/views/plan_frame.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// Builds small one-floor models by hand and compares the computed plan frame with figures worked
// out in the comments. Data takes one path: nodes, member vertices and frame dimensions give an
// extent in the view state, the extent and a box size give scale and origin, and the pixel
// conversions and rulers read those. A changed model therefore needs the extent computed again
// before the scale. The small builders zero each record first, so a test states only the fields it
// depends on. Ruler output is checked through recording canvases rather than pixels.
TComplexGXRec Node(float x, float y, float dx = 0, float dy = 0) {
  TComplexGXRec n{};
  n.X = x;
  n.Y = y;
  n.DX = dx;
  n.DY = dy;
  return n;
}

TComplexBGRec Grid(float x, float y) {
  TComplexBGRec g{};
  g.X = x;
  g.Y = y;
  return g;
}

TComplexGLRec Ref(const char* name, std::int32_t a, std::int32_t b) {
  TComplexGLRec r{};
  r.LineName = name;
  r.StColumn = a;
  r.EdColumn = b;
  return r;
}

// Model and view state are new for each test, but within one test v keeps its values between
// calculations, so the looping tests also show that an extent is rebuilt and not merely widened.
class PlanFrame : public ::testing::Test {
 protected:
  PlanFrame() {
    m.FloorCount = 1;
    m.CurFloor = 1;
    m.Resize();
  }
  std::vector<TComplexGXRec>& nodes() { return m.NodesOf(1); }
  // The floor 0 ... 10 x 0 ... 4 m in the box 1000 x 600.
  void TenByFour() {
    nodes() = {Node(0, 0), Node(10, 0), Node(10, 4), Node(0, 4)};
    CalcPlanExtent(m, v);
    // Takes only the view state, so it relies on the extent that CalcPlanExtent has just written
    // there.
    CalcPlanScale(v, 1000, 600);
  }
  TComplexModel m;
  TComplexViewState v;
};

TEST_F(PlanFrame, FitsTheFloorIntoTheBoxAndConvertsBothWays) {
  TenByFour();
  // Horizontal candidate (1000 - 100 - 50) / 10000 = 0.085, vertical
  // (600 - 60 - 50) / 4000 = 0.1225: the smaller.
  EXPECT_FLOAT_EQ(v.PlanPixPerMm, 0.085f);
  EXPECT_FLOAT_EQ(v.PlanPixPerM, 85.0f);
  // 500 - Round(85 x 10 / 2) + 0 = 75; 300 + Round(85 x 4 / 2) - 0 = 470.
  EXPECT_EQ(v.PlanOriginX, 75);
  EXPECT_EQ(v.PlanOriginY, 470);
  // 10 m x 85 + 75 = 925; 470 - 4 m x 85 = 130.
  EXPECT_EQ(v.Plan().ToPixelX(10), 925);
  EXPECT_EQ(v.Plan().ToPixelY(4), 130);
  float x = 0, y = 0;
  // (925 - 75) / 0.085 = 10000 mm and (470 - 130) / 0.085 = 4000 mm: whole millimetres, so
  // snapping does not alter the round trip.
  ASSERT_TRUE(PlanPixelToPos(v, 925, 130, x, y));
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_FLOAT_EQ(y, 4.0f);
  // One pixel right of the origin: 1 / 0.085 = 11.76 mm, snapped to 12 mm;
  // the frame pick keeps 1 / 85 m.
  ASSERT_TRUE(PlanPixelToPos(v, 76, 470, x, y));
  EXPECT_FLOAT_EQ(x, 0.012f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  ASSERT_TRUE(PlanPixelToPosExact(v, 76, 470, x, y));
  // 1 / 85 = 0.011765 m is 0.000235 m short of the snapped 0.012, far more than the tolerance, so
  // a snapped result would fail here.
  EXPECT_NEAR(x, 1.0 / 85.0, 1e-7);
}

TEST_F(PlanFrame, ExtentHoldsTheOriginNodesAndVerticesAndTakesOffTheNodeOffset) {
  struct Case {
    float nodeX;
    float minX;  // expected
    const char* why;
  };
  // The second case also shows that the stored X alone is compared with -5000: with DX added it
  // would be exactly -5000 and miss the offset rule.
  const Case cases[] = {
      {-9999.0f, 0.0f, "X -9999 + 0.5 + 10000 = 1.5: near the origin"},
      {-5000.5f, 0.0f, "just below -5000: -5000.5 + 0.5 + 10000 = 5000"},
      {-5000.0f, -4999.5f, "at -5000 the offset rule does not apply"},
      {-4999.0f, -4998.5f, "above -5000: as stored"},
  };
  for (const Case& c : cases) {
    nodes() = {Node(2, 3), Node(c.nodeX, 1, 0.5f, 0)};
    TComplexRec r{};
    r.FirstPoint = 0;
    r.EndPoint = 2;  // the vertex before the end vertex is the last counted
    m.MembersOf(1) = {r};
    TComplexPtRec p0{}, p1{}, p2{};
    p0.X = 1;
    p0.Y = 7;
    p1.X = 3;
    p1.Y = -2;
    p2.X = 50;  // past the member's end: not counted
    // p0 supplies the highest Y (7) and p1 the lowest (-2), hence the span of 9; the nodes' own Y
    // values, 3 and 1, lie between them.
    m.PointsOf(1) = {p0, p1, p2};
    CalcPlanExtent(m, v);
    EXPECT_FLOAT_EQ(v.PlanMinX, c.minX) << c.why;
    EXPECT_FLOAT_EQ(v.PlanMinY, -2.0f) << c.why;
    EXPECT_FLOAT_EQ(v.PlanMaxY, 7.0f) << c.why;
    EXPECT_FLOAT_EQ(v.PlanSpanY, 9.0f) << c.why;
  }
  // Holds for the last case only, where p1 gives the 3; the second case reaches 5000 through its
  // node. A counted p2 would make it 50.
  EXPECT_FLOAT_EQ(v.PlanMaxX, 3.0f);
}

TEST_F(PlanFrame, FrameDimensionsWidenTheExtentOnlyWhileShownForAChosenFrame) {
  nodes() = {Node(0, 0), Node(4, 4)};
  TFrameRec frame;
  frame.FirstDim = 0;
  frame.EndDim = 1;
  m.Frames.FrameList = {frame};
  m.Frames.CurFrame = 0;
  TFrameDimRec d;
  d.P1X = 20;  // P1 and P3 never count
  d.P2X = 6;
  d.P2Y = -1;
  d.P4X = 7;
  d.P4Y = -1;
  m.Frames.FrameDimList = {d};
  struct Case {
    std::int32_t stage;
    bool shown;
    float maxX;
  };
  // The shown case runs first and leaves 7, so the other two must come back down to the nodes' 4.
  for (const Case& c : {Case{10, true, 7.0f}, Case{10, false, 4.0f}, Case{9, true, 4.0f}}) {
    v.EditStage = c.stage;
    v.CheckBox10Checked = c.shown;
    CalcPlanExtent(m, v);
    EXPECT_FLOAT_EQ(v.PlanMaxX, c.maxX) << c.stage << " " << c.shown;
  }
}

TEST_F(PlanFrame, AWideBoxTakesTheVerticalScaleAndCentresThePlan) {
  nodes() = {Node(0, 0), Node(10, 4)};
  CalcPlanExtent(m, v);
  CalcPlanScale(v, 2000, 600);
  // Horizontal (2000 - 200 - 50) / 10000 = 0.175 > vertical 490 / 4000 = 0.1225.
  EXPECT_FLOAT_EQ(v.PlanPixPerMm, 0.1225f);
  const int left = v.Plan().ToPixelX(0);
  const int right = 2000 - v.Plan().ToPixelX(10);
  // The plan is 122.5 x 10 = 1225 pixels wide, which leaves 775 of the 2000 for both sides; an odd
  // remainder cannot be halved, hence the one pixel allowed.
  EXPECT_LE(std::abs(left - right), 1);
  EXPECT_EQ(v.Plan().ToPixelY(0), 300 + 245);  // 300 + Round(122.5 x 4 / 2)
}

TEST_F(PlanFrame, AFloorWithoutExtentHasScaleZeroAndNoPixelStandsForAPosition) {
  nodes() = {Node(0, 0), Node(5, 0)};  // no height
  CalcPlanExtent(m, v);
  // The width of 5 m would give a usable horizontal candidate, but a zero height alone is enough
  // to make the scale 0.
  CalcPlanScale(v, 1000, 600);
  EXPECT_EQ(v.PlanPixPerMm, 0.0f);
  float x = 1, y = 1;
  EXPECT_FALSE(PlanPixelToPos(v, 500, 300, x, y));
  EXPECT_FALSE(PlanPixelToPosExact(v, 500, 300, x, y));
  // Everything draws on the origin pixel.
  EXPECT_EQ(v.Plan().ToPixelX(5), v.PlanOriginX);
}

std::vector<std::string> Texts(const gfx::TRecordingCanvas& c) {
  std::vector<std::string> out;
  // Keeps the drawing order, so comparing the lists also checks the sequence in which the texts
  // were written.
  for (const auto& call : c.CallsNamed("TextOut")) out.push_back(call.Text);
  return out;
}

TEST_F(PlanFrame, RulersWriteSpansCentredBetweenTheirGridLines) {
  TenByFour();
  m.GridXList = {Grid(0, 0), Grid(6, 0)};
  m.GridYList = {Grid(0, 0), Grid(0, 4)};
  gfx::TRecordingCanvas x, y;
  DrawPlanRulers(x, y, m, v);
  const auto xs = x.CallsNamed("TextOut");
  ASSERT_EQ(Texts(x), (std::vector<std::string>{"0", "6000"}));
  // The zero is not placed at its grid line's column 75: its single character starts at 0 - 3 x 1
  // = -3.
  EXPECT_EQ(xs[0].Args, (std::vector<int>{-3, 2}));
  // Lines at 75 and 75 + 510 = 585: midpoint 75 + 255 = 330, minus 3 x 4 = 318.
  EXPECT_EQ(xs[1].Args, (std::vector<int>{318, 2}));
  EXPECT_EQ(xs[1].Font.Name, "ＭＳ Ｐゴシック");
  EXPECT_EQ(xs[1].Font.Height, 10);
  EXPECT_EQ(xs[1].Font.EffectiveWeight(), 500);
  EXPECT_EQ(xs[1].Font.Escapement, 0);
  EXPECT_EQ(xs[1].Font.Color, gfx::clBlack);
  const auto ys = y.CallsNamed("TextOut");
  ASSERT_EQ(Texts(y), (std::vector<std::string>{"0", "4000"}));
  EXPECT_EQ(ys[0].Args, (std::vector<int>{2, 3}));
  // Rows 470 and 130: midway 470 + (130 - 470) / 2 = 300, plus 3 x 4 = 312.
  EXPECT_EQ(ys[1].Args, (std::vector<int>{2, 312}));
  // 900 tenths of a degree turns the text to run up the page, which is why half its length is
  // added to the row here but subtracted from the column on the other ruler.
  EXPECT_EQ(ys[1].Font.Escapement, 900);
}

TEST_F(PlanFrame, OneGridLineWritesOnlyTheZero) {
  TenByFour();
  // The line stands at 3 m, yet the text is still 0: figures are distances from the previous line,
  // not positions.
  m.GridXList = {Grid(3, 0)};
  gfx::TRecordingCanvas x, y;
  DrawPlanRulers(x, y, m, v);
  EXPECT_EQ(Texts(x), (std::vector<std::string>{"0"}));
  EXPECT_TRUE(Texts(y).empty());
}

TEST_F(PlanFrame, ReferenceLineNamesGoToTheRulerOfTheirDirection) {
  TenByFour();
  // Nodes 0 (0,0), 1 (10,0), 2 (10,4), 3 (0,4), 4 (4,4), 5 (0,2).
  nodes().push_back(Node(4, 4));
  // Both added nodes lie inside the floor, so the extent and scale from TenByFour still fit.
  nodes().push_back(Node(0, 2));
  m.SegmentsOf(1) = {
      Ref("X1", 0, 5), Ref("X1", 5, 3),  // one run up the page: steep
      Ref("D1", 0, -9996),               // to node -9996 + 10000 = 4: 340 x 340 pixels, 45 degrees
      Ref("Y1", 3, 2),                   // across
  };
  gfx::TRecordingCanvas x, y;
  DrawPlanRulers(x, y, m, v);
  const auto xs = x.CallsNamed("TextOut");
  // Two segments of one name in a row give one text. No grid lines are set, so no 0 comes before
  // it.
  ASSERT_EQ(Texts(x), (std::vector<std::string>{"X1"}));
  // The run's end (node 3, column 75) minus 8 x 2 / 2.
  EXPECT_EQ(xs[0].Args, (std::vector<int>{75 - 8, 2}));
  const auto ys = y.CallsNamed("TextOut");
  // D1 at exactly 45 degrees does not count as steep and goes to this ruler, where names stand at
  // the start of the run and not at its end.
  ASSERT_EQ(Texts(y), (std::vector<std::string>{"D1", "Y1"}));
  // Start rows 470 (node 0) and 130 (node 3), plus 4 x 2 / 2.
  EXPECT_EQ(ys[0].Args, (std::vector<int>{2, 474}));
  EXPECT_EQ(ys[1].Args, (std::vector<int>{2, 134}));
}

}  // namespace
}  // namespace vorn::test
