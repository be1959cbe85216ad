// Opening outlines, triangles, the inside test, the thickening label, the
// circle through a chord and the place of an opening on its wall.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "complex_project.h"
#include "composite/outline_geometry.h"
#include "plan/model/export_geometry.h"

namespace vorn::test {
namespace {

TFixSizeRec SizeRec(const char* shape, const char* a, const char* b, const char* c = "", const char* d = "",
                    const char* e = "") {
  TFixSizeRec r = SizeRecord("S", shape, a, b, c, d, e);
  r.Reserved0 = 77;
  return r;
}

std::vector<GeomPoint> Points(const TFixSizeRec& r) {
  std::vector<GeomPoint> out;
  for (int i = 0; i < r.OutlinePointCount; ++i) out.push_back(GeomPoint{r.OutlineX[i], r.OutlineY[i]});
  return out;
}

void ExpectPoints(const std::vector<GeomPoint>& got, const std::vector<GeomPoint>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-6) << what << " point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-6) << what << " point " << i;
  }
}

TEST(OutlineGeometry, OpeningOutlinesByShape) {
  std::string message;
  TFixSizeRec r = SizeRec("1", "0.9", "2.1");
  ASSERT_TRUE(BuildFixSizeOutline(r, message));
  EXPECT_EQ(r.Reserved0, 0);
  EXPECT_EQ(r.ShapeCode, 1);
  EXPECT_EQ(r.SizeName.str(), "S");
  ExpectPoints(Points(r), {{-0.45f, -1.05f}, {-0.45f, 1.05f}, {0.45f, 1.05f}, {0.45f, -1.05f}}, "shape 1");
  EXPECT_FLOAT_EQ(r.MinX, -0.45f);
  EXPECT_FLOAT_EQ(r.MaxX, 0.45f);
  EXPECT_FLOAT_EQ(r.MinY, -1.05f);
  EXPECT_FLOAT_EQ(r.MaxY, 1.05f);

  // Every shape of the table, worked by hand from the sizes a 1.0, b 2.0,
  // c 0.2, d 0.3, e 0.1: w 0.5, h 1.0.
  struct Case {
    const char* shape;
    std::vector<GeomPoint> points;
  } cases[] = {
      {"1", {{-0.5f, -1}, {-0.5f, 1}, {0.5f, 1}, {0.5f, -1}}},
      {"2", {{-0.5f, -1}, {-0.5f, 0.7f}, {-0.3f, 0.7f}, {-0.3f, 1}, {0.5f, 1}, {0.5f, -1}}},
      {"3", {{-0.5f, -1}, {-0.5f, 1}, {0.3f, 1}, {0.3f, 0.7f}, {0.5f, 0.7f}, {0.5f, -1}}},
      {"4", {{-0.5f, -1}, {-0.5f, 1}, {0.5f, 1}, {0.5f, -0.7f}, {0.3f, -0.7f}, {0.3f, -1}}},
      {"5", {{-0.5f, -0.7f}, {-0.5f, 1}, {0.5f, 1}, {0.5f, -1}, {-0.3f, -1}, {-0.3f, -0.7f}}},
      {"06", {{-0.5f, -1}, {-0.5f, 1}, {0.5f, 1}, {0.5f, -1}, {0.2f, -1}, {0.2f, -0.7f}, {-0.4f, -0.7f}, {-0.4f, -1}}},
      {"7",
       {{-0.5f, -1}, {-0.5f, 1}, {0.5f, 1}, {0.5f, -0.6f}, {0.3f, -0.6f}, {0.3f, -0.9f}, {0.5f, -0.9f}, {0.5f, -1}}},
      {"8", {{-0.5f, -1}, {-0.5f, 1}, {-0.4f, 1}, {-0.4f, 0.7f}, {-0.2f, 0.7f}, {-0.2f, 1}, {0.5f, 1}, {0.5f, -1}}},
      {"9",
       {{-0.5f, -1}, {-0.5f, -0.9f}, {-0.3f, -0.9f}, {-0.3f, -0.6f}, {-0.5f, -0.6f}, {-0.5f, 1}, {0.5f, 1}, {0.5f, -1}}},
      {"10",
       {{-0.5f, -0.9f}, {-0.5f, -0.6f}, {-0.3f, -0.6f}, {-0.3f, 1}, {0.5f, 1}, {0.5f, -1}, {-0.3f, -1}, {-0.3f, -0.9f}}},
      {"11",
       {{-0.5f, -0.7f}, {-0.5f, 1}, {0.5f, 1}, {0.5f, -0.7f}, {-0.2f, -0.7f}, {-0.2f, -1}, {-0.4f, -1}, {-0.4f, -0.7f}}},
      {"12", {{-0.5f, -1}, {-0.5f, 1}, {0.3f, 1}, {0.3f, -0.6f}, {0.5f, -0.6f}, {0.5f, -0.9f}, {0.3f, -0.9f}, {0.3f, -1}}},
      {"13", {{-0.5f, -1}, {-0.5f, 0.7f}, {-0.4f, 0.7f}, {-0.4f, 1}, {-0.2f, 1}, {-0.2f, 0.7f}, {0.5f, 0.7f}, {0.5f, -1}}},
      // k = (b + c) / 2 = 1.1; the circle of the head is the next test's.
      {"14", {{-0.5f, -0.9f}, {-0.5f, 1.1f}, {0.5f, 1.1f}, {0.5f, -0.9f}, {0, -1.1f}}},
      {"15", {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}},  // a is the half side
      {"16", {{-0.5f, 1}, {0.5f, 1}, {0, -1}}},
      {"99", {{-0.5f, -1}, {-0.5f, 1}, {0.5f, 1}, {0.5f, -1}}},  // unknown shape: the rectangle
  };
  for (const Case& c : cases) {
    TFixSizeRec s = SizeRec(c.shape, "1.0", "2.0", "0.2", "0.3", "0.1");
    BuildFixSizeOutline(s, message);
    ExpectPoints(Points(s), c.points, c.shape);
    // The box over the points.
    float minX = 9999, maxX = -9999, minY = 9999, maxY = -9999;
    for (const GeomPoint& q : c.points) {
      minX = std::min(minX, q.x), maxX = std::max(maxX, q.x), minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    EXPECT_NEAR(s.MinX, minX, 1e-6) << c.shape;
    EXPECT_NEAR(s.MaxX, maxX, 1e-6) << c.shape;
    EXPECT_NEAR(s.MinY, minY, 1e-6) << c.shape;
    EXPECT_NEAR(s.MaxY, maxY, 1e-6) << c.shape;
  }
}

TEST(OutlineGeometry, ArchedHeadCarriesItsCircle) {
  // a 1.2, b 2.0, c 0.3: w 0.6, k = (2.0 + 0.3) / 2 = 1.15; chord 1.2 with
  // rise 0.3: R = (0.36 - 0.09) / 0.6 + 0.3 = 0.75, centre (0, 0.45 - 0.85).
  TFixSizeRec r = SizeRec("14", "1.2", "2.0", "0.3");
  std::string message;
  ASSERT_TRUE(BuildFixSizeOutline(r, message));
  ASSERT_EQ(r.OutlinePointCount, 5);
  ExpectPoints(Points(r), {{-0.6f, -0.85f}, {-0.6f, 1.15f}, {0.6f, 1.15f}, {0.6f, -0.85f}, {0, -1.15f}}, "arch");
  EXPECT_NEAR(r.OutlineX[5], 0.0f, 1e-6);
  EXPECT_NEAR(r.OutlineY[5], -0.4f, 1e-6);
  EXPECT_NEAR(r.OutlineX[6], 0.75f, 1e-6);
  EXPECT_FLOAT_EQ(r.MinY, -1.15f);
}

TEST(OutlineGeometry, ArchWithoutACircleStaysStraightAndIsToldOnce) {
  ScriptedHost host;
  TComplexModel m(&host);
  m.Data.FixSizeList = {SizeRec("14", "1.2", "2.0"), SizeRec("1", "1", "1"), SizeRec("14", "1.0", "2.0", "0")};
  BuildFixSizeOutlines(m);
  EXPECT_EQ(host.messages, (std::vector<std::string>{"中心点を求められません"}));
  EXPECT_EQ(m.Data.FixSizeList[0].OutlinePointCount, 5);
  EXPECT_EQ(m.Data.FixSizeList[0].OutlineX[6], 0.0f);  // radius 0: straight head
  EXPECT_EQ(m.Data.FixSizeList[2].OutlineX[6], 0.0f);
}

TEST(OutlineGeometry, CircleThroughAChordWithARise) {
  // Chord 2, rise 1: l = 1, R = (1 - 1) / 2 + 1 = 1.
  TCircleResult h = CircleThroughPoints(1.0f, -1, 0, 1, 0);
  ASSERT_TRUE(h.Found);
  EXPECT_FLOAT_EQ(h.Radius, 1.0f);
  EXPECT_NEAR(h.CentreX, 0.0f, 1e-6);
  EXPECT_NEAR(h.CentreY, 0.0f, 1e-6);
  // Vertical chord: centre ((R - s) + x2, mid y).
  TCircleResult v = CircleThroughPoints(0.5f, 3, 0, 3, 2);
  ASSERT_TRUE(v.Found);
  // l = 1, R = (1 - 0.25) / 1 + 0.5 = 1.25; centre (0.75 + 3, 1).
  EXPECT_FLOAT_EQ(v.Radius, 1.25f);
  EXPECT_NEAR(v.CentreX, 3.75f, 1e-6);
  EXPECT_NEAR(v.CentreY, 1.0f, 1e-6);
  // Slanted chord (0,0)-(2,2), rise 1: l = sqrt 2, R = 0.5 + 1 = 1.5; the
  // centre lies sqrt(2.25 - 2) = 0.5 from the middle along (1,-1)/sqrt 2,
  // of the two the one of smaller x: (1 - 0.3536, 1 + 0.3536).
  TCircleResult s = CircleThroughPoints(1.0f, 0, 0, 2, 2);
  ASSERT_TRUE(s.Found);
  EXPECT_FLOAT_EQ(s.Radius, 1.5f);
  EXPECT_NEAR(s.CentreX, 1.0f - 0.5f / std::sqrt(2.0f), 1e-5);
  EXPECT_NEAR(s.CentreY, 1.0f + 0.5f / std::sqrt(2.0f), 1e-5);
  TCircleResult none = CircleThroughPoints(0.0f, 0, 0, 2, 2);
  EXPECT_FALSE(none.Found);
  EXPECT_EQ(none.Message, "中心点を求められません");
}

TWorkMember Polygon(const std::vector<GeomPoint>& pts) {
  TWorkMember w;
  for (const GeomPoint& p : pts) w.Points.push_back(TWorkPoint{p.x, p.y});
  return w;
}

TEST(OutlineGeometry, TrianglesOfSquareAndLShape) {
  TComplexModel m;
  m.WorkMember = Polygon({{0, 0}, {0, 2}, {2, 2}, {2, 0}});
  EXPECT_EQ(TriangulateOutline(m, 0, kOutlineFromWorkMember), 2);
  const std::vector<GeomPoint> l = {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}};
  m.WorkMember = Polygon(l);
  ASSERT_EQ(TriangulateOutline(m, 0, kOutlineFromWorkMember), 4);
  for (const TOutlineTriangle& t : m.Triangles) {
    const GeomPoint c{(t.X[0] + t.X[1] + t.X[2]) / 3, (t.Y[0] + t.Y[1] + t.Y[2]) / 3};
    EXPECT_TRUE(PointInExportItem(l, 300, c)) << c.x << "," << c.y;
  }
  // The source is left as it was.
  EXPECT_EQ(m.WorkMember.Points.size(), 6u);

  m.WorkMember.Header.ShapeCode = -1;  // deleted
  EXPECT_EQ(TriangulateOutline(m, 0, kOutlineFromWorkMember), 0);
  m.SectionPartsV = {Polygon(l)};
  EXPECT_EQ(TriangulateOutline(m, 0, kOutlineFromSectionV), 4);
  EXPECT_EQ(TriangulateOutline(m, 1, kOutlineFromSectionV), 0);     // no such part
  EXPECT_EQ(TriangulateOutline(m, 3000, kOutlineFromSectionV), 0);  // 3000 or more loads nothing
  EXPECT_EQ(TriangulateOutline(m, 0, kOutlineFromSectionH), 0);
}

