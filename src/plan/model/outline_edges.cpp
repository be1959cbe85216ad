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

// The ways a four-point outline (points 4..11 repeating point 3, every
// coordinate within the limit) is cut on without intersecting (SquareCut).
// For level sides (way 0): its edges 11 (points 3, 0) and 1 (1, 2) exactly
// upright, at x[0] and x[1], those lines clear of 0 and of each other; its
// edges 0 (0, 1) and 2 (2, 3) level within the slack, at y[0] and y[2]
// across, clear of each other. For upright sides (way 1) the same across:
// edges 0 and 2 exactly level at y[0] and y[2], edges 1 and 11 upright within
// the slack, at x[1] and x[0]. A rectangle square to the axes, as a column
// not turned gives one, is cut both ways; one turned by zero mostly both,
// its corners' turns leaving an ulp here and there.
void TakeSquareWays(const float x[12], const float y[12], const std::uint64_t point[12],
                    TOutlineEdges::TSquareWay (&ways)[2]) {
  ways[0].usable = ways[1].usable = false;
  for (std::int32_t i = 4; i < 12; ++i) {
    if (point[i] != point[3]) return;
  }
  for (std::int32_t i = 0; i < 4; ++i) {
    if (!Within(x[i]) || !Within(y[i])) return;
  }
  auto near = [](float a, float b) { return std::fabs(a - b) <= kAlongSlack; };
  const bool sized = Clear(x[0], x[1]) && Clear(y[0], y[2]);
  ways[0] = TOutlineEdges::TSquareWay{sized && x[0] == x[3] && x[1] == x[2] && Clear(x[0], 0.0f) &&
                                          Clear(x[1], 0.0f) && near(y[0], y[1]) && near(y[2], y[3]),
                                      {x[0], x[1]}, {y[0], y[2]}};
  ways[1] = TOutlineEdges::TSquareWay{sized && y[0] == y[1] && y[2] == y[3] && Clear(y[0], 0.0f) &&
                                          Clear(y[2], 0.0f) && near(x[1], x[2]) && near(x[3], x[0]),
                                      {y[0], y[2]}, {x[0], x[1]}};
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
  std::int32_t count = 0;
  for (std::int32_t i = 0; i < 12; ++i) {
    const std::int32_t j = i == 11 ? 0 : i + 1;
    repeat[i] = i > 0 && point[i] == point[i - 1] && point[j] == point[i];
    if (repeat[i]) continue;
    live[count] = i;
    liveBox[count] = ApartBox(x[i], y[i], x[j], y[j]);
    ++count;
  }
  liveCount = count;
  TakeSquareWays(x, y, point, square);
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
// usable (TakeSquareWays), all its edges: the side within the limit and
// clear of 0, its ends clear of the outline's lines across it, and its line
// clear of the outline's across coordinates. Its line is then farther than
// 0.001 from every point of the outline across it (see kAlongSlack), and
// each of SegmentIntersect's steps is known without its arithmetic:
// - the level side (its ends' y equal, their x clear of each other) and an
//   upright edge (1, 11) take the level-across-upright way: the meeting is
//   (the edge's x, the side's y), neither snapped to 0 (both clear of it)
//   nor to an end of the side or the edge (none within 0.001); it meets
//   where the edge's x lies within the side's x range and the side's y
//   within the edge's y range (the same as within y[0] to y[2]);
// - the level side and an edge along it (0, 2, or the point edge 3), both
//   its ends on one side of the side's line, farther than 0.001: whichever
//   way SegmentIntersect takes (level across upright, the double's or the
//   long double's), the meeting has the side's y (its slope is 0, and it is
//   not taken as upright) and no end of the edge snaps it: it fails the
//   edge's bounds, no meeting.
// The same across for an upright side (taken as upright by every way: an
// upright edge is parallel, no meeting; the level edges 0 and 2 meet it).
// So at most two meetings, on one line: the nearer by the keys' roots, of
// equal ones the earlier edge, as NearestOfAny would choose. True where
// this decides (met tells whether a meeting was found, hit holding it);
// false where the side is not such a one.
bool SquareCut(const SegmentRec& side, GeomPoint reference, const TOutlineEdges& outline, bool& met, TEdgeHit& hit) {
  if (!std::isfinite(reference.x) || !std::isfinite(reference.y)) return false;
  const bool level = side.y1 == side.y2;
  if (!level && side.x1 != side.x2) return false;
  // Along the side (a), across it (b); the outline's lines across the side
  // (at along0, along1) and along it (at across0, across1).
  const float a1 = level ? side.x1 : side.y1, a2 = level ? side.x2 : side.y2, b = level ? side.y1 : side.x1;
  const TOutlineEdges::TSquareWay& way = outline.square[level ? 0 : 1];
  if (!way.usable) return false;
  const float along0 = way.along[0], along1 = way.along[1], across0 = way.across[0], across1 = way.across[1];
  if (!Within(a1) || !Within(a2) || !Within(b) || !Clear(a1, a2) || !Clear(b, 0.0f) || !Clear(b, across0) ||
      !Clear(b, across1) || !Clear(along0, a1) || !Clear(along0, a2) || !Clear(along1, a1) || !Clear(along1, a2)) {
    return false;
  }
  met = false;
  // Within the edges' range across: both meet where they lie within the side's.
  if (b < Min2(across0, across1) || b > Max2(across0, across1)) return true;
  const float lo = Min2(a1, a2), hi = Max2(a1, a2);
  const bool meets0 = !(along0 < lo || along0 > hi), meets1 = !(along1 < lo || along1 > hi);
  if (!meets0 && !meets1) return true;
  // The edges across a level side: 1 (at x[1]) before 11 (at x[0]); across
  // an upright one: 0 (at y[0]) before 2 (at y[2]).
  const GeomPoint p0 = level ? GeomPoint{along0, b} : GeomPoint{b, along0};
  const GeomPoint p1 = level ? GeomPoint{along1, b} : GeomPoint{b, along1};
  const std::int32_t edge0 = level ? 11 : 0, edge1 = level ? 1 : 2;
  met = true;
  if (!meets0 || !meets1) {
    hit = meets0 ? TEdgeHit{p0, edge0} : TEdgeHit{p1, edge1};
    return true;
  }
  // Of the earlier and the later edge, the later only where strictly nearer.
  const bool firstAt0 = edge0 < edge1;
  const TEdgeHit first = firstAt0 ? TEdgeHit{p0, edge0} : TEdgeHit{p1, edge1};
  const TEdgeHit later = firstAt0 ? TEdgeHit{p1, edge1} : TEdgeHit{p0, edge0};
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
