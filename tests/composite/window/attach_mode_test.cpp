// Mode 4 (attached members) on the composite model's project, headless: the
// routines of the mouse move and the click called as the plan calls them,
// drawing on a recording canvas. Floor 2: column C1 #0 (its left face from
// (4.8, 5.3) down to (4.8, 4.7) in three edges, vertices 6, 7, 8), girder G1
// #1 on line 0 from node 0 (0, 0) to node 1 (5, 0) with its upper edge at
// y = 0.175 (vertex 13 (5.063, 0.175) to 14 (0.392763, 0.175)), G2 #2 on the
// diagonal, G3 #3 the arc girder, wall W1 #4 on line 1 (y 4.91 ... 5.09 from
// x 0 to 4.8, vertices 26 ... 29), W2 #5, slab S1 #6; six reference lines
// (ids 0 ... 5, line 2 "X1" from (0, 0) to (0, 5), line 3 "X2" from (5, 0)
// to (5.1, 5)), four nodes, 40 points. Girder list of floor 2: G1 0.35, G2
// 0.3, G3 0.3; walls W1 0.18, W2 0.15. The plan is drawn at 0.2 px/mm with
// the origin at pixel (100, 500): plan (x, y) is pixel (100 + 200 x,
// 500 - 200 y), 5 mm a pixel.

#include <cmath>

#include <gtest/gtest.h>

#include "composite/complex_project.h"
#include "composite/window/edit/attach_mode.h"
#include "composite/window/edit/attach_preview.h"
#include "composite/window/edit/complex_hover.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

class AttachMode : public ::testing::Test {
 protected:
  AttachMode() : m(p.Open()) {
    m.CurFloor = 2;
    m.EditMode = kComplexModeAttached;
    m.StepFactor = 100;
    v.PlanPixPerMm = 0.2f;
    v.PlanPixPerM = 200.0f;
    v.PlanOriginX = 100;
    v.PlanOriginY = 500;
    v.CreateKind = kCreateGirder;
    v.ListBox1Index = 1;  // G2, 0.3 wide
    link.Plan = &c;
    link.ShowLengthLabel = [this](int x, int y, const std::string& text) {
      labelX = x;
      labelY = y;
      label = text;
    };
    link.HideLengthLabel = [this] { label = "hidden"; };
    link.ListRowText = [](std::int32_t row) {
      const char* rows[] = {" G1 (350x700)", " G2 (300x600)", " G3 (300x600)"};
      return row >= 0 && row < 3 ? std::string(rows[row]) : std::string();
    };
    p.host.messages.clear();
  }
  static int Px(double x) { return static_cast<int>(std::lround(100 + 200 * x)); }
  static int Py(double y) { return static_cast<int>(std::lround(500 - 200 * y)); }
  void Move(double x, double y) {
    if (v.EditStage == 0) HoverMemberEdge(m, v, link, Px(x), Py(y));
    else AttachModeStep(m, v, link, Px(x), Py(y));
  }
  void Click(double x, double y) {
    Move(x, y);
    AttachModeClick(m, v, link, kMouseLeft, Px(x), Py(y));
  }
  // Step 0 on G1's upper edge, then the start 2 m along line 0.
  void StartOnG1() {
    Click(2.0, 0.175);
    ASSERT_EQ(v.EditStage, 1);
    Move(2.0, 1.5);
  }
  bool Drew(const std::string& name, gfx::TColor colour) const {
    for (const auto& call : c.Calls)
      if (call.Name == name && call.Pen.Color == colour && call.Pen.Mode == gfx::pmCopy) return true;
    return false;
  }
  void ExpectPoint(float x, float y, float wx, float wy, const char* what) const {
    EXPECT_NEAR(x, wx, 1e-5) << what;
    EXPECT_NEAR(y, wy, 1e-5) << what;
  }
  void ExpectCorners(const std::array<GeomPoint, 4>& want) const {
    for (std::size_t k = 0; k < 4; ++k)
      ExpectPoint(v.Attach.CornerX[k], v.Attach.CornerY[k], want[k].x, want[k].y, "corner");
  }

  ComplexProject p;
  TComplexModel& m;
  TComplexViewState v;
  gfx::TRecordingCanvas c;
  TPlanClickLink link;
  std::string label;
  int labelX = 0, labelY = 0;
};