TEST(OutlineGeometry, MembersOfTheProjectAreExpandedAndTriangulated) {
  ComplexProject p;
  TComplexModel& m = p.Open();
  m.CurFloor = 2;
  const std::int32_t g1 = MemberNamed(m, 2, "G1");
  ASSERT_GE(g1, 0);
  m.CurMemberIndex = g1;
  ExpandMember(m);
  const TComplexRec& r = m.MembersOf(2)[static_cast<std::size_t>(g1)];
  ASSERT_EQ(m.WorkMember.Points.size(), static_cast<std::size_t>(r.EndPoint - r.FirstPoint));
  EXPECT_EQ(m.WorkMember.Header.Name.str(), "G1");
  EXPECT_EQ(m.WorkMember.Points[0].X, m.PointsOf(2)[static_cast<std::size_t>(r.FirstPoint)].X);
  const std::int32_t n = static_cast<std::int32_t>(m.WorkMember.Points.size());
  EXPECT_EQ(TriangulateOutline(m, g1, kOutlineFromMember), n - 2);
  m.CurMemberIndex = 999;
  ExpandMember(m);
  EXPECT_TRUE(m.WorkMember.Points.empty());
}

TEST(OutlineGeometry, InsideTestModes) {
  TComplexModel m;
  m.TestOutline = {{0, 0}, {0, 2}, {2, 2}, {2, 0}};
  struct Case {
    std::int32_t mode;
    GeomPoint p;
    bool inside;
  } cases[] = {
      {0, {0, 0}, true},          // on a vertex: inside at once
      {0, {2.004f, 2.004f}, true},  // within 0.005 of a vertex
      {0, {2.006f, 2.0f}, false},   // beyond it
      {9999, {0, 0}, false},      // strict: a vertex is on the outline
      {9999, {1, 0}, false},      // strict: an edge point is outside
      {9999, {1, 1}, true},
      {0, {1, 1}, true},
      {0, {3, 1}, false},
      // The two rules part at 9000: below it the vertex rule, above it the
      // strict crossing rule, at 9000 itself neither.
      {8999, {2.004f, 2.004f}, true},
      {9000, {2.004f, 2.004f}, false},  // no vertex rule: beyond the corner is outside
      {9001, {2.004f, 2.004f}, false},
      {9000, {1, 0}, true},             // a crossing at the point still counts
      {9001, {1, 0}, false},
  };
  for (const Case& c : cases) {
    m.OutlineTestMode = c.mode;
    EXPECT_EQ(PointInOutline(m, 300, c.p.y, c.p.x), c.inside) << c.mode << " " << c.p.x << "," << c.p.y;
    EXPECT_EQ(m.OutlineTestMode, 0);  // one call only
  }
}

