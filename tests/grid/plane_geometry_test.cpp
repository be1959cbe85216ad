#include "grid/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace vorn {
namespace {

constexpr float kPiF = 3.14159265358979f;

struct SegmentCase {
  std::string name;
  SegmentRec a;
  SegmentRec b;
  std::int32_t mode;
  bool meets;
  GeomPoint at;  // checked when meets
};

TEST(SegmentIntersectTest, ModesSnappingAndBounds) {
  const std::vector<SegmentCase> cases = {
      {"shared end, normal mode", {0, 0, 1, 0}, {1, 0, 1, 1}, 0, false, {}},
      {"shared end counts with 7777", {0, 0, 1, 0}, {1, 0, 1, 1}, 7777, true, {1, 0}},
      {"crossing diagonals", {0, 0, 2, 2}, {0, 2, 2, 0}, 0, true, {1, 1}},
      // Snapped to A's end x = 1 for A's box, then back to B's x for B's box.
      {"snapped within 0.001", {0, 0, 1, 0}, {1.0005f, -1, 1.0005f, 1}, 0, true, {1.0005f, 0}},
      {"beyond the end", {0, 0, 1, 0}, {1.01f, -1, 1.01f, 1}, 0, false, {}},
      {"parallel", {0, 0, 1, 1}, {0, 1, 1, 2}, 0, false, {}},
      {"vertical pair, normal mode", {0, 0, 0, 2}, {0, 1, 0, 3}, 0, false, {}},
      {"vertical pair 5555, first point inside", {0, 0, 0, 2}, {0, 1, 0, 3}, 5555, true, {0, 1}},
      {"vertical pair 5555, first point 0.0005 past", {0, 0, 0, 2}, {0, 2.0005f, 0, 3}, 5555, true, {0, 2.0005f}},
      {"vertical pair 5555, first point outside", {0, 0, 0, 2}, {0, 2.5f, 0, 1}, 5555, false, {}},
      {"8888 tests B's first point only", {0, 0, 2, 0}, {1, 0, 5, 5}, 8888, true, {1, 0}},
      {"8888 with B's first point off A", {0, 0, 2, 0}, {1, 1, 1, -1}, 8888, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GeomPoint p{-7, -7};
    GeomMode = c.mode;
    EXPECT_EQ(SegmentIntersect(c.a, c.b, p), c.meets);
    if (c.meets) {
      EXPECT_FLOAT_EQ(p.x, c.at.x);
      EXPECT_FLOAT_EQ(p.y, c.at.y);
    }
    EXPECT_EQ(GeomMode, 0);
  }
}

TEST(SegmentIntersectTest, EarlyReturnsLeavePointAndResetMode) {
  GeomPoint p{-7, -7};
  GeomMode = 0;
  EXPECT_FALSE(SegmentIntersect({0, 0, 1, 0}, {1, 0, 1, 1}, p));
  EXPECT_EQ(GeomMode, 0);
  EXPECT_FLOAT_EQ(p.x, -7);
  GeomMode = 5000;  // below 7000, not 5555: two verticals do not meet
  EXPECT_FALSE(SegmentIntersect({0, 0, 0, 1}, {0, 2, 0, 3}, p));
  EXPECT_EQ(GeomMode, 0);
  EXPECT_FLOAT_EQ(p.y, -7);
}

// The margin at, just below and just above, on each side in x and in y, and
// the coordinate limit.
TEST(SegmentsApartTest, BeyondTheMarginInXOrY) {
  const float at = 1.0f + kSegmentsApartMargin;  // as the routine adds it
  const float above = std::nextafter(at, 2.0f), below = std::nextafter(at, 0.0f);
  const float under = 0.0f - kSegmentsApartMargin;  // B left of or below A (A spans 0..1)
  struct Case {
    const char* name;
    SegmentRec b;
    bool apart;
  };
  const Case cases[] = {
      {"x at the margin", {at, 0, at + 1, 1}, false},
      {"x just above", {above, 0, above + 1, 1}, true},
      {"x just below", {below, 0, below + 1, 1}, false},
      {"x left at the margin", {under - 1, 0, under, 1}, false},
      {"x left just beyond", {under - 1, 0, std::nextafter(under, -1.0f), 1}, true},
      {"y at the margin", {0, at, 1, at + 1}, false},
      {"y just above", {0, above, 1, above + 1}, true},
      {"y below at the margin", {0, under - 1, 1, under}, false},
      {"y below just beyond", {0, under - 1, 1, std::nextafter(under, -1.0f)}, true},
      {"ends given in either order", {above + 1, 1, above, 0}, true},
      {"overlapping", {0.5f, 0.5f, 3, 3}, false},
  };
  const SegmentRec a{0, 0, 1, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SegmentsApart(a, c.b), c.apart);
  }
  // Coordinates at the limit, beyond it, or not finite are never called apart.
  const float limit = 1.0e5f;
  EXPECT_TRUE(SegmentsApart({0, 0, 1, 1}, {std::nextafter(limit, 0.0f), 0, 5, 1}));
  EXPECT_FALSE(SegmentsApart({0, 0, 1, 1}, {limit, 0, 5, 1}));
  EXPECT_FALSE(SegmentsApart({-limit, 0, 1, 1}, {5, 0, 6, 1}));
  EXPECT_FALSE(SegmentsApart({0, 0, 1, 1}, {5, 0, 6, std::nanf("")}));
  EXPECT_FALSE(SegmentsApart({0, 0, 1, 1}, {5, 0, 6, INFINITY}));
}

// A pair called apart never meets in SegmentIntersect, in any mode: random
// pairs placed around the margin (and beyond the snapping), near the origin
// and near the coordinate limit, with ends shared, vertical and horizontal.
TEST(SegmentsApartTest, PairsCalledApartNeverMeet) {
  std::mt19937 rng(5);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  const std::int32_t modes[] = {kGeomModeNormal, kGeomModeVertical, kGeomModeWithEnds, kGeomModeFirstPoint};
  int apart = 0;
  for (int i = 0; i < 200000; ++i) {
    const float base = (i % 3 == 0) ? uniform(-99990.0f, 99990.0f) : uniform(-5.0f, 5.0f);
    SegmentRec a{base + uniform(-1, 1), base + uniform(-1, 1), base + uniform(-1, 1), base + uniform(-1, 1)};
    if (i % 7 == 0) a.x2 = a.x1;  // vertical
    if (i % 11 == 0) a.y2 = a.y1;  // horizontal
    // B starts a little beyond A's box (or inside it) in x or y.
    const float gap = uniform(-0.01f, 0.03f);
    SegmentRec b{};
    const bool inX = rng() % 2 == 0;
    const float from = inX ? std::max(a.x1, a.x2) + gap : std::max(a.y1, a.y2) + gap;
    const float along = inX ? uniform(std::min(a.y1, a.y2) - 1, std::max(a.y1, a.y2) + 1)
                            : uniform(std::min(a.x1, a.x2) - 1, std::max(a.x1, a.x2) + 1);
    b = inX ? SegmentRec{from, along, from + uniform(0, 2), along + uniform(-2, 2)}
            : SegmentRec{along, from, along + uniform(-2, 2), from + uniform(0, 2)};
    if (i % 13 == 0) b.x1 = b.x2;
    if (rng() % 2 == 0) std::swap(a, b);
    if (!SegmentsApart(a, b)) continue;
    ++apart;
    for (std::int32_t mode : modes) {
      GeomMode = mode;
      GeomPoint p{};
      ASSERT_FALSE(SegmentIntersect(a, b, p)) << "mode " << mode << " a " << a.x1 << "," << a.y1 << " " << a.x2
                                              << "," << a.y2 << " b " << b.x1 << "," << b.y1 << " " << b.x2 << ","
                                              << b.y2;
    }
  }
  EXPECT_GT(apart, 50000);
}

TEST(ArcAngleRatioTest, QuartersAroundTheCentre) {
  struct Case {
    float px, py, turns;
  };
  for (const Case& c : std::vector<Case>{{0, 1, 0.25f}, {-1, 0, 0.5f}, {0, -1, 0.75f}, {1, 0, 0.0f},
                                          {0.70710678f, 0.70710678f, 0.125f}, {0.70710678f, -0.70710678f, 0.875f}}) {
    SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py));
    EXPECT_NEAR(ArcAngleRatio(1, 0, 0, 0, c.px, c.py, 1), c.turns, 1e-6);
  }
  // Starting elsewhere: from (0,1) to (1,0) is three quarters counter-clockwise.
  EXPECT_NEAR(ArcAngleRatio(0, 1, 0, 0, 1, 0, 1), 0.75f, 1e-6);
  // Same quadrant behind the start is almost a full turn.
  EXPECT_NEAR(ArcAngleRatio(0.8f, 0.6f, 0, 0, 1, 0, 1), 1.0f - 0.1024164f, 1e-5);
}

