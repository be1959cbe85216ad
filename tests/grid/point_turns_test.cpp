// The share of a turn from one point to another, for points level or
// upright of each other, against the computation that takes it through the
// chord's roots and arc tangent (kept here as the reference, as a member's
// outline took it before): over coordinates and lengths of every size, of
// both signs and zeros, and runs whose start point c.x + d or whose
// differences the floats round, where only the chord can tell.
#include "grid/point_turns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "grid/float_trig.h"

namespace vorn {
namespace {

float F(long double v) { return static_cast<float>(v); }
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The share as a member's outline took it before.
float FormerTurns(GeomPoint c, GeomPoint q) {
  const float d = FloatDistance(c.x, c.y, q.x, q.y);
  if (d == 0.0f) return 0.0f;
  return ArcAngleRatio(F(static_cast<long double>(c.x) + d), c.y, c.x, c.y, q.x, q.y, d);
}

std::string Where(GeomPoint c, GeomPoint q) {
  char text[160];
  std::snprintf(text, sizeof text, "c (%a, %a) q (%a, %a)", c.x, c.y, q.x, q.y);
  return text;
}

struct Tally {
  long inputs = 0;
  long fallbacks = 0;
  void Report(const char* what) const {
    std::printf("%s: the chord decided %ld of %ld shares\n", what, fallbacks, inputs);
  }
};

// The shortcut, where it is sure, and the share with its fallback give the
// reference's bits; ChordTurns is the reference itself.
void Check(GeomPoint c, GeomPoint q, Tally& tally) {
  const float want = FormerTurns(c, q);
  ++tally.inputs;
  float turns = -1.0f;
  if (AxisChordTurns(c, q, turns)) {
    ASSERT_TRUE(SameBits(turns, want)) << Where(c, q) << " shortcut " << turns << " chord " << want;
  } else {
    ASSERT_EQ(turns, -1.0f) << Where(c, q);
    ++tally.fallbacks;
  }
  ASSERT_TRUE(SameBits(PointTurns(c, q), want)) << Where(c, q);
  ASSERT_TRUE(SameBits(ChordTurns(c, q), want)) << Where(c, q);
}

// Coordinates of every kind: a floor's, on the millimetre grid, tiny, small,
// large, huge, and zeros of both signs.
float AnyCoordinate(std::mt19937& random) {
  std::uniform_real_distribution<float> plan(-500.0f, 500.0f), unit(-1.0f, 1.0f);
  switch (random() % 14) {
    case 0: return 0.0f;
    case 1: return -0.0f;
    case 2: return unit(random) * 1.0e-3f;
    case 3: return unit(random) * 1.0e-30f;
    case 4: return unit(random) * 1.0e6f;
    case 5: return unit(random) * 1.0e12f;
    case 6: return unit(random) * 1.0e29f;
    case 7: return static_cast<float>(static_cast<int>(random() % 600001) - 300000) * 0.001f;
    case 8: return unit(random);
    default: return plan(random);
  }
}

// Lengths from below a micrometre to beyond any floor: around the shortcut's
// bounds (0.002 and 1e15), around the half millimetre and the millimetre the
// chord's roots are tested against, and around 9.2e15, beyond which Round3
// takes a root as 0.
float AnyLength(std::mt19937& random) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f), floor(0.05f, 30.0f);
  static const float kEdges[] = {0.0005f, 0.001f, 0.0014142f, 0.002f, 1.0e15f, 9.2233720e15f, 1.3043817e16f};
  switch (random() % 12) {
    case 0: return unit(random) * 1.0e-6f;
    case 1: return unit(random) * 0.004f;
    case 2: {
      const float edge = kEdges[random() % (sizeof kEdges / sizeof kEdges[0])];
      float v = edge;
      for (int k = static_cast<int>(random() % 7) - 3; k != 0; k += k > 0 ? -1 : 1) {
        v = std::nextafter(v, k > 0 ? 1.0e38f : 0.0f);
      }
      return v;
    }
    case 3: return unit(random) * 1.0e4f;
    case 4: return unit(random) * 1.0e17f;
    case 5: return unit(random) * 1.0e37f;
    default: return floor(random);
  }
}

GeomPoint Middle(GeomPoint a, GeomPoint b) {
  return GeomPoint{F((static_cast<long double>(a.x) + b.x) / 2), F((static_cast<long double>(a.y) + b.y) / 2)};
}

