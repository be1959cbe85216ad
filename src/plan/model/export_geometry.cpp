#include "plan/model/export_geometry.h"

#include <algorithm>
#include <cmath>

#include "app/program_tables.h"
#include "grid/point_turns.h"
#include "plan/model/fsz_model.h"
#include "plan/model/neighbour_grid.h"

namespace vorn {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kTwoPi = 2 * kPi;
constexpr float kSamePointTolerance = 0.005f;   // outline points closer than this are one
constexpr float kCornerTolerance = 0.01f;       // crossings this close to a corner are the corner
constexpr float kNeighbourTolerance = 0.02f;    // crossings this close to the last one are one
constexpr float kEdgeExtension = 0.005f;        // straight crossing edges are lengthened by this
constexpr float kInsideRayLength = 300.0f;      // m, rays of the inside test during triangulation
constexpr float kChordExtension = 50.0f;        // m, line from the arc centre through the chord
constexpr float kNearMargin = 0.05f;            // m, boxes farther apart than this cannot cross

float F(long double v) { return static_cast<float>(v); }

long double Dist(float ax, float ay, float bx, float by) {
  const long double dx = static_cast<long double>(ax) - bx, dy = static_cast<long double>(ay) - by;
  return std::sqrt(dx * dx + dy * dy);
}
long double Dist(GeomPoint a, GeomPoint b) { return Dist(a.x, a.y, b.x, b.y); }

bool StartsWithF(const std::string& s) { return !s.empty() && (s[0] == 'F' || s[0] == 'f'); }

bool IsNodePart(std::int32_t part) { return part == kPartNodes || part == kExportPartUpperColumn; }
bool IsRunPart(std::int32_t part) { return part == kPartGirders || part == kPartWalls; }

// Takes outline points in order: a point at or after the fourth that lies on
// the first point closes the outline early, and a point on the one taken
// before it adds nothing.
void TakeOutline(TComplexItemRec& item, const std::vector<GeomPoint>& points, std::size_t count) {
  for (std::size_t i = 0; i < count && i < points.size(); ++i) {
    const GeomPoint p = points[i];
    if (!item.Vertices.empty()) {
      const TExportVertex& first = item.Vertices.front();
      const TExportVertex& last = item.Vertices.back();
      if (i >= 3 && Dist(p.x, p.y, first.X, first.Y) <= kSamePointTolerance) continue;
      if (!(Dist(p.x, p.y, last.X, last.Y) > kSamePointTolerance)) continue;
    }
    if (static_cast<int>(item.Vertices.size()) >= kExportMaxVertices) break;
    TExportVertex v;
    v.X = p.x;
    v.Y = p.y;
    item.Vertices.push_back(v);
  }
}

// The arc of an edge: counter-clockwise from its start to its end, or from
// its end back to its start for a negative radius.
ArcRec EdgeArc(const TExportVertex& a, const TExportVertex& b) {
  ArcRec arc{};
  arc.CentreX = a.CentreX;
  arc.CentreY = a.CentreY;
  arc.Radius = std::fabs(a.Radius);
  const bool forward = a.Radius > 0;
  arc.StartX = forward ? a.X : b.X;
  arc.StartY = forward ? a.Y : b.Y;
  arc.EndX = forward ? b.X : a.X;
  arc.EndY = forward ? b.Y : a.Y;
  return arc;
}

float ArcEdgeLength(const ArcRec& arc) {
  return ArcLength_Calc(arc.StartX, arc.StartY, arc.CentreX, arc.CentreY, arc.EndX, arc.EndY, arc.Radius);
}

GeomPoint Mid(GeomPoint a, GeomPoint b) {
  return GeomPoint{F((static_cast<long double>(a.x) + b.x) / 2), F((static_cast<long double>(a.y) + b.y) / 2)};
}

// The outline with the mid point of every arc edge inserted after its start.
std::vector<GeomPoint> AreaOutline(const TComplexItemRec& item) {
  std::vector<GeomPoint> out;
  const std::size_t n = item.Vertices.size();
  for (std::size_t e = 0; e < n; ++e) {
    const TExportVertex& a = item.Vertices[e];
    out.push_back(GeomPoint{a.X, a.Y});
    if (a.Radius == 0 || n < 2) continue;
    const TExportVertex& b = item.Vertices[(e + 1) % n];
    const GeomPoint chord = Mid(GeomPoint{a.X, a.Y}, GeomPoint{b.X, b.Y});
    SegmentExtend(a.CentreX, a.CentreY, chord.x, chord.y, kChordExtension);
    const SegmentRec ray{ExtSegPoints[0], ExtSegPoints[1], ExtSegPoints[2], ExtSegPoints[3]};
    bool f1 = false, f2 = false;
    GeomPoint p1{}, p2{};
    GeomMode = kGeomModeNormal;
    SegmentArcIntersect(EdgeArc(a, b), ray, f1, f2, p1, p2);
    if (f1) {
      out.push_back(p1);
    } else if (f2) {
      out.push_back(p2);
    }
  }
  return out;
}

float RoundTo2(long double v) { return F(std::floor(v * 100.0L + 0.5L) / 100.0L); }

// Four corners around a crossing of the diagonals at equal distances, with
// equal heights above and below it.
bool IsExportRectangle(const std::vector<GeomPoint>& p, GeomPoint& centre) {
  if (p.size() != 4) return false;
  GeomMode = kGeomModeNormal;
  if (!SegmentIntersect(SegmentRec{p[0].x, p[0].y, p[2].x, p[2].y}, SegmentRec{p[1].x, p[1].y, p[3].x, p[3].y},
                        centre)) {
    return false;
  }
  long double dMin = 1e30L, dMax = -1e30L, hMin = 1e30L, hMax = -1e30L;
  for (const GeomPoint& c : p) {
    const long double d = Dist(c, centre);
    const long double h = std::sqrt(2.0L) * std::fabs(static_cast<long double>(c.y) - centre.y);
    dMin = std::min(dMin, d);
    dMax = std::max(dMax, d);
    hMin = std::min(hMin, h);
    hMax = std::max(hMax, h);
  }
  return dMax - dMin < kCornerTolerance && hMax - hMin < kCornerTolerance;
}

// Whether the diagonal a -> c crosses an edge of the outline that does not
// end at a, b or c.
bool DiagonalCrossesEdges(const std::vector<GeomPoint>& v, std::size_t a, std::size_t b, std::size_t c) {
  const std::size_t k = v.size();
  const SegmentRec diag{v[a].x, v[a].y, v[c].x, v[c].y};
  for (std::size_t i = 0; i < k; ++i) {
    const std::size_t j = (i + 1) % k;
    if (i == a || i == b || i == c || j == a || j == b || j == c) continue;
    GeomPoint p{};
    GeomMode = kGeomModeNormal;
    if (SegmentIntersect(diag, SegmentRec{v[i].x, v[i].y, v[j].x, v[j].y}, p)) return true;
  }
  return false;
}

// Bounding box of an item, arcs by their whole circle.
TPlanBox ItemBox(const TComplexItemRec& it) {
  TPlanBox b;
  for (const TExportVertex& v : it.Vertices) {
    b.Add(v.X, v.Y);
    if (v.Radius != 0) b.Add(v.CentreX, v.CentreY, std::fabs(v.Radius));
  }
  return b;
}

struct Crossing {
  std::int32_t Edge;
  std::int32_t Part;
  long double Pos;
  float X, Y;
};

bool WithinBoth(float ax, float ay, float bx, float by, float tol) {
  return std::fabs(static_cast<long double>(ax) - bx) <= tol && std::fabs(static_cast<long double>(ay) - by) <= tol;
}

TComplexPtRec PointRec(float x, float y, std::uint8_t corner, std::int32_t part, const TExportVertex& edge) {
  TComplexPtRec p{};
  p.X = x;
  p.Y = y;
  p.Corner = corner;
  p.Part = part;
  if (edge.Radius != 0) {
    p.Kind = 2;
    p.ArcCentreX = edge.CentreX;
    p.ArcCentreY = edge.CentreY;
    p.ArcRadius = edge.Radius;
  }
  return p;
}

}  // namespace