TEST(ChordAngleRatioTest, RadiusDecidesNotTheDistances) {
  // A chord as long as the diameter is a half turn whatever the type.
  EXPECT_FLOAT_EQ(ChordAngleRatio(-1, 0, 1, 0, 1, 1), 0.5f);
  // Types 1 and 3 are complements; an unknown type gives 0.
  const float minor = ChordAngleRatio(1, 0, 0, 1, 1, 1);
  EXPECT_NEAR(minor, 0.25f, 1e-6);
  EXPECT_NEAR(ChordAngleRatio(1, 0, 0, 1, 1, 3), 0.75f, 1e-6);
  EXPECT_FLOAT_EQ(ChordAngleRatio(1, 0, 0, 1, 1, 7), 0.0f);
}

ArcRec Arc(float cx, float cy, float r, float sx, float sy, float ex, float ey) {
  return {cx, cy, 0, 0, 0, r, sx, sy, ex, ey};
}

TEST(SegmentArcIntersectTest, QuarterArcAndItsEnds) {
  const ArcRec quarter = Arc(0, 0, 1, 1, 0, 0, 1);
  bool f1 = true, f2 = true;
  GeomPoint p1{}, p2{-5, -5};
  GeomMode = 0;
  EXPECT_TRUE(SegmentArcIntersect(quarter, {0, 0, 2, 2}, f1, f2, p1, p2));
  EXPECT_TRUE(f1);
  EXPECT_FALSE(f2);
  EXPECT_FLOAT_EQ(p1.x, 0.707f);
  EXPECT_FLOAT_EQ(p1.y, 0.707f);
  EXPECT_FLOAT_EQ(p2.x, -5);  // untouched when not found
  EXPECT_EQ(GeomMode, 0);

  // A segment ending exactly at the arc's start counts only above 7000.
  for (std::int32_t mode : {0, 5555, 7777}) {
    SCOPED_TRACE(mode);
    GeomMode = mode;
    const bool found = SegmentArcIntersect(quarter, {2, 0, 1, 0}, f1, f2, p1, p2);
    EXPECT_EQ(found, mode > 7000);
    EXPECT_EQ(GeomMode, 0);
  }
  // Horizontal and vertical segments through the arc.
  GeomMode = 0;
  ASSERT_TRUE(SegmentArcIntersect(quarter, {-2, 0.6f, 2, 0.6f}, f1, f2, p1, p2));
  EXPECT_TRUE(f1);
  EXPECT_FALSE(f2);  // (-0.8, 0.6) lies on the circle but not on the arc
  EXPECT_FLOAT_EQ(p1.x, 0.8f);
  ASSERT_TRUE(SegmentArcIntersect(quarter, {0.6f, -2, 0.6f, 2}, f1, f2, p1, p2));
  EXPECT_FLOAT_EQ(p1.y, 0.8f);
  // A segment that stops short of the circle.
  EXPECT_FALSE(SegmentArcIntersect(quarter, {0, 0, 0.5f, 0.5f}, f1, f2, p1, p2));
  EXPECT_FALSE(f1 || f2);
}

