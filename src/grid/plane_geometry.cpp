#include "grid/plane_geometry.h"

#include <cmath>

#include "app/rounding.h"
#include "grid/float_trig.h"
#include "grid/geometry_internal.h"
#include "grid/grid_messages.h"

namespace vorn {

using geometry_internal::kPi;
using geometry_internal::kTwoPi;
using geometry_internal::ld;

float Round3(float x) {
  ld scaled = static_cast<ld>(x) * 1000.0L;
  // Outside the 64-bit range (or not a number) the conversion fails: 0.
  if (!(std::fabs(scaled) < 9.2233720368547758e18L)) return 0.0f;
  return static_cast<float>(static_cast<ld>(Round(scaled)) / 1000.0L);
}

bool SamePoint(GeomPoint a, GeomPoint b) { return a.x == b.x && a.y == b.y; }

namespace {

// 1 when a > 0 and b >= 0; 2 when a <= 0 and b > 0; 3 when a < 0 and b <= 0;
// 4 when a >= 0 and b < 0; the zero vector is quadrant 1.
int Quadrant(float a, float b) {
  if (a > 0 && b >= 0) return 1;
  if (a <= 0 && b > 0) return 2;
  if (a < 0 && b <= 0) return 3;
  if (a >= 0 && b < 0) return 4;
  return 1;
}

// Round3(x) == 0 without the rounding: x * 1000 (exact in long double) at
// most a half from 0 rounds to 0, halves to even; beyond the 64-bit range or
// not a number Round3 gives 0 as well.
bool Round3IsZero(float x) {
  const ld scaled = std::fabs(static_cast<ld>(x) * 1000.0L);
  return !(scaled > 0.5L && scaled < 9.2233720368547758e18L);
}

}  // namespace

int ArcAngleType(float startX, float startY, float centreX, float centreY, float pointX, float pointY) {
  const float a1 = static_cast<float>(static_cast<ld>(startX) - centreX);
  const float b1 = static_cast<float>(static_cast<ld>(startY) - centreY);
  const float a2 = static_cast<float>(static_cast<ld>(pointX) - centreX);
  const float b2 = static_cast<float>(static_cast<ld>(pointY) - centreY);
  const int qs = Quadrant(a1, b1);
  const int qq = Quadrant(a2, b2);

  int type;
  if (qs == qq) {
    if (qs <= 2) {
      type = a2 > a1 ? 3 : 1;
    } else {
      type = (a2 > a1 || a2 == a1 || b2 == b1) ? 1 : 3;
    }
  } else if ((qs + 1) % 4 + 1 == qq) {  // two quadrants apart
    const bool half = a2 == -a1 || b2 == -b1;
    if (qs <= 2) {
      type = a2 > -a1 ? 3 : (half ? 2 : 1);
    } else {
      type = a2 > -a1 ? 1 : (half ? 2 : 3);
    }
  } else if (qs % 4 + 1 == qq) {  // the next quadrant counter-clockwise
    type = 1;
  } else {  // the previous quadrant
    type = 3;
  }
  return type;
}

float ArcAngleRatio(float startX, float startY, float centreX, float centreY, float pointX, float pointY,
                    float radius) {
  return ChordAngleRatio(startX, startY, pointX, pointY, radius,
                         ArcAngleType(startX, startY, centreX, centreY, pointX, pointY));
}

// The steps of ChordAngleRatio in double, each compared with the long
// double's own. With u = 2^-53 (the long double's 2^-64 is folded in):
// - hx, hy: a difference of floats halved, rounded at most once; the half
//   chord h, their root sum of squares, within 3u of the exact one (both
//   terms are positive). |h| < 0.001 is decided only where h lies farther
//   than 16u of 0.001 from it. A half chord taken as 0 leaves sqrt(r * r),
//   exactly |r| in both.
// - r * r is exact in both (a float squared); h * h within 7.1u of the exact
//   square, so the difference D = r * r - h * h lies within
//   E = 7.2u * h * h + 1.2u * |D| of the long double's: the relative error
//   eD = E / |D| grows where they cancel (taken only while below 2^-20).
// - Its root d within eD / 2 + 1.1u of the long double's: the float of d,
//   which the test of its millimetres reads, is taken where all values
//   within 2 * (eD + 2u) of d round to one float.
// - q = h / d within 8u + 2 * eD of the long double's quotient, which the
//   arc tangent's share takes into its slack.
TChordSteps ChordAngleSteps(float ax, float ay, float bx, float by, float radius, int type) {
  constexpr double u = 0x1p-53;
  TChordSteps steps;
  if (type == 2) {
    steps.share = 0.5f;
    steps.kind = TChordSteps::kShare;
    return steps;
  }
  const double hx = (static_cast<double>(ax) - bx) / 2, hy = (static_cast<double>(ay) - by) / 2;
  const double r = radius;
  if (!(std::isfinite(hx) && std::isfinite(hy) && std::isfinite(r))) return steps;
  const double h = std::sqrt(hx * hx + hy * hy);
  steps.rest = type == 3;
  if (h < 0.001 * (1 - 16 * u)) {
    // h taken as 0: d is |r|, q is +0 where d is not 0.
    if (Round3IsZero(std::fabs(radius))) {
      steps.share = 0.5f;
    } else if (type == 1 || type == 3) {
      steps.share = FloatAtanTurns(0.0L, steps.rest);
    } else {
      steps.share = 0.0f;
    }
    steps.kind = TChordSteps::kShare;
    return steps;
  }
  if (!(h > 0.001 * (1 + 16 * u))) return steps;
  const double hh = h * h;
  const double diff = r * r - hh;
  const double size = std::fabs(diff);
  const double eD = (7.2 * u * hh + 1.2 * u * size) / size;
  if (!(eD <= 0x1p-20)) return steps;  // also a difference of 0
  const double d = std::sqrt(size);
  float fd;
  if (!SureFloat(d, 2 * (eD + 2 * u) * d, fd)) return steps;
  if (Round3IsZero(fd)) {
    steps.share = 0.5f;
    steps.kind = TChordSteps::kShare;
    return steps;
  }
  if (type != 1 && type != 3) {
    steps.share = 0.0f;
    steps.kind = TChordSteps::kShare;
    return steps;
  }
  steps.h = h;
  steps.hh = hh;
  steps.diff = size;
  steps.d = d;
  steps.qError = 8 * u + 2 * eD;
  steps.kind = TChordSteps::kArcTangent;
  return steps;
}

bool ChordAngleRatioByDouble(float ax, float ay, float bx, float by, float radius, int type, float& f) {
  const TChordSteps steps = ChordAngleSteps(ax, ay, bx, by, radius, type);
  switch (steps.kind) {
    case TChordSteps::kShare: f = steps.share; return true;
    case TChordSteps::kArcTangent: return FloatAtanTurnsNear(steps.h / steps.d, steps.qError, steps.rest, f);
    default: return false;
  }
}

float ChordAngleRatio(float ax, float ay, float bx, float by, float radius, int type) {
  float f;
  if (ChordAngleRatioByDouble(ax, ay, bx, by, radius, type, f)) return f;
  const ld hx = (static_cast<ld>(ax) - bx) / 2.0L;
  const ld hy = (static_cast<ld>(ay) - by) / 2.0L;
  ld h = std::sqrt(hx * hx + hy * hy);
  if (std::fabs(h) < 0.001L) h = 0.0L;
  const ld r = radius;
  ld d = std::sqrt(std::fabs(r * r - h * h));
  if (Round3IsZero(static_cast<float>(d))) d = 0.0L;
  if (d == 0.0L) type = 2;
  switch (type) {
    case 1: return FloatAtanTurns(h / d, false);
    case 2: return 0.5f;
    case 3: return FloatAtanTurns(h / d, true);
    default: return 0.0f;
  }
}

namespace {

// The four values of ExtSegPoints by name.
struct ExtendedEnds {
  float& X1;
  float& Y1;
  float& X2;
  float& Y2;
};

}  // namespace

void SegmentExtend(float x1, float y1, float x2, float y2, float dist) {
  ExtendedEnds e{ExtSegPoints[0], ExtSegPoints[1], ExtSegPoints[2], ExtSegPoints[3]};
  if (std::fabs(static_cast<ld>(x1) - x2) < 0.001L) {
    e.X1 = x1;
    e.X2 = x1;
    if (y1 <= y2) {
      e.Y1 = static_cast<float>(static_cast<ld>(y1) - dist);
      e.Y2 = static_cast<float>(static_cast<ld>(y2) + dist);
    } else {
      e.Y1 = static_cast<float>(static_cast<ld>(y1) + dist);
      e.Y2 = static_cast<float>(static_cast<ld>(y2) - dist);
    }
    return;
  }
  if (std::fabs(static_cast<ld>(y1) - y2) < 0.001L) {
    e.Y1 = y1;
    e.Y2 = y1;
    if (x1 <= x2) {
      e.X1 = static_cast<float>(static_cast<ld>(x1) - dist);
      e.X2 = static_cast<float>(static_cast<ld>(x2) + dist);
    } else {
      e.X1 = static_cast<float>(static_cast<ld>(x1) + dist);
      e.X2 = static_cast<float>(static_cast<ld>(x2) - dist);
    }
    return;
  }
  const ld dx = static_cast<ld>(x2) - x1;
  const ld dy = static_cast<ld>(y2) - y1;
  const ld len = std::sqrt(dx * dx + dy * dy);
  const float lenF = static_cast<float>(len);
  // Direction from the second point to the first, then from the first to the second.
  const float w1 = ArcAngleRatio(static_cast<float>(x2 + len), y2, x2, y2, x1, y1, lenF);
  const GeomPoint p1 = FloatCirclePoint(x1, y1, dist, kTwoPi * w1);
  e.X1 = p1.x;
  e.Y1 = p1.y;
  const float w2 = ArcAngleRatio(static_cast<float>(x1 + len), y1, x1, y1, x2, y2, lenF);
  const GeomPoint p2 = FloatCirclePoint(x2, y2, dist, kTwoPi * w2);
  e.X2 = p2.x;
  e.Y2 = p2.y;
  if (std::fabs(static_cast<ld>(e.X1) - e.X2) < 0.005L) e.X2 = e.X1;
  if (std::fabs(static_cast<ld>(e.Y1) - e.Y2) < 0.005L) e.Y2 = e.Y1;
}

float LineAngleTurns(float x1, float y1, float x2, float y2) {
  const ld dx = static_cast<ld>(x2) - x1;
  const ld dy = static_cast<ld>(y2) - y1;
  if (std::fabs(dx) < 0.0001L) return 0.25f;
  if (std::fabs(dy) < 0.0001L) return 0.0f;
  return static_cast<float>(std::atan(dy / dx) / kPi / 2.0L);
}

float ArcLength_Calc(float x1, float y1, float centreX, float centreY, float x2, float y2, float radius) {
  const float q = ArcAngleRatio(x1, y1, centreX, centreY, x2, y2, radius);
  if (q == 0.0f) return 0.0f;
  const float circumference = static_cast<float>(static_cast<ld>(radius) * kTwoPi);
  return static_cast<float>(static_cast<ld>(q) * circumference);
}

namespace {

ld CentreDistance(ld ax, ld ay, ld bx, ld by) { return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by)); }

}  // namespace