// Rows worked out by hand: the shares the shortcut gives, and where it
// declines.
TEST(PointTurns, LevelAndUprightSharesOfWorkedRows) {
  struct Row {
    GeomPoint c, q;
    bool sure;
    float want;  // not a number: none worked out
  };
  const float kInf = std::numeric_limits<float>::infinity(), kNone = std::numeric_limits<float>::quiet_NaN();
  const Row rows[] = {
      // A run of 3 m from (0, 3) to (3, 3): its middle to its start, left, a half turn.
      {{1.5f, 3.0f}, {0.0f, 3.0f}, true, 0.5f},
      // To its end, right: S = 1.5 + 1.5 lands on it, a chord of 0.
      {{1.5f, 3.0f}, {3.0f, 3.0f}, true, 0.0f},
      // Upright: above a quarter, below three quarters.
      {{3.0f, 1.5f}, {3.0f, 3.0f}, true, 0.25f},
      {{3.0f, 1.5f}, {3.0f, 0.0f}, true, 0.75f},
      // 2 right of 1 + 2^-23, to 3 + 2^-22: d = F(2 + 2^-23) = 2 and S = F(3 + 2^-23) = 3 (both
      // ties, to the even), a chord of 2^-22 taken as 0, but a1 = 2 - 2^-23 < d: type 3, 1 - 0.
      {{F(1.0L + 0x1p-23L), 0.0f}, {F(3.0L + 0x1p-22L), 0.0f}, true, 1.0f},
      // Upright 1 + 2^-23 above 1.5: S = 2.5 + 2^-23 on the middle between floats, to the
      // even 2.5, so A = 1 and B = d: t = (1 - d^2) / (4 d^2) = -2^-24 (about), the share
      // 0.25 - 2^-24 / pi = 0.25 - 1.27 * 2^-26, nearest the float 2^-26 below 0.25.
      {{1.5f, 0.0f}, {1.5f, F(1.0L + 0x1p-23L)}, true, F(0.25L - 0x1p-26L)},
      // Zeros of both signs alike: d = 2, S = 2.
      {{-0.0f, 0.0f}, {2.0f, -0.0f}, true, 0.0f},
      {{0.0f, -0.0f}, {-0.0f, -2.0f}, true, 0.75f},
      // The same point: no distance, no share.
      {{-7.0f, 2.0f}, {-7.0f, 2.0f}, true, 0.0f},
      // 2^-9 + 2^-13 = 0.00208 right: its root, d itself, is two millimetres, not taken as 0.
      {{10.0f, 0.0f}, {F(10.0L + 0x1p-9L + 0x1p-13L), 0.0f}, true, 0.0f},
      // 2^-9 = 0.00195 right: the same, but below the shortcut's 0.002.
      {{10.0f, 0.0f}, {F(10.0L + 0x1p-9L), 0.0f}, false, 0.0f},
      // Upright 0.002 (a float just above): the half chord d / sqrt2 = 0.0014 > 0.001.
      {{0.0f, 0.0f}, {0.0f, 0.002f}, true, 0.25f},
      // Level left, 2^101 long: S = 3 * 2^100, S - c.x is d exactly, type 2 whatever the chord.
      {{0x1p100f, 5.0f}, {-0x1p100f, 5.0f}, true, 0.5f},
      // 0.0004 right: Round3 of the root 0.0004 is 0, a half turn; the shortcut declines.
      {{0.0f, 0.0f}, {0.0004f, 0.0f}, false, 0.5f},
      // 1e16 right: Round3 of the root is beyond 2^63 (taken as 0), a half turn.
      {{0.0f, 0.0f}, {1.0e16f, 0.0f}, false, 0.5f},
      // Upright 0.01 above 1e6: F(1e6 + 0.01) = 1e6 (its unit 0.0625), the start on the
      // centre; half chord d / 2, root d sqrt3 / 2, atan(1 / sqrt3) / pi = 1/6.
      {{1.0e6f, 0.0f}, {1.0e6f, 0.01f}, false, F(1.0L / 6)},
      // Not finite: declined (and what the chord makes of them is its own).
      {{0.0f, kInf}, {1.0f, kInf}, false, kNone},
      {{kInf, 0.0f}, {kInf, 1.0f}, false, kNone},
      {{0.0f, 0.0f}, {kNone, 0.0f}, false, kNone},
  };
  for (const Row& row : rows) {
    float turns = -1.0f;
    EXPECT_EQ(AxisChordTurns(row.c, row.q, turns), row.sure) << Where(row.c, row.q);
    const float former = FormerTurns(row.c, row.q);
    if (!std::isnan(row.want)) {
      EXPECT_TRUE(SameBits(former, row.want)) << Where(row.c, row.q) << " " << former;
    }
    if (row.sure) {
      EXPECT_TRUE(SameBits(turns, row.want)) << Where(row.c, row.q);
    }
    EXPECT_TRUE(SameBits(PointTurns(row.c, row.q), former)) << Where(row.c, row.q);
  }
}

