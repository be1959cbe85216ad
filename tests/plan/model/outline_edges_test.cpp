// The cut of a straight member side by a column outline, which passes by the
// edges that cannot hold the nearest meeting, against the former way kept
// here as the reference: every edge not repeated and not ruled out by its
// box is intersected, every meeting keyed, the first of the smallest root
// taken. Same meeting bits, same edge, GeomMode left at 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "grid/plane_geometry.h"
#include "plan/model/node_shapes.h"
#include "plan/model/outline_edges.h"

namespace vorn {
namespace {

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The former cut.
namespace reference {

struct Hit {
  GeomPoint p;
  long double key;
  std::int32_t edge;
};

bool NearestEdgeHit(const SegmentRec& side, GeomPoint reference, const float x[12], const float y[12],
                    std::int32_t edges, Hit& hit) {
  SegmentRec edge[12];
  for (std::int32_t i = 0; i < 12; ++i) {
    const std::int32_t j = (i + 1) % 12;
    edge[i] = SegmentRec{x[i], y[i], x[j], y[j]};
  }
  const TApartBox reach = ApartReach(ApartBox(side.x1, side.y1, side.x2, side.y2));
  std::vector<Hit> hits;
  for (std::int32_t i = 0; i < edges; ++i) {
    const bool repeat = i > 0 && std::memcmp(&edge[i], &edge[i - 1], sizeof(SegmentRec)) == 0;
    if (repeat || BoxesApart(reach, ApartBox(edge[i].x1, edge[i].y1, edge[i].x2, edge[i].y2))) {
      GeomMode = 0;
      continue;
    }
    GeomMode = kGeomModeWithEnds;
    GeomPoint p{};
    if (SegmentIntersect(side, edge[i], p)) hits.push_back(Hit{p, 0, i});
  }
  for (Hit& h : hits) {
    const long double dx = static_cast<long double>(h.p.x) - reference.x;
    const long double dy = static_cast<long double>(h.p.y) - reference.y;
    h.key = dx * dx + dy * dy;
  }
  const Hit* best = nullptr;
  for (const Hit& h : hits) {
    if (!best || RootBefore(h.key, best->key)) best = &h;
  }
  if (best) hit = *best;
  return best != nullptr;
}

}  // namespace reference

// An outline of one of the kinds a node gives: rectangles and trapezoids
// (points 4..11 repeating point 3), turned ones, footings with corner cuts,
// any twelve points, and odd floats at one point.
void AnyOutline(std::mt19937& random, int kind, float x[12], float y[12]) {
  std::uniform_real_distribution<float> plan(-300.0f, 300.0f), size(0.05f, 2.0f), unit(0.0f, 1.0f);
  const float cx = plan(random), cy = plan(random), w = size(random), d = size(random);
  switch (kind) {
    case 0: ColumnShapePoints(x, y, kColumnRectangle, w, d, 0, cx, cy); break;
    case 1: ColumnShapePoints(x, y, kColumnTrapezoid, w, d, w * unit(random), cx, cy); break;
    case 2: {
      ColumnShapePoints(x, y, kColumnRectangle, w, d, 0, cx, cy);
      const long double turn = random() % 2 ? 0.125L * static_cast<long double>(random() % 8) : unit(random);
      for (int i = 0; i < 12; ++i) TurnShapePoint(x[i], y[i], cx, cy, turn);
      break;
    }
    case 3: {
      float cuts[8];
      for (float& c : cuts) c = random() % 3 == 0 ? 0.0f : w * unit(random) / 3;
      FootingShapePoints(x, y, w, d, cuts, random() % 2 == 0, cx, cy);
      break;
    }
    case 4:
      for (int i = 0; i < 12; ++i) {
        x[i] = cx + w * (unit(random) - 0.5f);
        y[i] = cy + d * (unit(random) - 0.5f);
      }
      break;
    default: {
      // Small plans near the origin, where snapping to 0 takes part.
      ColumnShapePoints(x, y, kColumnRectangle, w * 0.002f, d * 0.002f, 0, cx * 1e-5f, cy * 1e-5f);
      break;
    }
  }
  if (random() % 12 == 0) {
    const float odd[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), 2.0e5f, -0.0f, 0.0f};
    const int i = static_cast<int>(random() % 12);
    (random() % 2 ? x[i] : y[i]) = odd[random() % 6];
  }
}

float Jittered(std::mt19937& random, float v) {
  for (int k = static_cast<int>(random() % 5) - 2; k != 0; k += k < 0 ? 1 : -1) {
    v = std::nextafter(v, k < 0 ? -1e30f : 1e30f);
  }
  return v;
}

// A side as a member end gives one (from far beyond the node to the run's
// other end), level, upright or slanting, through the outline, along an edge,
// through a corner, ending within 0.001 of an edge; and its reference.
void AnySide(std::mt19937& random, const float x[12], const float y[12], SegmentRec& side, GeomPoint& ref) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f), spread(-1.0f, 1.0f), reach(0.5f, 20.0f);
  const int a = static_cast<int>(random() % 12), b = static_cast<int>(random() % 12);
  float px = x[a] + (x[b] - x[a]) * unit(random), py = y[a] + (y[b] - y[a]) * unit(random);
  switch (random() % 6) {
    case 0: px = x[a]; py = y[a]; break;                       // through a corner
    case 1: px = x[a] + spread(random) * 0.0012f; break;       // next to an edge's end
    case 2: py = y[a] + spread(random) * 0.0012f; break;
    default: break;
  }
  const float l1 = reach(random), l2 = reach(random);
  float ux = 1, uy = 0;
  switch (random() % 4) {
    case 0: break;                // level
    case 1: ux = 0; uy = 1; break;  // upright
    case 2: {                     // along an edge
      const int j = (a + 1) % 12;
      ux = x[j] - x[a];
      uy = y[j] - y[a];
      px = x[a];
      py = y[a];
      break;
    }
    default: {
      const float t = unit(random) * 6.2831853f;
      ux = std::cos(t);
      uy = std::sin(t);
      break;
    }
  }
  side = SegmentRec{px - ux * l1, py - uy * l1, px + ux * l2, py + uy * l2};
  if (random() % 2) side = SegmentRec{side.x2, side.y2, side.x1, side.y1};
  if (random() % 3 == 0) {  // a side ending at the outline, give or take a bit
    side.x2 = Jittered(random, px);
    side.y2 = Jittered(random, py);
  }
  switch (random() % 6) {
    case 0: {  // halfway between two points of the outline: ties
      const int i = static_cast<int>(random() % 12), j = static_cast<int>(random() % 12);
      ref = GeomPoint{(x[i] + x[j]) / 2, (y[i] + y[j]) / 2};
      break;
    }
    case 1: ref = GeomPoint{px, py}; break;
    case 2: {
      const float odd[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -0.0f};
      ref = GeomPoint{odd[random() % 3], py};
      if (random() % 2) std::swap(ref.x, ref.y);
      break;
    }
    default:  // the middle of the run's side
      ref = GeomPoint{(side.x1 + side.x2) / 2, (side.y1 + side.y2) / 2};
      break;
  }
}

