// Painting of the plan box: the fit, the colours of node dots and member
// segments by part, tool and marks, the order of a full repaint, the region
// indicator, the rulers and the line overlays, on a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/program_tables.h"
#include "grid/window/grid_drawing.h"
#include "plan/editor/plan_editor_state.h"
#include "plan/editor/plan_element_drawing.h"
#include "plan/editor/plan_line_overlays.h"
#include "plan/editor/plan_painting.h"
#include "plan/editor/plan_rulers.h"
#include "plan/editor/plan_view_fit.h"
#include "plan/model/plan_view_transform.h"
#include "plan_fixture.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// Checks the plan painting by reading the log of a recording canvas instead of pixels. A test
// builds nodes and lines in the fixture's model, sets part, tool and marks, then either runs a
// full repaint through Paint or calls one drawing function directly. The canvas logs each call
// with the pen, brush and font in force at that moment, so colours and order can be asserted
// afterwards. Screen positions exist only after a repaint or after FszNodesToScreen, so tests that
// check coordinates run one of them first. The log keeps growing until Clear, so tests that draw
// repeatedly and count calls clear it in between.
class PlanPainting : public ::testing::Test {
 protected:
  void SetUp() override { SetFloors(3, 0, 2); }
  TFszModel& m() { return f.m(); }
  // A full repaint of a box of w x h onto the recording canvas.
  TXYCheckState Paint(int w = 1000, int h = 600) {
    TPlanDrawTarget t;
    t.Canvas = &canvas;
    // The callback runs when the repaint reaches the rulers and stores the log length at that
    // point, so rulersAt is the index of the first call made after it. The log is not cleared
    // here: a second Paint in the same test appends to the first.
    return PaintFloorPlan(m(), st, t, w, h, [&] { rulersAt = canvas.Calls.size(); });
  }
  PlanFixture f;
  TPlanEditorState st;
  gfx::TRecordingCanvas canvas;
  std::size_t rulersAt = 0;
};

// At 85 pixels a metre the 10 m width takes 850 of 1000 pixels, leaving 75 on either side. The 4 m
// height takes 340 of 600, leaving 130. Screen y grows downwards, so the origin lies at 600 - 130
// = 470 and the upper node at 470 - 340 = 130.
TEST_F(PlanPainting, FitCentresTheRangeWithTheOriginInABoxAndMapsPlanPointsToPixels) {
  AddNode(m(), 0, 0);
  AddNode(m(), 10, 4);
  Paint(1000, 600);
  // The scale is in units of 1000 pixels a metre: 0.085 stands for 85.
  EXPECT_FLOAT_EQ(m().ViewScale, 0.085f);
  EXPECT_EQ(m().ViewOriginX, 75);
  EXPECT_EQ(m().ViewOriginY, 470);
  EXPECT_EQ(m().Column[1].ScreenX, 925);
  EXPECT_EQ(m().Column[1].ScreenY, 130);
  float x = 0, y = 0;
  // The way back uses the fit stored in the model: (925 - 75) / 85 = 10 and (470 - 130) / 85 = 4.
  // x and y are output arguments, meaningful only when the call returns true.
  ASSERT_TRUE(PlanPixelToMetres(m(), 925, 130, x, y));
  EXPECT_NEAR(x, 10.0f, 1e-4);
  EXPECT_NEAR(y, 4.0f, 1e-4);
}

// The nodes span only 20 to 26 in x, but the fitted range is widened to include 0, so the extent
// is 26 and not 6. Without that the origin would fall outside the box.
TEST_F(PlanPainting, APlanInThePositiveQuadrantKeepsTheOriginInsideTheBox) {
  AddNode(m(), 20, 10);
  AddNode(m(), 26, 14);
  Paint(800, 500);
  EXPECT_FLOAT_EQ(st.PlanMinX, 0.0f);
  EXPECT_FLOAT_EQ(st.PlanExtentX, 26.0f);
  EXPECT_GT(m().ViewOriginX, 0);
  EXPECT_LT(m().ViewOriginY, 500);
  EXPECT_LT(m().Column[1].ScreenX, 800);
  EXPECT_GT(m().Column[1].ScreenY, 0);
}

