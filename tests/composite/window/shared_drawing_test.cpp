// Shared drawing routines of the composite views: arcs, formwork frames with
// their dimensions and labels, the frame zoom box and an opening on the
// elevation.

#include <cmath>

#include <gtest/gtest.h>

#include "composite/window/views/shared_drawing.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

class SharedDrawing : public ::testing::Test {
 protected:
  SharedDrawing() {
    m.FloorCount = 1;
    m.CurFloor = 1;
    m.Resize();
    // The plan of a 10 x 4 m floor in 1000 x 600: 0.085 px/mm, origin (75, 470).
    v.PlanPixPerMm = 0.085f;
    v.PlanOriginX = 75;
    v.PlanOriginY = 470;
  }
  // A frame whose perimeter runs through the corners (trace 0), then the
  // given extra segments.
  void Frame(std::vector<GeomPoint> corners, std::uint8_t interior, std::vector<TFrameSegRec> extra = {}) {
    TFrameLists& f = m.Frames;
    f.FrameSegList.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      TFrameSegRec s;
      s.StartX = corners[i].x;
      s.StartY = corners[i].y;
      s.EndX = corners[(i + 1) % corners.size()].x;
      s.EndY = corners[(i + 1) % corners.size()].y;
      s.WorkMark = 1;
      f.FrameSegList.push_back(s);
    }
    for (const TFrameSegRec& s : extra) f.FrameSegList.push_back(s);
    TFrameRec r;
    r.Interior = interior;
    r.FirstSeg = 0;
    r.EndSeg = static_cast<std::int32_t>(f.FrameSegList.size());
    f.FrameList = {r};
    f.CurFrame = 0;
  }
  std::vector<gfx::TCanvasCall> Filled(gfx::TColor colour) const {
    std::vector<gfx::TCanvasCall> out;
    for (const auto& call : c.CallsNamed("Polygon")) {
      if (call.Brush.Color == colour) out.push_back(call);
    }
    return out;
  }
  TComplexModel m;
  TComplexViewState v;
  gfx::TRecordingCanvas c;
};

TEST(RingedLabel, SplitsAtTheDashElseBeforeTheFirstDigitTriedElseKeepsTheText) {
  struct Case {
    const char* text;
    const char* lower;
    const char* upper;
  };
  const Case cases[] = {
      {"G-12", "G", "12"},
      {"G21", "G2", "1"},   // "0" is missing, "1" is the first digit tried that occurs
      {"G91", "G9", "1"},   // digits tried in order 0 ... 9, not by place
      {"G09", "G", "09"},
      {"AB", "AB", " "},
      {"-5", "", "5"},
      {"7", "", "7"},
  };
  for (const Case& k : cases) {
    const TRingedLabel r = SplitRingedLabel(k.text);
    EXPECT_EQ(r.Lower, k.lower) << k.text;
    EXPECT_EQ(r.Upper, k.upper) << k.text;
  }
}

TEST_F(SharedDrawing, ElevationArcIsAPieUnderASolidBrushAndAnArcOtherwise) {
  v.SectionPixPerMm = 0.05f;
  v.SectionOriginX = 100;
  v.SectionOriginY = 300;
  // Centre (2, 1), radius 1: box (1, 0) - (3, 2) = columns 150 ... 250, rows 300 ... 200.
  SetArcParams(v, 3, 1, 2, 2, 2, 1, 1.0f);
  c.Brush.Style = gfx::bsSolid;
  DrawElevationArc(c, v);
  c.Brush.Style = gfx::bsClear;
  DrawElevationArc(c, v);
  ASSERT_EQ(c.Calls.size(), 2u);
  EXPECT_EQ(c.Calls[0].Name, "Pie");
  EXPECT_EQ(c.Calls[1].Name, "Arc");
  EXPECT_EQ(c.Calls[0].Args, (std::vector<int>{150, 300, 250, 200, 250, 250, 200, 200}));
  EXPECT_EQ(c.Calls[1].Args, c.Calls[0].Args);
  // A negative radius runs from the second point to the first.
  SetArcParams(v, 3, 1, 2, 2, 2, 1, -1.0f);
  EXPECT_EQ(v.ArcStartX, 2.0f);
  EXPECT_EQ(v.ArcEndX, 3.0f);
  EXPECT_EQ(v.ArcRadius, 1.0f);
}

