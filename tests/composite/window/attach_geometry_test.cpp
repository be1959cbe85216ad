// The geometry of an attached member, worked by hand: the reference's slope
// and verticality, the outline on an axis and its turning, the end point of
// step 2 (a 45-degree reference places the member square to it), the
// crossings with an outline, the cuts of both ends and the snap onto an edge
// end, the width and name from the lists, and the length in whole steps.

#include <gtest/gtest.h>

#include "composite/complex_project.h"
#include "composite/window/edit/attach_geometry.h"

namespace vorn::test {
namespace {

void ExpectCorners(const TAttachCorners& c, const std::array<GeomPoint, 4>& want) {
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(c[k].x, want[k].x, 1e-5) << "corner " << k;
    EXPECT_NEAR(c[k].y, want[k].y, 1e-5) << "corner " << k;
  }
}

TEST(AttachGeometry, ReferenceSlopeIsOneForVerticalAndFortyFiveDegreesButOnlyTheFirstIsVertical) {
  struct Case {
    GeomPoint b;
    float slope;
    bool vertical;
  };
  // From (0, 0); a vertical reference is one whose |dX| is below 0.001.
  const Case cases[] = {
      {{0, 5}, 1.0f, true},                       // dX 0
      {{0.0009f, 5}, 1.0f, true},                 // just below 0.001
      {{0.001f, 5}, 5 / 0.001f, false},           // at 0.001: dY/dX
      {{0.0011f, 5}, 5 / 0.0011f, false},         // just above
      {{2, 2}, 1.0f, false},                      // 45 degrees: 2/2
      {{5, 0}, 0.0f, false},                      // along X
      {{4, -1}, -0.25f, false},                   // -1/4
  };
  for (const Case& k : cases) {
    TAttachState s;
    SetAttachReference(s, GeomPoint{0, 0}, k.b);
    EXPECT_FLOAT_EQ(s.RefSlope, k.slope) << k.b.x << "," << k.b.y;
    EXPECT_EQ(s.RefVertical, k.vertical) << k.b.x << "," << k.b.y;
    EXPECT_EQ(s.RefSegX2, k.b.x);
    EXPECT_EQ(s.RefSegY2, k.b.y);
  }
}

TEST(AttachGeometry, EndPointLiesOnTheLineSquareToTheReferenceThroughTheStart) {
  struct Case {
    GeomPoint refEnd;  // the reference from (0, 0)
    bool free;
    GeomPoint want;
  };
  // Start (1, 1), cursor (3, 7).
  const Case cases[] = {
      {{0, 5}, false, {3, 1}},   // vertical: the start's Y
      {{5, 0}, false, {1, 7}},   // along X: the start's X
      // 45 degrees: the square direction is (-2, 2); t = ((2)(-2) + (6)(2)) / 8 = 1,
      // T = (1 - 2, 1 + 2) = (-1, 3). As a vertical reference it was (3, 1).
      {{2, 2}, false, {-1, 3}},
      // Slope -1/4: square direction (1, 4); t = (2 + 24) / 17; T = (1 + 26/17, 1 + 104/17).
      {{4, -1}, false, {1 + 26.0f / 17, 1 + 104.0f / 17}},
      {{2, 2}, true, {3, 7}},    // free angle: the cursor
  };
  for (const Case& k : cases) {
    TAttachState s;
    SetAttachReference(s, GeomPoint{0, 0}, k.refEnd);
    const GeomPoint t = AttachEndPoint(s, GeomPoint{1, 1}, GeomPoint{3, 7}, k.free);
    EXPECT_NEAR(t.x, k.want.x, 1e-5) << k.refEnd.x << "," << k.refEnd.y;
    EXPECT_NEAR(t.y, k.want.y, 1e-5) << k.refEnd.x << "," << k.refEnd.y;
  }
}

TEST(AttachGeometry, CornersAcrossBothEndsTurnedByTheDiagonalsAndNoneWithoutLength) {
  TAttachCorners c{};
  // Axis up from (0, 0) to (0, 2), half 0.15: left of the axis is -X, so corner
  // 1 = (-0.15, 0). Diagonals cross at (0, 1); M->c1 (-0.15, -1) is at +0.2263
  // of a turn, M->c0 (0.15, -1) at -0.2263: not smaller, kept.
  ASSERT_TRUE(AttachCorners(GeomPoint{0, 0}, GeomPoint{0, 2}, 0.15f, c));
  ExpectCorners(c, {GeomPoint{0.15f, 0}, {-0.15f, 0}, {-0.15f, 2}, {0.15f, 2}});
  // Axis along X to (2, 0): corner 1 = (0, 0.15) at -0.0237 of a turn seen
  // from (1, 0), corner 0 at +0.0237: smaller, so 0/1 and 2/3 swap.
  ASSERT_TRUE(AttachCorners(GeomPoint{0, 0}, GeomPoint{2, 0}, 0.15f, c));
  ExpectCorners(c, {GeomPoint{0, 0.15f}, {0, -0.15f}, {2, -0.15f}, {2, 0.15f}});
  // No width: all four on the axis.
  ASSERT_TRUE(AttachCorners(GeomPoint{0, 0}, GeomPoint{0, 2}, 0, c));
  ExpectCorners(c, {GeomPoint{0, 0}, {0, 0}, {0, 2}, {0, 2}});
  // No length: nothing.
  const TAttachCorners before = c;
  EXPECT_FALSE(AttachCorners(GeomPoint{1, 1}, GeomPoint{1, 1}, 0.15f, c));
  ExpectCorners(c, before);
}

TEST(AttachGeometry, CrossingsOfASegmentWithAClosedOutline) {
  const std::vector<GeomPoint> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_EQ(OutlineCrossings(square, SegmentRec{0.5f, -1, 0.5f, 2}), 2);
  EXPECT_EQ(OutlineCrossings(square, SegmentRec{0.5f, 0.5f, 0.5f, 2}), 1);
  EXPECT_EQ(OutlineCrossings(square, SegmentRec{0.5f, 0.5f, -1, 0.5f}), 1);  // through the closing edge
  EXPECT_EQ(OutlineCrossings(square, SegmentRec{2, -1, 2, 2}), 0);
}

TEST(AttachGeometry, FarEndCutAgainstTheCuttingEdgeLengthened) {
  // The member along X from (0, 0) to (5, 0), half 0.15 (corners as turned above).
  const TAttachCorners axis{GeomPoint{0, 0.15f}, {0, -0.15f}, {5, -0.15f}, {5, 0.15f}};
  TAttachCorners c = axis;
  CutFarEnd(c, SegmentRec{4, 3, 4, 2});  // x = 4, reached only by lengthening it 30 m
  ExpectCorners(c, {GeomPoint{0, 0.15f}, {0, -0.15f}, {4, -0.15f}, {4, 0.15f}});
  // A slanting edge y = x - 4: the side y = -0.15 meets it at 3.85, y = 0.15 at 4.15.
  c = axis;
  CutFarEnd(c, SegmentRec{3, -1, 5, 1});
  ExpectCorners(c, {GeomPoint{0, 0.15f}, {0, -0.15f}, {3.85f, -0.15f}, {4.15f, 0.15f}});
  // Parallel to the sides: nothing crosses, nothing moves.
  c = axis;
  CutFarEnd(c, SegmentRec{0, 3, 5, 3});
  ExpectCorners(c, axis);
}

TEST(AttachGeometry, NearEndCutAndASnapOntoTheColumnCornerFiveMillimetresAway) {
  // The fixture's column C1: its lower face runs from its corner (4.8, 4.7)
  // to (5.00826, 4.7). A girder 0.3 wide going down with its axis at
  // x = 4.955: corner 0 = (4.955 - 0.15, ...) = (4.805, ...) across the face,
  // 5 mm from the corner, so all four move by (-0.005, 0).
  TAttachCorners c{};
  ASSERT_TRUE(AttachCorners(GeomPoint{4.955f, 5.5f}, GeomPoint{4.955f, 2}, 0.15f, c));
  CutNearEnd(c, GeomPoint{4.8f, 4.7f}, GeomPoint{5.00826f, 4.7f});
  ExpectCorners(c, {GeomPoint{4.8f, 4.7f}, {5.1f, 4.7f}, {5.1f, 2}, {4.8f, 2}});

  // The snap's reach on both axes: a member to the right of the edge x = 0
  // (from (0, 0) to (0, 1)) whose corner 0 lies d below the edge's first end.
  struct Case {
    float d;
    bool snaps;
  };
  for (const Case k : {Case{0.0099f, true}, Case{0.01f, true}, Case{0.0101f, false}}) {
    c = {GeomPoint{0.5f, -k.d}, {0.5f, 0.3f - k.d}, {2, 0.3f - k.d}, {2, -k.d}};
    CutNearEnd(c, GeomPoint{0, 0}, GeomPoint{0, 1});
    EXPECT_EQ(c[0].x, 0.0f) << k.d;  // cut onto the edge either way
    if (k.snaps) {
      EXPECT_NEAR(c[0].y, 0.0f, 1e-7) << k.d;
      EXPECT_NEAR(c[2].y, 0.3f, 1e-6) << k.d;
    } else {
      EXPECT_FLOAT_EQ(c[0].y, -k.d);
    }
  }
  // Corner 1 is tried after corner 0: near the edge's second end (0, 1).
  c = {GeomPoint{0.5f, 0.6f}, {0.5f, 1.005f}, {2, 1.005f}, {2, 0.6f}};
  CutNearEnd(c, GeomPoint{0, 0}, GeomPoint{0, 1});
  ExpectCorners(c, {GeomPoint{0, 0.595f}, {0, 1}, {2, 1}, {2, 0.595f}});
}

TEST(AttachGeometry, HalfWidthFromTheGirderOrWallListRowAndNoneForOtherKinds) {
  ComplexProject p;
  TComplexModel& m = p.Open();
  // Floor 2 girders G1 0.35, G2 0.3, G3 0.3; walls W1 0.18, W2 0.15.
  struct Case {
    std::int32_t kind, row;
    float half;
  };
  const Case cases[] = {
      {kCreateGirder, 0, 0.175f}, {kCreateGirder, 1, 0.15f}, {kCreateGirder, 3, 0},  // no row 3
      {kCreateWall, 0, 0.09f},    {kCreateWall, 1, 0.075f},  {kCreateWall, -1, 0},
      {kCreateRefLine, 0, 0},     {kCreateCrossing, 0, 0},   {kCreateSlabRun, 0, 0},
  };
  for (const Case& k : cases) EXPECT_FLOAT_EQ(AttachHalfWidth(m, 2, k.kind, k.row), k.half) << k.kind << " " << k.row;
}

TEST(AttachGeometry, NameFromTheListRowAndLengthInWholeSteps) {
  EXPECT_EQ(AttachNameFromRow(" G1 (350x700)"), "G1");
  EXPECT_EQ(AttachNameFromRow(" ABCDEFGHIJKLMN (1)"), "ABCDEFGHIJKL");
  EXPECT_EQ(AttachNameFromRow(""), "");
  EXPECT_EQ(AttachNameFromRow(" "), "");
  // Eleven bytes and a double-byte character: the character does not fit whole.
  EXPECT_EQ(AttachNameFromRow(" ABCDEFGHIJK\x83\x53 (1)"), "ABCDEFGHIJK");

  // 2.015 m: 201.5 (just above in float) steps of 10 mm -> 202 -> "2020";
  // 20.15 of 100 mm -> 20 -> "2000"; 2015 of 1 mm.
  const GeomPoint a{0, 0}, b{2.015f, 0};
  EXPECT_EQ(AttachLengthText(a, b, 100), "2020");
  EXPECT_EQ(AttachLengthText(a, b, 10), "2000");
  EXPECT_EQ(AttachLengthText(a, b, 1000), "2015");
  EXPECT_EQ(AttachLengthText(a, GeomPoint{3, 4}, 100), "5000");  // the distance, not a coordinate
}

}  // namespace
}  // namespace vorn::test
