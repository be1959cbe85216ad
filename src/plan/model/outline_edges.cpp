#include "plan/model/outline_edges.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace vorn {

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
bool NearestEdgeHit(const SegmentRec& side, GeomPoint reference, const TOutlineEdges& outline, std::int32_t edges,
                    TEdgeHit& hit) {
  const TApartBox reach = ApartReach(ApartBox(side.x1, side.y1, side.x2, side.y2));
  // The edges not ruled out, as their places among the live ones.
  std::int32_t order[12];
  std::int32_t count = 0;
  bool bounded = std::isfinite(reference.x) && std::isfinite(reference.y);
  for (std::int32_t k = 0; k < outline.liveCount; ++k) {
    if (outline.live[k] >= edges) break;
    const TApartBox& box = outline.liveBox[k];
    if (BoxesApart(reach, box)) continue;
    bounded = bounded && box.usable;
    order[count++] = k;
  }
  if (count == 0) {
    GeomMode = 0;
    return false;
  }
  if (count == 1) {
    // One edge: its meeting, if any, is the nearest; nothing to weigh.
    const std::int32_t i = outline.live[order[0]];
    GeomMode = kGeomModeWithEnds;
    GeomPoint p{};
    if (!SegmentIntersect(side, outline.Edge(i), p)) return false;
    hit = TEdgeHit{p, i};
    return true;
  }
  double lowest[12];
  if (bounded && count == 2) {
    // A side across a rectangle meets two: the nearer box first (of equal
    // ones the earlier edge).
    lowest[0] = LowestKey(outline.liveBox[order[0]], reference);
    lowest[1] = LowestKey(outline.liveBox[order[1]], reference);
    if (lowest[1] < lowest[0]) {
      std::swap(order[0], order[1]);
      std::swap(lowest[0], lowest[1]);
    }
  } else if (bounded) {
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

}  // namespace vorn
