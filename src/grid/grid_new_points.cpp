// Adding points: off the lines (by offsets or by length and angle) and on a line.

#include <cmath>
#include <vector>

#include "app/rounding.h"
#include "grid/geometry_internal.h"
#include "grid/grid_line_ops.h"
#include "grid/grid_messages.h"
#include "grid/grid_point_ops.h"

namespace vorn {

using geometry_internal::kTwoPi;
using geometry_internal::ld;

namespace {

// The tolerance applies to each axis apart, so this is a square test and not a distance: with 0.1,
// points that differ by 0.09 in both x and y count as near although they lie about 0.127 apart.
inline bool Near(GeomPoint a, GeomPoint b, ld tolerance) {
  return std::fabs(static_cast<ld>(a.x) - b.x) < tolerance && std::fabs(static_cast<ld>(a.y) - b.y) < tolerance;
}

// A new point may stand at n when no point lies within 0.1 and no item passes
// within 0.1 (measured along the perpendicular through n to the item's chord).
bool FreePosition(const TGridModel& model, GeomPoint n) {
  for (std::int32_t i = 0; i < model.PointCount; ++i) {
    if (Near(PointPosition(model, i), n, 0.1L)) return false;
  }
  for (std::int32_t s = 0; s < model.StreetCount; ++s) {
    for (std::int32_t k = 0; k < model.StreetItemCounts[s]; ++k) {
      const TGridLineRec& item = model.StreetItems[s][k];
      const bool straight = item.Kind == kItemStraight;
      const GeomPoint e1 = PointPosition(model, straight ? item.StColumn : item.ArcSt);
      const GeomPoint e2 = PointPosition(model, straight ? item.EdColumn : item.ArcEd);
      SegmentRec test;
      // The perpendicular to a level chord is upright, and its slope would need a division by the
      // near-zero height difference, so the test segment is set directly, 10 m to each side of n.
      if (std::fabs(static_cast<ld>(e2.y) - e1.y) < 0.001L) {
        test = {n.x, static_cast<float>(n.y - 10.0L), n.x, static_cast<float>(n.y + 10.0L)};
      } else {
        // Perpendicular slopes multiply to -1: a chord from (0, 0) to (4, 2) gives k = -2, and for
        // n = (1, 3) b is 5, so y = -2x + 5 passes through n. This k hides the item index of the
        // loop.
        const ld k = -(static_cast<ld>(e2.x) - e1.x) / (static_cast<ld>(e2.y) - e1.y);
        const ld b = n.y - k * n.x;
        test = {static_cast<float>(n.x + 10.0L), static_cast<float>(n.y + 10.0L * k), -10.0f,
                static_cast<float>(b - 10.0L * k)};
      }
      if (straight) {
        GeomPoint p{};
        // GeomMode outlives this function, so it is set before each intersection call and no call
        // depends on the value earlier code left in it.
        GeomMode = kGeomModeNormal;
        if (SegmentIntersect(test, ItemSegment(model, item), p) && Near(p, n, 0.1L)) return false;
      } else {
        bool f1 = false, f2 = false;
        GeomPoint p1{}, p2{};
        GeomMode = kGeomModeNormal;
        SegmentArcIntersect(ItemArc(model, item), test, f1, f2, p1, p2);
        if (f1 != f2 && Near(f1 ? p1 : p2, n, 0.1L)) return false;
      }
    }
  }
  return true;
}

// Shared last step of AddPointOffLine and AddPointByAngle. Both tests come before the append, so a
// refusal leaves the model as it was; with a full table, a blocked position is still reported as
// blocked.
GridResult AddFreePoint(TGridModel& model, GeomPoint n) {
  if (!FreePosition(model, n)) return GridResult::Refuse(grid_messages::kCannotCreatePointHere);
  if (model.PointCount >= kGridMaxPoints) return GridResult::Refuse(grid_messages::kTooManyPoints);
  AppendPoint(model, n);
  return GridResult::Ok();
}

// Points on a straight item between p1 and p2.
void PointsOnStraight(const TGridModel& model, const TGridLineRec& item, GeomPoint p1, GeomPoint p2, ld v,
                      std::int32_t mode, std::vector<GeomPoint>& out) {
  const ld dx = static_cast<ld>(p2.x) - p1.x;
  const ld dy = static_cast<ld>(p2.y) - p1.y;
  const ld len = std::sqrt(dx * dx + dy * dy);
  auto along = [&](ld d) {
    return GeomPoint{static_cast<float>(p1.x + dx * d / len), static_cast<float>(p1.y + dy * d / len)};
  };
  switch (mode) {
    case kAddOnLineLength:
      // A negative v counts back from p2: with len = 6, v = -2 gives the point 4 from p1. A length
      // that reaches or passes the other end yields nothing, which AddPointsOnLine turns into a
      // refusal.
      if (std::fabs(v) < len) out.push_back(along(v >= 0 ? v : len + v));
      break;
    case kAddOnLineCount: {
      const std::int64_t n = Round(v);
      if (n > 0 && n < 50) {
        // n points cut the item into n + 1 equal parts, so neither end is repeated: len = 6 and n
        // = 2 give points at 2 and 4.
        for (std::int64_t j = 1; j <= n; ++j) out.push_back(along(len * j / (n + 1)));
      }
      break;
    }
    case kAddOnLineXDistance:
    case kAddOnLineYDistance: {
      const bool byX = mode == kAddOnLineXDistance;
      const ld d = byX ? dx : dy;
      // An item perpendicular to the measuring axis has no extent along it, so no cut could pick
      // out a single point.
      if (d == 0.0L) break;
      const ld sign = d > 0 ? 1.0L : -1.0L;
      // Positive v runs from p1 towards p2, negative v from p2 back towards p1. With x from 2 to
      // 8, v = 1.5 cuts at 3.5 and v = -1.5 at 6.5; with the ends swapped, sign is -1 and 1.5 cuts
      // at 6.5.
      const ld from = byX ? (v >= 0 ? p1.x : p2.x) : (v >= 0 ? p1.y : p2.y);
      const float at = static_cast<float>(from + sign * v);
      const SegmentRec cut = byX ? SegmentRec{at, -500.0f, at, 500.0f} : SegmentRec{-500.0f, at, 500.0f, at};
      GeomPoint p{};
      GeomMode = kGeomModeNormal;
      if (SegmentIntersect(cut, ItemSegment(model, item), p)) out.push_back(p);
      break;
    }
    default:
      break;
  }
}

// Points on an arc item running counter-clockwise from p1 to p2.
void PointsOnArc(const TGridModel& model, const TGridLineRec& item, GeomPoint p1, GeomPoint p2, ld v,
                 std::int32_t mode, std::vector<GeomPoint>& out) {
  const float cx = item.CentreX, cy = item.CentreY, r = item.Radius;
  const float sx = static_cast<float>(static_cast<ld>(cx) + r);
  // Measures from the rightmost point of the circle, (sx, cy), so the result is the ordinary
  // counter-clockwise angle in turns: the top of the circle is 0.25. onCircle is the inverse.
  auto angle = [&](GeomPoint q) { return ArcAngleRatio(sx, cy, cx, cy, q.x, q.y, r); };
  auto onCircle = [&](ld t, bool snap) {
    ld ox = r * std::cos(kTwoPi * t);
    ld oy = r * std::sin(kTwoPi * t);
    // Cosine and sine leave tiny remainders at quarter turns; offsets under a millimetre become 0
    // so that such a point lines up exactly with the centre.
    if (snap && std::fabs(ox) < 0.001L) ox = 0.0L;
    if (snap && std::fabs(oy) < 0.001L) oy = 0.0L;
    return GeomPoint{static_cast<float>(cx + ox), static_cast<float>(cy + oy)};
  };
  switch (mode) {
    case kAddOnLineLength: {
      // Arc length over circumference gives turns: with r = 4, v = 6.283 adds about 0.25. A
      // negative v steps clockwise from p2, back into the arc.
      ld t = angle(v >= 0 ? p1 : p2) + v / (kTwoPi * r);
      if (t > 1.0L) t -= 1.0L;
      out.push_back(onCircle(t, false));
      break;
    }
    case kAddOnLineCount: {
      const std::int64_t n = Round(v);
      if (n > 0 && n < 100) {
        const ld a1 = angle(p1);
        ld a2 = angle(p2);
        // An arc that passes the zero direction has its end below its start. From 0.9 to 0.2 the
        // end becomes 1.2, and n = 2 gives 1.0 and 1.1; without the added turn the points would
        // fall on the other side of the circle.
        if (a1 > a2) a2 += 1.0L;
        for (std::int64_t j = 1; j <= n; ++j) out.push_back(onCircle(a1 + j * (a2 - a1) / (n + 1), true));
      }
      break;
    }
    case kAddOnLineXDistance:
    case kAddOnLineYDistance: {
      const bool byX = mode == kAddOnLineXDistance;
      const ld dx = static_cast<ld>(p2.x) - p1.x;
      const ld dy = static_cast<ld>(p2.y) - p1.y;
      ld at;
      // Unlike a straight item, an arc over a vertical chord still extends in x, so an X distance
      // stays usable. From (5, 0) up to (5, 4) the counter-clockwise arc bulges right, and v = 1
      // cuts at x = 6.
      if (byX && dx == 0.0L) {
        // A vertical chord: v counts from P1, to the left when P1 lies above P2.
        at = p1.x + (p1.y > p2.y ? -v : v);
      } else {
        const ld d = byX ? dx : dy;
        // Only a Y distance over a horizontal chord gets here with 0, and it yields no point.
        if (d == 0.0L) break;
        const ld sign = d > 0 ? 1.0L : -1.0L;
        const ld from = byX ? (v >= 0 ? p1.x : p2.x) : (v >= 0 ? p1.y : p2.y);
        at = from + sign * v;
      }
      const float atF = static_cast<float>(at);
      const SegmentRec cut = byX ? SegmentRec{atF, -500.0f, atF, 500.0f} : SegmentRec{-500.0f, atF, 500.0f, atF};
      bool f1 = false, f2 = false;
      GeomPoint q1{}, q2{};
      GeomMode = kGeomModeNormal;
      SegmentArcIntersect(ItemArc(model, item), cut, f1, f2, q1, q2);
      if (f1 && f2) {
        // The cut can meet the arc twice. Both hits are measured counter-clockwise from p1, and
        // the one reached first is kept, so one distance adds at most one point.
        const float w1 = ArcAngleRatio(p1.x, p1.y, cx, cy, q1.x, q1.y, r);
        const float w2 = ArcAngleRatio(p1.x, p1.y, cx, cy, q2.x, q2.y, r);
        out.push_back(w2 < w1 ? q2 : q1);
      } else if (f1 || f2) {
        out.push_back(f1 ? q1 : q2);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

// The offsets are tested before the search, so two tiny offsets are refused even when no point is
// marked. The first marked point serves as reference, and its mark stays set.
GridResult AddPointOffLine(TGridModel& model, long double dx, long double dy) {
  if (std::fabs(dx) < 0.1L && std::fabs(dy) < 0.1L) return GridResult::Refuse(grid_messages::kCannotCreatePointHere);
  for (std::int32_t i = 0; i < model.PointCount; ++i) {
    if (model.Points[i].Mark != kPointMarkDelete) continue;
    const GeomPoint ref = PointPosition(model, i);
    return AddFreePoint(model, {static_cast<float>(ref.x + dx), static_cast<float>(ref.y + dy)});
  }
  return GridResult::Ok();  // no reference point: nothing happens
}

GridResult AddPointByAngle(TGridModel& model, std::int32_t street, std::int32_t itemIndex,
                           std::optional<long double> length, std::optional<long double> angleDegrees,
                           std::int32_t angleRefToggle) {
  if (!length || !angleDegrees || !IsItemInUse(model, street, itemIndex)) return GridResult::Ok();
  const TGridLineRec& item = model.StreetItems[street][itemIndex];
  const ld len = std::fabs(*length);
  ld a = *angleDegrees;
  if (len <= 0.1L || item.Kind != kItemStraight) return GridResult::Refuse(grid_messages::kCannotCreatePointHere);

  const GeomPoint p1 = PointPosition(model, item.StColumn);
  const GeomPoint p2 = PointPosition(model, item.EdColumn);
  const GeomPoint base = angleRefToggle == 1 ? p2 : p1;
  const GeomPoint other = angleRefToggle == 1 ? p1 : p2;
  // d serves as the radius of a circle around the base end that passes through the other end,
  // which lets ArcAngleRatio return the direction of the item.
  const ld d = std::hypot(static_cast<ld>(p2.x) - p1.x, static_cast<ld>(p2.y) - p1.y);
  const float df = static_cast<float>(d);
  // Direction from the base end towards the other end, in turns.
  const float w = ArcAngleRatio(static_cast<float>(base.x + d), base.y, base.x, base.y, other.x, other.y, df);
  // An angle of 0 would put the point on the item's own line towards the other end, so it is read
  // as 180.
  if (a == 0.0L) a = 180.0L;  // on the extension of the line beyond the base end
  // With the base at (0, 0) and the other end at (0, 4), w is 0.25; 90 degrees makes t = 0.5, and
  // a length of 3 gives (-3, 0).
  const ld t = w + a / 360.0L;
  const GeomPoint n{static_cast<float>(base.x + len * std::cos(kTwoPi * t)),
                    static_cast<float>(base.y + len * std::sin(kTwoPi * t))};
  return AddFreePoint(model, n);
}

GridResult AddPointsOnLine(TGridModel& model, std::int32_t s, std::int32_t k, long double v,
                           std::int32_t mode) {
  if (!IsItemInUse(model, s, k)) return GridResult::Ok();
  if (std::fabs(v) <= 0.1L) return GridResult::Refuse(grid_messages::kNoPointFromInput);
  // This must be a copy: the slot of item k is rewritten below, while the last piece still needs
  // the old end.
  const TGridLineRec original = model.StreetItems[s][k];
  const bool arc = original.Kind == kItemArc;
  const GeomPoint p1 = PointPosition(model, arc ? original.ArcSt : original.StColumn);
  const GeomPoint p2 = PointPosition(model, arc ? original.ArcEd : original.EdColumn);

  std::vector<GeomPoint> found;
  if (arc) {
    PointsOnArc(model, original, p1, p2, v, mode, found);
  } else {
    PointsOnStraight(model, original, p1, p2, v, mode, found);
  }
  if (found.empty()) return GridResult::Refuse(grid_messages::kNoPointFromInput);
  const std::int32_t n = static_cast<std::int32_t>(found.size());
  // Each new point also adds one item, so both tables need room for n more. These tests stand
  // before the first append to keep a refusal free of changes.
  if (model.PointCount + n > kGridMaxPoints) return GridResult::Refuse(grid_messages::kTooManyPoints);
  if (model.StreetItemCounts[s] + n > kGridMaxItems) return GridResult::Refuse(grid_messages::kTooManyItems);

  std::vector<std::int32_t> added;
  // The indices keep the order of the found points, which run from p1 to p2, and the relinking
  // below relies on that order.
  for (const GeomPoint& p : found) added.push_back(AppendPoint(model, p));

  // The items after k move up; they take item k's circle.
  ShiftItemsUp(model, s, k, n);
  TGridLineRec* items = model.StreetItems[s];
  for (std::int32_t j = k + n + 1; j < model.StreetItemCounts[s]; ++j) {
    items[j].Radius = original.Radius;
    items[j].CentreX = original.CentreX;
    items[j].CentreY = original.CentreY;
  }
  // Item k ends at the first new point, new items join the new points, and
  // the last piece runs on to where item k ended.
  items[k].EdColumn = items[k].ArcEd = added.front();
  // Splitting an item 4-9 at new points 20 and 21 gives 4-20, 20-21 and 21-9. With one new point
  // this loop does not run.
  for (std::int32_t j = 1; j < n; ++j) {
    items[k + j].StColumn = items[k + j].ArcSt = added[j - 1];
    items[k + j].EdColumn = items[k + j].ArcEd = added[j];
  }
  items[k + n].StColumn = items[k + n].ArcSt = added.back();
  items[k + n].EdColumn = original.EdColumn;
  items[k + n].ArcEd = original.ArcEd;
  // Runs last because the pieces need their final end points first.
  if (arc) ArcPieceMidpoints(model, s, 0, model.StreetItemCounts[s] - 1);
  return GridResult::Ok();
}

}  // namespace vorn
