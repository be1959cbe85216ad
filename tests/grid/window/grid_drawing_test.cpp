// The drawing of the grid on a recording canvas: fit, marks and rulers.
#include "grid/window/grid_drawing.h"

#include <gtest/gtest.h>

#include "grid/grid_fixtures.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

// Coordinates count 1000 to the unit on screen: (700 - 2 * 50) / 6000 and (500 - 2 * 50) / 4000
// both give 0.1, so the grid fills the width and the height between the margins. The origin is the
// lower left corner, y = 500 - 50, because plan y grows upwards and screen y downwards.
TEST(GridDrawing, OneSpanEachWayIsFittedAndCentredWithFiftyPixelMargins) {
  auto m = LatticeGrid({6}, {4});
  gfx::TRecordingCanvas c;
  TGridView v;
  DrawGrid(c, *m, v, 700, 500);
  EXPECT_DOUBLE_EQ(v.Scale, 0.1);
  EXPECT_EQ(v.OriginX, 50);
  EXPECT_EQ(v.OriginY, 450);
  // Point 3 is the far corner (6, 4): 50 + 6000 * 0.1 = 650 and 450 - 4000 * 0.1 = 50.
  EXPECT_EQ(m->Points[3].ScreenX, 650);
  EXPECT_EQ(m->Points[3].ScreenY, 50);
  EXPECT_EQ(m->BasePoints[1].ScreenX, 650);
  // Dotted grid lines over the whole box, then the points as small disks.
  const auto lines = c.CallsNamed("LineTo");
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0].Args, (std::vector<int>{50, 500}));
  EXPECT_EQ(lines[0].Pen.Style, gfx::psDot);
  EXPECT_EQ(lines[0].Pen.Color, kGridLineColor);
  // The two upright lines come first, so index 2 is the first level line, ending at the right edge
  // of the box at the origin's height.
  EXPECT_EQ(lines[2].Args, (std::vector<int>{700, 450}));
  const auto disks = c.CallsNamed("Ellipse");
  ASSERT_EQ(disks.size(), 4u);
  // Point 0 lies at (50, 450); the box reaches 2 pixels before it and 3 past it.
  EXPECT_EQ(disks[0].Args, (std::vector<int>{48, 448, 53, 453}));
}

TEST(GridDrawing, WithoutYExtentTheScaleIsZero) {
  auto m = LatticeGrid({6}, {});
  TGridView v = FitGridView(*m, 700, 500);
  EXPECT_EQ(v.Scale, 0.0);
  // With a zero scale the points 6 apart in x fall on one screen column.
  StoreScreenPositions(*m, v);
  EXPECT_EQ(m->Points[1].ScreenX, m->Points[0].ScreenX);
}

TEST(GridDrawing, AHiddenPointWidensTheExtentButIsNotDrawn) {
  auto m = LatticeGrid({6}, {4});
  const std::int32_t p = AddPointAt(*m, 12, 4);
  m->Points[p].Link = -1;
  gfx::TRecordingCanvas c;
  TGridView v;
  DrawGrid(c, *m, v, 700, 500);
  // The lattice alone is 6 wide; the hidden point at x = 12 still counts for the fit.
  EXPECT_FLOAT_EQ(v.ExtentX, 12);
  EXPECT_EQ(c.CallsNamed("Ellipse").size(), 4u);
}

TEST(GridDrawing, MarksChooseColoursAndTheSelectedHoverIsAnExclusiveOrDottedLine) {
  auto m = LatticeGrid({6}, {4});
  m->Points[1].Mark = kPointMarkDelete;
  m->Points[2].Mark = kPointMarkLineEnd;
  m->StreetItems[0][0].Mark = kItemMarkHover;
  gfx::TRecordingCanvas c;
  TGridView v;
  DrawGrid(c, *m, v, 700, 500);
  const auto disks = c.CallsNamed("Ellipse");
  // The delete mark is checked in the fill of the disk, the line-end mark in its outline.
  EXPECT_EQ(disks[1].Brush.Color, gfx::clYellow);
  EXPECT_EQ(disks[2].Pen.Color, gfx::clLime);
  // Drops the calls of the full drawing, so that only the single item's line is counted; the fit
  // in v and the stored screen positions stay in use.
  c.Clear();
  DrawGridItem(c, *m, v, m->StreetItems[0][0], kItemMarkSelectedHover);
  const auto line = c.CallsNamed("LineTo");
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].Pen.Mode, gfx::pmXor);
  EXPECT_EQ(line[0].Pen.Style, gfx::psDot);
  // A pen left in exclusive-or mode would invert whatever is drawn next.
  EXPECT_EQ(c.Pen.Mode, gfx::pmCopy) << "the pen returns to copy mode";
}