// A scale of 0 marks a plan that cannot be fitted. Nodes then collapse onto the origin pixel and
// are still painted, while the conversion from pixels must refuse, since it would have to divide
// by the scale.
TEST_F(PlanPainting, APlanWithoutExtentPaintsOnTheOriginPixelAndConvertsNoPixel) {
  AddNode(m(), 0, 0);
  Paint();
  EXPECT_EQ(m().ViewScale, 0.0f);
  EXPECT_EQ(m().Column[0].ScreenX, m().ViewOriginX);
  EXPECT_FALSE(canvas.CallsNamed("Pie").empty());
  float x = 1, y = 1;
  EXPECT_FALSE(PlanPixelToMetres(m(), 500, 300, x, y));
  // A plan only in X (a single line) has no height either.
  AddNode(m(), 6, 0);
  // Now the extent is 6 by 0. One flat direction is enough to give scale 0, so both extents must
  // be above zero for a usable fit.
  Paint();
  EXPECT_EQ(m().ViewScale, 0.0f);
  EXPECT_FALSE(PlanPixelToMetres(m(), 10, 10, x, y));
}

// One node is redrawn under different settings. The colour depends on part and tool as well as on
// the mark: with part 6 and tool 22, status 10003 gives green but 20000 gives lime, and a Bar1 of
// 3 shows fuchsia under tool 11 but not under tool 6.
TEST_F(PlanPainting, NodeDotsTakeTheColourOfTheirMarks) {
  AddNode(m(), 0, 0);
  struct Case {
    std::int32_t part, tool, status, bar;
    gfx::TColor colour;
  } cases[] = {
      {1, 0, 0, 0, kPlanGrey},
      {1, 0, -2, 0, gfx::clRed},
      {1, 0, -99, 0, gfx::clYellow},
      {1, 0, -100, 0, gfx::clRed},
      {1, 0, -101, 0, gfx::clGreen},
      {6, 22, 10003, 0, gfx::clGreen},
      // Above 10002 as well, but the slant-height mark wins.
      {6, 22, 20000, 0, gfx::clLime},
      {6, 22, -10500, 0, gfx::clRed},
      {5, 11, 0, 3, gfx::clFuchsia},
      // End bars show only in the wall end-bar tool; a mark still wins there.
      {5, 6, 0, 3, kPlanGrey},
      {5, 11, -2, 3, gfx::clRed},
  };
  // The same node serves all cases, so every field the colour depends on is set again in each
  // round; a value left over from the previous case would otherwise decide the colour.
  for (const Case& c : cases) {
    m().CurPart = c.part;
    m().SubMode = c.tool;
    m().Column[0].Status = c.status;
    m().NodeIron[0].Bar1 = c.bar;
    canvas.Clear();
    DrawFszNode(canvas, m(), 0);
    // A dot is exactly one canvas call. The assertion also guards the index 0 used below.
    ASSERT_EQ(canvas.Calls.size(), 1u);
    EXPECT_EQ(canvas.Calls[0].Brush.Color, c.colour) << c.part << "/" << c.tool << " status " << c.status;
    EXPECT_EQ(canvas.Calls[0].Pen.Color, c.colour);
  }
  // Done after the loop because the cases above need a node that is drawn.
  m().Column[0].PointState = -1;
  canvas.Clear();
  DrawFszNode(canvas, m(), 0);
  EXPECT_TRUE(canvas.Calls.empty()) << "a deleted point has no dot";
}