bool ExportNeighbourSearch::Enabled = true;

bool MakeComplexItem(TComplexExport& ex, const TPlanExportItem& drawn) {
  TComplexItemRec it;
  it.ShapeCode = drawn.ShapeCode;
  it.Part = drawn.Part;
  it.Name.clear();
  it.Name = drawn.Name;
  it.Index = drawn.Index;
  it.FirstSeg = drawn.FirstSeg;
  it.SegCount = drawn.LastSeg - drawn.FirstSeg + 1;
  // Nodes and regions are registered with (-1, level); runs with (start, end).
  if (IsRunPart(it.Part)) {
    it.Level1 = drawn.Level1;
    it.Level2 = drawn.Level2;
  } else {
    it.Level1 = drawn.Level2;
    it.Level2 = drawn.Level1;
  }
  if (it.Part == kPartNodes && it.Level1 == kPedestalOnly) it.Level1 = 0;

  bool valid = false;
  if (IsNodePart(it.Part) && it.ShapeCode == kExportCircleItem) {
    TExportVertex v;
    v.X = v.CentreX = drawn.CircleX;
    v.Y = v.CentreY = drawn.CircleY;
    v.Radius = drawn.CircleRadius;
    it.Vertices.push_back(v);
    valid = true;
  } else if (IsNodePart(it.Part)) {
    TakeOutline(it, drawn.Points, StartsWithF(drawn.Name) ? 12 : 4);
    valid = it.Vertices.size() >= 3;
  } else if (IsRunPart(it.Part)) {
    TakeOutline(it, drawn.Points, 8);
    for (TExportVertex& v : it.Vertices) {
      v.CentreX = drawn.ArcData[2];
      v.CentreY = drawn.ArcData[3];
    }
    if (std::fabs(drawn.ArcData[2]) < 9000.0f) {
      if (it.Vertices.size() > 0) it.Vertices[0].Radius = drawn.ArcData[0];
      if (it.Vertices.size() > 2) it.Vertices[2].Radius = drawn.ArcData[1];
    }
    valid = it.Vertices.size() >= 4;
  } else {
    it.FirstSeg = -1;
    for (const GeomPoint& p : drawn.Points) {
      if (static_cast<int>(it.Vertices.size()) >= kExportMaxVertices) break;
      TExportVertex v;
      v.X = p.x;
      v.Y = p.y;
      it.Vertices.push_back(v);
    }
    valid = it.Vertices.size() >= 3;
  }
  if (!valid) return false;
  CalcExportItemArea(it);
  ex.Items.push_back(std::move(it));
  return true;
}