// Level left of the centre, d = 16 + 3 * 2^-19 from c.x = 24 (q.x = 8 - 3 *
// 2^-19): c.x + d = 40 + 1.5 * 2^-18 lies on the middle between two floats
// (their unit 2^-18) and rounds up to the even 40 + 2^-17, so S - c.x =
// 16 + 4 * 2^-19 is more than d: of type 3. The half chord
// h = (S - q.x) / 2 = 16 + 3.5 * 2^-19 passes the radius d by 2^-20, and
// leaves a root of sqrt(2^-20 * 32) = 2^-7.5 (more than half a millimetre):
// the share is 1 - atan(h / root) / pi, 0.5 plus about 1 / (pi * 2896),
// which the shortcut must not take as 0.5.
TEST(PointTurns, DeclinesWhereTheStartPointsRoundingMovesTheShare) {
  const GeomPoint c{24.0f, 1.0f}, q{F(8.0L - 3 * 0x1p-19L), 1.0f};
  ASSERT_EQ(static_cast<long double>(q.x), 8.0L - 3 * 0x1p-19L);
  float turns = -1.0f;
  EXPECT_FALSE(AxisChordTurns(c, q, turns));
  const float former = FormerTurns(c, q);
  EXPECT_GT(former - 0.5f, 1.09e-4f);
  EXPECT_LT(former - 0.5f, 1.11e-4f);
  EXPECT_TRUE(SameBits(PointTurns(c, q), former));
  // Rounded down instead (40 + 2^-19 on the middle, to the even 40), a1 = 16
  // is less than d: a half turn, which the shortcut takes.
  const GeomPoint down{F(8.0L - 0x1p-19L), 1.0f};
  EXPECT_TRUE(AxisChordTurns(c, down, turns));
  EXPECT_TRUE(SameBits(turns, 0.5f));
  EXPECT_TRUE(SameBits(FormerTurns(c, down), 0.5f));
}

// The middles of level and upright runs of a floor, to either end: the
// shortcut decides them all.
TEST(PointTurns, MiddlesOfFloorRunsAreDecidedByTheShortcut) {
  std::mt19937 random(7401);
  std::uniform_real_distribution<float> plan(-500.0f, 500.0f), length(0.05f, 30.0f);
  Tally tally;
  for (int i = 0; i < 200000; ++i) {
    // On the millimetre grid, or anywhere.
    const bool grid = i % 2 == 0;
    const GeomPoint p1 = grid ? GeomPoint{F(std::round(plan(random) * 1000) / 1000.0L),
                                          F(std::round(plan(random) * 1000) / 1000.0L)}
                              : GeomPoint{plan(random), plan(random)};
    float along = (random() % 2 ? 1.0f : -1.0f) * length(random);
    if (grid) along = F(std::round(along * 1000) / 1000.0L);
    const GeomPoint p2 = i % 4 < 2 ? GeomPoint{F(static_cast<long double>(p1.x) + along), p1.y}
                                   : GeomPoint{p1.x, F(static_cast<long double>(p1.y) + along)};
    const GeomPoint mid = Middle(p1, p2);
    Check(mid, p1, tally);
    if (HasFatalFailure()) return;
    Check(mid, p2, tally);
    if (HasFatalFailure()) return;
  }
  tally.Report("middles of floor runs");
  EXPECT_LT(tally.fallbacks * 100, tally.inputs);
}

