/*
 * Finds the point of a wall that belongs to a click by laying a segment across it through the
 * clicked point. The chord search and the arc search both build that probe from the chord's two
 * ends, then hand it to the matching crossing routine. Each sets the shared GeomMode before its
 * crossing, and false reports a miss.
 */
#include "plan/editor/plan_probe.h"

#include <cmath>

namespace vorn {

namespace {

// Probe reach on either side of the click, metres.
constexpr long double kReach = 10.0L;
// GeomMode of the arc crossing of the probe.
constexpr std::int32_t kGeomModeProbe = 77777;

}  // namespace

SegmentRec PerpendicularProbe(GeomPoint p1, GeomPoint p2, float px, float py) {
  // A level chord has no finite perpendicular slope, so the probe is written directly as a
  // vertical segment.
  if (std::fabs(static_cast<long double>(p2.y) - p1.y) < 0.001L) {
    return {px, static_cast<float>(py - kReach), px, static_cast<float>(py + kReach)};
  }
  // The reach counts along x and y follows the slope: the chord (0,0)-(4,2) gives -2, so the ends
  // lie at (+10,-20) and (-10,+20) from the click.
  const long double slope = -(static_cast<long double>(p2.x) - p1.x) / (static_cast<long double>(p2.y) - p1.y);
  return {static_cast<float>(px + kReach), static_cast<float>(py + kReach * slope), static_cast<float>(px - kReach),
          static_cast<float>(py - kReach * slope)};
}

bool ProbeOnChord(GeomPoint p1, GeomPoint p2, float px, float py, GeomPoint& at) {
  GeomMode = 0;
  return SegmentIntersect(SegmentRec{p1.x, p1.y, p2.x, p2.y}, PerpendicularProbe(p1, p2, px, py), at);
}

bool ProbeOnArc(GeomPoint p1, GeomPoint p2, GeomPoint centre, float radius, GeomPoint mid, float px, float py,
                GeomPoint& at) {
  ArcRec arc{};
  arc.CentreX = centre.x;
  arc.CentreY = centre.y;
  arc.MidX = mid.x;
  arc.MidY = mid.y;
  arc.Radius = radius;
  arc.StartX = p1.x;
  arc.StartY = p1.y;
  arc.EndX = p2.x;
  arc.EndY = p2.y;
  bool found1 = false, found2 = false;
  GeomPoint a{}, b{};
  GeomMode = kGeomModeProbe;
  SegmentArcIntersect(arc, PerpendicularProbe(p1, p2, px, py), found1, found2, a, b);
  // Put back to 0 so that the probe's mode does not reach later geometry calls.
  GeomMode = 0;
  if (found1 && found2) {
    const long double da = std::hypot(static_cast<long double>(a.x) - px, static_cast<long double>(a.y) - py);
    const long double db = std::hypot(static_cast<long double>(b.x) - px, static_cast<long double>(b.y) - py);
    at = db < da ? b : a;
    return true;
  }
  // With one crossing there is nothing to compare; with none, `at` is not assigned here.
  if (found1) at = a;
  if (found2) at = b;
  return found1 || found2;
}

}  // namespace vorn