TEST(OutlineGeometry, ThickeningLabelOnAnArcGirder) {
  TComplexModel m;
  // Quarter ring between radii 4 and 5 round (0, 0): edge 0 an arc of +4
  // from (4, 0) to (0, 4), edge 2 an arc of -5 from (0, 5) back to (5, 0).
  m.WorkMember = Polygon({{4, 0}, {0, 4}, {0, 5}, {5, 0}});
  m.WorkMember.Points[0].Radius = 4;
  m.WorkMember.Points[2].Radius = -5;
  GeomPoint label{};
  ASSERT_TRUE(CalcMashiLabelPos(m, label));
  // Mean radius 4.5 at the angle 0 + 0.25 / 2 turn: (4.5 cos 45°, 4.5 sin 45°).
  EXPECT_NEAR(label.x, 4.5 * std::cos(M_PI / 4), 1e-4);
  EXPECT_NEAR(label.y, 4.5 * std::sin(M_PI / 4), 1e-4);
  m.WorkMember.Points[2].Radius = 0.001f;  // not above 0.001: straight
  EXPECT_FALSE(CalcMashiLabelPos(m, label));
}

TEST(OutlineGeometry, DirectionOfASegment) {
  struct Case {
    float x1, y1, x2, y2, turns;
  } cases[] = {
      {1, 1, 1, 5, 0.25f},
      {1, 1, 1.00005f, 5, 0.25f},  // |dx| below 0.0001: vertical
      {1, 1, 5, 1, 0.0f},
      {1, 1, 5, 1.00005f, 0.0f},
      {0, 0, 2, 2, 0.125f},
      {0, 0, 2, -2, -0.125f},
      {2, 2, 0, 0, 0.125f},        // the reverse direction reads the same
  };
  for (const Case& c : cases) EXPECT_NEAR(LineTurnFraction(c.x1, c.y1, c.x2, c.y2), c.turns, 1e-6) << c.x2 << c.y2;
}