TEST_F(AttachMode, GirderFromAGirderEdgeCutAtAWallIsAddedWithItsNodesLineAndPoints) {
  // Step 0: the edge the hover left (G1, vertex 13); the reference is line 0.
  HoverMemberEdge(m, v, link, Px(2.0), Py(0.175));
  ASSERT_EQ(m.HoverAux, 1);
  ASSERT_EQ(m.HoverIndex, 13);
  c.Clear();
  AttachModeClick(m, v, link, kMouseLeft, Px(2.0), Py(0.175));
  const TAttachState& s = v.Attach;
  EXPECT_EQ(v.EditStage, 1);
  EXPECT_FALSE(v.HoverShown);
  ExpectPoint(m.RefEdgeX1, m.RefEdgeY1, 5.063f, 0.175f, "picked edge");
  ExpectPoint(m.RefEdgeX2, m.RefEdgeY2, 0.392763f, 0.175f, "picked edge");
  ExpectPoint(s.RefSegX1, s.RefSegY1, 0, 0, "reference");
  ExpectPoint(s.RefSegX2, s.RefSegY2, 5, 0, "reference");
  ExpectPoint(s.BasePointX, s.BasePointY, 0, 0, "base at the line's start");
  EXPECT_EQ(s.RefKind, 1);
  EXPECT_EQ(s.RefSlope, 0.0f);
  // The red circle round the base pixel (100, 500).
  ASSERT_EQ(c.CallsNamed("Arc").size(), 1u);
  EXPECT_EQ(c.CallsNamed("Arc")[0].Args, (std::vector<int>{97, 497, 104, 504, 103, 500, 103, 500}));
  EXPECT_EQ(c.CallsNamed("Arc")[0].Pen.Color, gfx::clRed);

  // Step 1 at (2, 1.5): the foot on the edge is (2, 0.175); a member 0.3 wide
  // from there to the cursor, standing on G1 (its sides meet the edge); the
  // start where x = 2 meets line 0: (2, 0).
  Move(2.0, 1.5);
  EXPECT_TRUE(v.HoverShown);
  ExpectPoint(s.GuideSegX1, s.GuideSegY1, 2, 0, "start");
  ExpectCorners({GeomPoint{2.15f, 0.175f}, {1.85f, 0.175f}, {1.85f, 1.5f}, {2.15f, 1.5f}});
  EXPECT_EQ(label, "2000");
  // Label: midpoint of pixels (100, 500) and (500, 500) is (300, 500); "2000"
  // is 4 long: left 300 - (3 x 9) div 2 = 287, top 500 - 5.
  EXPECT_EQ(labelX, 287);
  EXPECT_EQ(labelY, 495);
  // Not on a second reference: placing starts.
  AttachModeClick(m, v, link, kMouseLeft, Px(2.0), Py(1.5));
  EXPECT_EQ(v.EditStage, 2);

  // Step 2: along X the reference keeps the start's X whatever the cursor's.
  Move(2.7, 3.0);
  ExpectPoint(s.GuideSegX2, s.GuideSegY2, 2, 3, "end");
  ExpectCorners({GeomPoint{2.15f, 0}, {1.85f, 0}, {1.85f, 3}, {2.15f, 3}});
  EXPECT_EQ(label, "3000");
  // W1's lower edge (vertex 26, (0, 4.91) to (4.8, 4.91)) under the cursor: red, the cutting edge.
  c.Clear();
  Move(2.0, 4.91);
  EXPECT_TRUE(s.HoverRefShown);
  EXPECT_EQ(s.HoverRefIndex, 4);
  EXPECT_EQ(s.HoverRefVertex, 26);
  ExpectPoint(s.CutSegX1, s.CutSegY1, 0, 4.91f, "cut");
  ExpectPoint(s.CutSegX2, s.CutSegY2, 4.8f, 4.91f, "cut");
  EXPECT_TRUE(Drew("LineTo", gfx::clRed));
  // Beyond it nothing is under the cursor: drawn back black, the index
  // forgotten, the cut kept.
  c.Clear();
  Move(2.0, 5.5);
  EXPECT_FALSE(s.HoverRefShown);
  EXPECT_EQ(s.HoverRefIndex, kNoIndex);
  EXPECT_TRUE(Drew("LineTo", gfx::clBlack));

  const std::size_t nodes = m.NodesOf(2).size(), lines = m.SegmentsOf(2).size(), members = m.MembersOf(2).size(),
                    points = m.PointsOf(2).size();
  ASSERT_EQ(lines, 6u);
  ASSERT_EQ(points, 40u);
  AttachModeClick(m, v, link, kMouseLeft, Px(2.0), Py(5.5));
  // Cut at the far end by W1 (y = 4.91) and at the near end by G1's edge (y = 0.175).
  ASSERT_EQ(m.NodesOf(2).size(), nodes + 2);
  ASSERT_EQ(m.SegmentsOf(2).size(), lines + 1);
  ASSERT_EQ(m.MembersOf(2).size(), members + 1);
  ASSERT_EQ(m.PointsOf(2).size(), points + 4);
  const TComplexGXRec& a = m.NodesOf(2)[nodes];
  const TComplexGXRec& b = m.NodesOf(2)[nodes + 1];
  ExpectPoint(a.X, a.Y, 2, 0, "node A");
  ExpectPoint(b.X, b.Y, 2, 5.5f, "node B");
  EXPECT_EQ(a.Status, 0);
  EXPECT_EQ(a.DX, 0.0f);
  const TComplexGLRec& line = m.SegmentsOf(2).back();
  EXPECT_EQ(line.Row, 6);  // the last line's id 5 + 1
  EXPECT_EQ(line.Kind, 0);
  EXPECT_EQ(line.Seg, 0);
  EXPECT_EQ(line.StColumn, static_cast<std::int32_t>(nodes));
  EXPECT_EQ(line.EdColumn, static_cast<std::int32_t>(nodes + 1));
  EXPECT_EQ(line.LineName.str(), "");
  const TComplexRec& r = m.MembersOf(2).back();
  EXPECT_EQ(r.Part, kCreateGirder);
  EXPECT_EQ(r.ShapeCode, 0);
  EXPECT_EQ(r.Name.str(), "G2");
  EXPECT_EQ(r.Index, 6);
  EXPECT_EQ(r.FirstSeg, 0);
  EXPECT_EQ(r.SegCount, 1);
  EXPECT_EQ(r.Level1, 0.0f);
  EXPECT_EQ(r.Level2, 0.0f);
  EXPECT_EQ(r.FirstPoint, 40);
  EXPECT_EQ(r.EndPoint, 44);
  EXPECT_EQ(r.GroupMarker, 0.0f);
  const std::array<GeomPoint, 4> want{GeomPoint{2.15f, 0.175f}, {1.85f, 0.175f}, {1.85f, 4.91f}, {2.15f, 4.91f}};
  for (std::size_t k = 0; k < 4; ++k) {
    const TComplexPtRec& q = m.PointsOf(2)[40 + k];
    ExpectPoint(q.X, q.Y, want[k].x, want[k].y, "point");
    EXPECT_EQ(q.Corner, 1);
    EXPECT_EQ(q.Kind, 0);
  }
  EXPECT_EQ(v.EditStage, 0);
  EXPECT_FALSE(s.HoverRefShown);
  EXPECT_EQ(label, "hidden");
}