TEST(OutlineEdgeCuts, NearestMeetingsAreTheFormerOnes) {
  std::mt19937 random(60121);
  long calls = 0, found = 0, laterEdge = 0;
  for (int i = 0; i < 400000; ++i) {
    float x[12], y[12];
    AnyOutline(random, i % 6, x, y);
    SegmentRec side;
    GeomPoint ref;
    AnySide(random, x, y, side, ref);
    const std::int32_t edges = i % 10 == 0 ? 3 : 12;
    TOutlineEdges outline;
    outline.Take(x, y);
    TEdgeHit now;
    now.p = GeomPoint{-1, -1};
    GeomMode = 12345;
    const bool met = NearestEdgeHit(side, ref, outline, edges, now);
    ASSERT_EQ(GeomMode, 0);
    reference::Hit before{GeomPoint{-1, -1}, 0, -1};
    const bool wasMet = reference::NearestEdgeHit(side, ref, x, y, edges, before);
    ASSERT_EQ(met, wasMet) << i;
    ++calls;
    if (!met) continue;
    ++found;
    ASSERT_TRUE(SameBits(now.p.x, before.p.x) && SameBits(now.p.y, before.p.y) && now.edge == before.edge)
        << i << ": edge " << now.edge << " for " << before.edge << " at " << now.p.x << ' ' << now.p.y << " for "
        << before.p.x << ' ' << before.p.y;
    laterEdge += before.edge > 0;
  }
  std::printf("side cuts: %ld of %ld met, %ld of them on an edge after the first\n", found, calls, laterEdge);
  // Both orders of the nearest and the other edges were met often.
  EXPECT_GT(found * 3, calls);
  EXPECT_GT(laterEdge * 4, found);
}

// A coordinate near another: on it, within the snapping distance of it
// (0.001) or just beyond, or a little farther (the cut's own margins lie
// among these), on either side.
float Near(std::mt19937& random, float v) {
  const float steps[] = {0.0f, 0.0004f, 0.00099f, 0.001f, 0.0011f, 0.0019f, 0.002f, 0.0021f, 0.003f, 0.05f};
  const float d = steps[random() % 10];
  return Jittered(random, random() % 2 ? v + d : v - d);
}