// Drawing a segment can also change the model, hence the expected status afterwards: -98 turns
// into -100 with 3/6 and 6/7, but stays -98 with 6/11. Screen positions are not set up, as only
// the pen is checked.
TEST_F(PlanPainting, MemberSegmentsTakeTheColourOfPartToolAndMarks) {
  AddNode(m(), 0, 0);
  AddNode(m(), 6, 0);
  AddLine(m(), {0, 1});
  // A reference into the model, not a copy, so the status written by the drawing can be read back
  // through it.
  TFszGBWRec& g = m().GBW[0][0];
  // The part 5 rows carry their mark in wstatus and leave status at 0; the other rows do the
  // reverse.
  struct Case {
    std::int32_t part, tool, status, wstatus;
    gfx::TColor colour;
    int width;
    gfx::TPenMode mode;
    std::int32_t after;  // Status after the drawing
  } cases[] = {
      {1, 3, 1, 0, gfx::clYellow, 1, gfx::pmCopy, 1},
      {1, 4, 1, 0, kPlanGrey, 1, gfx::pmCopy, 1},
      {2, 0, -1, 0, gfx::clYellow, 1, gfx::pmCopy, -1},
      {2, 0, 1, 0, gfx::clRed, 1, gfx::pmCopy, 1},
      {2, 0, -2, 0, gfx::clRed, 1, gfx::pmCopy, -2},
      {2, 0, -3, 0, gfx::clWhite, 1, gfx::pmCopy, -3},
      {2, 0, -99, 0, gfx::clRed, 1, gfx::pmCopy, -99},
      {3, 1, -1, 0, gfx::clYellow, 1, gfx::pmCopy, -1},
      {4, 6, 0, 0, gfx::clBlue, 3, gfx::pmCopy, 0},
      {4, 11, 0, 0, gfx::clFuchsia, 3, gfx::pmCopy, 0},
      {4, 6, -100, 0, kPlanSilver, 3, gfx::pmCopy, -100},
      {3, 6, -98, 0, gfx::clYellow, 3, gfx::pmCopy, -100},
      {3, 11, -99, 0, gfx::clRed, 3, gfx::pmCopy, -99},
      {5, 6, 0, -1, gfx::clYellow, 1, gfx::pmCopy, 0},
      {5, 26, 0, 1, gfx::clRed, 1, gfx::pmCopy, 0},
      {5, 6, 0, -99, gfx::clRed, 1, gfx::pmCopy, 0},
      {5, 6, 0, -100, gfx::clYellow, 1, gfx::pmCopy, 0},
      {5, 6, 0, -98, gfx::clGreen, 1, gfx::pmXor, 0},
      {5, 2, 0, -5, gfx::clRed, 1, gfx::pmCopy, 0},
      {5, 2, 0, 7, kPlanGrey, 1, gfx::pmCopy, 0},
      {6, 1, -99, 0, gfx::clYellow, 1, gfx::pmCopy, -99},
      {6, 5, -99, 0, gfx::clYellow, 1, gfx::pmCopy, -99},
      {6, 7, -100, 0, gfx::clYellow, 1, gfx::pmCopy, -100},
      {6, 7, -99, 0, gfx::clRed, 1, gfx::pmCopy, -99},
      {6, 7, -98, 0, gfx::clGreen, 1, gfx::pmXor, -100},
      {6, 12, -99, 0, gfx::clRed, 1, gfx::pmCopy, -99},
      {6, 13, -100, 0, gfx::clYellow, 1, gfx::pmCopy, -100},
      // The line-merge tools keep the mark.
      {6, 11, -98, 0, gfx::clGreen, 1, gfx::pmXor, -98},
      {6, 22, -101, 0, gfx::clRed, 1, gfx::pmCopy, -101},
      {6, 3, -99, 0, kPlanGrey, 1, gfx::pmCopy, -99},
  };
  for (const Case& c : cases) {
    m().CurPart = c.part;
    m().SubMode = c.tool;
    g.Status = c.status;
    g.WStatus = c.wstatus;
    canvas.Clear();
    DrawFszGBWSegment(canvas, m(), 0, 0);
    const auto lines = canvas.CallsNamed("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    const std::string what = std::to_string(c.part) + "/" + std::to_string(c.tool) + " status " +
                             std::to_string(c.status) + " wall " + std::to_string(c.wstatus);
    EXPECT_EQ(lines[0].Pen.Color, c.colour) << what;
    EXPECT_EQ(lines[0].Pen.Width, c.width) << what;
    EXPECT_EQ(lines[0].Pen.Mode, c.mode) << what;
    // Dotted style and exclusive-or mode go together: a segment drawn in copy mode is solid.
    EXPECT_EQ(lines[0].Pen.Style, c.mode == gfx::pmXor ? gfx::psDot : gfx::psSolid) << what;
    EXPECT_EQ(g.Status, c.after) << what;
    // The pen stored with the logged call is the one used for the line, while canvas.Pen is the
    // state left behind. Mode and width must be back to normal, or the next drawing would inherit
    // exclusive or or a width of 3.
    EXPECT_EQ(canvas.Pen.Mode, gfx::pmCopy);
    EXPECT_EQ(canvas.Pen.Width, 1);
  }
}

// The first drawing itself moves the status from -98 to -100, so the second one takes a different
// colour though the test changes nothing in between.
TEST_F(PlanPainting, AChosenRegionLineIsDrawnYellowOnceThenSilver) {
  AddNode(m(), 0, 0);
  AddNode(m(), 6, 0);
  AddLine(m(), {0, 1});
  m().CurPart = kPartMatSlabs;
  m().SubMode = 6;
  m().GBW[0][0].Status = -98;
  DrawFszGBWSegment(canvas, m(), 0, 0);
  EXPECT_EQ(canvas.CallsNamed("LineTo")[0].Pen.Color, gfx::clYellow);
  EXPECT_EQ(m().GBW[0][0].Status, -100);
  canvas.Clear();
  DrawFszGBWSegment(canvas, m(), 0, 0);
  EXPECT_EQ(canvas.CallsNamed("LineTo")[0].Pen.Color, kPlanSilver);
}

TEST_F(PlanPainting, TheAngleToolShowsAGuide45DegreesFromTheMeasuringEnd) {
  AddNode(m(), 0, 0);
  AddNode(m(), 6, 0);
  AddLine(m(), {0, 1});
  // The fit is set by hand, without a repaint, to get round numbers: the nodes land on (100,500)
  // and (700,500).
  m().ViewScale = 0.1f;  // 100 pixels a metre
  m().ViewOriginX = 100;
  m().ViewOriginY = 500;
  // Needed because changing the scale and origin does not move the nodes' stored screen positions.
  FszNodesToScreen(m());
  m().CurPart = kPartLines;
  m().SubMode = kToolAngleLine;
  m().AngleLineActive = 1;
  m().GBW[0][0].Status = -99;
  for (int side : {0, 1}) {
    m().AngleLenSide = side;
    canvas.Clear();
    DrawFszGBWSegment(canvas, m(), 0, 0);
    const auto lines = canvas.CallsNamed("LineTo");
    // The member itself comes first and the guide second, which is why the guide is read at index
    // 1.
    ASSERT_EQ(lines.size(), 2u);
    const auto moves = canvas.CallsNamed("MoveTo");
    const int bx = side == 0 ? 100 : 700;
    // From 1 m along 45 degrees (towards the other end, turned left) back to the end.
    const int rx = side == 0 ? 171 : 629, ry = side == 0 ? 429 : 571;
    EXPECT_EQ(moves[1].Args, (std::vector<int>{rx, ry})) << side;
    EXPECT_EQ(lines[1].Args, (std::vector<int>{bx, 500})) << side;
    EXPECT_EQ(lines[1].Pen.Color, gfx::clFuchsia);
    EXPECT_EQ(lines[1].Pen.Style, gfx::psDot);
    EXPECT_EQ(lines[1].Pen.Width, 2);
  }
  // The segment keeps its mark of -99 and the tool stays chosen, so the missing second line is due
  // to this flag alone.
  m().AngleLineActive = 0;
  canvas.Clear();
  DrawFszGBWSegment(canvas, m(), 0, 0);
  EXPECT_EQ(canvas.CallsNamed("LineTo").size(), 1u);
}

// The phases are told apart by call name, pen and brush alone, so the test relies on them using
// different colours. Later phases lie on top: nodes cover the member ends, and outlines come last.
TEST_F(PlanPainting, ARepaintDrawsGridLinesPointsMembersNodesOutlinesInThisOrder) {
  f.GridFloor(3, 2, 3.0f);
  m().Column[0].Name = "C1";
  m().GBW[0][0].Name = "G1";
  m().GBW[0][1].WName = "W1";
  m().CurPart = kPartSlabs;
  const TXYCheckState xy = Paint();
  // Where each phase starts and ends in the log.
  auto first = [&](auto pred) {
    for (std::size_t i = 0; i < canvas.Calls.size(); ++i)
      if (pred(canvas.Calls[i])) return static_cast<long>(i);
    return -1L;
  };
  auto last = [&](auto pred) {
    // The index is unsigned, so it is compared before it is decremented; index 0 is still visited
    // and the loop ends without wrapping round.
    for (std::size_t i = canvas.Calls.size(); i-- > 0;)
      if (pred(canvas.Calls[i])) return static_cast<long>(i);
    return -1L;
  };
  auto grid = [](const gfx::TCanvasCall& c) { return c.Name == "LineTo" && c.Pen.Style == gfx::psDot && c.Pen.Color == kGridLineColor; };
  auto planLine = [](const gfx::TCanvasCall& c) { return c.Name == "LineTo" && c.Pen.Color == gfx::clWhite; };
  auto point = [](const gfx::TCanvasCall& c) { return c.Name == "Pie" && c.Brush.Color == gfx::clWhite; };
  auto member = [](const gfx::TCanvasCall& c) { return c.Name == "LineTo" && c.Pen.Color == kPlanGrey; };
  // Plan points and nodes are both drawn with Pie; only the brush separates them, white for points
  // and grey for unmarked nodes.
  auto node = [](const gfx::TCanvasCall& c) { return c.Name == "Pie" && c.Brush.Color == kPlanGrey; };
  auto outline = [](const gfx::TCanvasCall& c) { return c.Name == "Polyline" || c.Name == "Polygon"; };
  EXPECT_EQ(first(grid), 1);  // after the first MoveTo
  // Three lines in one direction and two in the other; they cross in the 6 points counted below.
  EXPECT_EQ(std::count_if(canvas.Calls.begin(), canvas.Calls.end(), grid), 5);
  EXPECT_LT(last(grid), first(planLine));
  EXPECT_LT(last(planLine), first(point));
  EXPECT_EQ(std::count_if(canvas.Calls.begin(), canvas.Calls.end(), point), 6);
  // rulersAt may equal the index of the first member, because it is the position of the next call
  // and not of a call already made.
  EXPECT_LE(static_cast<long>(rulersAt), first(member));
  EXPECT_GT(static_cast<long>(rulersAt), last(point));
  EXPECT_LT(last(point), first(member));
  EXPECT_LT(last(member), first(node));
  EXPECT_LT(last(node), first(outline));
  EXPECT_EQ(xy, TXYCheckState{});
}

// A large negative count, here from -9990 to -10000, stands for regions to trace again rather than
// for a number of regions. Plates and slabs are judged separately: either one turns the indicator
// to "?", and the hint names the one or both concerned.
TEST_F(PlanPainting, TheRegionIndicatorNamesTheKindsToTraceAgain) {
  struct Case {
    std::int32_t plates, slabs;
    const char* caption;
    const char* hint;
  } cases[] = {
      {0, 3, "XY", ""},
      {-9998, 3, "?", "耐圧版チェック！"},
      {2, -10000, "?", "スラブチェック！"},
      {-9999, -9990, "?", "耐圧版とスラブチェック！"},
  };
  for (const Case& c : cases) {
    m().RPlateCount = c.plates;
    m().SlabCount = c.slabs;
    const TXYCheckState s = Paint();
    EXPECT_EQ(s.Caption, c.caption);
    EXPECT_EQ(s.Hint, c.hint);
    // Wrapped in a string so that the text is compared and not the two pointers.
    const bool stale = std::string(c.caption) == "?";
    EXPECT_EQ(s.Color, stale ? gfx::clRed : gfx::RGB(184, 219, 233));
    EXPECT_EQ(s.FontColor, stale ? gfx::clWhite : gfx::clBlack);
  }
}

// A line is named on one ruler only. The diagonal D1 is the tie between steep and flat, and it
// goes to the Y ruler after Y1 and Y2. Spans are written in millimetres, so 3 m reads "3000".
TEST_F(PlanPainting, RulersWriteSpansAndNameEachLineOnTheRulerOfItsDirection) {
  f.GridFloor(3, 2, 3.0f);
  // A line at exactly 45 degrees on the screen: (0,0) to (3,3).
  AddLine(m(), {0, 4});
  m().LineNames[m().LineCount - 1] = "D1";
  // The rulers take their positions from the screen coordinates this repaint stores, so it must
  // come before them.
  Paint(600, 600);
  const TFszModel& p = m();
  // Guards the premise: with a difference of even one pixel the line would no longer be a tie and
  // the test would not cover that case.
  ASSERT_EQ(std::abs(p.Points[0].ScreenX - p.Points[4].ScreenX), std::abs(p.Points[0].ScreenY - p.Points[4].ScreenY));

  // One canvas for each ruler, so that their texts and lines can be listed separately.
  gfx::TRecordingCanvas x, y;
  PaintXRulerSpans(x, m(), st, 600);
  PaintXRulerNames(x, m(), st);
  PaintYRulerSpans(y, m(), 30, 600);
  PaintYRulerNames(y, m());
  auto texts = [](const gfx::TRecordingCanvas& c) {
    std::vector<std::string> t;
    for (const auto& call : c.CallsNamed("TextOut")) t.push_back(call.Text);
    return t;
  };
  EXPECT_EQ(texts(x), (std::vector<std::string>{"3000", "3000", "X1", "X2", "X3"}));
  EXPECT_EQ(texts(y), (std::vector<std::string>{"3000", "Y1", "Y2", "D1"}));
  // The first X span: centred by 5 pixels a digit between the ticks.
  const int x0 = p.Lattice[0].ScreenX - 3, x1 = p.Lattice[1].ScreenX;
  const auto xs = x.CallsNamed("TextOut");
  // Four digits at 5 pixels each are 20 wide, so the text starts 10 to the left of the middle.
  EXPECT_EQ(xs[0].Args, (std::vector<int>{x0 + (x1 - x0) / 2 - 10, 3}));
  EXPECT_EQ(xs[0].Brush.Color, st.PlanColor);
  EXPECT_EQ(xs[0].Font.Name, "ＭＳゴシック");
  EXPECT_EQ(xs[0].Font.Height, 11);
  // Escapement counts tenths of a degree: 900 turns the text by 90 degrees, to run along the
  // vertical ruler.
  EXPECT_EQ(y.CallsNamed("TextOut")[0].Font.Escapement, 900);
  EXPECT_EQ(x.CallsNamed("LineTo")[0].Pen.Color, gfx::RGB(120, 139, 226));
  EXPECT_EQ(x.CallsNamed("LineTo")[1].Args, (std::vector<int>{x0, 17}));
  // Names: a steep line at its end's x, a flat one at its start's y.
  EXPECT_EQ(xs[2].Args, (std::vector<int>{p.Points[3].ScreenX - 8, 2}));
  EXPECT_EQ(y.CallsNamed("TextOut")[1].Args, (std::vector<int>{2, p.Points[0].ScreenY + 4}));
}

// Drawing the same line twice in exclusive or restores what was beneath. The first call finds
// nothing to remove and draws one line; the second repeats the old line and then draws the new
// one, which makes three.
TEST_F(PlanPainting, TheRubberLineRemovesItsPreviousPositionAndTheFinalLineIsBlack) {
  st.LineAnchorX = 10;
  st.LineAnchorY = 20;
  st.RubberLineOn = 1;
  DrawFszRubberLine(canvas, st, 50, 60);
  DrawFszRubberLine(canvas, st, 70, 80);
  const auto lines = canvas.CallsNamed("LineTo");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].Args, (std::vector<int>{50, 60})) << "drawn again to remove it";
  EXPECT_EQ(lines[2].Args, (std::vector<int>{70, 80}));
  for (const auto& l : lines) {
    EXPECT_EQ(l.Pen.Mode, gfx::pmXor);
    EXPECT_EQ(l.Pen.Style, gfx::psDot);
    EXPECT_EQ(l.Pen.Color, gfx::clWhite);
  }
  // The last end point and the drawn flag are kept in the editor state, since the next move needs
  // them to repeat exactly this line.
  EXPECT_EQ(st.RubberEndX, 70);
  EXPECT_EQ(st.RubberLineDrawn, 1);
  canvas.Clear();
  DrawFszFinalLine(canvas, st, 70, 80);
  const auto fin = canvas.CallsNamed("LineTo");
  ASSERT_EQ(fin.size(), 1u);
  EXPECT_EQ(fin[0].Pen.Color, gfx::clBlack);
  EXPECT_EQ(fin[0].Pen.Mode, gfx::pmCopy);
}