TEST(SegmentArcIntersectTest, FullCircleExceptNearItsStart) {
  const ArcRec circle = Arc(0, 0, 1, 1, 0, 1, 0);  // start = end: the full circle
  bool f1, f2;
  GeomPoint p1{}, p2{};
  struct Case {
    std::string name;
    SegmentRec seg;
    std::int32_t mode;
    bool f1, f2;
  };
  const std::vector<Case> cases = {
      {"through the centre, vertical", {0, -2, 0, 2}, 0, true, true},
      {"horizontal through the start", {-2, 0, 2, 0}, 0, false, true},
      {"horizontal through the start, 7777", {-2, 0, 2, 0}, 7777, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GeomMode = c.mode;
    SegmentArcIntersect(circle, c.seg, f1, f2, p1, p2);
    EXPECT_EQ(f1, c.f1);
    EXPECT_EQ(f2, c.f2);
  }
}

TEST(ArcArcIntersectTest, BranchesAndArcLimits) {
  bool f1, f2;
  GeomPoint p1{}, p2{};
  // Full circles whose start points lie away from the crossings.
  const ArcRec a = Arc(0, 0, 1, -1, 0, -1, 0);
  struct Case {
    std::string name;
    ArcRec b;
    bool f1, f2;
    GeomPoint q1, q2;
  };
  const float h = 0.8660254f;
  const std::vector<Case> cases = {
      {"centres level (vertical chord)", Arc(1, 0, 1, 2, 0, 2, 0), true, true, {0.5f, h}, {0.5f, -h}},
      {"centres one above the other", Arc(0, 1, 1, 0, 2, 0, 2), true, true, {h, 0.5f}, {-h, 0.5f}},
      {"centres diagonal", Arc(1, 1, 1, 2, 1, 2, 1), true, true, {1, 0}, {0, 1}},
      {"upper half of b only", Arc(1, 0, 1, 2, 0, 0, 0), true, false, {0.5f, h}, {}},
      {"too far apart", Arc(3, 0, 1, 4, 0, 4, 0), false, false, {}, {}},
      {"concentric", Arc(0.001f, 0, 2, -1, 0, -1, 0), false, false, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GeomMode = 5555;  // below 7000: ends do not count; reset on every path
    EXPECT_EQ(ArcArcIntersect(a, c.b, f1, f2, p1, p2), c.f1 || c.f2);
    EXPECT_EQ(GeomMode, 0);
    EXPECT_EQ(f1, c.f1);
    EXPECT_EQ(f2, c.f2);
    if (c.f1) {
      EXPECT_NEAR(p1.x, c.q1.x, 1e-5);
      EXPECT_NEAR(p1.y, c.q1.y, 1e-5);
    }
    if (c.f2) {
      EXPECT_NEAR(p2.x, c.q2.x, 1e-5);
      EXPECT_NEAR(p2.y, c.q2.y, 1e-5);
    }
  }
  // Meeting at an arc's end counts only above 7000.
  const ArcRec quarter = Arc(0, 0, 1, 1, 0, 0, 1);
  const ArcRec other = Arc(1, 1, 1, 2, 1, 2, 1);  // meets the circle at (1,0) and (0,1)
  GeomMode = 0;
  EXPECT_FALSE(ArcArcIntersect(quarter, other, f1, f2, p1, p2));
  GeomMode = 7777;
  EXPECT_TRUE(ArcArcIntersect(quarter, other, f1, f2, p1, p2));
  EXPECT_TRUE(f1 && f2);
}

TEST(SegmentExtendTest, BothEndsPushedOutward) {
  struct Case {
    SegmentRec s;
    float dist;
    SegmentRec out;
  };
  const std::vector<Case> cases = {
      {{0, 0, 3, 4}, 1, {-0.6f, -0.8f, 3.6f, 4.8f}},
      {{3, 4, 0, 0}, 1, {3.6f, 4.8f, -0.6f, -0.8f}},
      {{1, 5, 1, 2}, 0.5f, {1, 5.5f, 1, 1.5f}},
      {{1, 2, 1, 5}, 0.5f, {1, 1.5f, 1, 5.5f}},
      {{4, 1, 2, 1}, 1, {5, 1, 1, 1}},
      // Nearly vertical: the x values are made equal within 0.005.
      {{0, 0, 0.002f, 10}, 1, {-0.0002f, -1, -0.0002f, 11}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.s.x1) + "," + std::to_string(c.s.y1) + " " + std::to_string(c.s.x2) + "," +
                 std::to_string(c.s.y2));
    SegmentExtend(c.s.x1, c.s.y1, c.s.x2, c.s.y2, c.dist);
    EXPECT_NEAR(ExtSegPoints[0], c.out.x1, 1e-4);
    EXPECT_NEAR(ExtSegPoints[1], c.out.y1, 1e-4);
    EXPECT_NEAR(ExtSegPoints[2], c.out.x2, 1e-4);
    EXPECT_NEAR(ExtSegPoints[3], c.out.y2, 1e-4);
  }
  SegmentExtend(0, 0, 0.002f, 10, 1);
  EXPECT_EQ(ExtSegPoints[0], ExtSegPoints[2]);
}

TEST(Round3Test, HalvesToEvenOnTheScaledValue) {
  struct Case {
    float in, out;
  };
  for (const Case& c : std::vector<Case>{{0.0625f, 0.062f},
                                         {0.1875f, 0.188f},
                                         {-1.2344f, -1.234f},
                                         {2.0005f, 2.0f},  // float 2.0005 lies just below the half
                                         {1e20f, 0.0f},    // beyond a 64-bit integer
                                         {std::nanf(""), 0.0f}}) {
    SCOPED_TRACE(c.in);
    EXPECT_FLOAT_EQ(Round3(c.in), c.out);
  }
}

TEST(LineAngleTurnsTest, DirectionsAsFractionsOfATurn) {
  struct Case {
    SegmentRec s;
    float turns;
  };
  for (const Case& c : std::vector<Case>{{{0, 0, 0, 5}, 0.25f},
                                         {{0, 5, 0, 0}, 0.25f},
                                         {{0, 0, 0.00005f, 5}, 0.25f},
                                         {{0, 0, 5, 0}, 0.0f},
                                         {{0, 0, 1, 1}, 0.125f},
                                         {{1, 1, 0, 0}, 0.125f},
                                         {{0, 0, 1, -1}, -0.125f}}) {
    EXPECT_FLOAT_EQ(LineAngleTurns(c.s.x1, c.s.y1, c.s.x2, c.s.y2), c.turns);
  }
}

TEST(ArcLengthCalcTest, SweptShareTimesCircumference) {
  EXPECT_NEAR(ArcLength_Calc(2, 0, 0, 0, 0, 2, 2), kPiF, 1e-5);           // quarter of r = 2
  EXPECT_NEAR(ArcLength_Calc(0, 2, 0, 0, 2, 0, 2), 3 * kPiF, 1e-5);       // three quarters
  EXPECT_FLOAT_EQ(ArcLength_Calc(2, 0, 0, 0, 2, 0, 2), 0.0f);             // nothing swept
  EXPECT_NEAR(ArcLength_Calc(2, 0, 0, 0, 0, 2, -2), -kPiF, 1e-5);         // a negative radius
}

// RootBefore against the roots themselves: squares of distances between
// random plan floats, the same squares a few long-double steps apart (where
// roots round together), ties, zeros and values not finite.
TEST(RootBeforeTest, OrdersSquaresAsTheirLongDoubleRoots) {
  std::mt19937 random(90211);
  std::uniform_real_distribution<float> plan(-200.0f, 200.0f);
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  std::vector<long double> squares = {0.0L, -0.0L, inf, nan, 1.0L, 0.25L};
  for (int i = 0; i < 20000; ++i) {
    const long double dx = static_cast<long double>(plan(random)) - plan(random);
    const long double dy = static_cast<long double>(plan(random)) - plan(random);
    squares.push_back(dx * dx + dy * dy);
  }
  int rootsTied = 0;
  auto check = [&](long double a, long double b) {
    const bool before = std::sqrt(a) < std::sqrt(b);
    ASSERT_EQ(RootBefore(a, b), before) << static_cast<double>(a) << ' ' << static_cast<double>(b);
    rootsTied += a < b && !before;
  };
  for (std::size_t i = 0; i < squares.size(); ++i) {
    const long double a = squares[i];
    check(a, squares[(i * 7919 + 1) % squares.size()]);
    long double b = a;
    for (int step = 0; step < 6; ++step) {
      b = std::nextafter(b, inf);
      check(a, b);
      check(b, a);
    }
    check(a, a);
    check(a, a * (1.0L - 0x1p-50L));
    check(a * (1.0L - 0x1p-50L), a);
  }
  // Squares apart whose roots are the same were met.
  EXPECT_GT(rootsTied, 1000);
}

}  // namespace
}  // namespace vorn
