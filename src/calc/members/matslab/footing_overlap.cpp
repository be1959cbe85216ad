#include "calc/members/matslab/footing_overlap.h"

#include <cmath>
#include <optional>

#include "calc/members/footing/footing_work.h"

namespace vorn {

namespace {

using ld = long double;
inline constexpr std::int32_t kOnNoEdge = 9999;  // a vertex of one of the outlines
inline constexpr std::size_t kPolygonPoints = 100;
inline constexpr int kSlabEdges = 20;
inline constexpr int kFootingEdges = 12;

struct TPolyPoint {
  GeomPoint P;
  std::int32_t FootingEdge;
  std::int32_t SlabEdge;
};

ld Dist(GeomPoint a, GeomPoint b) { return std::hypot(static_cast<ld>(a.x) - b.x, static_cast<ld>(a.y) - b.y); }

bool Near(GeomPoint a, GeomPoint b) { return std::fabs(a.x - b.x) <= 0.001f && std::fabs(a.y - b.y) <= 0.001f; }

// Where the footing edge a→b meets the slab edge; shared end points count,
// and of an arc's two crossings the first found is taken.
std::optional<GeomPoint> Crossing(const TOutlineEdge& slab, GeomPoint a, GeomPoint b) {
  const SegmentRec f{a.x, a.y, b.x, b.y};
  GeomPoint p{};
  GeomMode = kGeomModeWithEnds;
  if (!slab.IsArc) {
    if (SegmentIntersect(f, SegmentRec{slab.A.x, slab.A.y, slab.B.x, slab.B.y}, p)) return p;
    return std::nullopt;
  }
  bool f1 = false, f2 = false;
  GeomPoint p1{}, p2{};
  if (!SegmentArcIntersect(slab.Arc, f, f1, f2, p1, p2)) return std::nullopt;
  return f1 ? p1 : p2;
}

// The crossings of slab edge i (rows) with footing edge j (columns).
struct TCrossTable {
  int n = 0, m = 0;
  std::optional<GeomPoint> Cell[kSlabEdges][kFootingEdges];
  bool Row[kSlabEdges]{};
  bool Any = false;
};

TCrossTable Cross(const std::vector<TOutlineEdge>& slab, const std::vector<GeomPoint>& footing) {
  TCrossTable t;
  t.n = static_cast<int>(std::min<std::size_t>(slab.size(), kSlabEdges));
  t.m = static_cast<int>(std::min<std::size_t>(footing.size(), kFootingEdges));
  for (int i = 0; i < t.n; ++i)
    for (int j = 0; j < t.m; ++j) {
      t.Cell[i][j] = Crossing(slab[static_cast<std::size_t>(i)], footing[static_cast<std::size_t>(j)],
                              footing[static_cast<std::size_t>(j + 1 < t.m ? j + 1 : 0)]);
      if (t.Cell[i][j]) t.Row[i] = t.Any = true;
    }
  return t;
}

// E measured at a slab corner the footing covers, when only the edge after
// that corner is crossed; nullopt when the first two polygon points give it.
std::optional<ld> CornerSide(const TCrossTable& t, const std::vector<TOutlineEdge>& slab,
                             const std::vector<GeomPoint>& footing) {
  const std::vector<TOutlineEdge> outline = PolygonOutline(footing);
  auto inFooting = [&](int i) { return PointInOutline(outline, slab[static_cast<std::size_t>(i)].A); };
  for (int i = 0; i < t.n; ++i) {
    const int next = i + 1 < t.n ? i + 1 : 0;
    if (t.Row[i] && t.Row[next] && inFooting(next)) return std::nullopt;
    int distinct = 0;
    for (int j = 0; j < t.m; ++j) {
      const auto& prev = t.Cell[i][j > 0 ? j - 1 : t.m - 1];
      if (t.Cell[i][j] && !(prev && Near(*prev, *t.Cell[i][j]))) ++distinct;
    }
    if (distinct >= 2) return std::nullopt;
    if (t.Row[i] && inFooting(i)) {
      ld nearest = -1;
      for (int j = 0; j < t.m; ++j)
        if (t.Cell[i][j]) {
          const ld d = Dist(slab[static_cast<std::size_t>(i)].A, *t.Cell[i][j]);
          if (nearest < 0 || d < nearest) nearest = d;
        }
      return nearest;
    }
  }
  return std::nullopt;
}

// The crossings in the order of the footing's edges; along one footing edge
// the slab edges are taken from the one last met, once round.
std::vector<TPolyPoint> CrossingsAlongFooting(const TCrossTable& t) {
  std::vector<TPolyPoint> points;
  int from = 0;
  for (int j = 0; j < t.m; ++j) {
    const int start = from;
    for (int s = 0; s < t.n; ++s) {
      const int i = (start + s) % t.n;
      if (!t.Cell[i][j]) continue;
      points.push_back({*t.Cell[i][j], j, i});
      from = i;
    }
  }
  return points;
}

// The footing's vertices inside the slab, each before the first crossing on
// a later footing edge, the rest after the last crossing.
std::vector<TPolyPoint> WithFootingVertices(const std::vector<TPolyPoint>& crossings,
                                            const std::vector<TOutlineEdge>& slab,
                                            const std::vector<GeomPoint>& footing) {
  const int m = static_cast<int>(footing.size());
  std::vector<TPolyPoint> out;
  auto add = [&](int k) {
    const GeomPoint v = footing[static_cast<std::size_t>(k)];
    if (PointInOutline(slab, v)) out.push_back({v, kOnNoEdge, kOnNoEdge});
  };
  int mark = 0;
  for (const TPolyPoint& c : crossings) {
    if (c.FootingEdge > mark) {
      for (int k = mark + 1; k <= c.FootingEdge; ++k) add(k);
      mark = c.FootingEdge;
    }
    out.push_back(c);
  }
  const int last = crossings.back().FootingEdge;
  if (last != 0) {
    for (int k = last + 1; k < m; ++k) add(k);
    add(0);
  }
  return out;
}

// The slab's vertices inside the footing, between the crossings of the slab
// edges they join. False when the polygon would outgrow its table.
bool WithSlabVertices(std::vector<TPolyPoint>& poly, const std::vector<TOutlineEdge>& slab,
                      const std::vector<GeomPoint>& footing) {
  const int n = static_cast<int>(slab.size());
  const std::vector<TOutlineEdge> footingOutline = PolygonOutline(footing);
  auto onSlab = [&](std::size_t k) { return poly[k].SlabEdge != kOnNoEdge; };
  std::size_t first = 0;
  while (first < poly.size() && !onSlab(first)) ++first;
  if (first == poly.size()) return true;
  std::size_t cur = first;
  for (int step = 0; step < 100; ++step) {
    std::size_t next = cur + 1;
    while (next < poly.size() && !onSlab(next)) ++next;
    if (next == poly.size()) next = first;
    const int c = poly[cur].SlabEdge, d = poly[next].SlabEdge;
    const int c1 = (c + 1) % n;
    std::vector<TPolyPoint> inside;
    if (d >= c1)
      for (int k = c1; k <= d; ++k) {
        const GeomPoint v = slab[static_cast<std::size_t>(k % n)].A;
        if (PointInOutline(footingOutline, v)) inside.push_back({v, kOnNoEdge, kOnNoEdge});
      }
    if (poly.size() + inside.size() > kPolygonPoints) return false;
    if (next == first) {
      poly.insert(poly.end(), inside.begin(), inside.end());
      break;
    }
    poly.insert(poly.begin() + static_cast<std::ptrdiff_t>(next), inside.begin(), inside.end());
    cur = next + inside.size();
  }
  return true;
}

ld PolygonArea(const std::vector<TPolyPoint>& poly) {
  ld sum = 0;
  for (std::size_t k = 0; k < poly.size(); ++k) {
    const GeomPoint a = poly[k].P, b = poly[k + 1 < poly.size() ? k + 1 : 0].P;
    sum += (static_cast<ld>(a.x) - b.x) * (static_cast<ld>(a.y) + b.y);
  }
  return std::fabs(sum) / 2;
}

}  // namespace

TFootingOverlap FootingOverlap_Measure(const std::vector<TOutlineEdge>& slab, const std::vector<GeomPoint>& footing,
                                       float spanArea, float planArea) {
  TFootingOverlap r;
  if (slab.empty() || footing.empty()) return r;
  const TCrossTable t = Cross(slab, footing);
  if (!t.Any) {
    r.Kind = PointInOutline(slab, footing[0]) ? TFootingOverlap::kInside : TFootingOverlap::kOutside;
    return r;
  }
  const std::optional<ld> corner = CornerSide(t, slab, footing);
  std::vector<TPolyPoint> poly = WithFootingVertices(CrossingsAlongFooting(t), slab, footing);
  r.Kind = TFootingOverlap::kFailed;
  if (poly.size() > kPolygonPoints || !WithSlabVertices(poly, slab, footing)) return r;

  const ld a = PolygonArea(poly);
  ld e = corner ? *corner : poly.size() > 1 ? Dist(poly[0].P, poly[1].P) : 0;
  if (!corner && e == 0) e = std::sqrt(a);
  r.E = Round2(e);
  if (r.E == 0) r.E = 1.0f;
  r.H = static_cast<float>(a / r.E);
  const float eh = r.E * r.H;
  if (spanArea < eh || eh > planArea) return r;
  r.Kind = TFootingOverlap::kPartial;
  return r;
}

}  // namespace vorn