// Points of every kind level or upright of a centre of every kind: run
// middles, points a length away (rounded), points anywhere on the centre's
// line, the same point; lengths tiny to huge; coordinates tiny to huge, of
// both signs and zeros; now and then not finite. And, for the rest of the
// plane, points off the level and the upright by a unit, which the
// shortcut never takes.
TEST(PointTurns, SharesOfEveryKindAreTheChordsBits) {
  std::mt19937 random(7402);
  const float kInf = std::numeric_limits<float>::infinity();
  Tally tally;
  for (int i = 0; i < 600000; ++i) {
    GeomPoint c{AnyCoordinate(random), AnyCoordinate(random)};
    const bool level = random() % 2 == 0;
    const float at = level ? c.x : c.y;
    const float length = AnyLength(random) * (random() % 2 ? 1.0f : -1.0f);
    float to;
    switch (random() % 8) {
      case 0: to = AnyCoordinate(random); break;
      case 1: to = at; break;
      case 2: to = std::nextafter(at, random() % 2 ? kInf : -kInf); break;
      default: to = F(static_cast<long double>(at) + length); break;
    }
    GeomPoint q = level ? GeomPoint{to, c.y} : GeomPoint{c.x, to};
    switch (random() % 16) {
      case 0: {
        // As a run's middle and its ends.
        const GeomPoint far = q;
        q = c;
        c = Middle(q, far);
        break;
      }
      case 1: {
        // A unit off the level or the upright.
        float& off = level ? q.y : q.x;
        off = std::nextafter(off, random() % 2 ? kInf : -kInf);
        break;
      }
      case 2: {
        const float odd[] = {kInf, -kInf, std::numeric_limits<float>::quiet_NaN(), 3.0e38f};
        (random() % 2 ? c.x : c.y) = odd[random() % 4];
        if (random() % 2) q = level ? GeomPoint{q.x, c.y} : GeomPoint{c.x, q.y};
        break;
      }
      default: break;
    }
    Check(c, q, tally);
    if (HasFatalFailure()) return;
  }
  tally.Report("shares of every kind");
}

// Upright and level points whose start point c.x + d the floats round by
// a little or much: the centre 2^0 to 2^24 lengths from 0 across (S - c.x
// then off d by up to 2^-24 to 2^0 of it), the far coordinate's difference
// rounded as it comes, the centre's other coordinate anywhere or tiny. The
// shortcut takes those within its slack (2^-12 of the length), the chord
// decides the rest; both kinds are met.
TEST(PointTurns, SharesOfRoundedStartPointsAreTheChordsBits) {
  std::mt19937 random(7403);
  std::uniform_real_distribution<float> length(0.002f, 100.0f), plan(-1000.0f, 1000.0f), unit(-1.0f, 1.0f);
  Tally tally;
  for (int i = 0; i < 400000; ++i) {
    const float d = length(random);
    const float cx = F(static_cast<long double>(d) * std::ldexp(1.0L, static_cast<int>(random() % 25)) * unit(random));
    const float cy = random() % 4 == 0 ? unit(random) * 1.0e-9f : plan(random);
    const long double sign = random() % 2 ? 1.0L : -1.0L;
    const bool level = random() % 4 == 0;
    const GeomPoint c = level ? GeomPoint{cy, cx} : GeomPoint{cx, cy};
    const GeomPoint q = level ? GeomPoint{F(c.x + sign * d), c.y} : GeomPoint{c.x, F(c.y + sign * d)};
    Check(c, q, tally);
    if (HasFatalFailure()) return;
  }
  tally.Report("shares of rounded start points");
  EXPECT_GT(tally.fallbacks * 5, tally.inputs);
  EXPECT_LT(tally.fallbacks * 3 / 2, tally.inputs);
}

