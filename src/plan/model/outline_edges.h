#pragma once
// The edges of a node outline (its twelve points, closed) as the sides of a
// member are cut on them, and the cut of a straight side by a column: the
// meeting nearest to the side's reference point.

#include <cstdint>

#include "grid/plane_geometry.h"

namespace vorn {

// The twelve edges of an outline, edge i from point i to point i + 1 (the
// last back to the first), with the boxes that rule out most of them at
// once. An edge with the same four coordinates as the edge before it (the
// repeated corner points of a rectangle) is marked: its meetings would be
// those of the edge before, with the same distances, and the nearest or
// farthest meeting is the first of equal ones, so it could never be chosen.
struct TOutlineEdges {
  float x[12], y[12];  // the points, as taken
  bool repeat[12];
  // The edges not marked, in order, and their boxes (a marked edge's box
  // is never asked for: its meetings are the edge before's).
  std::int32_t live[12];
  TApartBox liveBox[12];
  std::int32_t liveCount = 0;
  // A four-point outline as a level side (way 0) or an upright one (way 1)
  // may be cut on it without intersecting (TakeSquareWays, SquareCut). Its
  // two edges across the side, in the edges' order: their numbers, the
  // coordinate along the side of each one's first point (where the side's
  // bounds take a meeting) and of its second (where the edge's own ends
  // snap the meeting to), and each one's extent across the side. The bands
  // along and across the side that its ends and its line keep clear of: the
  // coordinates of the outline's points along it about each edge across,
  // and across it about each edge along it, each band widened by more than
  // the clearance (lo, hi).
  struct TSquareWay {
    bool usable = false;
    std::int32_t edge[2];
    float test[2], at[2], acrossLo[2], acrossHi[2];
    float alongBand[2][2], acrossBand[2][2];
  } square[2];
  void Take(const float px[12], const float py[12]);
  SegmentRec Edge(std::int32_t i) const {
    const std::int32_t j = i == 11 ? 0 : i + 1;
    return SegmentRec{x[i], y[i], x[j], y[j]};
  }
};

// The edges of the twelve points (Take). The edges of the last points asked
// for are kept, with the points' bits, and given again while those are the
// same: the run drawn next mostly starts at the node the last one ended at.
// Valid until the next call.
const TOutlineEdges& EdgesOf(const float x[12], const float y[12]);

// How near a meeting at p lies to a side's reference: the square of the
// distance of the long-double differences (its root taken only to compare).
inline long double NearnessKey(GeomPoint p, GeomPoint reference) {
  const long double dx = static_cast<long double>(p.x) - reference.x;
  const long double dy = static_cast<long double>(p.y) - reference.y;
  return dx * dx + dy * dy;
}

// Where a straight side meets an edge of an outline.
struct TEdgeHit {
  GeomPoint p;
  std::int32_t edge = -1;
};

// The meeting of the side with the outline's first `edges` edges (each in
// SegmentIntersect's mode with ends) nearest to the reference: of equally
// near ones the one on the lowest edge. Nearness is the square of the
// distance taken in long double (dx * dx + dy * dy of the long-double
// differences), compared by the roots (RootBefore). False, hit untouched,
// where the side meets none. GeomMode is 0 afterwards.
bool NearestEdgeHit(const SegmentRec& side, GeomPoint reference, const TOutlineEdges& outline, std::int32_t edges,
                    TEdgeHit& hit);

}  // namespace vorn