float ExportTriangleArea(GeomPoint p1, GeomPoint p2, GeomPoint p3) {
  const long double a = Dist(p1, p2), b = Dist(p1, p3);
  if (a == 0 || b == 0) return 0.0f;
  const long double t = static_cast<long double>(PointTurns(p1, p3)) - PointTurns(p1, p2);
  return F(a * b * std::sin(kTwoPi * t) / 2.0L);
}

bool ExportTriangleCentroid(GeomPoint p0, GeomPoint p1, GeomPoint p2, GeomPoint& centroid) {
  const GeomPoint m12 = Mid(p1, p2), m20 = Mid(p2, p0);
  GeomMode = kGeomModeNormal;
  return SegmentIntersect(SegmentRec{p0.x, p0.y, m12.x, m12.y}, SegmentRec{p1.x, p1.y, m20.x, m20.y}, centroid);
}

bool PointInExportItem(const std::vector<GeomPoint>& outline, float rayLength, GeomPoint p, std::int32_t mode) {
  if (mode < 9000) {
    for (const GeomPoint& v : outline) {
      if (WithinBoth(v.x, v.y, p.x, p.y, kSamePointTolerance)) return true;
    }
  }
  const bool strict = mode > 9000;
  const std::size_t k = outline.size();
  if (k < 2) return false;
  // Which rays can reach an edge at all: the edge's angular span seen from the
  // point, widened well beyond the snapping of the intersection; edges right
  // at the point are always tried.
  struct Span {
    long double from, width;  // radians
    bool always;
  };
  std::vector<Span> spans(k);
  for (std::size_t i = 0; i < k; ++i) {
    const GeomPoint a = outline[i], b = outline[(i + 1) % k];
    const long double ax = static_cast<long double>(a.x) - p.x, ay = static_cast<long double>(a.y) - p.y;
    const long double bx = static_cast<long double>(b.x) - p.x, by = static_cast<long double>(b.y) - p.y;
    const long double ex = bx - ax, ey = by - ay, el2 = ex * ex + ey * ey;
    long double t = el2 > 0 ? -(ax * ex + ay * ey) / el2 : 0;
    t = std::clamp(t, 0.0L, 1.0L);
    const long double near = std::hypot(ax + t * ex, ay + t * ey);
    Span s{0, 0, near < 0.05L};
    if (!s.always) {
      const long double aa = std::atan2(ay, ax);
      long double d = std::atan2(by, bx) - aa;
      while (d > kPi) d -= kTwoPi;
      while (d < -kPi) d += kTwoPi;
      const long double margin = 0.01L + 0.01L / near;
      s.from = (d >= 0 ? aa : aa + d) - margin;
      s.width = std::fabs(d) + 2 * margin;
    }
    spans[i] = s;
  }
  for (int deg = 1; deg <= 360; ++deg) {
    const long double a = deg * kPi / 180.0L;
    const SegmentRec ray{p.x, p.y, F(p.x + rayLength * std::cos(a)), F(p.y + rayLength * std::sin(a))};
    bool crossed = false;
    for (std::size_t i = 0; i < k && !crossed; ++i) {
      if (!spans[i].always) {
        long double off = std::fmod(a - spans[i].from, kTwoPi);
        if (off < 0) off += kTwoPi;
        if (off > spans[i].width) continue;
      }
      const GeomPoint u = outline[i], w = outline[(i + 1) % k];
      GeomPoint hit{};
      GeomMode = kGeomModeNormal;
      crossed = SegmentIntersect(ray, SegmentRec{u.x, u.y, w.x, w.y}, hit);
      // The strict test: a crossing at the point itself settles the ray as missing.
      if (crossed && strict && WithinBoth(hit.x, hit.y, p.x, p.y, kSamePointTolerance)) {
        crossed = false;
        break;
      }
    }
    if (!crossed) return false;
  }
  return true;
}

