// SegmentIntersect, which decides in double where it provably can, against
// its long-double evaluation kept here as the reference: the same answer,
// point bits and mode reset over random segments of the ranges a floor uses,
// odd floats, and segments made to put a step next to its boundary.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "grid/plane_geometry.h"

namespace vorn {
namespace {

using ld = long double;

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The long-double evaluation.
namespace reference {

bool Near(ld a, ld b, ld tolerance) { return std::fabs(a - b) < tolerance; }

bool SnapAndBound(GeomPoint& p, const SegmentRec& s) {
  if (Near(p.x, s.x1, 0.001L)) p.x = s.x1;
  if (Near(p.y, s.y1, 0.001L)) p.y = s.y1;
  if (Near(p.x, s.x2, 0.001L)) p.x = s.x2;
  if (Near(p.y, s.y2, 0.001L)) p.y = s.y2;
  if (p.x < Min2(s.x1, s.x2) || p.x > Max2(s.x1, s.x2)) return false;
  if (p.y < Min2(s.y1, s.y2) || p.y > Max2(s.y1, s.y2)) return false;
  return true;
}

void SlopeOf(const SegmentRec& s, float& slope, float& intercept) {
  slope = static_cast<float>((static_cast<ld>(s.y2) - s.y1) / (static_cast<ld>(s.x2) - s.x1));
  intercept = static_cast<float>(static_cast<ld>(s.y1) - static_cast<ld>(slope) * s.x1);
}

bool SegmentIntersect(SegmentRec a, SegmentRec b, std::int32_t mode, GeomPoint& p) {
  auto same = [](float x1, float y1, float x2, float y2) { return x1 == x2 && y1 == y2; };
  if (mode < 7000 && (same(a.x1, a.y1, b.x1, b.y1) || same(a.x1, a.y1, b.x2, b.y2) ||
                      same(a.x2, a.y2, b.x1, b.y1) || same(a.x2, a.y2, b.x2, b.y2))) {
    return false;
  }
  const bool aVertical = Near(a.x1, a.x2, 0.0001L);
  const bool bVertical = Near(b.x1, b.x2, 0.0001L);
  float sA = 0, iA = 0, sB = 0, iB = 0;
  if (!aVertical) SlopeOf(a, sA, iA);
  if (!bVertical) SlopeOf(b, sB, iB);
  GeomPoint c = p;
  if (mode == kGeomModeFirstPoint) {
    c = GeomPoint{b.x1, b.y1};
  } else if (aVertical && bVertical) {
    if (mode != kGeomModeVertical) return false;
    c = GeomPoint{b.x1, b.y1};
  } else if (aVertical) {
    c.x = a.x1;
    c.y = static_cast<float>(static_cast<ld>(sB) * c.x + iB);
  } else if (bVertical) {
    c.x = b.x1;
    c.y = static_cast<float>(static_cast<ld>(sA) * c.x + iA);
  } else {
    if (sA == sB) return false;
    c.x = static_cast<float>((static_cast<ld>(iB) - iA) / (static_cast<ld>(sA) - sB));
    c.y = static_cast<float>(static_cast<ld>(sA) * c.x + iA);
  }
  if (std::fabs(static_cast<ld>(c.x)) < 0.001L) c.x = 0.0f;
  if (std::fabs(static_cast<ld>(c.y)) < 0.001L) c.y = 0.0f;
  bool meets = SnapAndBound(c, a);
  if (!SnapAndBound(c, b)) meets = false;
  p = c;
  return meets;
}

}  // namespace reference

constexpr std::int32_t kModes[] = {kGeomModeNormal, kGeomModeVertical, kGeomModeWithEnds, kGeomModeFirstPoint};

struct Tally {
  long inputs = 0;
  long fallbacks = 0;
};

// One pair in one mode: the answer, the point's bits (also when untouched)
// and the mode put back to 0; the double path alone is counted where it
// gives up.
void Check(const SegmentRec& a, const SegmentRec& b, std::int32_t mode, Tally& tally) {
  const GeomPoint start{12.5f, -7.25f};
  GeomPoint want = start, got = start, alone = start;
  const bool expected = reference::SegmentIntersect(a, b, mode, want);
  GeomMode = mode;
  const bool meets = SegmentIntersect(a, b, got);
  ASSERT_EQ(meets, expected) << a.x1 << ' ' << a.y1 << ' ' << a.x2 << ' ' << a.y2 << " / " << b.x1 << ' ' << b.y1
                             << ' ' << b.x2 << ' ' << b.y2 << " mode " << mode;
  ASSERT_TRUE(SameBits(got.x, want.x) && SameBits(got.y, want.y))
      << a.x1 << ' ' << a.y1 << ' ' << a.x2 << ' ' << a.y2 << " / " << b.x1 << ' ' << b.y1 << ' ' << b.x2 << ' '
      << b.y2 << " mode " << mode << ": " << got.x << ' ' << got.y << " want " << want.x << ' ' << want.y;
  ASSERT_EQ(GeomMode, 0);
  ++tally.inputs;
  bool aloneMeets = false;
  if (!SegmentIntersectByDouble(a, b, mode, alone, aloneMeets)) ++tally.fallbacks;
}

float AnyFloat(std::mt19937& random) {
  std::uniform_real_distribution<float> plan(-300.0f, 300.0f), small(-1.0f, 1.0f);
  switch (random() % 12) {
    case 0: return 0.0f;
    case 1: return -0.0f;
    case 2: return std::numeric_limits<float>::quiet_NaN();
    case 3: return -std::numeric_limits<float>::infinity();
    case 4: return 3.0e30f * small(random);
    case 5: return 1.0e-30f * small(random);
    case 6: return std::numeric_limits<float>::denorm_min();
    default: return plan(random);
  }
}

TEST(SegmentIntersectByDouble, FloorSegmentsAreTheLongDoubleAnswers) {
  std::mt19937 random(9201);
  std::uniform_real_distribution<float> plan(-300.0f, 300.0f), half(0.1f, 1.0f), unit(-1.0f, 1.0f);
  std::uniform_real_distribution<float> length(1.0f, 30.0f);
  Tally tally;
  for (int i = 0; i < 1500000; ++i) {
    // A member's side line against an edge of a column standing at its end.
    const float cx = i % 7 == 0 ? static_cast<float>(static_cast<int>(random() % 601) - 300) * 0.5f : plan(random);
    const float cy = plan(random);
    const float h = half(random) / 2;
    SegmentRec edge{};
    switch (i % 4) {
      case 0: edge = {cx - h, cy - h, cx + h, cy - h}; break;  // level
      case 1: edge = {cx + h, cy - h, cx + h, cy + h}; break;  // upright
      default: {                                               // a turned column
        const float ux = unit(random), uy = unit(random);
        edge = {cx + h * ux, cy + h * uy, cx - h * uy, cy + h * ux};
        break;
      }
    }
    const float off = unit(random) * h * 1.5f, run = length(random);
    SegmentRec side{};
    switch (i % 3) {
      case 0: side = {cx - run, cy + off, cx + 0.1f, cy + off}; break;
      case 1: side = {cx + off, cy + run, cx + off, cy - 0.1f}; break;
      default: {
        const float dx = unit(random), dy = unit(random);
        side = {cx + off - run * dx, cy - run * dy, cx + off + dx, cy + dy};
        break;
      }
    }
    if (i % 11 == 0) side.x2 = side.x1 + unit(random) * 2.0e-4f;  // about the upright tolerance
    if (i % 13 == 0) side = SegmentRec{edge.x2, edge.y2, edge.x2 + unit(random), edge.y2 + unit(random)};  // sharing an end
    if (i % 17 == 0) side.x2 = edge.x1 + unit(random) * 2.0e-3f;  // an end about the snapping reach
    const std::int32_t mode = kModes[i % 8 < 5 ? 2 : random() % 4];
    Check(side, edge, mode, tally);
    if (i % 5 == 0) Check(edge, side, mode, tally);
    if (HasFatalFailure()) return;
  }
  std::printf("floor segments: the long double decided %ld of %ld pairs\n", tally.fallbacks, tally.inputs);
  EXPECT_LT(tally.fallbacks * 1000, tally.inputs);  // the double path is the usual one
}

TEST(SegmentIntersectByDouble, OddFloatsAreTheLongDoubleAnswers) {
  std::mt19937 random(9202);
  Tally tally;
  for (int i = 0; i < 300000; ++i) {
    const SegmentRec a{AnyFloat(random), AnyFloat(random), AnyFloat(random), AnyFloat(random)};
    const SegmentRec b{AnyFloat(random), AnyFloat(random), AnyFloat(random), AnyFloat(random)};
    Check(a, b, kModes[random() % 4], tally);
    if (HasFatalFailure()) return;
  }
}

// A float next to `target` (one of the nearest few) and the float left over
// from it: their difference lies within about 2^-48 of the target, far closer
// than floats near it lie to each other.
struct TNextTo {
  float f, rest;
};
TNextTo NextTo(ld target, std::mt19937& random) {
  float f = static_cast<float>(target);
  for (int k = static_cast<int>(random() % 5) - 2; k != 0; k += k < 0 ? 1 : -1) {
    f = std::nextafter(f, k < 0 ? 0.0f : 1.0f);
  }
  return TNextTo{f, static_cast<float>(f - target)};
}

TEST(SegmentIntersectByDouble, StepsNextToTheirBoundariesAreTheLongDoubleAnswers) {
  std::mt19937 random(9203);
  std::uniform_real_distribution<float> plan(-300.0f, 300.0f), unit(-1.0f, 1.0f), run(0.5f, 20.0f);
  Tally tally;
  for (int i = 0; i < 600000; ++i) {
    SegmentRec a{}, b{};
    switch (i % 5) {
      case 4: {
        // A sum the long double holds exactly just below a midpoint between
        // floats, which the double rounds onto it: the sloped segment's
        // height at the upright one is 1024 + j * 2^-14 - 2^-47 * k^2.
        const float k = static_cast<float>(1 + random() % 3);
        const float j = static_cast<float>(2 * (random() % 4096) + 1);
        const float y0 = 1023.5f + j * 0x1p-14f;
        b = SegmentRec{0.0f, y0, -1024.0f, y0 - 512.0f - k * 0x1p-14f};  // slope 0.5 + k * 2^-24
        const float x = 1.0f - k * 0x1p-23f;  // beyond b's end: the point is kept all the same
        a = SegmentRec{x, 0.0f, x, 2000.0f};
        break;
      }
      case 0: {
        // A slope next to the midpoint between two floats: a tiny first x
        // gives the run more bits than a double holds, the rise over it is
        // a float and the remainder at the first end.
        float slope = 0.05f + std::fabs(unit(random)) * 4.0f;
        if (random() % 2) slope = -slope;
        const ld mid = (static_cast<ld>(slope) + std::nextafter(slope, random() % 2 ? 10.0f : -10.0f)) / 2;
        const float x2 = run(random), x1 = x2 * unit(random) * 0x1p-31f;
        const ld dx = static_cast<ld>(x2) - x1;
        const float y2 = static_cast<float>(mid * dx);
        const float y1 = static_cast<float>(y2 - mid * dx);
        a = SegmentRec{x1, y1, x2, y2};
        // Crossed upright halfway, or by a sloped segment.
        b = random() % 2 ? SegmentRec{x2 / 2, -1000.0f, x2 / 2, 1000.0f}
                         : SegmentRec{x2 / 3, -1000.0f, x2 / 2, 1000.0f};
        break;
      }
      case 1: {
        // Ends 0.0001 apart across x: upright or not.
        const TNextTo n = NextTo(0.0001L, random);
        const float y = plan(random);
        a = SegmentRec{n.f, y, n.rest, y + run(random)};
        b = SegmentRec{unit(random), y + 1.0f, unit(random), y + 1.5f};
        break;
      }
      case 2: {
        // A crossing 0.001 from an end of the upright segment, and 0.001
        // from zero.
        const TNextTo n = NextTo(0.001L, random);
        const float x = unit(random);
        a = SegmentRec{x - run(random), n.f, x + run(random), n.f};
        b = SegmentRec{x, n.rest, x, n.rest - run(random)};
        if (random() % 2) std::swap(a, b);
        break;
      }
      default: {
        // A sloped crossing next to zero or to 0.001.
        const float y = static_cast<float>(0.001L) * (1.0f + unit(random) * 1.0e-6f);
        a = SegmentRec{-run(random), y, run(random), y + unit(random) * 1.0e-3f};
        b = SegmentRec{unit(random), -run(random), unit(random), run(random)};
        break;
      }
    }
    Check(a, b, kModes[random() % 4], tally);
    if (HasFatalFailure()) return;
  }
  std::printf("steps next to their boundaries: the long double decided %ld of %ld pairs\n", tally.fallbacks,
              tally.inputs);
}

// A level segment across an upright one (either first), both exactly so, as
// an axis-aligned member's side meets an unturned column's edge: the answer
// is known without the slope's arithmetic. Coordinates of the floor, zeros of
// either sign, values about 0.001 from zero and from the other segment's
// ends, ends about 0.0001 apart across x, and a not-finite value now and then.
TEST(SegmentIntersectByDouble, LevelAcrossUprightIsTheLongDoubleAnswer) {
  std::mt19937 random(9204);
  std::uniform_real_distribution<float> plan(-300.0f, 300.0f), unit(-1.0f, 1.0f), run(0.0f, 20.0f);
  auto coordinate = [&](float usual) {
    switch (random() % 16) {
      case 0: return 0.0f;
      case 1: return -0.0f;
      case 2: return unit(random) * 2.0e-3f;  // about the snapping to zero
      case 3: {  // the floats next to 0.001
        float f = static_cast<float>(0.001L);
        if (random() % 3 != 0) f = std::nextafter(f, random() % 2 ? 0.0f : 1.0f);
        return random() % 2 ? f : -f;
      }
      case 4: return std::numeric_limits<float>::infinity() * (random() % 2 ? 1.0f : -1.0f);
      case 5: return random() % 4 == 0 ? std::numeric_limits<float>::quiet_NaN() : usual;
      default: return usual;
    }
  };
  Tally tally;
  for (int i = 0; i < 1000000; ++i) {
    const float x = coordinate(plan(random)), y = coordinate(plan(random));
    // The level segment through height y, the upright one at x.
    float left = x - run(random), right = x + run(random);
    if (i % 9 == 0) {  // ends 0.0001 apart across x, or about it
      const TNextTo n = NextTo(0.0001L, random);
      left = n.f;
      right = random() % 2 ? n.rest : left + unit(random) * 2.0e-4f;
    }
    if (i % 7 == 0) left = x + unit(random) * 2.0e-3f;      // an end about the snapping reach
    float low = y - run(random), high = y + run(random);
    if (i % 5 == 0) low = y + unit(random) * 2.0e-3f;
    SegmentRec level{coordinate(left), y, coordinate(right), y};
    SegmentRec upright{x, coordinate(low), x, coordinate(high)};
    if (random() % 2) std::swap(level.x1, level.x2);
    if (random() % 2) std::swap(upright.y1, upright.y2);
    const std::int32_t mode = kModes[random() % 4];
    Check(level, upright, mode, tally);
    Check(upright, level, mode, tally);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace vorn