// Upright points 2^k above a centre whose share lies next to the middle
// 0.25 - 2^-27 between 0.25 and the float below it. With c.x = 2^k x
// (x near pi 2^-26 < 2^-24), S = F(c.x + 2^k) = 2^k, A = 2^k (1 - x); with
// c.y = -2^k y, B = 2^k (1 + y), d = 2^k. The share 0.25 + t / pi, with
// 2t = -x + y + (x^2 + y^2) / 2, is the middle for y = y0 (solved below),
// and y0 + j delta for steps delta of 2^-62 to 2^-40 puts it from 2^-64 to
// 2^-40 of the middle: within SureFloat's band of 2^-48 the chord decides,
// beyond it the shortcut, which a bound too small or a share too loose
// would take to the wrong side.
TEST(PointTurns, SharesNextToTheMiddleBetweenTwoFloatsAreTheChordsBits) {
  constexpr long double kPi = 3.14159265358979323846264338327950288L;
  std::mt19937 random(7404);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  static const long double kSteps[] = {0x1p-62L, 0x1p-58L, 0x1p-54L, 0x1p-52L, 0x1p-50L,
                                       0x1p-48L, 0x1p-46L, 0x1p-44L, 0x1p-40L};
  Tally tally;
  for (int i = 0; i < 20000; ++i) {
    const int k = static_cast<int>(random() % 40) - 10;
    const long double scale = std::ldexp(1.0L, k);
    // x within 2^-45 of pi 2^-26, y0 then of 2^-45's size or less.
    const float x = F(kPi * 0x1p-26L + unit(random) * 0x1p-45L);
    long double y = 0;
    for (int n = 0; n < 4; ++n) y = -kPi * 0x1p-26L + x - (static_cast<long double>(x) * x + y * y) / 2;
    const long double delta = kSteps[random() % (sizeof kSteps / sizeof kSteps[0])];
    const GeomPoint c0{F(x * scale), 0.0f};
    for (int j = -4; j <= 4; ++j) {
      const GeomPoint c{c0.x, F(-(y + j * delta) * scale)};
      const GeomPoint q{c.x, F(scale)};
      Check(c, q, tally);
      if (HasFatalFailure()) return;
    }
  }
  tally.Report("shares next to the middle between two floats");
  EXPECT_GT(tally.fallbacks * 2, tally.inputs);
  EXPECT_LT(tally.fallbacks * 10 / 9, tally.inputs);
}

// As above, but with lengths d of every float (not only powers of 2, whose
// sums with a coarser c.x are exact) and the start point S = F(c.x + d)
// rounded by 2^-18 to 2^-13 of d (c.x 2^6 to 2^12 lengths across): t up to
// 2^-14, where its cube moves the share by up to 2^-44; the middle between
// floats nearest to the share of B = d solved for (the cube kept), then
// reached by c.y (B = d (1 + y), d still its float).
TEST(PointTurns, SharesNextToTheMiddleBetweenTwoFloatsForStartPointsFarOffAreTheChordsBits) {
  constexpr long double kPi = 3.14159265358979323846264338327950288L;
  std::mt19937 random(7405);
  std::uniform_real_distribution<double> unit(-1.0, 1.0), fraction(0.0, 1.0);
  static const long double kSteps[] = {0x1p-60L, 0x1p-54L, 0x1p-50L, 0x1p-46L, 0x1p-44L, 0x1p-42L};
  Tally tally;
  long tried = 0;
  while (tally.inputs < 20000 && ++tried < 4000000) {
    const float d = F(std::ldexp(1.0L + fraction(random), static_cast<int>(random() % 30) - 10));
    const GeomPoint c0{F(d * std::ldexp(unit(random), 6 + static_cast<int>(random() % 7))), 0.0f};
    const long double alpha = (static_cast<long double>(F(c0.x + static_cast<long double>(d))) - c0.x) / d - 1;
    if (!(std::fabs(alpha) > 0x1p-18L && std::fabs(alpha) < 0x1p-12L)) continue;
    // The share for B = d, and the middle between floats nearest to it.
    const auto share = [&](long double t) { return 0.25L + (t + t * t * t * 2 / 3) / kPi; };
    const long double t0 = (alpha + alpha * alpha / 2) / 2;
    const float near = F(share(t0));
    const float next = std::nextafter(near, share(t0) > near ? 1.0f : 0.0f);
    const long double middle = (static_cast<long double>(near) + next) / 2;
    // t for the middle (Newton), then y with 2t = alpha + y + (alpha^2 + y^2) / 2.
    long double t = t0, y = 0;
    for (int n = 0; n < 6; ++n) t -= (share(t) - middle) * kPi / (1 + 2 * t * t);
    for (int n = 0; n < 6; ++n) y = 2 * t - alpha - (alpha * alpha + y * y) / 2;
    if (!(std::fabs(y) < 0x1p-26L)) continue;
    const long double delta = kSteps[random() % (sizeof kSteps / sizeof kSteps[0])];
    for (int j = -3; j <= 3; ++j) {
      const GeomPoint c{c0.x, F(-(y + j * delta) * d)};
      const GeomPoint q{c.x, d};
      Check(c, q, tally);
      if (HasFatalFailure()) return;
    }
  }
  tally.Report("shares next to the middle between two floats, start points far off");
  EXPECT_GE(tally.inputs, 20000);
  EXPECT_GT(tally.fallbacks * 3, tally.inputs);
  EXPECT_LT(tally.fallbacks * 10 / 9, tally.inputs);
}

}  // namespace
}  // namespace vorn