class FixturePlace : public ::testing::Test {
 protected:
  FixturePlace() {
    m.FloorCount = 4;
    m.StoryHeight = {0, 3.0f, 3.5f, 3.5f, 3.5f};
    m.Resize();
    m.Data.FixSizeList = {SizeRecord("AW1", "1", "0.9", "2.1")};
    BuildFixSizeOutlines(m);
  }
  TFixAllRec Fix(std::int32_t code, float w, float level = 9999.0f, const char* name = "AW1") {
    TFixAllRec f{};
    f.Name = name;
    f.PosCode = code;
    f.ResetValue = 9999.0f;
    f.Value32 = level;
    f.AttachX = 10.0f + w;  // the wall starts at (10, 4) and runs along X
    f.AttachY = 4.0f;
    return f;
  }
  TComplexModel m;
  // Wall part 6 m long and 3 m high on the section.
  std::vector<GeomPoint> wall{{0, 0}, {0, 3}, {6, 3}, {6, 0}};
  GeomPoint start{10.0f, 4.0f};
};

TEST_F(FixturePlace, PositionCodesPlaceTheOpeningOnItsWall) {
  // Size 0.9 x 2.1: C = 0.45, D = 0.9, A = 1.05; wall 0 ... 6, B 0, T 3.
  struct Case {
    std::int32_t code;
    float w, level;
    float x, y;
  } cases[] = {
      {1, 0, 9999, 0.45f, 1.05f},   // start + C, B + A
      {3, 0, 9999, 5.55f, 1.05f},   // end - C
      {9, 0, 9999, 5.55f, 1.95f},   // T - A
      {11, 0, 9999, 3.0f, 1.5f},    // middle; level unset: (B + T) / 2
      {12, 0, 9999, 3.0f, 1.95f},
      {10, 0, 9999, 3.0f, 1.05f},
      {13, 0, 9999, 0.45f, 1.5f},
      {5, 0.2f, 9999, 0.495f, 1.5f},   // 0.2 passes the start: start + C + D / 20
      {5, 0.45f, 9999, 0.495f, 1.5f},  // start = position - C: still moved
      {5, 0.46f, 9999, 0.46f, 1.5f},   // just inside
      {2, 3.0f, 9999, 3.0f, 1.05f},
      {8, 5.55f, 9999, 5.46f, 1.95f},  // end = C + position: end - C - D / 10
      {8, 5.54f, 9999, 5.54f, 1.95f},
      {4, 0, 4.2f, 0.45f, 1.2f},       // level 4.2 lies on floor 2 (3.0 ... 6.5): 0 + 4.2 - 3.0
      {4, 0, 2.9f, 0.45f, 2.9f},       // floor 1
      {4, 0, 3.0f, 0.45f, 0.0f},       // 3.0 does not exceed floor 1's 3.0: floor 2's base
      {4, 0, 20.0f, 0.45f, 20.0f},     // above every floor: left
      {205, 0.2f, 9999, 0.495f, 1.5f}, // code 205 is position 5
  };
  for (const Case& c : cases) {
    TFixAllRec f = Fix(c.code, c.w, c.level, c.code > 99 ? "AW1G1" : "AW1");
    ASSERT_TRUE(CalcFixturePlanPos(m, wall, start, f)) << c.code;
    EXPECT_NEAR(f.ResetValue, c.x, 1e-5) << "code " << c.code << " w " << c.w;
    EXPECT_NEAR(f.Value32, c.y, 1e-5) << "code " << c.code << " level " << c.level;
  }
}

TEST_F(FixturePlace, CodeZeroAndCodesAboveFifteenLeaveItAndAnUnknownSizeIsSkipped) {
  TFixAllRec zero = Fix(0, 1.0f);
  ASSERT_TRUE(CalcFixturePlanPos(m, wall, start, zero));
  EXPECT_EQ(zero.ResetValue, 9999.0f);
  EXPECT_EQ(zero.Value32, 9999.0f);
  TFixAllRec high = Fix(16, 1.0f);
  ASSERT_TRUE(CalcFixturePlanPos(m, wall, start, high));
  EXPECT_EQ(high.ResetValue, 9999.0f);
  TFixAllRec unknown = Fix(1, 1.0f, 9999.0f, "ZZ9");
  EXPECT_FALSE(CalcFixturePlanPos(m, wall, start, unknown));
  EXPECT_EQ(unknown.ResetValue, 9999.0f);
  EXPECT_EQ(unknown.Value32, 9999.0f);
}

}  // namespace
}  // namespace vorn::test