TEST_F(SharedDrawing, AnExteriorFrameIsOnlyItsOutlineEvenWhenSelected) {
  Frame({{0, 0}, {6, 0}, {6, 3}, {0, 3}}, 0);
  v.ListBox1Index = 0;
  DrawFormworkFrame(c, m, v, 0);
  EXPECT_TRUE(c.CallsNamed("Polygon").empty());
  const auto lines = c.CallsNamed("LineTo");
  ASSERT_EQ(lines.size(), 4u);
  for (const auto& l : lines) EXPECT_EQ(l.Pen.Color, gfx::clBlack);
  for (const TFrameSegRec& s : m.Frames.FrameSegList) EXPECT_EQ(s.WorkMark, 0);
}

TEST_F(SharedDrawing, AnInteriorFrameFillsOnlyWhenItsRowIsSelected) {
  Frame({{0, 0}, {6, 0}, {6, 3}, {0, 3}}, 1);
  v.ListBox1Index = 1;
  DrawFormworkFrame(c, m, v, 0);
  EXPECT_TRUE(c.CallsNamed("Polygon").empty());
  c.Clear();
  v.ListBox1Index = 0;
  DrawFormworkFrame(c, m, v, 0);
  EXPECT_EQ(Filled(gfx::clWhite).size(), 2u);  // a rectangle in two triangles
}