TEST(GridDrawing, AnArcIsDrawnCounterClockwiseFromItsArcStartAndWidensTheExtent) {
  auto m = LatticeGrid({6}, {4});
  // A half circle below Y1 from (0, 0) to (6, 0) around (3, 0): reaches y = -3.
  AddArcStreet(*m, {0, 1}, 3, 0, 3);
  gfx::TRecordingCanvas c;
  TGridView v;
  DrawGrid(c, *m, v, 700, 500);
  EXPECT_FLOAT_EQ(v.MinY, -3);
  const auto arcs = c.CallsNamed("Arc");
  ASSERT_EQ(arcs.size(), 1u);
  // The circle's centre (3, 0) is the midpoint of the two ends, so its screen x lies halfway
  // between theirs.
  const int cx = m->Points[0].ScreenX + (m->Points[1].ScreenX - m->Points[0].ScreenX) / 2;
  EXPECT_EQ(arcs[0].Args[0] + (arcs[0].Args[2] - arcs[0].Args[0]) / 2, cx);
  // Arguments 0 to 3 are the bounding box, 4 and 6 the x of start and end. Counter-clockwise from
  // (0, 0) passes below; swapped ends would give the upper half.
  EXPECT_EQ(arcs[0].Args[4], m->Points[0].ScreenX) << "from the arc start";
  EXPECT_EQ(arcs[0].Args[6], m->Points[1].ScreenX);
}

TEST(GridDrawing, RulersShowSpansBetweenTicksAndNameStreetsByTheirDirection) {
  auto m = LatticeGrid({6, 2.5}, {4});
  TGridView v = FitGridView(*m, 700, 500);
  // The rulers are not given the view: they read the screen positions stored in the model, so this
  // must come before them.
  StoreScreenPositions(*m, v);
  gfx::TRecordingCanvas x;
  DrawXRuler(x, *m, 700, 0x00E9DBB8);
  std::vector<std::string> xTexts;
  for (const auto& call : x.CallsNamed("TextOut")) xTexts.push_back(call.Text);
  EXPECT_EQ(xTexts, (std::vector<std::string>{"6000", "2500", "X1", "X2", "X3"}));
  const auto spans = x.CallsNamed("TextOut");
  const int mid = (m->BasePoints[0].ScreenX + m->BasePoints[1].ScreenX) / 2;
  EXPECT_EQ(spans[0].Args, (std::vector<int>{mid - 10, 5}));
  EXPECT_EQ(spans[0].Font.Name, "ＭＳゴシック");
  // Each text on the plan colour, so the ruler line does not run through it.
  for (const auto& call : spans) {
    EXPECT_EQ(call.Brush.Style, gfx::bsSolid) << call.Text;
    EXPECT_EQ(call.Brush.Color, 0x00E9DBB8) << call.Text;
  }
  EXPECT_EQ(x.CallsNamed("LineTo")[1].Args, (std::vector<int>{m->BasePoints[0].ScreenX + 1, 17}));

  gfx::TRecordingCanvas y;
  DrawYRuler(y, *m, 24, 500, 0x00E9DBB8);
  std::vector<std::string> yTexts;
  for (const auto& call : y.CallsNamed("TextOut")) yTexts.push_back(call.Text);
  EXPECT_EQ(yTexts, (std::vector<std::string>{"4000", "Y1", "Y2"}));
  // Escapement is in tenths of a degree: 900 turns the span text upright.
  EXPECT_EQ(y.CallsNamed("TextOut")[0].Font.Escapement, 900);
  EXPECT_EQ(y.CallsNamed("TextOut")[0].Brush.Style, gfx::bsSolid);
  // With one span, index 1 is the first name, Y1, placed 8 pixels below the line through point 0.
  EXPECT_EQ(y.CallsNamed("TextOut")[1].Args,
            (std::vector<int>{5, m->Points[0].ScreenY + 8}));
  EXPECT_EQ(SpanText(2500.5f), "2500.5");
}

}  // namespace
}  // namespace vorn::test
