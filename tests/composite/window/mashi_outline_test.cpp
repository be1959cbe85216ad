// The plan outline of a beam thickening: the range fields and the length
// text, the corners of a straight girder by face (the girder's width, the
// widened side, the strip of a side face alone), the cut 0.01 m in from the
// node, cuts square without an axis length or past the girder, and the arc
// girder's corners and edge radii; the rebuild of a stored record.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "composite/section_plan.h"
#include "composite/window/edit/mashi_outline.h"

namespace vorn::test {
namespace {

// Floor 1, line 0 "Y1" from node (0, 0) to node (6, 0); girder G1 0.4 wide
// along it: edge A (V0 -> V1) at y = -0.2, edge B (V3 -> V2) at y = 0.2.
class MashiOutline : public ::testing::Test {
 protected:
  MashiOutline() : plan(1, {0.0f}) {
    m().CurFloor = 1;
    a = plan.Node(0, 0);
    b = plan.Node(6, 0);
    v.MashiSegStart = 0;
    v.MashiGirderStart = 0;
    v.MashiGirderEnd = 6;
    Range(1.0f, 3.5f);
  }
  TComplexModel& m() { return plan.m; }
  TMashiconRec& r() { return v.WorkMashi; }
  void StraightGirder() {
    plan.Segment(1, 0, "Y1", a, b);
    m().SelectedMember = plan.Band(1, 2, "G1", 0, {0, 0}, {6, 0}, 0.4f, 0, 0);
  }
  void Range(float start, float end) {
    v.MashiStart = start;
    v.MashiEnd = end;
  }
  void Faces(std::vector<std::int32_t> codes) {
    r().FaceCount = static_cast<std::int32_t>(codes.size());
    r().FaceCodes[0] = r().FaceCodes[1] = 9999;
    for (std::size_t k = 0; k < codes.size(); ++k) r().FaceCodes[k] = codes[k];
  }
  std::vector<GeomPoint> Corners() {
    std::vector<GeomPoint> c;
    for (int k = 0; k < 4; ++k) c.push_back({r().PlanX[0][k], r().PlanY[0][k]});
    return c;
  }
  static void ExpectCorners(const std::vector<GeomPoint>& got, const std::vector<GeomPoint>& want, double tol = 1e-5) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
      EXPECT_NEAR(got[k].x, want[k].x, tol) << "corner " << k;
      EXPECT_NEAR(got[k].y, want[k].y, tol) << "corner " << k;
    }
  }

  SectionPlan plan;
  TComplexViewState v;
  std::int32_t a = 0, b = 0;
};

TEST_F(MashiOutline, ATopFaceTakesTheGirdersWidthOverTheRange) {
  StraightGirder();
  Faces({kFaceTop});
  BuildMashiOutline(m(), v, 0.1f);
  EXPECT_EQ(r().MashiStatus, 0);
  // Cut square at x 1.0 and 3.5 on both long edges.
  ExpectCorners(Corners(), {{1.0f, -0.2f}, {3.5f, -0.2f}, {3.5f, 0.2f}, {1.0f, 0.2f}});
  for (int k = 0; k < 4; ++k) EXPECT_EQ(r().EdgeOffset[0][k], 0.0f);
  EXPECT_EQ(r().PlanPointCount[0], 4);
  // +56 start - segment start = 1.0; +60 3.5 - 1.0 = 2.5; +64 with 3 decimals.
  EXPECT_FLOAT_EQ(r().RangeOffset, 1.0f);
  EXPECT_FLOAT_EQ(r().RangeLength, 2.5f);
  EXPECT_EQ(r().LengthText.str(), "2.500");
  EXPECT_FLOAT_EQ(r().RangeStartPos, 1.0f);
  EXPECT_FLOAT_EQ(r().RangeEndPos, 3.5f);
  // Axis points: (0, 0) + (6, 0) x g / 6 with g 1.0 and h 3.5.
  EXPECT_FLOAT_EQ(r().AxisStartX, 1.0f);
  EXPECT_FLOAT_EQ(r().AxisStartY, 0.0f);
  EXPECT_FLOAT_EQ(r().AxisEndX, 3.5f);
  EXPECT_FLOAT_EQ(r().AxisEndY, 0.0f);
}

