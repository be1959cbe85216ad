#include "plan/editor/plan_line_points.h"

#include <cmath>

#include "app/rounding.h"

namespace vorn {

namespace {

using ld = long double;
constexpr ld kTwoPi = 6.28318530717958647692L;
// Half-length of the axis probes of the X and Y distance modes.
constexpr float kAxisProbe = 500.0f;

GeomPoint NodePlace(const TFszModel& m, std::int32_t word) {
  const std::int32_t i = DecodeNode(word);
  if (i < 0 || i >= kFszNodeCapacity) return {};
  const TFszColumnRec& c = m.Column[i];
  return {static_cast<float>(static_cast<ld>(c.X) + c.SetBackX), static_cast<float>(static_cast<ld>(c.Y) + c.SetBackY)};
}

// Offset along an axis from P1 for a distance measured from P1 (v >= 0) or
// back from P2 (v < 0), d the extent of the segment along that axis.
ld AxisOffset(ld d, ld v) {
  if (d > 0) return v >= 0 ? v : d + v;
  return v >= 0 ? -v : d - v;
}

SegmentRec AxisProbe(bool vertical, ld at) {
  const float a = static_cast<float>(at);
  return vertical ? SegmentRec{a, -kAxisProbe, a, kAxisProbe} : SegmentRec{-kAxisProbe, a, kAxisProbe, a};
}

// Angle of a point on the circle around c, as a fraction of a turn from +X.
ld AngleOf(GeomPoint c, float r, GeomPoint p) {
  return ArcAngleRatio(static_cast<float>(c.x + r), c.y, c.x, c.y, p.x, p.y, r);
}

// A point within 0.001 of a node on both axes is that node (as where a new
// line meets an existing node).
bool AtNode(GeomPoint p, GeomPoint node) {
  return std::fabs(static_cast<ld>(p.x) - node.x) < 0.001L && std::fabs(static_cast<ld>(p.y) - node.y) < 0.001L;
}

GeomPoint OnCircle(GeomPoint c, float r, ld turns, bool snap) {
  ld dx = r * std::cos(kTwoPi * turns), dy = r * std::sin(kTwoPi * turns);
  if (snap) {
    if (std::fabs(dx) < 0.001L) dx = 0;
    if (std::fabs(dy) < 0.001L) dy = 0;
  }
  return {static_cast<float>(c.x + dx), static_cast<float>(c.y + dy)};
}

}  // namespace

std::vector<GeomPoint> PointsOnSegment(TFszModel& m, std::int32_t row, std::int32_t seg, std::int32_t mode,
                                       float value) {
  std::vector<GeomPoint> out;
  if (row < 0 || row >= kFszLineCapacity || seg < 0 || seg >= m.GBWMemberNum[row] || seg >= kFszSegmentCapacity) {
    return out;
  }
  const TFszGBWRec& g = m.GBW[row][seg];
  const ld v = value;
  // The value must exceed 0.1 as typed (single precision).
  if (std::fabs(value) <= 0.1f) return out;
  const bool arc = g.Kind == kItemArc;
  if (!arc && g.Kind != kItemStraight) return out;
  const GeomPoint p1 = NodePlace(m, arc ? g.ArcStNode : g.StColumn);
  const GeomPoint p2 = NodePlace(m, arc ? g.ArcEdNode : g.EdColumn);
  const ld dx = static_cast<ld>(p2.x) - p1.x, dy = static_cast<ld>(p2.y) - p1.y;
  const ld len = std::sqrt(dx * dx + dy * dy);
  auto along = [&](ld t) { return GeomPoint{static_cast<float>(p1.x + dx * t / len), static_cast<float>(p1.y + dy * t / len)}; };

  if (!arc) {
    GeomPoint p{};
    switch (mode) {
      case kXingByLength:
        if (std::fabs(v) < len) out.push_back(along(v < 0 ? len + v : v));
        break;
      case kXingByCount: {
        const std::int64_t n = Round(v);
        if (n > 0 && n < 50) {
          const ld step = len / (n + 1);
          for (std::int64_t i = 1; i <= n; ++i) out.push_back(along(i * step));
        }
        break;
      }
      case kXingByXDistance:
      case kXingByYDistance: {
        const bool byX = mode == kXingByXDistance;
        const ld d = byX ? dx : dy;
        if (d == 0) break;
        const ld at = (byX ? p1.x : p1.y) + AxisOffset(d, v);
        GeomMode = 0;
        // The probe through an end node meets the segment there: no new node.
        if (SegmentIntersect(SegmentRec{p1.x, p1.y, p2.x, p2.y}, AxisProbe(byX, at), p) && !AtNode(p, p1) &&
            !AtNode(p, p2)) {
          out.push_back(p);
        }
        break;
      }
      default:
        break;
    }
    return out;
  }

  const GeomPoint c{g.ArcCentreX, g.ArcCentreY};
  const float r = g.ArcRadius;
  switch (mode) {
    case kXingByLength: {
      if (r == 0) break;
      // Along the arc from its start, or back from its end: never past the
      // other end, where the point would lie on the circle off the arc.
      ld span = AngleOf(c, r, p2) - AngleOf(c, r, p1);
      if (span < 0) span += 1;
      if (std::fabs(v) >= span * kTwoPi * r) break;
      ld a = AngleOf(c, r, v >= 0 ? p1 : p2) + v / (kTwoPi * r);
      if (a > 1) a -= 1;
      const GeomPoint q = OnCircle(c, r, a, false);
      if (!AtNode(q, p1) && !AtNode(q, p2)) out.push_back(q);
      break;
    }
    case kXingByCount: {
      const ld a1 = AngleOf(c, r, p1);
      ld a2 = AngleOf(c, r, p2);
      if (a2 < a1) a2 += 1;
      const std::int64_t n = Round(v);
      if (n > 0 && n < 100) {
        const ld step = (a2 - a1) / (n + 1);
        for (std::int64_t i = 1; i <= n; ++i) out.push_back(OnCircle(c, r, a1 + i * step, true));
      }
      break;
    }
    case kXingByXDistance:
    case kXingByYDistance: {
      const bool byX = mode == kXingByXDistance;
      ld w = v;
      // A vertical chord running downwards measures X the other way.
      if (byX && dx == 0 && p1.y > p2.y) w = -w;
      const ld d = byX ? dx : dy;
      const ld at = (byX ? p1.x : p1.y) + AxisOffset(d, w);
      ArcRec a{c.x, c.y, g.ArcRise, g.ArcMidX, g.ArcMidY, r, p1.x, p1.y, p2.x, p2.y};
      bool f1 = false, f2 = false;
      GeomPoint q1{}, q2{};
      SegmentArcIntersect(a, AxisProbe(byX, at), f1, f2, q1, q2);
      GeomPoint q{};
      if (f1 && f2) {
        const float t1 = ArcAngleRatio(p1.x, p1.y, c.x, c.y, q1.x, q1.y, r);
        const float t2 = ArcAngleRatio(p1.x, p1.y, c.x, c.y, q2.x, q2.y, r);
        q = t2 < t1 ? q2 : q1;
      } else if (f1 || f2) {
        q = f1 ? q1 : q2;
      } else {
        break;
      }
      // A crossing at an end node would be a second node there with a
      // segment of no length.
      if (!AtNode(q, p1) && !AtNode(q, p2)) out.push_back(q);
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace vorn
