// The float results of the circle point and the arc-tangent share against
// their long-double evaluation, kept here as the reference: over random
// inputs of the ranges a floor uses and over inputs made to land next to a
// float rounding boundary, where only the long double can tell the float.
#include "grid/float_trig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

namespace vorn {
namespace {

constexpr long double kTwoPi = 6.283185307179586476925286766559L;
constexpr long double kPi = 3.14159265358979323846264338327950288L;

float F(long double v) { return static_cast<float>(v); }
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

GeomPoint ReferenceCirclePoint(float cx, float cy, long double r, long double theta) {
  return GeomPoint{F(cx + r * std::cos(theta)), F(cy + r * std::sin(theta))};
}

GeomPoint ReferenceFramePoint(GeomPoint o, long double theta, long double along, long double across) {
  const long double cs = std::cos(theta), sn = std::sin(theta);
  return GeomPoint{F(o.x + along * cs - across * sn), F(o.y + along * sn + across * cs)};
}

float ReferenceAtanTurns(long double q, bool rest) {
  return rest ? F(1.0L - std::atan(q) / kPi) : F(std::atan(q) / kPi);
}

// The long double at the midpoint between f and its neighbour away from
// zero or towards it.
long double Midpoint(float f, bool outward) {
  const float next = std::nextafter(f, outward == (f > 0) ? 1.0e30f : -1.0e30f);
  return (static_cast<long double>(f) + next) / 2;
}

// Steps from a rounding boundary in units of it: on it, a few long-double
// bits off, and around the double path's own slack (about 2^-48 of it).
long double OffBoundary(std::mt19937& random) {
  static const long double kSteps[] = {0.0L, 0x1p-63L, -0x1p-62L, 0x1p-52L, -0x1p-50L, 0x1p-47L,
                                       -0x1p-46L, 0x1p-44L, -0x1p-40L, 0x1p-30L};
  return kSteps[random() % (sizeof kSteps / sizeof kSteps[0])];
}

struct Tally {
  long inputs = 0;
  long fallbacks = 0;
  void Report(const char* what) const {
    std::printf("%s: the long double decided %ld of %ld inputs\n", what, fallbacks, inputs);
  }
};

// Checks both paths at one input: the double path, where it is sure, and the
// combined one always give the reference bits.
void CheckCircle(float cx, float cy, long double r, long double theta, Tally& tally) {
  const GeomPoint want = ReferenceCirclePoint(cx, cy, r, theta);
  GeomPoint byDouble{};
  ++tally.inputs;
  if (FloatCirclePointByDouble(cx, cy, r, theta, byDouble)) {
    ASSERT_TRUE(SameBits(byDouble.x, want.x) && SameBits(byDouble.y, want.y))
        << cx << ' ' << cy << ' ' << static_cast<double>(r) << ' ' << static_cast<double>(theta);
  } else {
    ++tally.fallbacks;
  }
  const GeomPoint got = FloatCirclePoint(cx, cy, r, theta);
  ASSERT_TRUE(SameBits(got.x, want.x) && SameBits(got.y, want.y));
}

void CheckAtan(long double q, bool rest, Tally& tally) {
  const float want = ReferenceAtanTurns(q, rest);
  float byDouble = 0;
  ++tally.inputs;
  if (FloatAtanTurnsByDouble(q, rest, byDouble)) {
    ASSERT_TRUE(SameBits(byDouble, want)) << static_cast<double>(q) << ' ' << rest;
  } else {
    ++tally.fallbacks;
  }
  ASSERT_TRUE(SameBits(FloatAtanTurns(q, rest), want));
}

// Distances of floor points, of points a few units apart, of odd floats,
// and level distances made to lie on or next to the midpoint between two
// floats (a sum of a float of [256, 512) and one of [0.5, 1)), a little
// off the level or not.
TEST(FloatTrig, DistancesAreTheLongDoubleBits) {
  std::mt19937 random(9107);
  std::uniform_real_distribution<float> plan(-500.0f, 500.0f), unit(-1.0f, 1.0f);
  auto reference = [](float ax, float ay, float bx, float by) {
    const long double dx = static_cast<long double>(bx) - ax, dy = static_cast<long double>(by) - ay;
    return F(std::sqrt(dx * dx + dy * dy));
  };
  auto odd = [&random, &plan]() {
    switch (random() % 8) {
      case 0: return 0.0f;
      case 1: return -0.0f;
      case 2: return std::numeric_limits<float>::denorm_min() * static_cast<float>(random() % 5);
      case 3: return std::numeric_limits<float>::infinity();
      case 4: return std::numeric_limits<float>::quiet_NaN();
      case 5: return 3.0e38f;
      case 6: return 1.0e-20f;
      default: return plan(random);
    }
  };
  Tally floor, oddOnes, near;
  for (int i = 0; i < 1000000; ++i) {
    float ax = plan(random), ay = plan(random), bx = ax + unit(random), by = ay + unit(random);
    Tally* tally = &floor;
    switch (i % 6) {
      case 0:
        bx = plan(random);
        by = plan(random);
        break;
      case 1:  // a few units apart, or level
        bx = std::nextafter(ax, static_cast<float>(random() % 2 ? 1e9f : -1e9f));
        by = random() % 2 ? ay : std::nextafter(ay, 1e9f);
        break;
      case 2:
        ax = odd();
        ay = odd();
        bx = odd();
        by = odd();
        tally = &oddOnes;
        break;
      case 3: {
        ax = 256.0f + static_cast<float>(random() % (1 << 23)) * 0x1p-15f;
        const int off = static_cast<int>(random() % 5) - 2;
        bx = -(0.5f + static_cast<float>(random() % (1 << 14)) * 0x1p-15f + 0x1p-16f + static_cast<float>(off) * 0x1p-24f);
        ay = plan(random);
        by = random() % 3 == 0 ? ay : std::nextafter(ay, static_cast<float>(random() % 2 ? 1e9f : -1e9f));
        tally = &near;
        break;
      }
      default: break;
    }
    const float want = reference(ax, ay, bx, by);
    float byDouble = 0;
    ++tally->inputs;
    if (FloatDistanceByDouble(ax, ay, bx, by, byDouble)) {
      ASSERT_TRUE(SameBits(byDouble, want)) << ax << ' ' << ay << ' ' << bx << ' ' << by;
    } else {
      ++tally->fallbacks;
    }
    ASSERT_TRUE(SameBits(FloatDistance(ax, ay, bx, by), want)) << ax << ' ' << ay << ' ' << bx << ' ' << by;
    if (HasFatalFailure()) return;
  }
  floor.Report("floor distances");
  oddOnes.Report("distances of odd floats");
  near.Report("distances on or next to rounding boundaries");
  EXPECT_LT(floor.fallbacks * 10000, floor.inputs);
  EXPECT_GT(near.fallbacks * 10, near.inputs);
}

TEST(FloatTrig, CirclePointsOfFloorRangesAreTheLongDoubleBits) {
  std::mt19937 random(9101);
  std::uniform_real_distribution<float> plan(-500.0f, 500.0f), size(0.0f, 10.0f), share(0.0f, 1.0f);
  std::uniform_real_distribution<float> turn(-1.0f, 2.0f);
  Tally tally;
  for (int i = 0; i < 2000000; ++i) {
    float cx = plan(random), cy = plan(random);
    long double r = size(random);
    switch (i % 8) {
      case 0:  // on the millimetre grid, as entered
        cx = static_cast<float>(static_cast<int>(random() % 600001) - 300000) * 0.001f;
        cy = static_cast<float>(static_cast<int>(random() % 600001) - 300000) * 0.001f;
        r = static_cast<float>(random() % 5001) * 0.001f;
        break;
      case 1: cx = cy = 0.0f; break;  // about the origin
      case 2: r = std::sqrt(static_cast<long double>(size(random)) * size(random)); break;  // a long-double radius
      case 3: r = -r; break;
      default: break;
    }
    // A direction as the shape code makes it: a float share plus the node's turn.
    const long double axis = i % 4 == 0 ? 0.0L : static_cast<long double>(turn(random)) + share(random);
    CheckCircle(cx, cy, r, kTwoPi * (share(random) + axis), tally);
    if (HasFatalFailure()) return;
  }
  tally.Report("circle points");
  EXPECT_LT(tally.fallbacks * 10000, tally.inputs);  // the double path is the usual one
}

TEST(FloatTrig, CirclePointsNextToRoundingBoundariesAreTheLongDoubleBits) {
  std::mt19937 random(9102);
  std::uniform_real_distribution<float> plan(-500.0f, 500.0f), size(0.01f, 10.0f), unit(-1.0f, 1.0f);
  Tally tally;
  for (int i = 0; i < 400000; ++i) {
    const float cx = i % 5 == 0 ? 0.0f : plan(random), cy = plan(random);
    const long double r = size(random);
    // The float x of a random point, then the angle whose x lies next to
    // the midpoint to its neighbour.
    const long double c0 = unit(random);
    const float x0 = F(cx + r * c0);
    const long double m = Midpoint(x0, random() % 2 == 0);
    const long double target = m + std::fabs(m) * OffBoundary(random);
    const long double cosine = (target - cx) / r;
    if (!(std::fabs(cosine) <= 1.0L)) continue;
    const long double theta = random() % 2 == 0 ? std::acos(cosine) : -std::acos(cosine);
    CheckCircle(cx, cy, r, theta, tally);
    // The same made for y.
    CheckCircle(cy, cx, r, kPi / 2 - theta, tally);
    if (HasFatalFailure()) return;
  }
  tally.Report("circle points next to rounding boundaries");
  EXPECT_GT(tally.fallbacks * 5, tally.inputs);  // these do reach the long double
}

void CheckFrame(GeomPoint o, long double theta, long double along, long double across, Tally& tally) {
  const GeomPoint want = ReferenceFramePoint(o, theta, along, across);
  TFloatFrame frame(o, theta);
  GeomPoint byDouble{};
  ++tally.inputs;
  if (frame.PlaceByDouble(along, across, byDouble)) {
    ASSERT_TRUE(SameBits(byDouble.x, want.x) && SameBits(byDouble.y, want.y))
        << o.x << ' ' << o.y << ' ' << static_cast<double>(theta) << ' ' << static_cast<double>(along) << ' '
        << static_cast<double>(across);
  } else {
    ++tally.fallbacks;
  }
  const GeomPoint got = frame.Place(along, across);
  ASSERT_TRUE(SameBits(got.x, want.x) && SameBits(got.y, want.y));
}

// A member's frame: its middle, its direction as a share of a turn, the
// half length (stretched for the side lines) along it and the sides across.
TEST(FloatTrig, FramePointsAreTheLongDoubleBits) {
  std::mt19937 random(9104);
  std::uniform_real_distribution<float> plan(-500.0f, 500.0f), share(0.0f, 1.0f), length(0.0f, 30.0f);
  std::uniform_real_distribution<float> width(-1.0f, 1.0f);
  Tally any, near;
  for (int i = 0; i < 1000000; ++i) {
    const GeomPoint o{plan(random), plan(random)};
    long double turns = share(random);
    if (i % 4 == 0) turns = 0.25L * static_cast<long double>(random() % 4);  // level and upright members
    const long double theta = kTwoPi * turns;
    const long double half = length(random) / 2.0L, across = static_cast<long double>(width(random)) / 2.0L;
    CheckFrame(o, theta, i % 3 == 0 ? -half - 10.0f : half, across, any);
    // Next to a rounding boundary of x: the length along solved for it.
    const float x0 = F(o.x + half * std::cos(theta) - across * std::sin(theta));
    const long double m = Midpoint(x0, random() % 2 == 0);
    const long double target = m + std::fabs(m) * OffBoundary(random);
    const long double cs = std::cos(theta);
    if (std::fabs(cs) > 0.01L) CheckFrame(o, theta, (target - o.x + across * std::sin(theta)) / cs, across, near);
    if (HasFatalFailure()) return;
  }
  any.Report("frame points");
  near.Report("frame points next to rounding boundaries");
  // Level and upright members sum floats that land exactly on a midpoint
  // now and then; there the long double's own tiny cosine decides.
  EXPECT_LT(any.fallbacks * 20, any.inputs);
  EXPECT_GT(near.fallbacks * 5, near.inputs);
}

// An unturned frame (a level member, either zero) places its points by the
// long double's few operations at once: its bits over values a floor uses,
// zeros of either sign in every place, where only the sign of the sum's zero
// tells, and sums next to a rounding boundary of the float.
TEST(FloatTrig, UnturnedFramePointsAreTheLongDoubleBits) {
  std::mt19937 random(9105);
  std::uniform_real_distribution<float> plan(-500.0f, 500.0f), length(0.0f, 30.0f), width(-1.0f, 1.0f);
  auto pick = [&random](long double usual) -> long double {
    switch (random() % 8) {
      case 0: return 0.0L;
      case 1: return -0.0L;
      default: return usual;
    }
  };
  Tally any;
  for (int i = 0; i < 400000; ++i) {
    const long double theta = i % 2 == 0 ? 0.0L : -0.0L;
    GeomPoint o{static_cast<float>(pick(plan(random))), static_cast<float>(pick(plan(random)))};
    long double along = pick(length(random) / 2.0L), across = pick(static_cast<long double>(width(random)) / 2.0L);
    if (i % 5 == 0) along = -along - 10.0f;
    if (i % 7 == 0) along = -static_cast<long double>(o.x);  // the sum a zero
    if (i % 11 == 0) across = -static_cast<long double>(o.y);
    if (i % 3 == 0) {
      // Next to the midpoint between the float of x and its neighbour.
      const long double m = Midpoint(F(o.x + along), random() % 2 == 0);
      along = m + std::fabs(m) * OffBoundary(random) - o.x;
    }
    CheckFrame(o, theta, along, across, any);
    if (HasFatalFailure()) return;
  }
}

// Frames turned by a quarter, a half or three quarters of a turn (upright
// and level members) place their points with the long double's cosine and
// sine kept for those turns: its bits, with zeros in every place and sums
// next to a rounding boundary of the float.
TEST(FloatTrig, QuarterTurnedFramePointsAreTheLongDoubleBits) {
  std::mt19937 random(9108);
  std::uniform_real_distribution<float> plan(-500.0f, 500.0f), length(0.0f, 30.0f), width(-1.0f, 1.0f);
  auto pick = [&random](long double usual) -> long double {
    switch (random() % 8) {
      case 0: return 0.0L;
      case 1: return -0.0L;
      default: return usual;
    }
  };
  Tally any;
  for (int i = 0; i < 400000; ++i) {
    const long double theta = kTwoPi * (0.25L * static_cast<long double>(1 + i % 3));
    GeomPoint o{static_cast<float>(pick(plan(random))), static_cast<float>(pick(plan(random)))};
    long double along = pick(length(random) / 2.0L), across = pick(static_cast<long double>(width(random)) / 2.0L);
    if (i % 5 == 0) along = -along - 10.0f;
    if (i % 4 == 0) {
      // Next to the midpoint between the float of x and its neighbour.
      const long double cs = std::cos(theta), sn = std::sin(theta);
      const long double m = Midpoint(F(o.x + along * cs - across * sn), random() % 2 == 0);
      const long double target = m + std::fabs(m) * OffBoundary(random);
      if (std::fabs(cs) > 0.5L) along = (target - o.x + across * sn) / cs;
      else across = (o.x + along * cs - target) / sn;
    }
    CheckFrame(o, theta, along, across, any);
    if (HasFatalFailure()) return;
  }
}

// A share whose long-double q is known only as a double within a relative
// error: where the widened slack is sure, the float of the long double's q,
// for q anywhere within the error; next to rounding boundaries too.
TEST(FloatTrig, AtanTurnsOfANearQAreTheLongDoubleBits) {
  std::mt19937 random(9106);
  std::uniform_real_distribution<float> share(0.0f, 0.5f);
  std::uniform_real_distribution<double> within(-1.0, 1.0);
  static const double kErrors[] = {0x1p-52, 0x1p-48, 0x1p-40, 0x1p-30, 0x1p-21};
  Tally any, near;
  for (int i = 0; i < 600000; ++i) {
    const bool rest = i % 2 == 0;
    const double qError = kErrors[random() % 5];
    long double ql = std::tan(kPi * share(random));
    Tally* tally = &any;
    if (i % 3 == 0) {
      // The long double's share next to a rounding boundary.
      const float s0 = F(share(random));
      const float v0 = rest ? F(1.0L - s0) : s0;
      if (v0 == 0.0f) continue;
      const long double m = Midpoint(v0, random() % 2 == 0);
      const long double target = m + m * OffBoundary(random);
      const long double s = rest ? 1.0L - target : target;
      if (s < 0 || s >= 0.5L) continue;
      ql = std::tan(kPi * s);
      tally = &near;
    }
    // The double known: anywhere within the error of the long double's q
    // (its edge too).
    const long double e = i % 5 == 0 ? (random() % 2 ? qError : -qError) : qError * within(random);
    const double qd = static_cast<double>(ql / (1.0L + e));
    const float want = ReferenceAtanTurns(ql, rest);
    float got = 0;
    ++tally->inputs;
    if (FloatAtanTurnsNear(qd, qError, rest, got)) {
      ASSERT_TRUE(SameBits(got, want)) << static_cast<double>(ql) << ' ' << qd << ' ' << qError << ' ' << rest;
    } else {
      ++tally->fallbacks;
    }
    if (HasFatalFailure()) return;
  }
  any.Report("arc-tangent shares of a near q");
  near.Report("arc-tangent shares of a near q next to rounding boundaries");
  // Errors of 2^-21 leave the float undecided as often as not: most of the
  // shares, but not all, are decided in double.
  EXPECT_LT(any.fallbacks * 2, any.inputs);
  EXPECT_GT(near.fallbacks * 5, near.inputs);
}

TEST(FloatTrig, AtanTurnsAreTheLongDoubleBits) {
  std::mt19937 random(9103);
  std::uniform_real_distribution<float> length(0.0f, 300.0f);
  std::uniform_real_distribution<float> share(0.0f, 0.5f);
  std::uniform_real_distribution<double> anyShare(0.0, 0.5);
  Tally any, near;
  for (int i = 0; i < 2000000; ++i) {
    // A half chord over the centre's distance from it, as the chord-angle
    // share gives them: floor lengths, and ratios spread over all shares.
    const long double q = i % 2 == 0 ? static_cast<long double>(length(random)) / (length(random) + 0.001L)
                                     : std::tan(kPi * anyShare(random));
    CheckAtan(q, i % 3 == 0, any);
    // A zero share has no sign to tell; a float share's rest is often a
    // midpoint itself.
    CheckAtan(0.0L, i % 3 == 0, near);
    CheckAtan(std::tan(kPi * share(random)), true, near);
    // Next to a rounding boundary of the share or of its rest.
    const bool rest = i % 2 == 0;
    const float s0 = F(share(random));
    const float v0 = rest ? F(1.0L - s0) : s0;
    if (v0 == 0.0f) continue;
    const long double m = Midpoint(v0, random() % 2 == 0);
    const long double target = m + m * OffBoundary(random);
    const long double s = rest ? 1.0L - target : target;
    if (s < 0 || s >= 0.5L) continue;
    CheckAtan(std::tan(kPi * s), rest, near);
    if (HasFatalFailure()) return;
  }
  any.Report("arc-tangent shares");
  near.Report("arc-tangent shares next to rounding boundaries");
  EXPECT_LT(any.fallbacks * 1000, any.inputs);
  EXPECT_GT(near.fallbacks * 5, near.inputs);
}

// The boundary test itself: values just inside and just outside a float's
// rounding interval, ties to even included.
TEST(FloatTrig, SureFloatKeepsToTheRoundingInterval) {
  struct Case {
    const char* why;
    double v, bound;
    bool sure;
    float f;
  };
  const double half = 0x1p-24;  // half a unit in the last place of floats in [1, 2)
  const Case cases[] = {
      {"a float itself", 1.5, 0x1p-40, true, 1.5f},
      {"negative", -1.5, 0x1p-40, true, -1.5f},
      {"the bound reaches the midpoint above", 1.0 + half - 0x1p-40, 0x1p-40, false, 0},
      {"the bound stops just short of it", 1.0 + half - 0x1p-40, 0x1p-41, true, 1.0f},
      {"on a midpoint (ties to even)", 1.0 + half, 0, false, 0},
      // Below 1 the floats lie twice as close: the midpoint is a quarter unit away.
      {"below a power of two", 1.0 - half / 2 + 0x1p-40, 0x1p-41, true, 1.0f},
      {"the bound reaches the midpoint below", 1.0 - half / 2 + 0x1p-40, 0x1p-40, false, 0},
      {"zero (its sign cannot be told)", 0.0, 0, false, 0},
      {"beyond the plan's reach", 1e31, 0, false, 0},
      {"not a number", std::nan(""), 0, false, 0},
      {"not a number as the bound", 1.5, std::nan(""), false, 0},
  };
  for (const Case& c : cases) {
    float f = 0;
    EXPECT_EQ(SureFloat(c.v, c.bound, f), c.sure) << c.why;
    if (c.sure) {
      EXPECT_TRUE(SameBits(f, c.f)) << c.why;
    }
  }
}

// The test for several values under one bound, at the edges of a float's
// rounding interval: it rounds v - 2 bound and v + 2 bound.
TEST(FloatTrig, SureFloatsNearKeepToTheRoundingInterval) {
  struct Case {
    const char* why;
    double v, bound;
    bool sure;
    float f;
  };
  const double half = 0x1p-24;  // half a unit in the last place of floats in [1, 2)
  const Case cases[] = {
      {"a float itself", 1.5, 0x1p-40, true, 1.5f},
      {"negative", -1.5, 0x1p-40, true, -1.5f},
      // v + 2 bound on the midpoint above rounds to even, as every value below it.
      {"twice the bound reaches the midpoint", 1.0 + half - 0x1p-40, 0x1p-41, true, 1.0f},
      {"twice the bound passes it", 1.0 + half - 0x1p-40, 0x1p-40, false, 0},
      {"on a midpoint", 1.0 + half, 0x1p-52, false, 0},
      // Below 1 the floats lie twice as close: the midpoint is a quarter unit away.
      {"below a power of two", 1.0 - half / 2 + 0x1p-40, 0x1p-42, true, 1.0f},
      {"twice the bound passes the midpoint below", 1.0 - half / 2 + 0x1p-40, 0x1p-40, false, 0},
      {"a span about zero", 0.0, 0x1p-200, false, 0},
      {"a span about zero, wider", 0.0, 1e-20, false, 0},
      {"a span of tiny values of one sign", 1e-50, 1e-60, true, 0.0f},
      {"rounds beyond the floats", 1e39, 1e24, false, 0},
      {"not a number", std::nan(""), 0, false, 0},
      {"not a number as the bound", 1.5, std::nan(""), false, 0},
      {"a bound not finite", 1.5, std::numeric_limits<double>::infinity(), false, 0},
  };
  for (const Case& c : cases) {
    const double v[1] = {c.v};
    float f[1] = {};
    EXPECT_EQ(SureFloatsNear(v, c.bound, f), c.sure) << c.why;
    if (c.sure) {
      EXPECT_TRUE(SameBits(f[0], c.f)) << c.why;
    }
  }
}

// Where it is sure of several values under one bound, every value within the
// bound of each (the ends of the span in long double, and values a few long
// double bits inside them) rounds to its float; values next to a rounding
// boundary of the float, in the plan's ranges and beyond.
TEST(FloatTrig, SureFloatsNearRoundEveryValueWithinTheBound) {
  std::mt19937 random(9109);
  std::uniform_real_distribution<float> plan(-500.0f, 500.0f);
  long sure = 0, inputs = 0;
  for (int i = 0; i < 200000; ++i) {
    double v[4];
    for (double& x : v) {
      const float f = i % 5 == 0 ? plan(random) * 1.0e-20f : plan(random);
      // Next to a rounding boundary, or anywhere.
      x = random() % 4 == 0
              ? static_cast<double>(Midpoint(f, random() % 2 == 0)) * (1 + static_cast<double>(OffBoundary(random)))
              : f * (1 + 0x1p-30 * static_cast<double>(plan(random)));
    }
    // At least 2^-52 of the largest value, as the test asks.
    double largest = 0;
    for (double x : v) largest = std::max(largest, std::fabs(x));
    const double bound = std::ldexp(1.0, -52 + static_cast<int>(random() % 24)) * largest;
    float f[4];
    ++inputs;
    if (!SureFloatsNear(v, bound, f)) continue;
    ++sure;
    for (int k = 0; k < 4; ++k) {
      for (long double x : {static_cast<long double>(v[k]) - bound, static_cast<long double>(v[k]) + bound,
                            static_cast<long double>(v[k]), static_cast<long double>(v[k]) * (1 + 0x1p-60L)}) {
        if (std::fabs(x - v[k]) <= bound) {
          ASSERT_TRUE(SameBits(F(x), f[k])) << v[k] << ' ' << bound;
        }
      }
    }
  }
  std::printf("several values under one bound: sure of %ld of %ld\n", sure, inputs);
  EXPECT_GT(sure * 4, inputs);
  EXPECT_LT(sure * 4, inputs * 3);
}

// (a + b) / 2 as a float, against the long double: floats of the plan's
// ranges, tiny, huge, of both signs and zero, and sums of a float and its
// neighbour (a middle between floats, which the long double rounds to even).
TEST(FloatTrig, FloatMiddlesAreTheLongDoubleBits) {
  std::mt19937 random(9110);
  std::uniform_real_distribution<float> plan(-500.0f, 500.0f), unit(-1.0f, 1.0f);
  auto any = [&]() -> float {
    switch (random() % 8) {
      case 0: return 0.0f;
      case 1: return -0.0f;
      case 2: return unit(random) * 1.0e-38f;
      case 3: return unit(random) * 3.0e38f;
      case 4: return std::numeric_limits<float>::infinity();
      default: return plan(random);
    }
  };
  for (int i = 0; i < 300000; ++i) {
    const float a = any();
    const float b = i % 3 == 0 ? std::nextafter(a, random() % 2 ? 1.0e38f : -1.0e38f) : any();
    const float want = F((static_cast<long double>(a) + b) / 2);
    ASSERT_TRUE(SameBits(FloatMiddle(a, b), want)) << a << ' ' << b;
  }
}

// The quarter, half and three-quarter turns as the frame keeps them: the
// long double's cosine or sine is the true turn's 1 or -1 exactly, and the
// slip bounds the other.
TEST(FloatTrig, QuarterTurnSlipsBoundTheLongDoublesSmallValues) {
  for (int quarters = 1; quarters <= 3; ++quarters) {
    const long double theta = kTwoPi * (0.25L * static_cast<long double>(quarters));
    const long double cs = std::cos(theta), sn = std::sin(theta);
    const long double one = quarters == 2 ? -cs : quarters == 1 ? sn : -sn, small = quarters == 2 ? sn : cs;
    EXPECT_EQ(one, 1.0L) << quarters;
    EXPECT_LE(std::fabs(small), TFloatFrame::QuarterTurnSlip(quarters)) << quarters;
    EXPECT_LE(TFloatFrame::QuarterTurnSlip(quarters), 0x1p-60) << quarters;
  }
}

}  // namespace
}  // namespace vorn
