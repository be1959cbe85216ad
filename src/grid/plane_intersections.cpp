// Intersections of segments and circular arcs. Each routine consumes GeomMode
// and sets it back to 0 on every path.

#include <algorithm>
#include <cmath>

#include "grid/float_trig.h"
#include "grid/geometry_internal.h"
#include "grid/plane_geometry.h"

namespace vorn {

using geometry_internal::ld;

namespace {

// Takes the caller's mode and resets the program-wide value, whatever path
// the routine leaves by.
class ConsumedMode {
 public:
  ConsumedMode() : mode_(GeomMode) { GeomMode = 0; }
  ~ConsumedMode() { GeomMode = 0; }
  std::int32_t value() const { return mode_; }

 private:
  std::int32_t mode_;
};

inline GeomPoint First(const SegmentRec& s) { return {s.x1, s.y1}; }
inline GeomPoint Second(const SegmentRec& s) { return {s.x2, s.y2}; }

inline bool Near(ld a, ld b, ld tolerance) { return std::fabs(a - b) < tolerance; }

// Snaps p to the segment's end coordinates within 0.001, then tests the
// segment's box (bounds included).
bool SnapAndBound(GeomPoint& p, const SegmentRec& s) {
  if (Near(p.x, s.x1, 0.001L)) p.x = s.x1;
  if (Near(p.y, s.y1, 0.001L)) p.y = s.y1;
  if (Near(p.x, s.x2, 0.001L)) p.x = s.x2;
  if (Near(p.y, s.y2, 0.001L)) p.y = s.y2;
  if (p.x < Min2(s.x1, s.x2) || p.x > Max2(s.x1, s.x2)) return false;
  if (p.y < Min2(s.y1, s.y2) || p.y > Max2(s.y1, s.y2)) return false;
  return true;
}

// Slope and intercept of a non-vertical segment, stored as float32.
void SlopeOf(const SegmentRec& s, float& slope, float& intercept) {
  slope = static_cast<float>((static_cast<ld>(s.y2) - s.y1) / (static_cast<ld>(s.x2) - s.x1));
  intercept = static_cast<float>(static_cast<ld>(s.y1) - static_cast<ld>(slope) * s.x1);
}

// v inside [lo, hi] with 0.001 of slack at either bound.
bool InRange(ld v, ld lo, ld hi) {
  return (v > lo || Near(v, lo, 0.001L)) && (v < hi || Near(v, hi, 0.001L));
}

bool InBox(float x, float y, const SegmentRec& s) {
  return InRange(x, Min2(s.x1, s.x2), Max2(s.x1, s.x2)) && InRange(y, Min2(s.y1, s.y2), Max2(s.y1, s.y2));
}

// Whether a point on the arc's circle lies on the arc: its share of the turn
// from the start, snapped to 0 and to the arc's own share within `snap`.
// Points at the ends count only with a mode above 7000.
bool OnArc(const ArcRec& arc, float x, float y, std::int32_t mode, ld snap) {
  float e;
  if (arc.StartX == arc.EndX && arc.StartY == arc.EndY) {
    e = 1.0f;
  } else {
    e = ArcAngleRatio(arc.StartX, arc.StartY, arc.CentreX, arc.CentreY, arc.EndX, arc.EndY, arc.Radius);
  }
  float q = ArcAngleRatio(arc.StartX, arc.StartY, arc.CentreX, arc.CentreY, x, y, arc.Radius);
  if (std::fabs(static_cast<ld>(q)) < snap) q = 0.0f;
  if (Near(q, e, snap)) q = e;
  return (q > 0.0f && q < e) || (q <= e && mode > 7000);
}

constexpr float kNoCandidate = 99999.0f;

}  // namespace

bool LineLineIntersect(GeomPoint& p, float s1, float s2, float i1, float i2) {
  if (s1 == s2) return false;
  p.x = static_cast<float>((static_cast<ld>(i2) - i1) / (static_cast<ld>(s1) - s2));
  p.y = static_cast<float>(static_cast<ld>(s1) * p.x + i1);
  return true;
}

namespace {

// SegmentIntersect after the shared-end test, in long double.
bool IntersectLongDouble(const SegmentRec& a, const SegmentRec& b, std::int32_t mode, GeomPoint& p) {
  const bool aVertical = Near(a.x1, a.x2, 0.0001L);
  const bool bVertical = Near(b.x1, b.x2, 0.0001L);
  float sA = 0, iA = 0, sB = 0, iB = 0;
  if (!aVertical) SlopeOf(a, sA, iA);
  if (!bVertical) SlopeOf(b, sB, iB);

  GeomPoint c = p;
  if (mode == kGeomModeFirstPoint) {
    c = First(b);
  } else if (aVertical && bVertical) {
    if (mode != kGeomModeVertical) return false;
    c = First(b);
  } else if (aVertical) {
    c.x = a.x1;
    c.y = static_cast<float>(static_cast<ld>(sB) * c.x + iB);
  } else if (bVertical) {
    c.x = b.x1;
    c.y = static_cast<float>(static_cast<ld>(sA) * c.x + iA);
  } else if (!LineLineIntersect(c, sA, sB, iA, iB)) {
    return false;
  }

  if (std::fabs(static_cast<ld>(c.x)) < 0.001L) c.x = 0.0f;
  if (std::fabs(static_cast<ld>(c.y)) < 0.001L) c.y = 0.0f;
  bool meets = SnapAndBound(c, a);
  if (!SnapAndBound(c, b)) meets = false;
  p = c;
  return meets;
}

// The same steps in double, each one taken only where it provably decides
// as the long double does; false (p untouched) at the first that cannot.
//
// A difference of two floats is rounded at most once, by at most 2^-53 of it
// in double and 2^-64 in long double, and the tolerances themselves differ by
// less than 2^-52: a difference farther than 2^-48 of the tolerance from it
// is on the same side of it in both.
bool SureNear(float a, float b, double tolerance, bool& near) {
  const double d = std::fabs(static_cast<double>(a) - b);
  if (d < tolerance * (1 - 0x1p-48)) {
    near = true;
    return true;
  }
  if (d > tolerance * (1 + 0x1p-48)) {
    near = false;
    return true;
  }
  return false;  // also not a number
}

// A value both evaluations reach by at most three roundings of a quotient,
// sum or difference of floats and exact float products: each within 2^-53 of
// it in double and 2^-64 in long double, so 2^-48 of it covers both. A zero
// in double is an exact zero (float inputs cannot underflow these), the same
// in both, sign included.
bool SureRounded(double v, float& f) {
  if (v == 0) {
    f = static_cast<float>(v);
    return true;
  }
  return SureFloat(v, 0x1p-48 * std::fabs(v), f);
}

bool SureSlope(const SegmentRec& s, float& slope, float& intercept) {
  return SureRounded((static_cast<double>(s.y2) - s.y1) / (static_cast<double>(s.x2) - s.x1), slope) &&
         SureSum(s.y1, -(static_cast<double>(slope) * s.x1), intercept);
}

bool SureLineAt(float slope, float intercept, float x, float& y) {
  return SureSum(static_cast<double>(slope) * x, intercept, y);
}

// The point is written once, whole, where the steps are sure (a reader of
// both its coordinates at once then waits for no two separate writes); the
// callers drop it where they are not.
bool SureSnapAndBound(GeomPoint& point, const SegmentRec& s, bool& inside) {
  GeomPoint p = point;
  bool near;
  if (!SureNear(p.x, s.x1, 0.001, near)) return false;
  if (near) p.x = s.x1;
  if (!SureNear(p.y, s.y1, 0.001, near)) return false;
  if (near) p.y = s.y1;
  if (!SureNear(p.x, s.x2, 0.001, near)) return false;
  if (near) p.x = s.x2;
  if (!SureNear(p.y, s.y2, 0.001, near)) return false;
  if (near) p.y = s.y2;
  inside = !(p.x < Min2(s.x1, s.x2) || p.x > Max2(s.x1, s.x2) || p.y < Min2(s.y1, s.y2) || p.y > Max2(s.y1, s.y2));
  point = p;
  return true;
}

// SnapAndBound, its steps decided in double where they surely decide as the
// long double does (SureSnapAndBound), else in long double.
void SnapAndBoundSurely(GeomPoint& p, const SegmentRec& s, bool& inside) {
  GeomPoint q = p;
  if (SureSnapAndBound(q, s, inside)) {
    p = q;
    return;
  }
  inside = SnapAndBound(p, s);
}

// SureSnapAndBound against a level segment (level) whose height the point's
// y equals, or an upright one (not level) whose x the point's x equals, the
// segment's coordinates finite: the two steps along that axis surely snap
// (their difference is 0), to the first end's coordinate and then to the
// second's, which lies within the bounds; the other axis's steps as there.
bool SureSnapAndBoundAlong(GeomPoint& point, const SegmentRec& s, bool level, bool& inside) {
  GeomPoint p = point;
  bool near;
  if (level) {
    if (!SureNear(p.x, s.x1, 0.001, near)) return false;
    if (near) p.x = s.x1;
    if (!SureNear(p.x, s.x2, 0.001, near)) return false;
    if (near) p.x = s.x2;
    p.y = s.y2;
    inside = !(p.x < Min2(s.x1, s.x2) || p.x > Max2(s.x1, s.x2));
  } else {
    if (!SureNear(p.y, s.y1, 0.001, near)) return false;
    if (near) p.y = s.y1;
    if (!SureNear(p.y, s.y2, 0.001, near)) return false;
    if (near) p.y = s.y2;
    p.x = s.x2;
    inside = !(p.y < Min2(s.y1, s.y2) || p.y > Max2(s.y1, s.y2));
  }
  point = p;
  return true;
}

// SnapAndBoundSurely against the level or upright segment of the pair below.
void SnapAndBoundAcross(GeomPoint& p, const SegmentRec& s, bool level, bool& inside) {
  GeomPoint q = p;
  if ((level ? q.y == s.y1 : q.x == s.x1) && SureSnapAndBoundAlong(q, s, level, inside)) {
    p = q;
    return;
  }
  SnapAndBoundSurely(p, s, inside);
}

// A level segment against an upright one, each exactly so (equal floats),
// in the long double's own steps where they are known without its
// arithmetic: the level one (ends at least 0.0001 apart across x, so not
// taken as upright; the upright one is, its ends being 0 apart) has the slope
// (+0 - +0)/dx, a zero, and the intercept y - 0 * x, its y (a zero when y is
// one). The height at the upright one's x, 0 * x + y, is y again, or a zero
// when y is; every zero, and every value within 0.001 of it, is then put to
// +0. So the point is (upright x, level y), each snapped to +0 within 0.001,
// followed by the same snapping and bounds as the long double's. Finite
// coordinates only (an infinite x would make 0 * x not a number); false (p
// untouched) for any other pair.
bool LevelAcrossUpright(const SegmentRec& a, const SegmentRec& b, std::int32_t mode, GeomPoint& p, bool& meets) {
  if (mode == kGeomModeFirstPoint) return false;
  auto level = [](const SegmentRec& s) {
    return s.y1 == s.y2 && std::isfinite(s.x1) && std::isfinite(s.x2) && std::isfinite(s.y1) &&
           std::fabs(static_cast<ld>(s.x1) - s.x2) >= 0.0001L;
  };
  auto upright = [](const SegmentRec& s) { return s.x1 == s.x2 && std::isfinite(s.x1); };
  GeomPoint c;
  bool aLevel;
  if (level(a) && upright(b)) {
    c = GeomPoint{b.x1, a.y1};
    aLevel = true;
  } else if (upright(a) && level(b)) {
    c = GeomPoint{a.x1, b.y1};
    aLevel = false;
  } else {
    return false;
  }
  // |v| < 0.001L for a float v: at most the largest float below 0.001L.
  constexpr float kBelowThousandth = 0x1.0624dcp-10f;
  if (std::fabs(c.x) <= kBelowThousandth) c.x = 0.0f;
  if (std::fabs(c.y) <= kBelowThousandth) c.y = 0.0f;
  bool inA, inB;
  SnapAndBoundAcross(c, a, aLevel, inA);
  SnapAndBoundAcross(c, b, !aLevel, inB);
  meets = inA && inB;
  p = c;
  return true;
}

}  // namespace

bool SegmentIntersectByDouble(SegmentRec a, SegmentRec b, std::int32_t mode, GeomPoint& p, bool& meets) {
  bool aVertical, bVertical;
  if (!SureNear(a.x1, a.x2, 0.0001, aVertical) || !SureNear(b.x1, b.x2, 0.0001, bVertical)) return false;
  GeomPoint c = p;
  if (mode == kGeomModeFirstPoint) {
    c = First(b);
  } else if (aVertical && bVertical) {
    if (mode != kGeomModeVertical) {
      meets = false;
      return true;
    }
    c = First(b);
  } else if (aVertical || bVertical) {
    float slope, intercept;
    if (!SureSlope(aVertical ? b : a, slope, intercept)) return false;
    c.x = aVertical ? a.x1 : b.x1;
    if (!SureLineAt(slope, intercept, c.x, c.y)) return false;
  } else {
    float sA, iA, sB, iB;
    if (!SureSlope(a, sA, iA) || !SureSlope(b, sB, iB)) return false;
    if (sA == sB) {
      meets = false;
      return true;
    }
    if (!SureRounded((static_cast<double>(iB) - iA) / (static_cast<double>(sA) - sB), c.x)) return false;
    if (!SureLineAt(sA, iA, c.x, c.y)) return false;
  }
  bool zero;
  if (!SureNear(c.x, 0.0f, 0.001, zero)) return false;
  if (zero) c.x = 0.0f;
  if (!SureNear(c.y, 0.0f, 0.001, zero)) return false;
  if (zero) c.y = 0.0f;
  bool inA, inB;
  if (!SureSnapAndBound(c, a, inA) || !SureSnapAndBound(c, b, inB)) return false;
  meets = inA && inB;
  p = c;
  return true;
}

bool SegmentIntersect(SegmentRec a, SegmentRec b, GeomPoint& p) {
  const ConsumedMode consumed;
  const std::int32_t mode = consumed.value();

  if (mode < 7000 && (SamePoint(First(a), First(b)) || SamePoint(First(a), Second(b)) ||
                      SamePoint(Second(a), First(b)) || SamePoint(Second(a), Second(b)))) {
    return false;
  }
  bool meets = false;
  if (LevelAcrossUpright(a, b, mode, p, meets)) return meets;
  if (SegmentIntersectByDouble(a, b, mode, p, meets)) return meets;
  return IntersectLongDouble(a, b, mode, p);
}

bool SegmentArcIntersect(ArcRec arc, SegmentRec seg, bool& found1, bool& found2, GeomPoint& p1,
                         GeomPoint& p2) {
  const ConsumedMode consumed;
  const std::int32_t mode = consumed.value();

  const ld cx = arc.CentreX, cy = arc.CentreY, r = arc.Radius;
  const ld x1 = seg.x1, y1 = seg.y1, x2 = seg.x2, y2 = seg.y2;
  const ld dx = x2 - x1, dy = y2 - y1;
  float X1 = kNoCandidate, Y1 = kNoCandidate, X2 = kNoCandidate, Y2 = kNoCandidate;

  if (std::fabs(dx) >= 0.001L && std::fabs(dy) < 0.001L) {
    if ((cy - y1) * (cy - y1) <= r * r) {
      X1 = static_cast<float>(cx + std::sqrt(std::fabs(r * r - (cy - y1) * (cy - y1))));
      Y1 = seg.y1;
      X2 = static_cast<float>(cx - std::sqrt(std::fabs(r * r - (cy - y2) * (cy - y2))));
      Y2 = seg.y2;
    }
  } else if (std::fabs(dx) < 0.001L) {
    if ((cx - x1) * (cx - x1) <= r * r) {
      X1 = seg.x1;
      Y1 = static_cast<float>(cy + std::sqrt(std::fabs(r * r - (cx - x1) * (cx - x1))));
      X2 = seg.x2;
      Y2 = static_cast<float>(cy - std::sqrt(std::fabs(r * r - (cx - x2) * (cx - x2))));
    }
  } else if (std::fabs(dx) > 0.001L && std::fabs(dy) > 0.001L) {
    const float m = static_cast<float>(dy / dx);
    const float k = static_cast<float>(y1 - static_cast<ld>(m) * x1);
    const ld a = static_cast<ld>(m) * m + 1.0L;
    const ld b = 2.0L * m * k - 2.0L * cx - 2.0L * m * cy;
    const ld c = cx * cx + static_cast<ld>(k) * k - 2.0L * cy * k + cy * cy - r * r;
    if (4.0L * a * c <= b * b) {
      const ld root = std::sqrt(b * b - 4.0L * a * c);
      X1 = static_cast<float>((-b + root) / (2.0L * a));
      Y1 = static_cast<float>(static_cast<ld>(m) * X1 + k);
      X2 = static_cast<float>((-b - root) / (2.0L * a));
      Y2 = static_cast<float>(static_cast<ld>(m) * X2 + k);
    }
  }
  X1 = Round3(X1);
  Y1 = Round3(Y1);
  X2 = Round3(X2);
  Y2 = Round3(Y2);

  found1 = InBox(X1, Y1, seg) && OnArc(arc, X1, Y1, mode, 0.0001L);
  if (found1) p1 = {X1, Y1};
  found2 = InBox(X2, Y2, seg) && OnArc(arc, X2, Y2, mode, 0.0001L);
  if (found2) p2 = {X2, Y2};
  return found1 || found2;
}

bool ArcArcIntersect(ArcRec a, ArcRec b, bool& found1, bool& found2, GeomPoint& p1, GeomPoint& p2) {
  const ConsumedMode consumed;
  const std::int32_t mode = consumed.value();

  found1 = true;
  found2 = true;
  const ld ax = a.CentreX, ay = a.CentreY, bx = b.CentreX, by = b.CentreY;
  const ld ra = a.Radius, rb = b.Radius;
  const ld d2 = (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
  const ld d = std::sqrt(d2);
  if (d < 0.005L) {
    found1 = false;
    found2 = false;
    return false;
  }

  // Foot of the common chord on the line through the centres.
  const ld mx = (2.0L * d2 * ax - (ax - bx) * (ra * ra - rb * rb + d2)) / (2.0L * d2);
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  if (std::fabs(ax - bx) >= 0.005L && std::fabs(ay - by) >= 0.005L) {
    const ld my = (ay - by) * mx / (ax - bx) - (ay - by) * ax / (ax - bx) + ay;
    const ld k = (ax - bx) / (ay - by);
    const ld c = mx * k + my;  // the chord is y = c - k*x
    const ld qa = k * k + 1.0L;
    const ld qb = k * ay - k * c - ax;
    const ld qe = ax * ax + c * c - 2.0L * ay * c + ay * ay - ra * ra;
    if (qb * qb - qa * qe >= 0.0L) {
      const ld root = std::sqrt(qb * qb - qa * qe);
      X1 = static_cast<float>((-qb + root) / qa);
      Y1 = static_cast<float>(c - k * X1);
      X2 = static_cast<float>((-qb - root) / qa);
      Y2 = static_cast<float>(c - k * X2);
    } else {
      found1 = found2 = false;
    }
  } else if (std::fabs(ax - bx) >= 0.005L) {
    // Centres level: the chord is vertical.
    X1 = X2 = static_cast<float>(mx);
    const ld e = ay * ay + (mx - ax) * (mx - ax) - ra * ra;
    if (ay * ay - e >= 0.0L) {
      Y1 = static_cast<float>(ay + std::sqrt(ay * ay - e));
      Y2 = static_cast<float>(ay - std::sqrt(ay * ay - e));
    } else {
      found1 = found2 = false;
    }
  } else {
    // Centres one above the other: the chord is horizontal.
    const ld my = (ra * ra - rb * rb - ay * ay + by * by) / (2.0L * by - 2.0L * ay);
    Y1 = Y2 = static_cast<float>(my);
    const ld e = ax * ax + my * my - 2.0L * ay * my + ay * ay - ra * ra;
    if (ax * ax - e >= 0.0L) {
      X1 = static_cast<float>(ax + std::sqrt(ax * ax - e));
      X2 = static_cast<float>(ax - std::sqrt(ax * ax - e));
    } else {
      found1 = found2 = false;
    }
  }

  if (found1) {
    found1 = OnArc(a, X1, Y1, mode, 0.001L) && OnArc(b, X1, Y1, mode, 0.001L);
    if (found1) p1 = {X1, Y1};
  }
  if (found2) {
    found2 = OnArc(a, X2, Y2, mode, 0.001L) && OnArc(b, X2, Y2, mode, 0.001L);
    if (found2) p2 = {X2, Y2};
  }
  return found1 || found2;
}

}  // namespace vorn