TEST_F(SharedDrawing, AMiddleCollinearPointFillsTheSameAsWithoutIt) {
  v.ListBox1Index = 0;
  Frame({{0, 0}, {6, 0}, {6, 3}, {0, 3}}, 1);
  DrawFormworkFrame(c, m, v, 0);
  const auto plain = Filled(gfx::clWhite);
  c.Clear();
  Frame({{0, 0}, {3, 0}, {6, 0}, {6, 3}, {0, 3}}, 1);
  DrawFormworkFrame(c, m, v, 0);
  const auto withMiddle = Filled(gfx::clWhite);
  ASSERT_EQ(withMiddle.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(withMiddle[i].Args, plain[i].Args) << i;
  // The outline still draws both halves of the split edge.
  EXPECT_EQ(c.CallsNamed("LineTo").size(), 5u);
}

TFrameSegRec GirderSeg(std::int32_t trace, float x, float y) {
  TFrameSegRec s;
  s.Trace = trace;
  s.Kind = 2;
  s.StartX = x;
  s.StartY = y;
  return s;
}

TEST_F(SharedDrawing, InnerGirdersFillEachTimeTheirTraceComesUpAnew) {
  v.ListBox1Index = 0;
  // Girder 1 (a 0.3 m strip at the bottom) listed in two pieces round girder 2.
  Frame({{0, 0}, {6, 0}, {6, 3}, {0, 3}}, 1,
        {GirderSeg(1, 0, 0), GirderSeg(1, 6, 0), GirderSeg(2, 2, 0.3f), GirderSeg(2, 2.3f, 0.3f),
         GirderSeg(2, 2.3f, 3), GirderSeg(2, 2, 3), GirderSeg(1, 6, 0.3f), GirderSeg(1, 0, 0.3f),
         GirderSeg(kFrameTraceInner, 1, 1)});
  DrawFormworkFrame(c, m, v, 0);
  const auto yellow = Filled(kInnerGirderColour);
  // Girder 1, girder 2, girder 1 again: three fills of two triangles each.
  ASSERT_EQ(yellow.size(), 6u);
  EXPECT_EQ(yellow[0].Args, yellow[4].Args);
  EXPECT_EQ(yellow[1].Args, yellow[5].Args);
  // The outline: the four perimeter edges and the eight girder edges; the
  // inner trace is not drawn.
  EXPECT_EQ(c.CallsNamed("LineTo").size(), 12u);
}

TFrameSegRec Seg(float x1, float y1, float x2, float y2, float arc = 0, float cx = 0, float cy = 0) {
  TFrameSegRec s;
  s.StartX = x1;
  s.StartY = y1;
  s.EndX = x2;
  s.EndY = y2;
  s.Arc = arc;
  s.CentreX = cx;
  s.CentreY = cy;
  return s;
}

TEST_F(SharedDrawing, AnArcEdgeOfAnInteriorFrameFloodsTheSliverWhite) {
  // The top edge bulges: an arc from (6, 3) to (0, 3) round (3, 0), radius
  // sqrt(18) = 4.243 m; the perpendicular through the centre meets the chord
  // at (3, 3) and the arc at (3, 4.243).
  Frame({}, 1, {Seg(0, 0, 6, 0), Seg(6, 0, 6, 3), Seg(6, 3, 0, 3, std::sqrt(18.0f), 3, 0), Seg(0, 3, 0, 0)});
  v.ListBox1Index = 0;
  DrawFormworkFrame(c, m, v, 0);
  const auto floods = c.CallsNamed("FloodFill");
  ASSERT_EQ(floods.size(), 1u);
  // Chord midpoint (3, 3) -> (330, 470 - 255 = 215); arc midpoint (3, 4.243)
  // -> (330, 470 - Round(360.6) = 109): half way 215 + (109 - 215) / 2 = 162.
  EXPECT_EQ(floods[0].Args[0], 330);
  EXPECT_EQ(floods[0].Args[1], 162);
  EXPECT_EQ(floods[0].Brush.Color, gfx::clWhite);
  EXPECT_EQ(c.CallsNamed("Arc").size(), 2u);  // white over the sliver, black outline
}

TEST_F(SharedDrawing, FrameExtentAddsASeventhOfTheLargerSideOnEverySide) {
  Frame({{0, 0}, {6, 0}, {6, 3}, {0, 3}}, 1);
  CalcFrameExtent(m, v);
  // m = 6 / 7 = 0.857 m = 72.857 px: anchor column 75 - 73 = 2, row
  // 470 - Round(3.857 x 85 = 327.857) = 142; corner column 75 + Round(582.857) = 658,
  // row 470 + 73 = 543.
  EXPECT_EQ(v.DragAnchorX, 2);
  EXPECT_EQ(v.DragAnchorY, 142);
  EXPECT_EQ(v.DragCornerX, 658);
  EXPECT_EQ(v.DragCornerY, 543);
}

TEST_F(SharedDrawing, DimensionTextsSitBySideAndRingedLabelsSplitInTheirRing) {
  Frame({{0, 0}, {6, 0}, {6, 3}, {0, 3}}, 1);
  TFrameRec& frame = m.Frames.FrameList[0];
  frame.FirstDim = 0;
  frame.EndDim = 4;
  frame.FirstLabel = 0;
  frame.EndLabel = 3;
  // Dimension lines from (0, 0) to (4, 0): midpoint pixel 75 + 340 / 2 = 245, row 470.
  for (std::int32_t side = 0; side < 4; ++side) {
    TFrameDimRec d;
    d.Side = side;
    d.Length = 3.0f;
    d.P4X = 4;
    m.Frames.FrameDimList.push_back(d);
  }
  TFrameLabelRec ringed;
  ringed.Kind = kFrameLabelRinged;
  ringed.Text = "G-12";
  ringed.X = 2;
  ringed.Y = 2;  // pixel (245, 300)
  TFrameLabelRec text = ringed;
  text.Kind = kFrameLabelText;
  text.Text = "B1";
  TFrameLabelRec neither = text;
  neither.Orientation = 4;
  m.Frames.FrameLabelList = {ringed, text, neither};
  DrawFrameDimensions(c, m, v);
  EXPECT_TRUE(c.Calls.empty()) << "nothing unless CheckBox10 is ticked";
  v.CheckBox10Checked = true;
  DrawFrameDimensions(c, m, v);
  const auto texts = c.CallsNamed("TextOut");
  ASSERT_EQ(texts.size(), 7u);
  // "3000": L = 4, Round(3 L) = 12.
  EXPECT_EQ(texts[0].Args, (std::vector<int>{245 - 12, 471}));
  EXPECT_EQ(texts[1].Args, (std::vector<int>{246, 470 + 12}));  // side 1: vertical, below the midpoint
  EXPECT_EQ(texts[1].Font.Escapement, 900);
  EXPECT_EQ(texts[0].Font.Escapement, 0);
  EXPECT_EQ(texts[2].Args, (std::vector<int>{245 - 12, 460}));
  EXPECT_EQ(texts[3].Args, (std::vector<int>{245 - 12, 470 + 12}));
  EXPECT_EQ(texts[3].Font.Escapement, 900);
  EXPECT_EQ(texts[0].Text, "3000");
  // Ringed G-12: G below at (245 - 3, 305), 12 above at (245 - 6, 295), blue.
  EXPECT_EQ(texts[4].Text, "G");
  EXPECT_EQ(texts[4].Args, (std::vector<int>{242, 305}));
  EXPECT_EQ(texts[5].Text, "12");
  EXPECT_EQ(texts[5].Args, (std::vector<int>{239, 295}));
  EXPECT_EQ(texts[5].Font.Color, gfx::clBlue);
  const auto rings = c.CallsNamed("Ellipse");
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0].Args, (std::vector<int>{233, 292, 258, 317}));
  // A plain label: at (245 - 6, 300 - 5); the one of orientation 4 is not written.
  EXPECT_EQ(texts[6].Text, "B1");
  EXPECT_EQ(texts[6].Args, (std::vector<int>{239, 295}));
}