TEST_F(AttachMode, StepOneStartFollowsTheCursorInWholeStepsAndFreezesOffTheEdgeOrOnATooNarrowFace) {
  StartOnG1();
  // 2.045 m from the base: 2045 steps of 1 mm; 2.02 m: 202 steps of 10 mm,
  // 20.2 of 100 mm -> 20. The mark follows the start.
  const TAttachState& s = v.Attach;
  m.StepFactor = 1000;
  Move(2.045, 1.5);
  ExpectPoint(s.GuideSegX1, s.GuideSegY1, 2.045f, 0, "start");
  ExpectPoint(s.ShownPointX, s.ShownPointY, 2.045f, 0, "red mark");
  EXPECT_EQ(label, "2045");
  m.StepFactor = 100;
  Move(2.02, 1.5);
  EXPECT_EQ(label, "2020");
  m.StepFactor = 10;
  Move(2.02, 1.5);
  EXPECT_EQ(label, "2000");
  ExpectPoint(s.ShownPointX, s.ShownPointY, 2.02f, 0, "red mark");
  // Past the end of the picked edge (x above 5.063) there is no foot: nothing
  // drawn, nothing moves.
  c.Clear();
  Move(5.5, 1.0);
  ExpectPoint(s.GuideSegX1, s.GuideSegY1, 2.02f, 0, "kept");
  EXPECT_TRUE(c.CallsNamed("Arc").empty());
  EXPECT_EQ(label, "2000");

  // The column's lower left face (vertex 8, (4.8, 4.91594) to (4.8, 4.7)) is
  // 0.216 long: a girder 0.3 wide has one side off the column (crossings 1),
  // the preview is refused; a reference line (no width) fits.
  AttachModeClick(m, v, link, kMouseLeft, Px(5.5), Py(1.0));  // to step 2
  AttachModeClick(m, v, link, kMouseLeft, Px(5.5), Py(1.0));  // placed: back to step 0
  ASSERT_EQ(v.EditStage, 0);
  Click(4.8, 4.8);
  ASSERT_EQ(m.HoverAux, 0);
  ASSERT_EQ(m.HoverIndex, 8);
  ASSERT_EQ(v.EditStage, 1);
  Move(4.0, 4.8);
  EXPECT_FALSE(s.HitFound);
  EXPECT_FALSE(v.HoverShown);
  v.CreateKind = kCreateRefLine;
  Move(4.0, 4.8);
  EXPECT_TRUE(v.HoverShown);
  ExpectCorners({GeomPoint{4.8f, 4.8f}, {4.8f, 4.8f}, {4.0f, 4.8f}, {4.0f, 4.8f}});
}