std::vector<TExportTriangle> TriangulateExportItem(const std::vector<GeomPoint>& outline) {
  std::vector<TExportTriangle> out;
  std::vector<GeomPoint> v = outline;
  const std::size_t n = v.size();
  if (n < 3) return out;
  for (std::size_t round = 0; round + 2 < n && v.size() >= 3; ++round) {
    const std::size_t k = v.size();
    std::size_t a = 0;
    for (std::size_t t = 0; t + 1 < k; ++t) {
      a = t;
      const std::size_t b = (a + 1) % k, c = (a + 2) % k;
      if (k == 3) break;
      if (!DiagonalCrossesEdges(v, a, b, c) && PointInExportItem(v, kInsideRayLength, Mid(v[a], v[c]))) break;
    }
    const std::size_t b = (a + 1) % k, c = (a + 2) % k;
    out.push_back(TExportTriangle{{v[a], v[b], v[c]}});
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(b));
    const std::size_t newA = b > a ? a : a - 1;
    std::rotate(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(newA), v.end());
  }
  return out;
}

float CalcExportItemArea(TComplexItemRec& item) {
  if (item.ShapeCode == kExportCircleItem && item.Vertices.size() == 1) {
    // A round member: its circle.
    const TExportVertex& v = item.Vertices[0];
    item.Area = F(kPi * v.Radius * v.Radius);
    item.LabelX = v.CentreX;
    item.LabelY = v.CentreY;
    return item.Area;
  }
  const std::vector<GeomPoint> outline = AreaOutline(item);
  GeomPoint centre{};
  if (IsExportRectangle(outline, centre)) {
    item.Area = F(static_cast<long double>(RoundTo2(Dist(outline[0], outline[1]))) *
                  RoundTo2(Dist(outline[1], outline[2])));
    item.LabelX = centre.x;
    item.LabelY = centre.y;
    return item.Area;
  }
  long double sum = 0, best = -1;
  for (const TExportTriangle& t : TriangulateExportItem(outline)) {
    const float a = ExportTriangleArea(t.P[0], t.P[1], t.P[2]);
    sum += a;
    if (std::fabs(a) > best) {
      best = std::fabs(a);
      GeomPoint c{};
      if (ExportTriangleCentroid(t.P[0], t.P[1], t.P[2], c)) {
        item.LabelX = c.x;
        item.LabelY = c.y;
      }
    }
  }
  item.Area = F(std::fabs(sum));
  return item.Area;
}