// With 100 pixels a metre and the centre at (400,400), the radius of 3 m gives a box from 100 to
// 700 both ways.
TEST_F(PlanPainting, AnArcPreviewIsAYellowExclusiveOrArcThatEndsInCopyMode) {
  const std::int32_t a = AddNode(m(), 3, 0), b = AddNode(m(), -3, 0);
  AddLine(m(), {a, b}, 2, 3.0f, 0, 0);
  m().ViewScale = 0.1f;
  m().ViewOriginX = 400;
  m().ViewOriginY = 400;
  FszNodesToScreen(m());
  st.ArcPreviewDrawn = 1;
  DrawFszArc(canvas, m(), st, 0, 0);
  const auto arcs = canvas.CallsNamed("Arc");
  ASSERT_EQ(arcs.size(), 1u);
  // The bounding box comes first, then the start point (700,400) and the end point (100,400), as
  // the arc runs from (3,0) to (-3,0).
  EXPECT_EQ(arcs[0].Args, (std::vector<int>{100, 100, 700, 700, 700, 400, 100, 400}));
  EXPECT_EQ(arcs[0].Pen.Color, gfx::clYellow);
  EXPECT_EQ(arcs[0].Pen.Mode, gfx::pmXor);
  // Exclusive or must not stay set on the canvas, or whatever is drawn next would be inverted
  // against its background.
  EXPECT_EQ(canvas.Pen.Mode, gfx::pmCopy);
  EXPECT_EQ(canvas.Pen.Color, gfx::clBlack);
}

}  // namespace
}  // namespace vorn::test
