// The girder cross-section: the faces' signed distances from the reference
// line for girders across it, beside it and with ragged outlines, straight
// and on an arc; the levels from the girder's part in the vertical section;
// the drawing with its axis name, and the empty box without a pick.

#include <gtest/gtest.h>

#include <vector>

#include "composite/section_plan.h"
#include "composite/window/views/cross_section_view.h"
#include "platform/gfx/recording_canvas.h"

namespace vorn::test {
namespace {

namespace gfx = platform::gfx;

constexpr int kBoxWidth = 180, kBoxHeight = 400;

// Floor 1 (base 0, its girders at 3.0) on line 0 "Y1" from (0, 0) to
// (6, 0): the cut is at x = 2, square to the line.
class CrossSection : public ::testing::Test {
 protected:
  CrossSection() : plan(2, {3.0f, 0.0f}) {
    m().CurFloor = 1;
    const std::int32_t a = plan.Node(0, 0), b = plan.Node(6, 0);
    plan.Segment(1, 0, "Y1", a, b);
    v.SectionPixPerMm = 0.1f;
    v.SectionOriginY = 500;
  }
  TComplexModel& m() { return plan.m; }
  // The girder with the outline and its part in the section, 2.2 ... 3.0 m.
  void Girder(std::vector<GeomPoint> outline, float top = 3.0f, float bottom = 2.2f) {
    m().SelectedMember = plan.Member(1, 2, "G1", 0, std::move(outline), 0, 0);
    SectionPart({{0, top}, {0, bottom}, {6, bottom}, {6, top}});
  }
  void SectionPart(const std::vector<GeomPoint>& points) {
    auto& pts = m().SectionPoints[1];
    TSectionPartRec p{};
    p.Kind = kSectionGirder;
    p.Name = "G1";
    p.FirstPoint = static_cast<std::int32_t>(pts.size());
    for (const GeomPoint& q : points) {
      TSectionPointRec r{};
      r.X = q.x;
      r.Y = q.y;
      pts.push_back(r);
    }
    p.EndPoint = static_cast<std::int32_t>(pts.size());
    m().SectionMembers[1].push_back(p);
    m().CurSectionPart = static_cast<std::int32_t>(m().SectionMembers[1].size()) - 1;
  }
  std::vector<float> Xs() {
    std::vector<float> xs;
    if (m().SectionPartsH.empty()) return xs;
    for (const TWorkPoint& p : m().SectionPartsH[0].Points) xs.push_back(p.X);
    return xs;
  }