// The cut of the side on all twelve edges of the outline, against the former
// cut: the same answer, meeting bits and edge, the hit untouched where none
// is met, GeomMode left at 0. Counts the meetings found and those on the
// later edge across a side (2 or 11).
void SameCutOfAllEdges(const float x[12], const float y[12], const SegmentRec& side, GeomPoint ref, long i,
                       long& found, long& onLater) {
  TOutlineEdges outline;
  outline.Take(x, y);
  TEdgeHit now;
  now.p = GeomPoint{-1, -1};
  GeomMode = 4321;
  const bool met = NearestEdgeHit(side, ref, outline, 12, now);
  ASSERT_EQ(GeomMode, 0);
  reference::Hit before{GeomPoint{-1, -1}, 0, -1};
  ASSERT_EQ(met, reference::NearestEdgeHit(side, ref, x, y, 12, before)) << i;
  if (!met) {
    ASSERT_TRUE(now.p.x == -1 && now.p.y == -1 && now.edge == -1) << i;
    return;
  }
  ++found;
  ASSERT_TRUE(SameBits(now.p.x, before.p.x) && SameBits(now.p.y, before.p.y) && now.edge == before.edge)
      << i << ": edge " << now.edge << " for " << before.edge << " at " << now.p.x << ' ' << now.p.y << " for "
      << before.p.x << ' ' << before.p.y;
  onLater += now.edge == 2 || now.edge == 11;
}

// Level and upright sides across outlines square to the axes (the plan's
// columns not turned, footings with corner cuts): sides whose line or ends
// lie on, near or just clear of the outline's lines, of its corners and of
// 0, tiny outlines near the origin, outlines not quite square, sides not
// quite level or upright, reversed, references anywhere. The cut is the
// former one.
TEST(OutlineEdgeCuts, LevelAndUprightSidesAcrossSquareOutlinesAreTheFormerCuts) {
  std::mt19937 random(60122);
  std::uniform_real_distribution<float> plan(-300.0f, 300.0f), size(0.002f, 2.0f), unit(0.0f, 1.0f);
  long found = 0, onLater = 0;
  const long rounds = 300000;
  for (long i = 0; i < rounds; ++i) {
    // Some about the origin, small or not.
    const bool origin = i % 5 < 2, tiny = i % 5 == 0;
    const float cx = origin ? plan(random) * 1e-5f : plan(random), cy = origin ? plan(random) * 1e-5f : plan(random);
    const float w = tiny ? size(random) * 0.01f : size(random), d = tiny ? size(random) * 0.01f : size(random);
    float x[12], y[12];
    if (i % 7 == 3) {
      float cuts[8];
      for (float& c : cuts) c = random() % 3 == 0 ? 0.0f : w * unit(random) / 3;
      FootingShapePoints(x, y, w, d, cuts, random() % 2 == 0, cx, cy);
    } else {
      ColumnShapePoints(x, y, kColumnRectangle, w, d, 0, cx, cy);
    }
    if (random() % 8 == 0) {
      // Not quite square: one corner moved a little.
      const int k = static_cast<int>(random() % 4);
      float& v = random() % 2 ? x[k] : y[k];
      v = Near(random, v);
      for (int j = 4; j < 12; ++j) {
        x[j] = x[3];
        y[j] = y[3];
      }
    }
    const bool level = random() % 2 == 0;
    // Across the side: its line; along it: its two ends.
    // Any point's coordinates across and along the side.
    const int c1 = static_cast<int>(random() % 12), c2 = static_cast<int>(random() % 12);
    const float across[2] = {level ? y[c1] : x[c1], level ? y[c2] : x[c2]};
    const float along[2] = {level ? x[c1] : y[c1], level ? x[c2] : y[c2]};
    float b;
    switch (random() % 4) {
      case 0: b = Near(random, across[random() % 2]); break;  // by a corner
      case 1: b = Near(random, 0.0f); break;
      default: b = across[0] + (across[1] - across[0]) * unit(random); break;
    }
    float a[2];
    for (float& e : a) {
      switch (random() % 3) {
        case 0: e = Near(random, along[random() % 2]); break;  // ending at an edge
        case 1: e = Near(random, 0.0f); break;
        default: e = along[0] + (random() % 2 ? -1.0f : 1.0f) * (0.5f + 20.0f * unit(random)); break;
      }
    }
    SegmentRec side = level ? SegmentRec{a[0], b, a[1], b} : SegmentRec{b, a[0], b, a[1]};
    if (random() % 4 == 0) {
      // Not quite level or upright: one end moved a few steps of its float,
      // or farther.
      float& end = random() % 2 ? (level ? side.y2 : side.x2) : (level ? side.y1 : side.x1);
      const float apart[] = {0.00003f, 0.00005f, 0.00007f, 0.0001f, 0.0003f};
      end = Jittered(random, random() % 2 ? b : b + (random() % 2 ? 1.0f : -1.0f) * apart[random() % 5]);
    }
    GeomPoint ref{(side.x1 + side.x2) / 2, (side.y1 + side.y2) / 2};
    if (random() % 4 == 0) ref = GeomPoint{Near(random, cx), Near(random, cy)};  // ties between the two edges
    if (random() % 50 == 0) ref.x = std::numeric_limits<float>::quiet_NaN();
    ASSERT_NO_FATAL_FAILURE(SameCutOfAllEdges(x, y, side, ref, i, found, onLater));
  }
  // Met often, on the earlier and the later edge across.
  EXPECT_GT(found * 4, rounds);
  EXPECT_GT(onLater * 4, found);
}