TEST_F(SharedDrawing, AuxLinesAreGreenLinesAndArcs) {
  TFreeOpeningRec line;
  line.X2 = 1;
  TFreeOpeningRec arc = line;
  arc.Shape = 2;
  arc.CentreX = 0.5f;
  arc.Radius = -0.5f;
  TFreeOpeningRec other = line;
  other.Shape = 1;
  m.Frames.FreeOpeningList = {line, arc, other};
  DrawFrameAuxLines(c, m, v);
  ASSERT_EQ(c.CallsNamed("LineTo").size(), 1u);
  const auto arcs = c.CallsNamed("Arc");
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].Pen.Color, gfx::clGreen);
  // Negative radius: from (1, 0) -> (160, 470) to (0, 0) -> (75, 470).
  EXPECT_EQ(arcs[0].Args[4], 160);
  EXPECT_EQ(arcs[0].Args[6], 75);
}

TEST_F(SharedDrawing, AnOpeningOnTheElevationIsFilledOutlinedAndNamed) {
  v.SectionPixPerMm = 0.04f;
  v.SectionOriginX = 100;
  v.SectionOriginY = 300;
  v.SectionBoxHeight = 260;
  TFixSizeRec size{};
  size.SizeName = "AW1";
  size.OutlinePointCount = 4;
  const float xs[] = {-0.45f, 0.45f, 0.45f, -0.45f}, ys[] = {-1.05f, -1.05f, 1.05f, 1.05f};
  for (int k = 0; k < 4; ++k) {
    size.OutlineX[k] = xs[k];
    size.OutlineY[k] = ys[k];
  }
  size.HalfWidth = 2.0f;  // placed at (2, 1.5)
  size.HalfHeight = 1.5f;
  m.Data.FixSizeList = {size};
  DrawElevationOpening(c, m, v, 1);
  EXPECT_TRUE(c.Calls.empty()) << "an index past the list draws nothing";
  DrawElevationOpening(c, m, v, 0);
  EXPECT_EQ(Filled(kComplexBackColour).size(), 2u);
  const auto lines = c.CallsNamed("LineTo");
  ASSERT_EQ(lines.size(), 4u);
  // The last edge back to the first corner: (2 - 0.45) x 40 + 100 = 162,
  // 300 - (1.5 - 1.05) x 40 = 282.
  EXPECT_EQ(lines[3].Args, (std::vector<int>{162, 282}));
  const auto name = c.CallsNamed("TextOut");
  ASSERT_EQ(name.size(), 1u);
  // Column of dx: 2 x 40 + 100 = 180, less Round(3 x 8 / 2) = 12; row 260 - 14.
  EXPECT_EQ(name[0].Args, (std::vector<int>{168, 246}));
  EXPECT_EQ(name[0].Font.Color, gfx::clFuchsia);
  EXPECT_EQ(name[0].Brush.Color, kComplexBackColour);
}

}  // namespace
}  // namespace vorn::test