TEST_F(AttachMode, ColumnFaceIsItsOwnReferenceAndAVerticalOneKeepsTheStartsY) {
  // C1's left face, edge from vertex 7 (4.8, 5.09) to 8 (4.8, 4.91594).
  Click(4.8, 5.0);
  ASSERT_EQ(m.HoverAux, 0);
  ASSERT_EQ(m.HoverIndex, 7);
  const TAttachState& s = v.Attach;
  EXPECT_EQ(s.RefKind, 0);
  ExpectPoint(s.BasePointX, s.BasePointY, 4.8f, 5.09f, "base at the face's first vertex");
  ExpectPoint(s.RefSegX2, s.RefSegY2, 4.8f, 4.91594f, "reference is the face");
  EXPECT_EQ(s.RefSlope, 1.0f);
  EXPECT_TRUE(s.RefVertical);
  // Step 2 from a start on the face: the end keeps its Y.
  v.Attach.GuideSegX1 = 4.8f;
  v.Attach.GuideSegY1 = 5.0f;
  v.EditStage = 2;
  Move(3.0, 7.0);
  ExpectPoint(s.GuideSegX2, s.GuideSegY2, 3.0f, 5.0f, "end");
  // Free angle (自由角度で持ち出す): the cursor.
  v.CheckBox9Checked = true;
  Move(3.0, 7.0);
  ExpectPoint(s.GuideSegX2, s.GuideSegY2, 3.0f, 7.0f, "end");
}

TEST_F(AttachMode, FortyFiveDegreeReferencePlacesTheMemberSquareToIt) {
  // A reference at 45 degrees from (0, 0) to (2, 2) has slope 1.0 as a
  // vertical one had; the end is the cursor's foot on the square line through
  // the start (1, 1): for the cursor (3, 1), t = (2 x -2 + 0 x 2) / 8 = -0.5,
  // end (1 + 1, 1 - 1) = (2, 0), not (3, 1).
  SetAttachReference(v.Attach, GeomPoint{0, 0}, GeomPoint{2, 2});
  EXPECT_EQ(v.Attach.RefSlope, 1.0f);
  v.Attach.GuideSegX1 = 1;
  v.Attach.GuideSegY1 = 1;
  v.EditStage = 2;
  Move(3.0, 1.0);
  ExpectPoint(v.Attach.GuideSegX2, v.Attach.GuideSegY2, 2, 0, "end");
}

TEST_F(AttachMode, WidthOfThePreviewFromTheListRowOfItsKind) {
  struct Case {
    std::int32_t kind, row;
    float half;
  };
  // Rows of the floor's girder list (G1 0.35, G2 0.3) and of the wall list (W1 0.18, W2 0.15).
  const Case cases[] = {{kCreateWall, 1, 0.075f},   {kCreateWall, 0, 0.09f},       {kCreateGirder, 0, 0.175f},
                        {kCreateRefLine, 1, 0},     {kCreateCrossing, 1, 0},      {kCreateSlabRun, 1, 0}};
  for (const Case& k : cases) {
    v.CreateKind = k.kind;
    v.ListBox1Index = k.row;
    SetAttachReference(v.Attach, GeomPoint{0, 0}, GeomPoint{5, 0});
    v.Attach.GuideSegX1 = 2;
    v.Attach.GuideSegY1 = 0;
    v.EditStage = 2;
    Move(2.0, 3.0);
    // Axis up: corner 0 to the right.
    ExpectCorners({GeomPoint{2 + k.half, 0}, {2 - k.half, 0}, {2 - k.half, 3}, {2 + k.half, 3}});
  }
}

