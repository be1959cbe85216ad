#include "plan/model/outline_edges.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace vorn {

namespace {

// Beyond every snapping distance of SegmentIntersect (0.001) with room to
// spare: two floats whose difference, rounded to a float, lies beyond it lie
// farther apart than 0.0019.
constexpr float kClear = 0.002f;
// Coordinates of a square outline and of a side cut on it lie within +-this:
// their differences, meetings and keys are finite.
constexpr float kSquareLimit = 1.0e4f;

// For a and b within the limit.
bool Clear(float a, float b) { return std::fabs(a - b) > kClear; }
bool Within(float v) { return v > -kSquareLimit && v < kSquareLimit; }

// Points of an edge along a side lie this near across it: less than the
// margin of kClear over the snapping distance, so that a side's line clear
// of one of them is farther than 0.001 from the other, on the same side.
constexpr float kAlongSlack = 0.0002f;
// The ends of an edge across a level side lie at most this far apart along
// it: SegmentIntersect takes the edge as upright (its ends nearer than
// 0.0001, in the long double and surely in double).
constexpr double kUprightSlack = 0.00009;

// Whether SegmentIntersect's meeting of an upright side with the edge from
// (xi, yi) to (xj, yj), not taken as upright and its ends at most
// kAlongSlack apart in y, surely lies within 0.0009 of yi in y, for every
// side within the edge's x range (SquareCut). The long double's steps: the
// slope s = F((yj - yi) / (xj - xi)), at most S = |dy / dx| (1 + 2^-20);
// the intercept F(yi - s xi), the product exact, within 2^-24 (1 + 2^-39)
// of itself of yi - s xi; the height F(s x + intercept) at the side's x,
// within 2^-24 of itself of the sum. So the height lies within
// S |x - xi| + 2^-22 (|yi| + S |xi| + 0.001) of yi, and |x - xi| <= |dx|.
// An edge exactly level is met at yi itself: every step is exact.
bool MeetsNearItsStart(float xi, float yi, float xj, float yj) {
  if (yi == yj) return true;
  const double dx = static_cast<double>(xj) - xi, dy = static_cast<double>(yj) - yi;
  const double slope = std::fabs(dy / dx) * (1 + 0x1p-20);
  return slope * std::fabs(dx) + 0x1p-22 * (std::fabs(yi) + slope * std::fabs(xi) + 0.001) <= 0.0009;
}

// The band of a and b (both within the limit) widened by more than the
// clearance on both sides: by kBandWidening, less half a float's step at
// the limit (2^-11) for the rounding of the float sum.
constexpr float kBandWidening = 0.0025f;
static_assert(kBandWidening - 0x1p-11f > kClear && kSquareLimit <= 0x1p14f);
void Band(float a, float b, float (&band)[2]) {
  band[0] = Min2(a, b) - kBandWidening;
  band[1] = Max2(a, b) + kBandWidening;
}
bool Outside(float v, const float (&band)[2]) { return v < band[0] || v > band[1]; }
bool Near(float a, float b, double slack) { return std::fabs(static_cast<double>(a) - b) <= slack; }

// One way's edge across the side, from point i to point j of the
// coordinates along and across the side.
void WayEdge(TOutlineEdges::TSquareWay& way, std::int32_t k, std::int32_t edge, float alongI, float acrossI,
             float alongJ, float acrossJ) {
  way.edge[k] = edge;
  way.test[k] = alongI;
  way.at[k] = alongJ;
  way.acrossLo[k] = Min2(acrossI, acrossJ);
  way.acrossHi[k] = Max2(acrossI, acrossJ);
}

// The ways a four-point outline (points 4..11 repeating point 3, every
// coordinate within the limit, its sides clear of each other both ways) is
// cut on without intersecting (SquareCut). For level sides (way 0): its
// edges 1 (points 1, 2) and 11 (3, 0) across them, each taken as upright
// (kUprightSlack); its edges 0 (0, 1) and 2 (2, 3) along them, each level
// within the slack. For upright sides (way 1) the same across: edges 0 and 2
// across, each level within the slack and met near its first point
// (MeetsNearItsStart), edges 1 and 11 along, upright within the slack. And
// the bands along the side about the edges across clear of 0. A rectangle
// square to the axes, as a column not turned gives one, is cut both ways;
// one turned by zero, its corners' turns leaving an ulp or a few here and
// there, mostly both. The bands about the edges across one way's sides are
// those about the edges along the other's.
void TakeSquareWays(const float x[12], const float y[12], TOutlineEdges::TSquareWay (&ways)[2]) {
  ways[0].usable = ways[1].usable = false;
  for (std::int32_t i = 0; i < 4; ++i) {
    if (!Within(x[i]) || !Within(y[i])) return;
  }
  if (!Clear(x[0], x[1]) || !Clear(x[3], x[2]) || !Clear(y[0], y[3]) || !Clear(y[1], y[2])) return;
  TOutlineEdges::TSquareWay& level = ways[0];
  TOutlineEdges::TSquareWay& upright = ways[1];
  // About the edges 1 and 11 (upright), 0 and 2 (level).
  Band(x[1], x[2], level.alongBand[0]);
  Band(x[3], x[0], level.alongBand[1]);
  Band(y[0], y[1], level.acrossBand[0]);
  Band(y[2], y[3], level.acrossBand[1]);
  std::memcpy(upright.alongBand, level.acrossBand, sizeof upright.alongBand);
  std::memcpy(upright.acrossBand, level.alongBand, sizeof upright.acrossBand);
  WayEdge(level, 0, 1, x[1], y[1], x[2], y[2]);
  WayEdge(level, 1, 11, x[3], y[3], x[0], y[0]);
  WayEdge(upright, 0, 0, y[0], x[0], y[1], x[1]);
  WayEdge(upright, 1, 2, y[2], x[2], y[3], x[3]);
  const bool uprightAcross = Near(x[1], x[2], kUprightSlack) && Near(x[3], x[0], kUprightSlack);
  const bool uprightAlong = Near(x[1], x[2], kAlongSlack) && Near(x[3], x[0], kAlongSlack);
  const bool levelAlong = Near(y[0], y[1], kAlongSlack) && Near(y[2], y[3], kAlongSlack);
  level.usable = uprightAcross && levelAlong && Outside(0.0f, level.alongBand[0]) && Outside(0.0f, level.alongBand[1]);
  upright.usable = levelAlong && uprightAlong && Outside(0.0f, upright.alongBand[0]) &&
                   Outside(0.0f, upright.alongBand[1]) && MeetsNearItsStart(x[0], y[0], x[1], y[1]) &&
                   MeetsNearItsStart(x[2], y[2], x[3], y[3]);
}

}  // namespace