// A coordinate moved by a few of its float's steps, or by one of the small
// distances about the cut's own limits (0.00009 and 0.0001 apart along an
// edge taken as upright or not, 0.0002 across an edge along a side).
float Nudged(std::mt19937& random, float v) {
  const float moves[] = {0.0f, 0.0f, 1.0e-6f, 3.0e-5f, 4.4e-5f, 4.6e-5f, 8.9e-5f, 9.1e-5f, 1.0e-4f, 1.9e-4f, 2.1e-4f};
  const float d = moves[random() % 11];
  return Jittered(random, random() % 2 ? v + d : v - d);
}

// Level and upright sides across rectangles not quite square to the axes, as
// the columns of a floor's lattice come out of their turn by zero (corners an
// ulp or several off, the more so in the coordinate of the smaller
// magnitude) and with corners moved by the small distances about the cut's
// limits: nodes near the origin, on the axes and far out (by the limit of
// 1e4, where a float's step is near 0.001), sides from beyond the node to
// the next one, ending by a corner or across the outline, their
// line by a corner, within the outline or near 0, references at the side's
// middle, by the centre or halfway between the meetings (ties). The cut is
// the former one.
TEST(OutlineEdgeCuts, LevelAndUprightSidesAcrossNearlySquareOutlinesAreTheFormerCuts) {
  std::mt19937 random(60123);
  std::uniform_real_distribution<float> size(0.05f, 2.0f), unit(0.0f, 1.0f);
  const float spans[] = {3.0f, 0.5f, 7.2f, 0.013f, 150.0f};
  long found = 0, onLater = 0;
  const long rounds = 300000;
  for (long i = 0; i < rounds; ++i) {
    const float span = spans[random() % 5];
    // A node of the lattice, often on an axis or by the origin.
    const int kx = random() % 4 == 0 ? 0 : static_cast<int>(random() % 61) - 30;
    const int ky = random() % 4 == 0 ? static_cast<int>(random() % 3) : static_cast<int>(random() % 61) - 30;
    float cx = span * static_cast<float>(kx), cy = span * static_cast<float>(ky);
    if (i % 7 == 6) {
      // Out by the limit of 1e4, where a float's step is near 0.001.
      std::uniform_real_distribution<float> far(8192.0f, 9999.0f);
      cx = random() % 2 ? far(random) : -far(random);
      cy = random() % 2 ? far(random) : -far(random);
    }
    const float w = i % 3 == 0 ? 0.6f : size(random) * (span < 0.1f ? 0.004f : 1.0f);
    const float d = i % 3 == 0 ? w : size(random) * (span < 0.1f ? 0.004f : 1.0f);
    float x[12], y[12];
    ColumnShapePoints(x, y, kColumnRectangle, w, d, 0, cx, cy);
    if (i % 2 == 0) {
      const long double turn = random() % 2 ? 0.0L : -0.0L;
      for (int k = 0; k < 12; ++k) TurnShapePointOnce(x[k], y[k], cx, cy, turn);
    } else {
      for (int k = 0; k < 4; ++k) {
        if (random() % 2) x[k] = Nudged(random, x[k]);
        if (random() % 2) y[k] = Nudged(random, y[k]);
      }
    }
    for (int j = 4; j < 12; ++j) {
      x[j] = x[3];
      y[j] = y[3];
    }
    const bool level = random() % 2 == 0;
    const float centreAcross = level ? cy : cx, centreAlong = level ? cx : cy;
    const int c1 = static_cast<int>(random() % 4);
    float b;
    switch (random() % 5) {
      case 0: b = Near(random, level ? y[c1] : x[c1]); break;  // by a corner
      case 1: b = Near(random, 0.0f); break;
      case 2: b = Near(random, (level ? y[c1] : x[c1]) + (random() % 2 ? 0.0009f : -0.0009f)); break;
      default: b = centreAcross + ((level ? d : w) * (unit(random) - 0.5f)); break;  // across the outline
    }
    float a[2];
    a[0] = centreAlong + (random() % 2 ? -1.0f : 1.0f) * (10.0f + span * unit(random));  // beyond the node
    switch (random() % 3) {
      case 0: a[1] = Near(random, level ? x[c1] : y[c1]); break;  // ending by a corner
      case 1: a[1] = centreAlong + (level ? w : d) * (unit(random) - 0.5f); break;
      default: a[1] = centreAlong + (a[0] < centreAlong ? span : -span); break;  // at the next node
    }
    if (random() % 2) std::swap(a[0], a[1]);
    const SegmentRec side = level ? SegmentRec{a[0], b, a[1], b} : SegmentRec{b, a[0], b, a[1]};
    GeomPoint ref{(side.x1 + side.x2) / 2, (side.y1 + side.y2) / 2};
    if (random() % 4 == 0) ref = level ? GeomPoint{Near(random, cx), b} : GeomPoint{b, Near(random, cy)};
    if (random() % 4 == 0) {
      // Halfway between the meetings on the two edges across, or a step of
      // its float off: ties, and meetings a hair apart in nearness.
      const float half = level ? (x[0] + x[2]) / 2 : (y[0] + y[2]) / 2;
      ref = level ? GeomPoint{Jittered(random, half), b} : GeomPoint{b, Jittered(random, half)};
    }
    if (random() % 100 == 0) ref.y = std::numeric_limits<float>::infinity();
    ASSERT_NO_FATAL_FAILURE(SameCutOfAllEdges(x, y, side, ref, i, found, onLater));
  }
  EXPECT_GT(found * 4, rounds);
  EXPECT_GT(onLater * 5, found);
}