TEST_F(AttachMode, CutEdgeHighlightTakesTheClosingEdgeButNeverOneRisingAtFortyFiveDegrees) {
  v.EditStage = 2;
  // W1's closing edge from its last vertex 29 (0, 5.09) to its first 26 (0, 4.91).
  Move(0.0, 5.0);
  const TAttachState& s = v.Attach;
  ASSERT_TRUE(s.HoverRefShown);
  EXPECT_EQ(s.HoverRefIndex, 4);
  EXPECT_EQ(s.HoverRefVertex, 29);
  ExpectPoint(s.CutSegX1, s.CutSegY1, 0, 5.09f, "from the last vertex");
  ExpectPoint(s.CutSegX2, s.CutSegY2, 0, 4.91f, "to the first");
  // A girder square turned 45 degrees round (10, 1): its edge from (10, 0) to
  // (11, 1) rises along the cursor box's diagonal, the one from (11, 1) to
  // (10, 2) falls across it.
  AddAttachedMember(m, 2, GeomPoint{9, 1}, GeomPoint{11, 1}, {GeomPoint{10, 0}, {11, 1}, {10, 2}, {9, 1}},
                    kCreateGirder, "G9");
  Move(10.5, 0.5);
  EXPECT_FALSE(s.HoverRefShown);
  Move(10.5, 1.5);
  EXPECT_TRUE(s.HoverRefShown);
  EXPECT_EQ(s.HoverRefIndex, 7);
  EXPECT_EQ(s.HoverRefVertex, 41);
  // No member edge: a straight reference line, dotted red (line 3 "X2", (5, 0) to (5.1, 5)).
  c.Clear();
  Move(5.05, 2.5);
  EXPECT_EQ(s.HoverRefIndex, 3);
  EXPECT_EQ(s.HoverRefVertex, kRefLineVertex);
  EXPECT_TRUE(Drew("LineTo", gfx::clRed));
  EXPECT_EQ(c.CallsNamed("LineTo").back().Pen.Style, gfx::psDot);
}

TEST_F(AttachMode, SecondReferenceMovesTheBaseOrSaysTheyDoNotCross) {
  StartOnG1();
  // Line 3 "X2" from (5, 0) to (5.1, 5) crosses line 0 at (5, 0).
  Click(5.05, 2.5);
  const TAttachState& s = v.Attach;
  EXPECT_EQ(v.EditStage, 1);
  EXPECT_EQ(s.RefKind, 0);
  ExpectPoint(s.BasePointX, s.BasePointY, 5, 0, "base");
  // Line 1 "Y2" along Y = 5 runs parallel to line 0: the message, the base kept.
  Click(2.5, 5.0);
  ASSERT_EQ(p.host.messages.size(), 1u);
  EXPECT_EQ(p.host.messages[0], "基準参照線と交差しません！");
  ExpectPoint(s.BasePointX, s.BasePointY, 5, 0, "kept");
  // An edge: W1's closing edge x = 0 crosses line 0 at (0, 0).
  Click(0.0, 5.0);
  EXPECT_EQ(s.RefKind, 1);
  ExpectPoint(s.BasePointX, s.BasePointY, 0, 0, "base");
  EXPECT_EQ(v.EditStage, 1);
}