void TOutlineEdges::Take(const float px[12], const float py[12]) {
  std::memcpy(x, px, sizeof x);
  std::memcpy(y, py, sizeof y);
  // Each point's two coordinates as one word of bits. An edge repeats the
  // one before when its two points are that edge's, bit for bit.
  std::uint64_t point[12];
  for (std::int32_t i = 0; i < 12; ++i) {
    std::uint32_t bx, by;
    std::memcpy(&bx, &x[i], sizeof bx);
    std::memcpy(&by, &y[i], sizeof by);
    point[i] = bx | static_cast<std::uint64_t>(by) << 32;
  }
  bool four = true;
  for (std::int32_t i = 4; i < 12; ++i) four = four && point[i] == point[3];
  std::int32_t count = 0;
  auto keep = [&](std::int32_t i) {
    const std::int32_t j = i == 11 ? 0 : i + 1;
    live[count] = i;
    liveBox[count] = ApartBox(x[i], y[i], x[j], y[j]);
    ++count;
  };
  if (four) {
    // Points 4..11 one with point 3: edges 4 to 10 repeat the edge before
    // (from point 3 to itself), edge 11 (from point 3 to point 0) where
    // point 0 is point 3 too; the rest as below.
    repeat[0] = false;
    for (std::int32_t i = 1; i < 4; ++i) repeat[i] = point[i] == point[i - 1] && point[i + 1] == point[i];
    for (std::int32_t i = 4; i < 11; ++i) repeat[i] = true;
    repeat[11] = point[0] == point[3];
    for (std::int32_t i : {0, 1, 2, 3, 11}) {
      if (!repeat[i]) keep(i);
    }
    liveCount = count;
    TakeSquareWays(x, y, square);
    return;
  }
  for (std::int32_t i = 0; i < 12; ++i) {
    const std::int32_t j = i == 11 ? 0 : i + 1;
    repeat[i] = i > 0 && point[i] == point[i - 1] && point[j] == point[i];
    if (!repeat[i]) keep(i);
  }
  liveCount = count;
  square[0].usable = square[1].usable = false;
}

