// The frame of a straight member run against its long-double evaluation, kept
// here as the reference (the frame's code before the double path for level
// and upright runs): over runs level, upright, nearly level and slanting, of
// coordinates a floor uses, tiny and huge, with offsets and widths of every
// kind, and over runs whose sides, ends or label land on or next to the
// middle between two floats, where only the long double can tell.
#include "plan/model/straight_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

namespace vorn::test {
namespace {

constexpr long double kTwoPi = 6.283185307179586476925286766559L;

float F(long double v) { return static_cast<float>(v); }

// The frame as the long double placed it, cosine and sine taken afresh.
TStraightFrame FormerStraightFrame(GeomPoint p1, GeomPoint p2, GeomPoint mid, long double theta, float o, float w,
                                   float labelShift) {
  const long double dx = static_cast<long double>(p1.x) - p2.x, dy = static_cast<long double>(p1.y) - p2.y;
  const long double half = std::sqrt(dx * dx + dy * dy) / 2;
  const long double cs = std::cos(kTwoPi * theta), sn = std::sin(kTwoPi * theta);
  auto place = [&](long double lx, long double ly) {
    return GeomPoint{F(mid.x + lx * cs - ly * sn), F(mid.y + lx * sn + ly * cs)};
  };
  const long double right = static_cast<long double>(o) - w / 2.0L, left = static_cast<long double>(o) + w / 2.0L;
  TStraightFrame f;
  f.side[0] = place(-half, right);
  f.side[1] = place(half, right);
  f.side[2] = place(half, left);
  f.side[3] = place(-half, left);
  f.extended[0] = place(-half - 10.0f, right);
  f.extended[1] = place(half + 10.0f, right);
  f.extended[2] = place(half + 10.0f, left);
  f.extended[3] = place(-half - 10.0f, left);
  if (theta == 0.0L) {
    f.side[1].y = f.side[0].y;
    f.side[2].y = f.side[3].y;
  } else if (theta == 0.25L) {
    f.side[1].x = f.side[0].x;
    f.side[2].x = f.side[3].x;
  }
  f.label = place(0, static_cast<long double>(o) + labelShift);
  auto midOf = [](GeomPoint x, GeomPoint y) {
    return GeomPoint{F((static_cast<long double>(x.x) + y.x) / 2), F((static_cast<long double>(x.y) + y.y) / 2)};
  };
  f.middle[0] = midOf(f.side[0], f.side[1]);
  f.middle[1] = midOf(f.side[3], f.side[2]);
  return f;
}

bool SameBits(const TStraightFrame& a, const TStraightFrame& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct TRun {
  GeomPoint p1, p2, mid;
  long double theta;
  float offset, width, labelShift;
};

struct Tally {
  long inputs = 0;
  long fallbacks = 0;
  void Report(const char* what) const {
    std::printf("%s: the long double decided %ld of %ld frames\n", what, fallbacks, inputs);
  }
};

// Both the double path, where it is sure, and the frame with its fallback
// give the reference's bits.
void Check(const TRun& r, Tally& tally) {
  const TStraightFrame want = FormerStraightFrame(r.p1, r.p2, r.mid, r.theta, r.offset, r.width, r.labelShift);
  TStraightFrame byDouble;
  std::memset(&byDouble, 0, sizeof byDouble);
  ++tally.inputs;
  const bool sure = AxisStraightFrameByDouble(r.p1, r.p2, r.mid, r.theta, r.offset, r.width, r.labelShift, byDouble);
  const std::string where = std::to_string(r.p1.x) + ' ' + std::to_string(r.p1.y) + ' ' + std::to_string(r.p2.x) +
                            ' ' + std::to_string(r.p2.y) + " theta " + std::to_string(static_cast<double>(r.theta)) +
                            " offset " + std::to_string(r.offset) + " width " + std::to_string(r.width);
  if (sure) {
    ASSERT_TRUE(SameBits(byDouble, want)) << where;
  } else {
    ++tally.fallbacks;
  }
  ASSERT_TRUE(SameBits(StraightFrame(r.p1, r.p2, r.mid, r.theta, r.offset, r.width, r.labelShift), want)) << where;
}

GeomPoint Middle(GeomPoint a, GeomPoint b) {
  return GeomPoint{F((static_cast<long double>(a.x) + b.x) / 2), F((static_cast<long double>(a.y) + b.y) / 2)};
}

// The turn StraightOutline gives a level or upright run: its direction from
// p1 to p2 (the share of a turn from the middle to p1, less a half).
long double AxisTheta(GeomPoint p1, GeomPoint p2) {
  if (p1.y == p2.y) return p2.x >= p1.x ? 0.0L : 0.5L;
  return p2.y > p1.y ? 0.25L : 0.75L;
}

// Coordinates of every kind: a floor's, on the millimetre grid, small, large,
// huge, and zeros of both signs.
float AnyCoordinate(std::mt19937& random) {
  std::uniform_real_distribution<float> plan(-500.0f, 500.0f), unit(-1.0f, 1.0f);
  switch (random() % 12) {
    case 0: return 0.0f;
    case 1: return -0.0f;
    case 2: return unit(random) * 1.0e-3f;
    case 3: return unit(random) * 1.0e6f;
    case 4: return unit(random) * 1.0e29f;
    case 5: return static_cast<float>(static_cast<int>(random() % 600001) - 300000) * 0.001f;
    case 6: return unit(random);
    default: return plan(random);
  }
}

// An offset of the axis or a width: none, a floor's, on the 5 cm steps,
// exactly the half width (a side on the run's line), odd floats.
float AnyOffset(std::mt19937& random, float width) {
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  switch (random() % 8) {
    case 0: return 0.0f;
    case 1: return width / 2;
    case 2: return -width / 2;
    case 3: return static_cast<float>(static_cast<int>(random() % 21) - 10) * 0.05f;
    case 4: return unit(random) * 1.0e4f;
    default: return unit(random) * 0.5f;
  }
}

float AnyWidth(std::mt19937& random) {
  std::uniform_real_distribution<float> width(0.1f, 1.5f);
  switch (random() % 8) {
    case 0: return 0.0f;
    case 1: return 0.35f;
    case 2: return width(random) * 1.0e-6f;
    default: return width(random);
  }
}

// Level and upright runs of a floor's coordinates and sizes, their middles
// rounded (their ends' coordinates along then half a unit of a float off the
// middle's half the time): the double path decides all but some of those on
// the middle between two floats of runs turned three quarters, whose long
// double's small cosine may move its sums by a unit.
TEST(StraightFrame, LevelAndUprightRunsAreTheLongDoubleBits) {
  std::mt19937 random(7301);
  std::uniform_real_distribution<float> plan(-500.0f, 500.0f), length(0.05f, 30.0f), unit(0.0f, 1.0f);
  Tally tally;
  for (int i = 0; i < 400000; ++i) {
    TRun r{};
    r.p1 = GeomPoint{plan(random), plan(random)};
    const float along = (random() % 2 ? 1.0f : -1.0f) * length(random);
    r.p2 = i % 2 == 0 ? GeomPoint{F(static_cast<long double>(r.p1.x) + along), r.p1.y}
                      : GeomPoint{r.p1.x, F(static_cast<long double>(r.p1.y) + along)};
    r.mid = Middle(r.p1, r.p2);
    r.theta = AxisTheta(r.p1, r.p2);
    r.width = 0.1f + 1.4f * unit(random);
    r.offset = (unit(random) - 0.5f) * 0.6f;
    r.labelShift = i % 3 == 0 ? 0.5f : 0.0f;
    Check(r, tally);
    if (HasFatalFailure()) return;
  }
  tally.Report("level and upright runs");
  EXPECT_LT(tally.fallbacks * 10, tally.inputs);
}

// Runs of every kind: level, upright, a bit off the level or the upright,
// slanting, of no length; frames turned by any quarter or by a turn a bit off
// one, or by any turn; coordinates, offsets and widths of every kind; and the
// middle not always the runs' own.
TEST(StraightFrame, RunsOfEveryKindAreTheLongDoubleBits) {
  std::mt19937 random(7302);
  std::uniform_real_distribution<float> share(0.0f, 1.0f), length(0.0f, 30.0f);
  Tally tally;
  for (int i = 0; i < 600000; ++i) {
    TRun r{};
    r.p1 = GeomPoint{AnyCoordinate(random), AnyCoordinate(random)};
    const float along = random() % 4 == 0 ? AnyCoordinate(random) : length(random) * (random() % 2 ? 1.0f : -1.0f);
    switch (random() % 6) {
      case 0: r.p2 = GeomPoint{F(static_cast<long double>(r.p1.x) + along), r.p1.y}; break;
      case 1: r.p2 = GeomPoint{r.p1.x, F(static_cast<long double>(r.p1.y) + along)}; break;
      case 2: r.p2 = GeomPoint{F(static_cast<long double>(r.p1.x) + along), std::nextafter(r.p1.y, 1.0e30f)}; break;
      case 3: r.p2 = r.p1; break;
      default: r.p2 = GeomPoint{AnyCoordinate(random), AnyCoordinate(random)}; break;
    }
    r.mid = random() % 8 == 0 ? GeomPoint{AnyCoordinate(random), AnyCoordinate(random)} : Middle(r.p1, r.p2);
    switch (random() % 6) {
      case 0: r.theta = share(random); break;
      case 1: r.theta = 0.25L * static_cast<long double>(random() % 4) + (random() % 2 ? 0x1p-24L : 0x1p-60L); break;
      case 2: r.theta = 0.25L * static_cast<long double>(random() % 4); break;
      default: r.theta = AxisTheta(r.p1, r.p2); break;
    }
    r.width = AnyWidth(random);
    r.offset = AnyOffset(random, r.width);
    r.labelShift = random() % 2 ? 0.5f : 0.0f;
    Check(r, tally);
    if (HasFatalFailure()) return;
  }
  tally.Report("runs of every kind");
}

// Level and upright runs whose coordinates across (the middle's plus an
// offset of a side) or along (the middle's plus the half length) land on the
// middle between two floats or a few bits of the double's slack from it: an
// offset of an odd number of half units of the coordinate's float, the run's
// ends that far apart, nudged by steps from 2^-64 to 2^-40 of the value.
TEST(StraightFrame, SumsNextToTheMiddleBetweenTwoFloatsAreTheLongDoubleBits) {
  std::mt19937 random(7303);
  std::uniform_real_distribution<float> plan(1.0f, 500.0f), length(0.5f, 20.0f);
  static const long double kNudges[] = {0.0L, 0x1p-64L, -0x1p-63L, 0x1p-56L, -0x1p-52L, 0x1p-49L, -0x1p-47L,
                                        0x1p-46L, -0x1p-44L, 0x1p-40L};
  Tally tally;
  for (int i = 0; i < 400000; ++i) {
    TRun r{};
    r.p1 = GeomPoint{plan(random) * (random() % 2 ? 1.0f : -1.0f), plan(random) * (random() % 2 ? 1.0f : -1.0f)};
    const bool level = i % 2 == 0;
    const float along = length(random) * (random() % 2 ? 1.0f : -1.0f);
    r.p2 = level ? GeomPoint{F(static_cast<long double>(r.p1.x) + along), r.p1.y}
                 : GeomPoint{r.p1.x, F(static_cast<long double>(r.p1.y) + along)};
    r.mid = Middle(r.p1, r.p2);
    r.theta = random() % 4 == 0 ? 0.25L * static_cast<long double>(random() % 4) : AxisTheta(r.p1, r.p2);
    r.width = random() % 2 ? 0.0f : 0.35f;
    r.labelShift = random() % 2 ? 0.5f : 0.0f;
    // The coordinate across of the middle, and half a unit of its float.
    const bool acrossIsY = r.theta == 0.0L || r.theta == 0.5L;
    const float across = acrossIsY ? r.mid.y : r.mid.x;
    const long double unit = std::fabs(static_cast<long double>(std::nextafter(across, 1.0e30f)) - across);
    const int odd = 2 * static_cast<int>(random() % 8) + 1;
    const long double nudge = kNudges[random() % (sizeof kNudges / sizeof kNudges[0])] * std::fabs(across);
    const long double side = odd * unit / 2 + nudge;
    // A side, the axis or the label's line on it (each a float offset).
    switch (random() % 3) {
      case 0: r.offset = F(side + r.width / 2.0L); break;
      case 1: r.offset = F(side - r.width / 2.0L); break;
      default: r.offset = F(side - r.labelShift); break;
    }
    if (random() % 2) r.offset = -r.offset;
    if (random() % 3 == 0) {
      // The run's ends the same odd number of half units apart, off by a
      // nudge: its ends and the middle on the middle between floats.
      const float at = level ? r.p1.x : r.p1.y;
      const long double u = std::fabs(static_cast<long double>(std::nextafter(at, 1.0e30f)) - at);
      const float far = F(at + odd * u + nudge);
      r.p2 = level ? GeomPoint{far, r.p1.y} : GeomPoint{r.p1.x, far};
      r.mid = Middle(r.p1, r.p2);
    }
    Check(r, tally);
    if (HasFatalFailure()) return;
  }
  tally.Report("sums next to the middle between two floats");
  // These do reach the long double, and the double decides the rest.
  EXPECT_GT(tally.fallbacks * 20, tally.inputs);
  EXPECT_LT(tally.fallbacks * 2, tally.inputs);
}

}  // namespace
}  // namespace vorn::test