TEST_F(AttachMode, SlabRunAddsALinePerClickAndNoMemberUntilAMemberEdgeEndsIt) {
  v.CreateKind = kCreateSlab;
  StartOnG1();
  EXPECT_EQ(v.CreateKind, kCreateSlabRun);
  AttachModeClick(m, v, link, kMouseLeft, Px(2.0), Py(1.5));
  ASSERT_EQ(v.EditStage, 2);
  const std::size_t nodes = m.NodesOf(2).size(), lines = m.SegmentsOf(2).size(), members = m.MembersOf(2).size();
  // (2, 0) up to (2, 2); then square to that: (2, 2) across to (4, 2); then down to (4, 1).
  Click(2.0, 2.0);
  Click(4.0, 3.0);
  Click(3.0, 1.0);
  ASSERT_EQ(m.SegmentsOf(2).size(), lines + 3);
  ASSERT_EQ(m.NodesOf(2).size(), nodes + 6);
  EXPECT_EQ(m.MembersOf(2).size(), members);
  EXPECT_EQ(v.EditStage, 2);
  const std::array<GeomPoint, 6> want{GeomPoint{2, 0}, {2, 2}, {2, 2}, {4, 2}, {4, 2}, {4, 1}};
  for (std::size_t k = 0; k < want.size(); ++k) {
    const TComplexGXRec& n = m.NodesOf(2)[nodes + k];
    ExpectPoint(n.X, n.Y, want[k].x, want[k].y, "node");
  }
  EXPECT_EQ(m.SegmentsOf(2).back().Row, 8);
  // The new reference is the last line (4, 2) -> (4, 1), its first end the base.
  ExpectPoint(v.Attach.BasePointX, v.Attach.BasePointY, 4, 2, "base");
  ExpectPoint(m.RefEdgeX2, m.RefEdgeY2, 4, 1, "picked edge");
  // A reference line under the cursor (line 3 "X2") does not end the run:
  // from (4, 1) square to the vertical reference, to (5.05, 1).
  Click(5.05, 2.5);
  EXPECT_EQ(v.EditStage, 2);
  ExpectPoint(m.NodesOf(2).back().X, m.NodesOf(2).back().Y, 5.05f, 1, "node");
  // A member edge (G1's upper edge) does: the last line down to (5.05,
  // 0.175); still no member; step 0.
  Click(3.0, 0.175);
  ExpectPoint(m.NodesOf(2).back().X, m.NodesOf(2).back().Y, 5.05f, 0.175f, "last node");
  EXPECT_EQ(m.SegmentsOf(2).size(), lines + 5);
  EXPECT_EQ(m.MembersOf(2).size(), members);
  EXPECT_EQ(v.EditStage, 0);
  EXPECT_EQ(label, "hidden");
}

TEST_F(AttachMode, PreviewIsDrawnInvertedErasedByTheNextAndPutBackAfterARepaint) {
  StartOnG1();
  const auto inverted = [&] {
    std::vector<std::vector<int>> lines;
    for (const auto& call : c.Calls)
      if (call.Name == "LineTo" && call.Pen.Mode == gfx::pmNot) lines.push_back(call.Args);
    return lines;
  };
  c.Clear();
  Move(3.0, 1.5);
  const auto first = inverted();
  ASSERT_EQ(first.size(), 10u);  // erase (guide + 4 sides), draw (guide + 4 sides)
  c.Clear();
  Move(3.5, 1.5);
  const auto second = inverted();
  ASSERT_EQ(second.size(), 10u);
  // The second move first draws the first's preview again.
  EXPECT_EQ(std::vector<std::vector<int>>(second.begin(), second.begin() + 5),
            std::vector<std::vector<int>>(first.begin() + 5, first.end()));
  // The plan's repaint in step 1 draws the shown preview once more; with none
  // shown (just after a reference was picked) nothing.
  InstallAttachPreview(v);
  c.Clear();
  v.DrawAttachPreview(c);
  EXPECT_EQ(inverted(), std::vector<std::vector<int>>(second.begin() + 5, second.end()));
  v.HoverShown = false;
  c.Clear();
  v.DrawAttachPreview(c);
  EXPECT_TRUE(c.Calls.empty());
}

TEST_F(AttachMode, StepZeroBeforeAnyEdgeDoesNothingAndOtherModesAreNotTaken) {
  m.HoverIndex = kNoIndex;
  AttachModeClick(m, v, link, kMouseLeft, Px(2.0), Py(0.175));
  EXPECT_EQ(v.EditStage, 0);
  HoverMemberEdge(m, v, link, Px(2.0), Py(0.175));
  AttachModeClick(m, v, link, kMouseLeft | kMouseShift, Px(2.0), Py(0.175));
  EXPECT_EQ(v.EditStage, 0);
  m.EditMode = kComplexModeFrame;
  AttachModeClick(m, v, link, kMouseLeft, Px(2.0), Py(0.175));
  EXPECT_EQ(v.EditStage, 0);
}

}  // namespace
}  // namespace vorn::test