const TOutlineEdges& EdgesOf(const float x[12], const float y[12]) {
  static TOutlineEdges kept;
  static bool taken = false;
  if (!taken || std::memcmp(kept.x, x, sizeof kept.x) != 0 || std::memcmp(kept.y, y, sizeof kept.y) != 0) {
    kept.Take(x, y);
    taken = true;
  }
  return kept;
}

namespace {

// A number not above the key of any meeting inside the box (a usable one),
// the reference finite. A meeting on an edge lies inside the edge's box:
// SegmentIntersect reports it only after its last snapping (to the edge's
// own ends) and its bounds test on that edge, bounds included. So its x lies
// no nearer to the reference's than gx, the distance from the reference's x
// to the box's x range (0 when the range spans it), and the same in y; the
// exact key is at least gx^2 + gy^2, and the long double's key, three
// roundings of 2^-64 of it, at least (1 - 2^-62) of that. Here in double:
// the gaps, their squares and the sum each rounded once by at most 2^-53 of
// them (distinct floats lie at least 2^-149 apart: no square is below the
// normal doubles), at most (1 + 2^-53)^5 < 1 + 2^-50 of the exact sum; taken
// down by 2^-49 of itself it lies below (1 - 2^-51) of the exact sum.
double LowestKey(const TApartBox& box, GeomPoint reference) {
  auto gap = [](float lo, float hi, float r) {
    return r < lo ? static_cast<double>(lo) - r : (r > hi ? static_cast<double>(r) - hi : 0.0);
  };
  const double gx = gap(box.x0, box.x1, reference.x), gy = gap(box.y0, box.y1, reference.y);
  const double sum = gx * gx + gy * gy;
  return sum - sum * 0x1p-49;
}

}  // namespace