// Ties: a level side through the middle of a rectangle, its reference at
// the centre: both upright edges are as near, and the earlier (the right
// edge, 1) is the one taken, as the former way took it; so also for an
// upright side (the bottom edge, 0) and for a reference beyond one edge.
TEST(OutlineEdgeCuts, EquallyNearMeetingsGoToTheEarlierEdge) {
  float x[12], y[12];
  ColumnShapePoints(x, y, kColumnRectangle, 0.6f, 0.6f, 0, 3.0f, 6.0f);
  TOutlineEdges outline;
  outline.Take(x, y);
  struct Case {
    SegmentRec side;
    GeomPoint ref;
    std::int32_t edge;
    float px, py;
  } cases[] = {
      {{-7.0f, 6.0f, 9.0f, 6.0f}, {3.0f, 6.0f}, 1, 3.3f, 6.0f},   // level, centred: right before left
      {{9.0f, 6.0f, -7.0f, 6.0f}, {3.0f, 6.0f}, 1, 3.3f, 6.0f},   // the same side reversed
      {{3.0f, -4.0f, 3.0f, 16.0f}, {3.0f, 6.0f}, 0, 3.0f, 5.7f},  // upright, centred: bottom before top
      {{-7.0f, 6.1f, 9.0f, 6.1f}, {1.5f, 6.1f}, 11, 2.7f, 6.1f},  // the reference left: the left edge
      {{-7.0f, 6.1f, 9.0f, 6.1f}, {4.5f, 6.1f}, 1, 3.3f, 6.1f},   // right: the right edge
      {{3.1f, -4.0f, 3.1f, 16.0f}, {3.1f, 7.5f}, 2, 3.1f, 6.3f},  // above: the top edge
  };
  for (const Case& c : cases) {
    TEdgeHit h;
    ASSERT_TRUE(NearestEdgeHit(c.side, c.ref, outline, 12, h));
    reference::Hit before{};
    ASSERT_TRUE(reference::NearestEdgeHit(c.side, c.ref, x, y, 12, before));
    EXPECT_EQ(h.edge, c.edge);
    EXPECT_EQ(before.edge, c.edge);
    EXPECT_TRUE(SameBits(h.p.x, before.p.x) && SameBits(h.p.y, before.p.y));
    EXPECT_FLOAT_EQ(h.p.x, c.px);
    EXPECT_FLOAT_EQ(h.p.y, c.py);
  }
}

}  // namespace
}  // namespace vorn