const char* ArcCentreFromRise(GeomPoint p1, GeomPoint p2, std::int32_t side, long double rise, TArcCentre& out) {
  const ld c = rise;
  const ld mx = (static_cast<ld>(p1.x) + p2.x) / 2.0L;
  const ld my = (static_cast<ld>(p1.y) + p2.y) / 2.0L;
  const ld h = CentreDistance(p1.x, p1.y, p2.x, p2.y) / 2.0L;
  const ld r = c + (h * h - c * c) / (2.0L * c);

  // Centre, and the direction u of the perpendicular bisector (towards the
  // side the arc bulges to when the centre is the chord midpoint).
  ld zx, zy, ux, uy;
  if (std::fabs(static_cast<ld>(p1.x) - p2.x) < 0.001L) {
    zx = side == -1 ? p1.x + (r - c) : p1.x - (r - c);
    zy = my;
    ux = side == -1 ? -1.0L : 1.0L;
    uy = 0.0L;
  } else if (std::fabs(static_cast<ld>(p1.y) - p2.y) < 0.001L) {
    zx = mx;
    zy = side == -1 ? p1.y + (r - c) : p1.y - (r - c);
    ux = 0.0L;
    uy = side == -1 ? -1.0L : 1.0L;
  } else {
    // Bisector y = k*x + q; the centre is its point at distance r from P1.
    const ld k = -(static_cast<ld>(p2.x) - p1.x) / (static_cast<ld>(p2.y) - p1.y);
    const ld q = my - k * mx;
    const ld qa = 1.0L + k * k;
    const ld qb = 2.0L * (k * (q - p1.y) - p1.x);
    const ld qc = static_cast<ld>(p1.x) * p1.x + (q - p1.y) * (q - p1.y) - r * r;
    const ld disc = qb * qb - 4.0L * qa * qc;
    if (disc < 0.0L) return grid_messages::kNoCentre;
    if (disc == 0.0L) return grid_messages::kConcentric;
    zx = side == -1 ? (-qb - std::sqrt(disc)) / (2.0L * qa) : (-qb + std::sqrt(disc)) / (2.0L * qa);
    zy = k * zx + q;
    const ld n = std::sqrt(qa);
    ux = 1.0L / n;
    uy = k / n;
  }
  out.X = static_cast<float>(zx);
  out.Y = static_cast<float>(zy);
  out.Radius = static_cast<float>(r);
  out.R = r;
  out.UX = ux;
  out.UY = uy;
  return nullptr;
}

}  // namespace vorn