// Meetings are compared by (root of the key, edge): RootBefore is the long
// double's comparison of the roots, and a meeting replaces the one kept when
// it comes first in that order. In the edges' order that is the rule "the
// first meeting of the smallest root": of equal roots the earlier edge.
//
// Where every candidate edge's box is usable (finite, within 1e5) and the
// reference is finite, every meeting and key is finite (a meeting lies in its
// edge's box, see LowestKey; SegmentIntersect gives finite points for finite
// segments) and the order is a total one, so the edges may be visited in
// any order: here the nearest box first. An edge is passed by when none of
// its meetings could come before the meeting kept: its lowest key is not
// below the kept key and it comes later, or its lowest key's root lies beyond
// the kept one's. The meeting kept only moves forward in the order, so an
// edge passed by could not have been chosen at the end either. Elsewhere
// (a key that is not a number is never replaced once kept, and never
// replaces) every edge is taken, in the edges' order. Either way GeomMode
// ends at 0 as after the edges' SegmentIntersect calls or their being ruled
// out one by one.
namespace {

// Any number of candidates (their places among the live edges in `order`,
// ascending), bounded or not.
bool NearestOfAny(const SegmentRec& side, GeomPoint reference, const TOutlineEdges& outline, std::int32_t* order,
                  std::int32_t count, bool bounded, TEdgeHit& hit) {
  double lowest[12];
  if (bounded) {
    // The nearest box first (of equal ones the earlier edge: a stable sort).
    for (std::int32_t k = 0; k < count; ++k) {
      const std::int32_t at0 = order[k];
      const double key = LowestKey(outline.liveBox[at0], reference);
      std::int32_t at = k;
      for (; at > 0 && key < lowest[at - 1]; --at) {
        order[at] = order[at - 1];
        lowest[at] = lowest[at - 1];
      }
      order[at] = at0;
      lowest[at] = key;
    }
  }
  // The meeting kept, its key apart (a long double is not copied along
  // with the rest).
  bool found = false;
  TEdgeHit best;
  long double bestKey = 0;
  for (std::int32_t k = 0; k < count; ++k) {
    const std::int32_t i = outline.live[order[k]];
    if (found && bounded) {
      const long double low = lowest[k];
      if (i > best.edge ? low >= bestKey : RootBefore(bestKey, low)) continue;
    }
    GeomMode = kGeomModeWithEnds;
    GeomPoint p{};
    if (!SegmentIntersect(side, outline.Edge(i), p)) continue;
    if (!found && k == count - 1) {
      // The last edge, and none met before it: no key to weigh.
      best = TEdgeHit{p, i};
      found = true;
      break;
    }
    const long double key = NearnessKey(p, reference);
    if (!found || RootBefore(key, bestKey) || (i < best.edge && !RootBefore(bestKey, key))) {
      best = TEdgeHit{p, i};
      bestKey = key;
      found = true;
    }
  }
  GeomMode = 0;
  if (found) hit = best;
  return found;
}

// Two candidates, bounded (a side across a rectangle meets two): the steps
// NearestOfAny takes for them, without its loop and sort. The nearer box
// first (of equal ones the earlier edge); the other passed by where its
// lowest key cannot come before the first's meeting.
bool NearestOfTwo(const SegmentRec& side, GeomPoint reference, const TOutlineEdges& outline, std::int32_t first,
                  std::int32_t second, TEdgeHit& hit) {
  double low0 = LowestKey(outline.liveBox[first], reference);
  double low1 = LowestKey(outline.liveBox[second], reference);
  if (low1 < low0) {
    std::swap(first, second);
    std::swap(low0, low1);
  }
  const std::int32_t i0 = outline.live[first], i1 = outline.live[second];
  GeomMode = kGeomModeWithEnds;
  GeomPoint p{};
  if (!SegmentIntersect(side, outline.Edge(i0), p)) {
    // None met before the last edge: no key to weigh.
    GeomMode = kGeomModeWithEnds;
    GeomPoint q{};
    if (!SegmentIntersect(side, outline.Edge(i1), q)) return false;
    hit = TEdgeHit{q, i1};
    return true;
  }
  const long double key = NearnessKey(p, reference);
  const long double low = low1;
  if (!(i1 > i0 ? low >= key : RootBefore(key, low))) {
    GeomMode = kGeomModeWithEnds;
    GeomPoint q{};
    if (SegmentIntersect(side, outline.Edge(i1), q)) {
      const long double other = NearnessKey(q, reference);
      if (RootBefore(other, key) || (i1 < i0 && !RootBefore(key, other))) {
        hit = TEdgeHit{q, i1};
        return true;
      }
    }
  }
  hit = TEdgeHit{p, i0};
  return true;
}

// A level or upright side against a four-point outline whose way for it is
// usable (TakeSquareWays), all its edges: the side within the limit, its
// line clear of 0 and of the bands across it, its ends clear of each other
// and of the bands along it. Its line is then farther than 0.001 from every
// point of the outline across it (see kAlongSlack), and each of
// SegmentIntersect's steps is known without its arithmetic:
// - the level side (its ends' y equal, their x clear of each other) and an
//   edge across it (1, 11), taken as upright: the meeting starts at (the
//   edge's first x, the side's y) (the side's slope is a zero, its
//   intercept its y), snapped to 0 neither way (both clear of it) nor to an
//   end of the side; the side's bounds take it there, within the side's x
//   range; then the edge's ends snap its x to the first end's x and on to
//   the second's (the two within 0.0001), its y to neither (the side's line
//   clear of them), and the edge's bounds take it where the side's y lies
//   within the edge's y range;
// - the upright side and an edge across it (0, 2), not taken as upright: the
//   meeting's x is the side's, its y within 0.0009 of the edge's first y
//   (MeetsNearItsStart) where the side lies within the edge's x range (and
//   outside it the edge's bounds take no meeting whatever its y), so snapped
//   to 0 neither way nor to an end of the side, and within the side's y
//   range just where that first y is (the ends clear of the band); then
//   snapped to the edge's first y and on to its second (within the slack);
// - the level side and an edge along it (0, 2, or the point edge 3), both
//   its ends on one side of the side's line, farther than 0.001: whichever
//   way SegmentIntersect takes (level across upright, the double's or the
//   long double's), the meeting has the side's y (its slope is 0, and it is
//   not taken as upright) and no end of the edge snaps it: it fails the
//   edge's bounds, no meeting; and the upright side and an edge along it
//   (1, 11): the meeting has the side's x, clear of both the edge's, which
//   fails its bounds, or both are taken as upright: no meeting.
// So at most two meetings, on one line: the nearer by the keys' roots, of
// equal ones the earlier edge, as NearestOfAny would choose. True where
// this decides (met tells whether a meeting was found, hit holding it);
// false where the side is not such a one.
bool SquareCut(const SegmentRec& side, GeomPoint reference, const TOutlineEdges& outline, bool& met, TEdgeHit& hit) {
  if (!std::isfinite(reference.x) || !std::isfinite(reference.y)) return false;
  const bool level = side.y1 == side.y2;
  if (!level && side.x1 != side.x2) return false;
  // Along the side (a), across it (b).
  const float a1 = level ? side.x1 : side.y1, a2 = level ? side.x2 : side.y2, b = level ? side.y1 : side.x1;
  const TOutlineEdges::TSquareWay& way = outline.square[level ? 0 : 1];
  if (!way.usable) return false;
  if (!Within(a1) || !Within(a2) || !Within(b) || !Clear(a1, a2) || !Clear(b, 0.0f) ||
      !Outside(b, way.acrossBand[0]) || !Outside(b, way.acrossBand[1]) || !Outside(a1, way.alongBand[0]) ||
      !Outside(a1, way.alongBand[1]) || !Outside(a2, way.alongBand[0]) || !Outside(a2, way.alongBand[1])) {
    return false;
  }
  const float lo = Min2(a1, a2), hi = Max2(a1, a2);
  bool meets[2];
  for (std::int32_t k = 0; k < 2; ++k) {
    meets[k] = !(way.test[k] < lo || way.test[k] > hi) && !(b < way.acrossLo[k] || b > way.acrossHi[k]);
  }
  met = meets[0] || meets[1];
  if (!met) return true;
  const GeomPoint p0 = level ? GeomPoint{way.at[0], b} : GeomPoint{b, way.at[0]};
  const GeomPoint p1 = level ? GeomPoint{way.at[1], b} : GeomPoint{b, way.at[1]};
  const TEdgeHit first{p0, way.edge[0]}, later{p1, way.edge[1]};
  if (!meets[0] || !meets[1]) {
    hit = meets[0] ? first : later;
    return true;
  }
  // Of the earlier and the later edge, the later only where strictly nearer.
  hit = RootBefore(NearnessKey(later.p, reference), NearnessKey(first.p, reference)) ? later : first;
  return true;
}

// The cut by any outline: the edges ruled out by their boxes passed by, the
// others weighed (apart from SquareCut, so that its calls need not make room
// for all this).
[[gnu::noinline]] bool NearestOfEdges(const SegmentRec& side, GeomPoint reference, const TOutlineEdges& outline,
                                      std::int32_t edges, TEdgeHit& hit) {
  const TApartBox reach = ApartReach(ApartBox(side.x1, side.y1, side.x2, side.y2));
  // The edges not ruled out, as their places among the live ones, and
  // whether all their boxes are usable.
  std::int32_t order[12];
  std::int32_t count = 0;
  bool usable = true;
  for (std::int32_t k = 0; k < outline.liveCount; ++k) {
    if (outline.live[k] >= edges) break;
    const TApartBox& box = outline.liveBox[k];
    if (BoxesApart(reach, box)) continue;
    usable = usable && box.usable;
    order[count++] = k;
  }
  // Each SegmentIntersect call leaves GeomMode at 0.
  GeomMode = 0;
  if (count == 0) return false;
  if (count == 1) {
    // One edge: its meeting, if any, is the nearest; nothing to weigh.
    const std::int32_t i = outline.live[order[0]];
    GeomMode = kGeomModeWithEnds;
    GeomPoint p{};
    if (!SegmentIntersect(side, outline.Edge(i), p)) return false;
    hit = TEdgeHit{p, i};
    return true;
  }
  const bool bounded = usable && std::isfinite(reference.x) && std::isfinite(reference.y);
  if (bounded && count == 2) return NearestOfTwo(side, reference, outline, order[0], order[1], hit);
  return NearestOfAny(side, reference, outline, order, count, bounded, hit);
}

}  // namespace

bool NearestEdgeHit(const SegmentRec& side, GeomPoint reference, const TOutlineEdges& outline, std::int32_t edges,
                    TEdgeHit& hit) {
  if (edges >= 12) {
    bool met = false;
    TEdgeHit square;
    if (SquareCut(side, reference, outline, met, square)) {
      GeomMode = 0;
      if (met) hit = square;
      return met;
    }
  }
  return NearestOfEdges(side, reference, outline, edges, hit);
}

}  // namespace vorn