  SectionPlan plan;
  TComplexViewState v;
  gfx::TRecordingCanvas c;
};

TEST_F(CrossSection, FaceDistancesAreSignedByWhereTheLineRuns) {
  struct Case {
    const char* what;
    std::vector<GeomPoint> outline;
    float d1, d2;
  };
  const Case cases[] = {
      // Cut at (2, 0): first crossing (2, -0.2) on edge 0, then (2, 0.2); the
      // line lies between them: d1 = -0.2, d2 = 0.2.
      {"centred", {{0, -0.2f}, {6, -0.2f}, {6, 0.2f}, {0, 0.2f}}, -0.2f, 0.2f},
      // Both faces on one side, the nearer first: 0.1 and 0.5 as they are.
      {"beside, near face first", {{0, 0.1f}, {6, 0.1f}, {6, 0.5f}, {0, 0.5f}}, 0.1f, 0.5f},
      // The farther face first (0.5 > 0.1): both negated.
      {"beside, far face first", {{0, 0.5f}, {6, 0.5f}, {6, 0.1f}, {0, 0.1f}}, -0.5f, -0.1f},
      {"below, far face first", {{0, -0.5f}, {6, -0.5f}, {6, -0.1f}, {0, -0.1f}}, -0.5f, -0.1f},
      // A vertex on the cut: the edges on both sides of it give the same
      // point once; the second face is the top edge.
      {"vertex on the cut", {{0, -0.2f}, {2, -0.2f}, {6, -0.2f}, {6, 0.2f}, {0, 0.2f}}, -0.2f, 0.2f},
      // Cut four times (edges 0, 2, 4, 6 at -0.2, -0.1, 0.1, 0.2): the first
      // two in edge order, 0.2 and 0.1 from the line on one side: negated.
      {"crossed four times",
       {{0, -0.2f}, {6, -0.2f}, {6, -0.1f}, {1, -0.1f}, {1, 0.1f}, {6, 0.1f}, {6, 0.2f}, {0, 0.2f}},
       -0.2f,
       -0.1f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    m().MembersOf(1).clear();
    m().PointsOf(1).clear();
    Girder(k.outline);
    BuildMashiSection(m(), v, kBoxWidth);
    const std::vector<float> xs = Xs();
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_NEAR(xs[0], k.d1, 1e-6);
    EXPECT_NEAR(xs[1], k.d1, 1e-6);
    EXPECT_NEAR(xs[2], k.d2, 1e-6);
    EXPECT_NEAR(xs[3], k.d2, 1e-6);
  }
}

TEST_F(CrossSection, TheRectangleTakesTheSectionsLevelsTheLineNameAndTheOrigin) {
  // Sloped: the part's corners at 3.0, 2.2 (x 0) and 2.4, 3.2 (x 6): the top
  // is the mean of the two highest, (3.2 + 3.0) / 2 = 3.1; the bottom of the
  // two lowest, (2.2 + 2.4) / 2 = 2.3.
  m().SelectedMember = plan.Member(1, 2, "G1", 0, {{0, -0.2f}, {6, -0.2f}, {6, 0.2f}, {0, 0.2f}}, 0, 0);
  SectionPart({{0, 3.0f}, {0, 2.2f}, {6, 2.4f}, {6, 3.2f}});
  BuildMashiSection(m(), v, kBoxWidth);
  ASSERT_EQ(m().SectionPartsH.size(), 1u);
  const TWorkMember& r = m().SectionPartsH[0];
  EXPECT_EQ(r.Header.Name.str(), "G1");
  EXPECT_EQ(r.Header.Part, 2);
  ASSERT_EQ(r.Points.size(), 4u);
  const float ys[4] = {3.1f, 2.3f, 2.3f, 3.1f};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(r.Points[static_cast<std::size_t>(k)].Y, ys[k], 1e-6) << k;
  EXPECT_NEAR(v.GirderTopLevel, 3.1f, 1e-6);
  EXPECT_NEAR(v.GirderBottomLevel, 2.3f, 1e-6);
  EXPECT_EQ(v.GirderLabelName, "G1");
  EXPECT_EQ(v.CrossAxisName, "Y1");
  EXPECT_EQ(v.CurMemberShape, 0);
  EXPECT_EQ(v.CrossOriginX, kBoxWidth / 2);
  EXPECT_EQ(v.CrossOriginY, 500);
}

TEST_F(CrossSection, AnArcGirderIsCutTowardTheCentreWithTheOuterFaceFirst) {
  // Line 1 an arc of radius 5 round (0, 0) from (5, 0) to (0, 5); the girder
  // between arcs of 5.2 (edge 0, counter-clockwise) and 4.8 (edge 2, stored
  // reversed). C = (5, 0) + (-5, 5) / 3 = (3.333, 1.667), moved onto the
  // reference arc: 5 x (0.894, 0.447). The outer face 0.2 beyond it, the
  // inner 0.2 within: the line lies between, d1 = -0.2, d2 = 0.2.
  const std::int32_t a = plan.Node(5, 0), b = plan.Node(0, 5);
  plan.Segment(1, 1, "R1", a, b, 5.0f, 0, 0);
  m().SelectedMember = plan.Member(1, 2, "GR", 1, {{5.2f, 0}, {0, 5.2f}, {0, 4.8f}, {4.8f, 0}}, 0, 0);
  TComplexRec& g = m().MembersOf(1).back();
  g.ShapeCode = 2;
  auto& pts = m().PointsOf(1);
  pts[static_cast<std::size_t>(g.FirstPoint)].ArcRadius = 5.2f;
  pts[static_cast<std::size_t>(g.FirstPoint) + 2].ArcRadius = -4.8f;
  SectionPart({{0, 3.0f}, {0, 2.2f}, {6, 2.2f}, {6, 3.0f}});
  BuildMashiSection(m(), v, kBoxWidth);
  EXPECT_EQ(v.CurMemberShape, 2);
  EXPECT_EQ(v.CrossAxisName, "R1");
  const std::vector<float> xs = Xs();
  ASSERT_EQ(xs.size(), 4u);
  // The crossings are kept to 3 decimals.
  EXPECT_NEAR(xs[0], -0.2f, 0.002);
  EXPECT_NEAR(xs[2], 0.2f, 0.002);
}

TEST_F(CrossSection, WithoutAPickOrWithOneFaceTheBoxStaysEmpty) {
  m().SelectedMember = kNoIndex;
  BuildMashiSection(m(), v, kBoxWidth);
  EXPECT_TRUE(m().SectionPartsH.empty());
  EXPECT_EQ(v.GirderLabelName, "");
  DrawCrossSectionParts(c, m(), v, kBoxWidth, kBoxHeight);
  EXPECT_TRUE(c.Calls.empty());
  // An outline the cut meets once (a sliver ending on the cut): no width, no
  // rectangle; the label strip still knows the girder.
  Girder({{0, 0.1f}, {2, 0.1f}, {0, 0.3f}});
  BuildMashiSection(m(), v, kBoxWidth);
  EXPECT_TRUE(m().SectionPartsH.empty());
  EXPECT_EQ(v.GirderLabelName, "G1");
}

TEST_F(CrossSection, DrawingFillsTheGirderShowsTheFacesAndNamesTheAxisAboveTheFloorLine) {
  Girder({{0, -0.2f}, {6, -0.2f}, {6, 0.2f}, {0, 0.2f}});
  BuildMashiSection(m(), v, kBoxWidth);
  v.MashiFacesShown = true;
  v.WorkMashi.DrawColour = 0x8000;
  v.WorkMashi.FaceCount = 1;
  v.WorkMashi.FacePointCount[0] = 4;
  const float fx[4] = {-0.2f, -0.2f, 0.2f, 0.2f}, fz[4] = {3.1f, 3.0f, 3.0f, 3.1f};
  for (int k = 0; k < 4; ++k) {
    v.WorkMashi.FaceX[0][k] = fx[k];
    v.WorkMashi.FaceZ[0][k] = fz[k];
  }
  DrawCrossSectionParts(c, m(), v, kBoxWidth, kBoxHeight);
  int yellow = 0, green = 0;
  for (const gfx::TCanvasCall& call : c.CallsNamed("Polygon")) {
    if (call.Brush.Color == gfx::clYellow) ++yellow;
    if (call.Brush.Color == 0x8000) ++green;
  }
  EXPECT_EQ(yellow, 2);  // the rectangle in two triangles
  EXPECT_EQ(green, 2);   // and the face
  // The outline: x 90 + Round(-0.2 x 100) = 70 and 110; y 500 - 300 = 200 (top), 500 - 220 = 280.
  const auto lines = c.CallsNamed("Polyline");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Args, (std::vector<int>{70, 200, 70, 280, 110, 280, 110, 200, 70, 200}));
  EXPECT_EQ(lines[0].Pen.Color, gfx::clBlack);
  // The level of the floor's girders, 3.0 (row 200), the axis at column 90,
  // both dotted.
  const std::string log = c.Log();
  EXPECT_NE(log.find("MoveTo(0,200)\nLineTo(180,200)\nMoveTo(90,0)\nLineTo(90,400)"), std::string::npos) << log;
  // " Y1 ", 4 characters: left 90 - Round(2 x 8 / 2) = 82, top 200 - 4 - 10 = 186.
  const auto texts = c.CallsNamed("TextOut");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, " Y1 ");
  EXPECT_EQ(texts[0].Args, (std::vector<int>{82, 186}));
}

}  // namespace
}  // namespace vorn::test
