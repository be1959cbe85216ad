// Segment-circle crossings, node marks, vertex snapping, member centres and
// the signed offset along a segment.

#include <cmath>

#include <gtest/gtest.h>

#include "app/program_tables.h"
#include "composite/pick_geometry.h"

namespace vorn::test {
namespace {

TEST(PickGeometry, SegmentsCrossingACircle) {
  TComplexModel m;
  // Through the centre: the two ends of the diameter, by increasing angle.
  ASSERT_TRUE(CircleSegmentCross(m, 0, 0, 1, SegmentRec{-2, 0, 2, 0}));
  EXPECT_TRUE(m.CircleCross2Found);
  EXPECT_FLOAT_EQ(m.CircleCross1X, 1.0f);
  EXPECT_NEAR(m.CircleCross1Y, 0.0f, 1e-7);
  EXPECT_FLOAT_EQ(m.CircleCross2X, -1.0f);
  // Near angle 0 from a shifted centre: the crossing is there, not near pi.
  // x = 10 + sqrt(4 - 0.01) = 11.9975 at y = 10.1.
  ASSERT_TRUE(CircleSegmentCross(m, 10, 10, 2, SegmentRec{11, 10.1f, 13, 10.1f}));
  EXPECT_FALSE(m.CircleCross2Found);
  EXPECT_NEAR(m.CircleCross1X, 11.9975f, 1e-4);
  EXPECT_NEAR(m.CircleCross1Y, 10.1f, 1e-5);
  // Tangent: one point.
  ASSERT_TRUE(CircleSegmentCross(m, 0, 0, 1, SegmentRec{-2, 1, 2, 1}));
  EXPECT_FALSE(m.CircleCross2Found);
  EXPECT_NEAR(m.CircleCross1X, 0.0f, 1e-6);
  // Ends inside the circle: only the crossing it really has.
  ASSERT_TRUE(CircleSegmentCross(m, 0, 0, 1, SegmentRec{0, 0, 0, 3}));
  EXPECT_FALSE(m.CircleCross2Found);
  EXPECT_FLOAT_EQ(m.CircleCross1Y, 1.0f);
  EXPECT_FALSE(CircleSegmentCross(m, 0, 0, 1, SegmentRec{-0.5f, 0, 0.5f, 0}));
}

TEST(PickGeometry, ASegmentPassingNearTheCircleDoesNotCrossIt) {
  // 1.2 from the centre of a circle of radius 1: within 1.41 radii, where
  // tangent chords of the circle reach it, but it never meets the circle.
  TComplexModel m;
  EXPECT_FALSE(CircleSegmentCross(m, 0, 0, 1, SegmentRec{-2, 1.2f, 2, 1.2f}));
  EXPECT_FALSE(m.CircleCross1Found);
  ExtSegPoints[0] = -2;
  ExtSegPoints[1] = 1.2f;
  ExtSegPoints[2] = 2;
  ExtSegPoints[3] = 1.2f;
  ArcSegmentCross(m, 1.0f, 0, 0);
  EXPECT_EQ(m.ArcCross1X, 9999.0f);
  EXPECT_EQ(m.ArcCross2X, 9999.0f);
}

void SetSegment(float x1, float y1, float x2, float y2) {
  ExtSegPoints[0] = x1;
  ExtSegPoints[1] = y1;
  ExtSegPoints[2] = x2;
  ExtSegPoints[3] = y2;
}

TEST(PickGeometry, ArcCrossingsOfTheExtendedSegment) {
  TComplexModel m;
  SetSegment(-5, 0, 5, 0);
  // A radius below 0.001 is a point: the centre twice, nothing sampled.
  ArcSegmentCross(m, 0.0009f, 7, 3);
  EXPECT_EQ(m.ArcCross1X, 3.0f);
  EXPECT_EQ(m.ArcCross2X, 3.0f);
  EXPECT_EQ(m.ArcCross1Y, 7.0f);
  // 0.001 is a circle: the segment far away crosses nothing.
  ArcSegmentCross(m, 0.001f, 7, 3);
  EXPECT_EQ(m.ArcCross1X, 9999.0f);
  // A negative radius is its magnitude.
  ArcSegmentCross(m, -2.0f, 0, 0);
  EXPECT_FLOAT_EQ(m.ArcCross1X, 2.0f);
  EXPECT_FLOAT_EQ(m.ArcCross2X, -2.0f);

  // Two crossings 0.004 apart in X share their mean; 0.006 apart they stay.
  struct Case {
    float halfGap;
    bool merged;
  } cases[] = {{0.002f, true}, {0.003f, false}};
  for (const Case& c : cases) {
    const float y = std::sqrt(1.0f - c.halfGap * c.halfGap);
    SetSegment(-1, y, 1, y);
    ArcSegmentCross(m, 1.0f, 0, 0);
    if (c.merged) {
      EXPECT_EQ(m.ArcCross1X, m.ArcCross2X) << c.halfGap;
      EXPECT_NEAR(m.ArcCross1X, 0.0f, 1e-4);
    } else {
      EXPECT_NEAR(m.ArcCross1X - m.ArcCross2X, 2 * c.halfGap, 1e-4) << c.halfGap;
    }
    EXPECT_EQ(m.ArcCross1Y, m.ArcCross2Y);
  }
  // One crossing: the second stays 9999 and is never merged with it.
  SetSegment(0, 0, 0, 5);
  ArcSegmentCross(m, 1.0f, 0, 0);
  EXPECT_FLOAT_EQ(m.ArcCross1Y, 1.0f);
  EXPECT_EQ(m.ArcCross2X, 9999.0f);
  EXPECT_EQ(m.ArcCross2Y, 9999.0f);
}

class MemberPoints : public ::testing::Test {
 protected:
  MemberPoints() {
    m.FloorCount = 2;
    m.Resize();
  }
  void Member(std::int32_t floor, const std::vector<GeomPoint>& pts) {
    TComplexRec r{};
    r.FirstPoint = static_cast<std::int32_t>(m.PointsOf(floor).size());
    for (const GeomPoint& p : pts) {
      TComplexPtRec q{};
      q.X = p.x;
      q.Y = p.y;
      m.PointsOf(floor).push_back(q);
    }
    r.EndPoint = static_cast<std::int32_t>(m.PointsOf(floor).size());
    m.MembersOf(floor).push_back(r);
    m.CurMemberIndex = static_cast<std::int32_t>(m.MembersOf(floor).size()) - 1;
  }
  TComplexModel m;
};

TEST_F(MemberPoints, NearlyEqualCoordinatesAreMadeEqualEarlierVerticesWinning) {
  Member(2, {{0, 0}});  // another member's point is left alone
  Member(2, {{2.000f, 1.000f}, {2.006f, 1.009f}, {5.000f, 1.018f}, {5.011f, 3.0f}});
  SnapMemberPoints(m, 2);
  const auto& p = m.PointsOf(2);
  EXPECT_EQ(p[1].X, 2.000f);
  EXPECT_EQ(p[2].X, 2.000f);   // 0.006 from 2.000
  EXPECT_EQ(p[3].X, 5.000f);
  EXPECT_EQ(p[4].X, 5.011f);   // 0.011: kept
  EXPECT_EQ(p[2].Y, 1.000f);   // 0.009
  EXPECT_EQ(p[3].Y, 1.018f);   // 0.018 from 1.000, compared with the value copied
  EXPECT_EQ(p[0].X, 0.0f);
}

TEST_F(MemberPoints, CentreIsTheMiddleOfTheBoundingBox) {
  Member(1, {{0, 0}, {4, 0}, {4, 2}, {1, 1}});
  EXPECT_FLOAT_EQ(CalcMemberCentre(m, 1).CentreX, 2.0f);
  EXPECT_FLOAT_EQ(m.MembersOf(1)[0].CentreY, 1.0f);
  Member(1, {});
  const TComplexRec none = CalcMemberCentre(m, 1);
  EXPECT_EQ(none.CentreX, 0.0f);
  EXPECT_EQ(none.CentreY, 0.0f);
  m.CurMemberIndex = 7;
  EXPECT_EQ(CalcMemberCentre(m, 1).EndPoint, 0);  // no such member: nothing changed
}

TEST_F(MemberPoints, NodeMarksAreClearedOnTheFloorOrEverywhere) {
  TComplexGXRec marked{};
  marked.Status = 1;
  marked.PointState = -1;
  m.NodesOf(1) = {marked, marked};
  m.NodesOf(2) = {marked};
  m.CurFloor = 2;
  ClearPointMarksFloor(m);
  EXPECT_EQ(m.NodesOf(2)[0].Status, 0);
  EXPECT_EQ(m.NodesOf(2)[0].PointState, -1);
  EXPECT_EQ(m.NodesOf(1)[1].Status, 1);
  ClearPointMarksAll(m);
  EXPECT_EQ(m.NodesOf(1)[0].Status, 0);
  EXPECT_EQ(m.NodesOf(1)[1].Status, 0);
}

TEST(PickGeometry, SignedOffsetAlongASegment) {
  // Segment A (0, 0) to B (10, 0); Q = A + (dx, dy).
  struct Case {
    float dx, dy, offset;
  } cases[] = {
      {3, 2, 3},
      {0, 4, 0},            // foot at A
      {0.0009f, 1, 0},      // within 0.001 of A
      {0.002f, 1, 0.002f},
      {-2, 1, -2},          // before A
      {12, -1, -12},        // beyond B: |F - M| 7 > |A - M| 5
      {10, 1, 10},          // at B: 5 is not greater than 5
  };
  for (const Case& c : cases) EXPECT_NEAR(OffsetAlongSegment(c.dy, c.dx, 0, 10, 0, 0), c.offset, 1e-4) << c.dx;
  // A slanted segment (1, 1) to (4, 5), length 5; Q 2.5 along it and 1 aside.
  EXPECT_NEAR(OffsetAlongSegment(2.0f - 0.6f, 1.5f + 0.8f, 5, 4, 1, 1), 2.5f, 1e-4);
}

}  // namespace
}  // namespace vorn::test