namespace {

// SegmentsApart's test with its parts worked out beforehand (TApartBox): the
// box of each straight edge of the items (and of each item whose edges are
// all straight) once per floor, the reach of an own edge once per edge.
// BoxesApart then gives what SegmentsApart gives for the two edges, and for an
// item what it gives for every one of its edges, which are passed over
// together.
TApartBox EdgeApartBox(const TExportVertex& a, const TExportVertex& b) {
  if (a.Radius != 0) return TApartBox{};
  return ApartBox(a.X, a.Y, b.X, b.Y);
}

// The straight edge a-b cannot meet an edge fa-fb lengthened by
// kEdgeExtension when SegmentsApart holds for them: the lengthening (0.005)
// and the snapping of a crossing to either edge's ends (0.001) stay well
// inside its margin.
static_assert(kEdgeExtension + 0.001f + 0.004f < kSegmentsApartMargin);

// Every edge of an item at once: the box of its vertices, usable when all its
// edges are.
TApartBox ItemApartBox(const TComplexItemRec& it) {
  TApartBox box;
  const std::size_t m = it.Vertices.size();
  for (std::size_t f = 0; f < m; ++f) {
    const TApartBox e = EdgeApartBox(it.Vertices[f], it.Vertices[(f + 1) % m]);
    if (!e.usable) return TApartBox{};
    if (!box.usable) {
      box = e;
      continue;
    }
    box.x0 = std::min(box.x0, e.x0);
    box.x1 = std::max(box.x1, e.x1);
    box.y0 = std::min(box.y0, e.y0);
    box.y1 = std::max(box.y1, e.y1);
  }
  return box;
}

// What the point search of one floor keeps between its items: the grid of
// item boxes, the straight boxes, and working lists reused item after item.
struct TPointSearch {
  TNeighbourGrid grid;
  std::vector<TApartBox> items;          // per item
  std::vector<std::size_t> firstEdge;    // per item, into edges
  std::vector<TApartBox> edges;          // per edge of every item
  std::vector<TExportVertex> work;
  std::vector<std::size_t> near, others;
  std::vector<Crossing> xs, kept;
};

void AddMemberPoints(TComplexExport& ex, std::size_t i, const std::vector<std::int32_t>& wanted,
                     TPointSearch& search) {
  TNeighbourGrid& grid = search.grid;
  TComplexItemRec& item = ex.Items[i];
  std::vector<TExportVertex>& work = search.work;
  work = item.Vertices;
  const bool round = item.ShapeCode == kExportCircleItem;
  if (round && !work.empty()) work[0].X = F(static_cast<long double>(work[0].CentreX) - work[0].Radius);
  if (round && !work.empty()) work[0].Y = work[0].CentreY;
  const std::size_t n = work.size();

  std::vector<Crossing>& xs = search.xs;
  xs.clear();
  const TPlanBox& own = grid.box(i);
  std::vector<std::size_t>& others = search.others;
  others.clear();
  if (!round) {
    std::vector<std::size_t>& near = search.near;
    grid.Candidates(own, kNearMargin, near);
    for (std::size_t j : near) {
      const TComplexItemRec& o = ex.Items[j];
      if (j == i || o.ShapeCode == -1 || o.ShapeCode == kExportCircleItem) continue;
      if (!own.Meets(grid.box(j), kNearMargin)) continue;  // too far apart to cross
      if (std::find(wanted.begin(), wanted.end(), o.Part) == wanted.end()) continue;
      others.push_back(j);
    }
  }

  long double run = 0;
  for (std::size_t e = 0; e < n; ++e) {
    const TExportVertex& a = work[e];
    const TExportVertex& b = work[(e + 1) % n];
    const bool arcE = a.Radius != 0;
    const ArcRec arcRec = EdgeArc(a, b);
    const long double len = arcE ? static_cast<long double>(ArcEdgeLength(arcRec)) : Dist(a.X, a.Y, b.X, b.Y);
    const SegmentRec seg{a.X, a.Y, b.X, b.Y};
    // Edges apart are passed over only with the grid (the full scan tests them).
    TApartBox reach;
    if (!arcE && ExportNeighbourSearch::Enabled) reach = ApartReach(EdgeApartBox(a, b));
    for (std::size_t j : others) {
      if (BoxesApart(reach, search.items[j])) continue;
      const TComplexItemRec& o = ex.Items[j];
      const std::size_t m = o.Vertices.size();
      const TApartBox* edgeBoxes = search.edges.data() + search.firstEdge[j];
      for (std::size_t f = 0; f < m; ++f) {
        if (BoxesApart(reach, edgeBoxes[f])) continue;
        const TExportVertex& fa = o.Vertices[f];
        const TExportVertex& fb = o.Vertices[(f + 1) % m];
        const bool arcF = fa.Radius != 0;
        SegmentRec fseg{};
        if (!arcF) {
          SegmentExtend(fa.X, fa.Y, fb.X, fb.Y, kEdgeExtension);
          fseg = SegmentRec{ExtSegPoints[0], ExtSegPoints[1], ExtSegPoints[2], ExtSegPoints[3]};
        }
        GeomPoint hits[2];
        bool found[2] = {false, false};
        if (!arcE && !arcF) {
          GeomMode = kGeomModeNormal;
          found[0] = SegmentIntersect(seg, fseg, hits[0]);
        } else if (!arcE) {
          GeomMode = kGeomModeNormal;
          SegmentArcIntersect(EdgeArc(fa, fb), seg, found[0], found[1], hits[0], hits[1]);
        } else if (!arcF) {
          GeomMode = kGeomModeNormal;
          SegmentArcIntersect(arcRec, fseg, found[0], found[1], hits[0], hits[1]);
        } else {
          GeomMode = kGeomModeNormal;
          ArcArcIntersect(arcRec, EdgeArc(fa, fb), found[0], found[1], hits[0], hits[1]);
        }
        for (int h = 0; h < 2; ++h) {
          if (!found[h]) continue;
          const GeomPoint p = hits[h];
          long double pos;
          if (!arcE) {
            if (Dist(p.x, p.y, a.X, a.Y) <= kCornerTolerance || Dist(p.x, p.y, b.X, b.Y) <= kCornerTolerance) continue;
            if (!xs.empty() && Dist(p.x, p.y, xs.back().X, xs.back().Y) <= kNeighbourTolerance) continue;
            pos = run + Dist(a.X, a.Y, p.x, p.y);
          } else {
            bool atVertex = false;
            for (const TExportVertex& v : item.Vertices) atVertex = atVertex || WithinBoth(p.x, p.y, v.X, v.Y, kCornerTolerance);
            if (atVertex) continue;
            long double along = ArcLength_Calc(arcRec.StartX, arcRec.StartY, arcRec.CentreX, arcRec.CentreY, p.x, p.y,
                                               arcRec.Radius);
            if (a.Radius < 0) along = len - along;
            pos = run + along;
          }
          xs.push_back(Crossing{static_cast<std::int32_t>(e), o.Part, pos, p.x, p.y});
        }
      }
    }
    run += len;
  }

  // One point per place, snapped onto the corners' lines, in outline order.
  std::vector<Crossing>& kept = search.kept;
  kept.clear();
  for (const Crossing& c : xs) {
    bool dup = false;
    for (const Crossing& k : kept) dup = dup || WithinBoth(c.X, c.Y, k.X, k.Y, kCornerTolerance);
    if (!dup) kept.push_back(c);
  }
  for (Crossing& c : kept) {
    for (const TExportVertex& v : work) {
      if (std::fabs(static_cast<long double>(c.X) - v.X) < kCornerTolerance) {
        c.X = v.X;
        break;
      }
    }
    for (const TExportVertex& v : work) {
      if (std::fabs(static_cast<long double>(c.Y) - v.Y) < kCornerTolerance) {
        c.Y = v.Y;
        break;
      }
    }
  }
  kept.erase(std::remove_if(kept.begin(), kept.end(), [](const Crossing& c) { return c.Pos <= 0; }), kept.end());
  std::stable_sort(kept.begin(), kept.end(), [](const Crossing& x, const Crossing& y) { return x.Pos < y.Pos; });

  item.FirstPoint = static_cast<std::int32_t>(ex.Points.size());
  for (std::size_t b = 0; b < n; ++b) {
    ex.Points.push_back(PointRec(work[b].X, work[b].Y, 1, item.Part, work[b]));
    for (const Crossing& c : kept) {
      if (c.Edge == static_cast<std::int32_t>(b)) ex.Points.push_back(PointRec(c.X, c.Y, 0, c.Part, work[b]));
    }
  }
  item.EndPoint = static_cast<std::int32_t>(ex.Points.size());

  // An arc run is labelled half way along the circle between its two sides.
  if (item.ShapeCode == 2 && n >= 4) {
    const TExportVertex& c0 = work[0];
    const TExportVertex& c1 = work[1];
    const GeomPoint centre{c0.CentreX, c0.CentreY};
    const float r0 = std::fabs(c0.Radius);
    const long double mid = (static_cast<long double>(r0) + std::fabs(work[2].Radius)) / 2.0L;
    const long double start = PointTurns(centre, GeomPoint{c0.X, c0.Y});
    long double angle;
    if (c0.Radius > 0) {
      angle = start + ArcAngleRatio(c0.X, c0.Y, centre.x, centre.y, c1.X, c1.Y, r0) / 2.0L;
    } else {
      angle = start - ArcAngleRatio(c1.X, c1.Y, centre.x, centre.y, c0.X, c0.Y, r0) / 2.0L;
    }
    item.LabelX = F(centre.x + mid * std::cos(kTwoPi * angle));
    item.LabelY = F(centre.y + mid * std::sin(kTwoPi * angle));
  }
}

void PrepareSearch(const TComplexExport& ex, TPointSearch& search) {
  std::vector<TPlanBox> boxes;
  boxes.reserve(ex.Items.size());
  search.items.clear();
  search.firstEdge.clear();
  search.edges.clear();
  for (const TComplexItemRec& it : ex.Items) {
    boxes.push_back(ItemBox(it));
    search.items.push_back(ItemApartBox(it));
    search.firstEdge.push_back(search.edges.size());
    const std::size_t m = it.Vertices.size();
    for (std::size_t f = 0; f < m; ++f) search.edges.push_back(EdgeApartBox(it.Vertices[f], it.Vertices[(f + 1) % m]));
  }
  search.grid = TNeighbourGrid(std::move(boxes), ExportNeighbourSearch::Enabled);
}

// The parts whose outlines may cross a member of each part.
const std::vector<std::int32_t> kCrossingRuns{kPartGirders, kPartWalls};
const std::vector<std::int32_t> kCrossingGirder{kPartNodes, kPartGirders, kPartWalls};

}  // namespace