TEST_F(MashiOutline, SideFacesWidenTheirEdgeAndASideAloneKeepsOnlyTheStrip) {
  StraightGirder();
  struct Case {
    const char* what;
    std::vector<std::int32_t> faces;
    std::vector<GeomPoint> corners;
  };
  // Side thickness 0.1: edge A moves from y -0.2 to -0.3, edge B from 0.2 to 0.3.
  const Case cases[] = {
      {"left alone: the strip outside edge A", {kFaceLeft}, {{1.0f, -0.3f}, {3.5f, -0.3f}, {3.5f, -0.2f}, {1.0f, -0.2f}}},
      {"right alone: the strip outside edge B", {kFaceRight}, {{1.0f, 0.2f}, {3.5f, 0.2f}, {3.5f, 0.3f}, {1.0f, 0.3f}}},
      {"left with the top", {kFaceLeft, kFaceTop}, {{1.0f, -0.3f}, {3.5f, -0.3f}, {3.5f, 0.2f}, {1.0f, 0.2f}}},
      {"bottom then right", {kFaceBottom, kFaceRight}, {{1.0f, -0.2f}, {3.5f, -0.2f}, {3.5f, 0.3f}, {1.0f, 0.3f}}},
      {"bottom then left", {kFaceBottom, kFaceLeft}, {{1.0f, -0.3f}, {3.5f, -0.3f}, {3.5f, 0.2f}, {1.0f, 0.2f}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Faces(k.faces);
    BuildMashiOutline(m(), v, 0.1f);
    ExpectCorners(Corners(), k.corners);
  }
  // Two opposite faces: no pattern, the corners stay as they were; the
  // range fields are written.
  Faces({kFaceLeft, kFaceRight});
  Range(2.0f, 3.0f);
  BuildMashiOutline(m(), v, 0.1f);
  ExpectCorners(Corners(), cases[4].corners);
  EXPECT_EQ(r().LengthText.str(), "1.000");
}

TEST_F(MashiOutline, TheLengthTextIsLForTheWholeGirder) {
  StraightGirder();
  Faces({kFaceTop});
  struct Case {
    float start, end;
    const char* text;
  };
  // Girder 0 ... 6: within 0.001 of 6 m is the whole girder.
  const Case cases[] = {{0, 6.0f, "L"}, {0, 6.0005f, "L"}, {0, 5.9995f, "L"}, {0, 6.002f, "6.002"},
                        {0, 5.998f, "5.998"}, {1.0f, 3.5f, "2.500"}};
  for (const Case& k : cases) {
    Range(k.start, k.end);
    BuildMashiOutline(m(), v, 0);
    EXPECT_EQ(r().LengthText.str(), k.text) << k.end;
  }
}

TEST_F(MashiOutline, ACutAtTheNodeIsMadeACentimetreInAndTheAxisPointStaysAtTheNode) {
  StraightGirder();
  Faces({kFaceTop});
  Range(0, 6.0f);
  BuildMashiOutline(m(), v, 0);
  ExpectCorners(Corners(), {{0.01f, -0.2f}, {6.0f, -0.2f}, {6.0f, 0.2f}, {0.01f, 0.2f}});
  EXPECT_FLOAT_EQ(r().AxisStartX, 0.0f);
  EXPECT_FLOAT_EQ(r().RangeOffset, 0.0f);
  // 0.0009 from the node still counts as at it; 0.002 does not.
  Range(0.0009f, 6.0f);
  BuildMashiOutline(m(), v, 0);
  EXPECT_NEAR(r().PlanX[0][0], 0.01f, 1e-6);
  Range(0.002f, 6.0f);
  BuildMashiOutline(m(), v, 0);
  EXPECT_NEAR(r().PlanX[0][0], 0.002f, 1e-6);
}

TEST_F(MashiOutline, CutsStaySquareWithoutAnAxisLengthAndTakeTheEdgesEndPastTheGirder) {
  // Both nodes of the line in one place: the girder's own edge gives the
  // direction, along x here and along y for a girder up the page.
  const std::int32_t c = plan.Node(0, 0);
  plan.Segment(1, 0, "Y1", a, c);
  m().SelectedMember = plan.Band(1, 2, "G1", 0, {0, 0}, {6, 0}, 0.4f, 0, 0);
  Faces({kFaceTop});
  BuildMashiOutline(m(), v, 0);
  ExpectCorners(Corners(), {{1.0f, -0.2f}, {3.5f, -0.2f}, {3.5f, 0.2f}, {1.0f, 0.2f}});
  m().SelectedMember = plan.Band(1, 2, "G2", 0, {0, 0}, {0, 6}, 0.4f, 0, 0);
  BuildMashiOutline(m(), v, 0);
  // Band up the page: edge A at x 0.2, edge B at x -0.2.
  ExpectCorners(Corners(), {{0.2f, 1.0f}, {0.2f, 3.5f}, {-0.2f, 3.5f}, {-0.2f, 1.0f}});
  // An end 20 m along: past the edges lengthened by 10 m; the end corners
  // take the edges' nearer ends.
  m().SelectedMember = 0;
  Range(1.0f, 20.0f);
  BuildMashiOutline(m(), v, 0);
  ExpectCorners(Corners(), {{1.0f, -0.2f}, {6.0f, -0.2f}, {6.0f, 0.2f}, {1.0f, 0.2f}});
}

TEST_F(MashiOutline, AGirderWithoutItsCornersIsLeftOut) {
  plan.Segment(1, 0, "Y1", a, b);
  m().SelectedMember = plan.Member(1, 2, "G1", 0, {{0, -0.2f}, {6, -0.2f}, {6, 0.2f}, {0, 0.2f}}, 0, 0, 0, 1, 3);
  Faces({kFaceTop});
  BuildMashiOutline(m(), v, 0);
  EXPECT_EQ(r().MashiStatus, -1);
  r().MashiStatus = 0;
  m().SelectedMember = kNoIndex;
  BuildMashiOutline(m(), v, 0);
  EXPECT_EQ(r().MashiStatus, -1);
}

// Arc line 1 of radius 5 round (0, 0) from (5, 0) to (0, 5); the girder
// between the arc of 5.2 (edge A, counter-clockwise) and 4.8 (its edge from
// V2 stored reversed). Range 0 ... a turn / 8 of the line (3.927 m): from
// 0 to 45 degrees.
class MashiArcOutline : public MashiOutline {
 protected:
  void ArcGirder(float ra = 5.2f, float rb = 4.8f) {
    const std::int32_t p0 = plan.Node(5, 0), p1 = plan.Node(0, 5);
    plan.Segment(1, 1, "R1", p0, p1, 5.0f, 0, 0);
    m().SelectedMember = plan.Member(1, 2, "GR", 1, {{ra, 0}, {0, ra}, {0, rb}, {rb, 0}}, 0, 0);
    TComplexRec& g = m().MembersOf(1).back();
    g.ShapeCode = 2;
    auto& pts = m().PointsOf(1);
    pts[static_cast<std::size_t>(g.FirstPoint)].ArcRadius = ra;
    pts[static_cast<std::size_t>(g.FirstPoint) + 2].ArcRadius = -rb;
    Range(0, static_cast<float>(5.0 * 2 * M_PI / 8));
  }
  static GeomPoint At(double radius, double degrees) {
    return {static_cast<float>(radius * std::cos(degrees * M_PI / 180)),
            static_cast<float>(radius * std::sin(degrees * M_PI / 180))};
  }
};

TEST_F(MashiArcOutline, TheLeftFaceWidensTheOuterEdgeAndTheRightFaceTheInner) {
  ArcGirder();
  struct Case {
    const char* what;
    std::vector<std::int32_t> faces;
    std::vector<GeomPoint> corners;
    float r0, r2;
  };
  const Case cases[] = {
      // Outer edge from 0 to 45 degrees, inner (reversed) from 45 back to 0.
      {"top", {kFaceTop}, {At(5.2, 0), At(5.2, 45), At(4.8, 45), At(4.8, 0)}, 5.2f, -4.8f},
      // 5.2 + 0.1; the strip closes on the unwidened outer edge, run back.
      {"left alone", {kFaceLeft}, {At(5.3, 0), At(5.3, 45), At(5.2, 45), At(5.2, 0)}, 5.3f, -5.2f},
      // |-4.8| - 0.1; the strip starts on the unwidened inner edge.
      {"right alone", {kFaceRight}, {At(4.8, 0), At(4.8, 45), At(4.7, 45), At(4.7, 0)}, 4.8f, -4.7f},
      {"right with the bottom", {kFaceRight, kFaceBottom}, {At(5.2, 0), At(5.2, 45), At(4.7, 45), At(4.7, 0)},
       5.2f, -4.7f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Faces(k.faces);
    BuildMashiOutline(m(), v, 0.1f);
    ExpectCorners(Corners(), k.corners, 2e-4);
    EXPECT_NEAR(r().EdgeOffset[0][0], k.r0, 1e-5);
    EXPECT_NEAR(r().EdgeOffset[0][2], k.r2, 1e-5);
  }
  // The axis points are the segment's nodes, the centre the line's.
  EXPECT_FLOAT_EQ(r().AxisStartX, 5.0f);
  EXPECT_FLOAT_EQ(r().AxisEndY, 5.0f);
  EXPECT_FLOAT_EQ(r().ArcCentreX, 0.0f);
  EXPECT_EQ(r().PlanPointCount[0], 4);
}

TEST_F(MashiArcOutline, TheOuterEdgeComesFirstWhicheverEdgeItIs) {
  ArcGirder(4.8f, 5.2f);  // edge A the inner one
  Faces({kFaceTop});
  BuildMashiOutline(m(), v, 0);
  EXPECT_NEAR(r().EdgeOffset[0][0], -5.2f, 1e-5);
  EXPECT_NEAR(r().EdgeOffset[0][2], 4.8f, 1e-5);
  // Corners 0-1 on the 5.2 circle.
  EXPECT_NEAR(std::hypot(r().PlanX[0][0], r().PlanY[0][0]), 5.2, 2e-4);
  EXPECT_NEAR(std::hypot(r().PlanX[0][1], r().PlanY[0][1]), 5.2, 2e-4);
}

TEST_F(MashiArcOutline, TheRebuildTakesTheStoredSideThicknessAndLeavesAnArcOutline) {
  // Straight: 100 mm stored, the left face alone.
  StraightGirder();
  Faces({kFaceLeft});
  r().Atsu2 = 100;
  RebuildMashiOutline(m(), v);
  ExpectCorners(Corners(), {{1.0f, -0.3f}, {3.5f, -0.3f}, {3.5f, -0.2f}, {1.0f, -0.2f}});
  // Arc: only the range fields.
  ArcGirder();
  Faces({kFaceTop});
  for (int k = 0; k < 4; ++k) r().PlanX[0][k] = 77;
  r().EdgeOffset[0][0] = 1.5f;
  Range(1.0f, 2.0f);
  RebuildMashiOutline(m(), v);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(r().PlanX[0][k], 77.0f);
  EXPECT_EQ(r().EdgeOffset[0][0], 1.5f);
  EXPECT_FLOAT_EQ(r().RangeLength, 1.0f);
  EXPECT_FLOAT_EQ(r().RangeOffset, 1.0f);
}

TEST_F(MashiOutline, TheRebuildWithoutTheLineCountsFromTheOrigin) {
  // No segment record: the axis nodes are (0, 0); the girder's edge gives
  // the direction, the cuts stand at x 11 and 13.
  m().SelectedMember = plan.Band(1, 2, "G1", 0, {10, 0}, {16, 0}, 0.4f, 0, 0);
  Faces({kFaceTop});
  Range(11.0f, 13.0f);
  RebuildMashiOutline(m(), v);
  ExpectCorners(Corners(), {{11.0f, -0.2f}, {13.0f, -0.2f}, {13.0f, 0.2f}, {11.0f, 0.2f}});
}

}  // namespace
}  // namespace vorn::test