void AddMemberOutlinePoints(TComplexExport& ex, std::size_t i, const std::vector<std::int32_t>& wanted) {
  TPointSearch search;
  PrepareSearch(ex, search);
  AddMemberPoints(ex, i, wanted, search);
}

void AddRegionOutlinePoints(TComplexExport& ex, std::size_t i) {
  TComplexItemRec& item = ex.Items[i];
  item.FirstPoint = static_cast<std::int32_t>(ex.Points.size());
  TPlanBox box;
  for (const TExportVertex& v : item.Vertices) {
    TComplexPtRec p{};
    p.X = v.X;
    p.Y = v.Y;
    ex.Points.push_back(p);
    box.Add(v.X, v.Y);
  }
  item.EndPoint = static_cast<std::int32_t>(ex.Points.size());
  if (!item.Vertices.empty()) {
    item.LabelX = F((static_cast<long double>(box.x0) + box.x1) / 2);
    item.LabelY = F((static_cast<long double>(box.y0) + box.y1) / 2);
  }
}

void BuildComplexPoints(TComplexExport& ex, const std::function<void(int, int)>& progress) {
  ex.Points.clear();
  TPointSearch search;
  PrepareSearch(ex, search);
  // Every corner and about as many crossings.
  ex.Points.reserve(2 * search.edges.size());
  const int count = static_cast<int>(ex.Items.size());
  for (int i = 0; i < count; ++i) {
    if (progress) progress(i, count);
    const std::int32_t part = ex.Items[i].Part;
    if (IsNodePart(part) || part == kPartWalls) {
      AddMemberPoints(ex, i, kCrossingRuns, search);
    } else if (part == kPartGirders) {
      AddMemberPoints(ex, i, kCrossingGirder, search);
    } else {
      AddRegionOutlinePoints(ex, i);
    }
  }
}

}  // namespace vorn
