/*
 * Rebuilds the regions of one kind from the floor's line segments. The old regions and their
 * stored outlines are read first, because the table is then cleared and the location file
 * overwritten. Each segment is walked from both its ends, taking the sharpest left turn at each
 * node until the path closes; the loop is reduced to its corners, tested for its direction and
 * stored if it is new. Old regions are then matched to the new ones, first by equal corner cycles
 * and then by covered area, and label points and default codes are filled in last.
 */
#include "plan/model/region_tracing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/rounding.h"
#include "grid/plane_geometry.h"
#include "plan/model/fsz_file.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace pfs = platform::fs;

namespace {

// Fills the unused slots of SPoint, EdgeRow and EdgeSeg. Outline readers stop at the first value
// above 9000, so node numbers have to stay at or below that.
constexpr std::int32_t kEmptySlot = 9999;
constexpr std::int32_t kNone = 9999;
// Faces named in one message about regions that could not be stored.
constexpr std::size_t kMaxFacesNamed = 5;

// What differs between the two kinds, pointing into the model and owning nothing. The count is a
// reference, so MakeRegions changes the model's counter although it takes this struct by value.
struct KindRefs {
  bool slab;
  TFszSlabRec* regions;
  std::int32_t& count;
  TFszSRRec (*flags)[kFszSegmentCapacity];
  float (*locX)[kFszOutlineSlots];
  float (*locY)[kFszOutlineSlots];
  const char* stem;
  const char* kindName;
};

// A node of the walk with the segment on which the walk leaves it. The segment of one entry thus
// leads to the node of the next, and in a closed loop that of the last entry leads back to the
// first.
struct PathEntry {
  std::int32_t node;
  std::int32_t line;
  std::int32_t seg;
};

GeomPoint MovedPos(const TFszModel& m, std::int32_t node) {
  const TFszColumnRec& c = m.Column[node];
  return GeomPoint{static_cast<float>(static_cast<long double>(c.X) + c.SetBackX),
                   static_cast<float>(static_cast<long double>(c.Y) + c.SetBackY)};
}

GeomPoint PlanPos(const TFszModel& m, std::int32_t node) { return GeomPoint{m.Column[node].X, m.Column[node].Y}; }

// Direction of q seen from v, a fraction of a full turn counter-clockwise from +X.
float DirectionTurns(GeomPoint v, GeomPoint q) {
  const long double dx = static_cast<long double>(q.x) - v.x;
  const long double dy = static_cast<long double>(q.y) - v.y;
  const float r = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  // Coincident points have no direction; they get 0, the same value as straight to the right.
  if (r == 0.0f) return 0.0f;
  // The reference point lies at distance r to the right of v, so the angle is measured from +X. A
  // point straight above v gives 0.25, one to its left 0.5.
  return ArcAngleRatio(static_cast<float>(static_cast<long double>(v.x) + r), v.y, v.x, v.y, q.x, q.y, r);
}

std::int32_t Segments(const TFszModel& m, std::int32_t line) {
  return std::clamp<std::int32_t>(m.LineSegCount[line], 0, kFszSegmentCapacity);
}

std::string PointText(GeomPoint p) { return "X=" + Num_Str3(p.x) + " Y=" + Num_Str3(p.y); }

// Traces faces for one kind. The node index is built once in the constructor, so the model's lines
// and nodes must not change while the tracer is in use. TraceLine drives a walk, and
// NextRegionEdge moves the current segment along as a side effect.
class RegionTracer {
 public:
  RegionTracer(TFszModel& m, KindRefs& k);

  // All regions whose walks start on the segments of one line.
  void TraceLine(std::int32_t line, bool forward, std::int32_t& count);

  // Faces that ran counter-clockwise but could not be stored.
  std::vector<std::vector<std::int32_t>> tooManyCorners;
  std::vector<std::vector<std::int32_t>> beyondTable;

  // Slabs are traced on the moved positions (setback added), mat slabs on the plain node
  // positions. The location file is written with the same choice, so a later rebuild compares like
  // with like.
  GeomPoint TracePos(std::int32_t node) const { return k_.slab ? MovedPos(m_, node) : PlanPos(m_, node); }

 private:
  // The exclude flag comes from the kind's own table, so a segment can be shut out for slabs and
  // still bound mat slabs.
  bool Walkable(std::int32_t line, std::int32_t seg) const {
    const TFszLineRec& l = m_.Line[line][seg];
    if (l.Kind == -1 || k_.flags[line][seg].RegionExcludeFlag != 0) return false;
    return ValidNode(l.StColumn) && ValidNode(l.EdColumn);
  }
  bool ValidNode(std::int32_t n) const { return n >= 0 && n < m_.ColumnCount && n < kFszNodeCapacity; }
  std::int32_t NextRegionEdge(std::int32_t node, float back);
  void SimplifyRegionPath(std::size_t h, std::vector<std::int32_t>& vertices, std::vector<PathEntry>& segs) const;
  bool IsInnerRegion(const std::vector<std::int32_t>& vertices) const;
  void Keep(const std::vector<std::int32_t>& vertices, const std::vector<PathEntry>& segs, std::int32_t& count);

  TFszModel& m_;
  KindRefs& k_;
  // Segments ending at each node (line, position), in line and position
  // order, and how many segment ends (deleted segments too) each node has.
  std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> atNode_;
  std::vector<std::int32_t> endCount_;
  std::vector<PathEntry> path_;
  std::int32_t startLine_ = 0;
  bool forward_ = true;
  std::int32_t curLine_ = 0;
  std::int32_t curSeg_ = 0;  // real position in its line
  // Whether the segment chosen last is an arc; TraceLine needs it to accept a loop of just two
  // segments.
  bool arcChosen_ = false;
};

RegionTracer::RegionTracer(TFszModel& m, KindRefs& k) : m_(m), k_(k) {
  const std::int32_t nodes = std::clamp<std::int32_t>(m.ColumnCount, 0, kFszNodeCapacity);
  atNode_.resize(nodes);
  endCount_.assign(nodes, 0);
  const std::int32_t lines = std::clamp<std::int32_t>(m.LineCount, 0, kFszLineCapacity);
  for (std::int32_t r = 0; r < lines; ++r) {
    for (std::int32_t s = 0; s < Segments(m, r); ++s) {
      const TFszLineRec& l = m.Line[r][s];
      // A segment that starts and ends at one node adds two ends here but is listed only once
      // below, so it is weighed once as a candidate.
      for (std::int32_t n : {l.StColumn, l.EdColumn}) {
        if (n >= 0 && n < nodes) ++endCount_[n];
      }
      if (!ValidNode(l.StColumn) || !ValidNode(l.EdColumn)) continue;
      atNode_[l.StColumn].emplace_back(r, s);
      if (l.EdColumn != l.StColumn) atNode_[l.EdColumn].emplace_back(r, s);
    }
  }
}

// Forward, segments are taken first to last from StColumn to EdColumn; in reverse, last to first
// and the other way round. The two calls together walk each usable segment in both directions, and
// so try the face on either side of it.
void RegionTracer::TraceLine(std::int32_t line, bool forward, std::int32_t& count) {
  startLine_ = line;
  forward_ = forward;
  const std::int32_t n = Segments(m_, line);
  // Every return to a node already on the path closes the loop, so a walk
  // ends after at most one step per node; the bound only guards bad data.
  const std::int32_t maxSteps = m_.ColumnCount + 2;
  for (std::int32_t p = 0; p < n; ++p) {
    const std::int32_t s = forward ? p : n - 1 - p;
    if (!Walkable(line, s)) continue;
    const TFszLineRec& l = m_.Line[line][s];
    const std::int32_t start = forward ? l.StColumn : l.EdColumn;
    std::int32_t prev = start;
    std::int32_t cur = forward ? l.EdColumn : l.StColumn;
    path_.assign(1, PathEntry{start, line, s});
    curLine_ = line;
    curSeg_ = s;
    for (std::int32_t step = 0; step < maxSteps; ++step) {
      const TFszLineRec& walked = m_.Line[curLine_][curSeg_];
      // An arc's direction is taken towards its middle point, not its far end. Otherwise two arcs,
      // or an arc and a line, joining the same two nodes would seem to leave in the same
      // direction.
      const GeomPoint back = walked.Kind == 2 ? GeomPoint{walked.MidX, walked.MidY} : TracePos(prev);
      const float b = DirectionTurns(TracePos(cur), back);
      const std::int32_t far = NextRegionEdge(cur, b);
      if (far == kNone) break;  // dead end: this start is given up
      const std::size_t len = path_.size();
      std::size_t h = len;
      for (std::size_t j = 0; j < len; ++j) {
        // The path ends with prev here, so len - j == 1 means that far is the node just left. Such
        // a two-segment loop counts only if the chosen segment is an arc; any earlier node closes
        // the loop at once. With A, B, C on the path, cur D and far B, h is 1 and the face is B,
        // C, D, while A is only the way in.
        if (path_[j].node == far && (len - j > 1 || arcChosen_)) {
          h = j;
          break;
        }
      }
      // Added after the search, and with the segment NextRegionEdge has just chosen, since an
      // entry holds the segment that leaves its node.
      path_.push_back(PathEntry{cur, curLine_, curSeg_});
      if (h == len) {
        prev = cur;
        cur = far;
        continue;
      }
      std::vector<std::int32_t> vertices;
      std::vector<PathEntry> segs;
      SimplifyRegionPath(h, vertices, segs);
      Keep(vertices, segs, count);
      break;
    }
    path_.clear();
  }
}

// Candidates are weighed in line order, within a line in position order (in
// reverse on the start line of a reverse trace); on equal turns the earlier
// candidate stays.
std::int32_t RegionTracer::NextRegionEdge(std::int32_t node, float back) {
  // The turn t runs clockwise from the way back to the candidate, and the smallest one above 0
  // wins, which is the sharpest left turn. Arriving from the left gives back = 0.5: a segment
  // going up (0.25) has t = 0.25, one straight on (0) has 0.5 and one going down (0.75) has 0.75,
  // so the walk goes up. Inner faces therefore come out counter-clockwise.
  float best = 9999.0f;
  std::int32_t result = kNone;
  std::pair<std::int32_t, std::int32_t> bestOrder{0, 0};
  const GeomPoint v = TracePos(node);
  for (const auto& [r, s] : atNode_[node]) {
    if (!Walkable(r, s)) continue;
    if (r == curLine_ && s == curSeg_) continue;
    const TFszLineRec& l = m_.Line[r][s];
    const std::int32_t far = l.StColumn == node ? l.EdColumn : l.StColumn;
    // Slabs pass over a segment whose far node has no other segment end. Mat slabs keep it as a
    // candidate; a walk that enters it finds no way on and is given up.
    if (k_.slab && endCount_[far] < 2) continue;  // an open line end
    const GeomPoint d = l.Kind == 2 ? GeomPoint{l.MidX, l.MidY} : TracePos(far);
    const float o = DirectionTurns(v, d);
    float t = static_cast<float>(static_cast<long double>(back) - o);
    // Brings a negative turn into the range of one full turn: back 0.25 and o 0.75 give 1 - 0.5 =
    // 0.5.
    if (t < 0) t = static_cast<float>(1.0L - std::fabs(static_cast<long double>(back) - o));
    // On the start line of a reverse trace the position is counted from the end, so with 4
    // segments position 3 ranks as 0. The same formula turns the rank back into the real position
    // below.
    const std::pair<std::int32_t, std::int32_t> order{r, (r == startLine_ && !forward_) ? Segments(m_, r) - 1 - s : s};
    // A turn of exactly 0 is refused, as that segment lies in the direction the walk came from.
    if (t > 0 && (t < best || (t == best && result != kNone && order < bestOrder))) {
      best = t;
      bestOrder = order;
      result = far;
    }
  }
  if (result != kNone) {
    curLine_ = bestOrder.first;
    curSeg_ = (bestOrder.first == startLine_ && !forward_) ? Segments(m_, bestOrder.first) - 1 - bestOrder.second
                                                           : bestOrder.second;
    arcChosen_ = m_.Line[curLine_][curSeg_].Kind == 2;
  }
  return result;
}

// Cuts off the way in before h and drops nodes at which the outline does not bend. The vertices
// keep just the corners, but segs keeps each segment of the loop: a rectangle with one extra node
// on a side gives 4 vertices and 5 segments.
void RegionTracer::SimplifyRegionPath(std::size_t h, std::vector<std::int32_t>& vertices,
                                      std::vector<PathEntry>& segs) const {
  const std::vector<PathEntry> work(path_.begin() + static_cast<std::ptrdiff_t>(h), path_.end());
  const std::size_t n = work.size();
  std::vector<bool> dropped(n, false);
  const bool allSame =
      std::all_of(work.begin(), work.end(), [&](const PathEntry& e) { return e.node == work[0].node; });
  if (n >= 2 && !allSame) {
    for (std::size_t k = 0; k < n; ++k) {
      if (dropped[k]) continue;
      // Nearest neighbours of k not yet dropped, searched backwards and forwards around the loop.
      // Going through the remaining ones lets a whole run of in-between nodes disappear one by
      // one.
      std::size_t p = k, q = k;
      for (std::size_t t = 1; t < n; ++t) {
        const std::size_t j = (k + n - t) % n;
        if (!dropped[j]) {
          p = j;
          break;
        }
      }
      for (std::size_t t = 1; t < n; ++t) {
        const std::size_t j = (k + t) % n;
        if (!dropped[j]) {
          q = j;
          break;
        }
      }
      if (p == k || q == k) continue;
      const TFszLineRec& in = m_.Line[work[p].line][work[p].seg];
      // The entry before q holds the segment that runs into q. After earlier drops this need not
      // be the segment leaving k, just as the one leaving p need not end at k.
      const PathEntry& outEntry = work[(q + n - 1) % n];
      const TFszLineRec& out = m_.Line[outEntry.line][outEntry.seg];
      if (in.Kind == 0 && out.Kind == 0) {
        const GeomPoint pk = MovedPos(m_, work[k].node);
        const GeomPoint pp = MovedPos(m_, work[p].node);
        const GeomPoint pq = MovedPos(m_, work[q].node);
        const float a1 = LineAngleTurns(pk.x, pk.y, pp.x, pp.y);
        const float a2 = LineAngleTurns(pk.x, pk.y, pq.x, pq.y);
        // The angles may differ by less than 0.001 of a turn, which is 0.36 degrees. A node whose
        // two neighbours are the same node is kept, since the outline goes out and back there.
        // Moved positions decide this for both kinds.
        if (std::fabs(static_cast<long double>(a1) - a2) < 0.001L && work[p].node != work[q].node) dropped[k] = true;
      } else if (in.Kind == 2 && out.Kind == 2) {
        // Two arcs are joined only if radius and centre are exactly equal. A node between a line
        // and an arc is kept whatever the angle.
        if (in.Radius == out.Radius && in.CentreX == out.CentreX && in.CentreY == out.CentreY) dropped[k] = true;
      }
    }
  }
  std::size_t first = n;
  for (std::size_t k = 0; k < n; ++k) {
    if (dropped[k]) continue;
    if (first == n) first = k;
    vertices.push_back(work[k].node);
  }
  if (first == n) first = 0;
  // Rotated to begin at the first kept corner, so that segs[0] is the segment leaving vertices[0].
  for (std::size_t t = 0; t < n; ++t) segs.push_back(work[(first + t) % n]);
}

// Adds up the angles on the left of the walk, in turns, and compares them with (n - 2) / 2, the
// sum inside an n-cornered polygon. A rectangle walked counter-clockwise gives 4 * 0.25 = 1, as
// expected; walked clockwise it gives 4 * 0.75 = 3, which is 2 off and fails. The limit of 1 lies
// midway, so rounding does not matter. Arcs enter by the straight line between their corners.
bool RegionTracer::IsInnerRegion(const std::vector<std::int32_t>& vertices) const {
  const std::size_t n = vertices.size();
  long double sum = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const GeomPoint v = TracePos(vertices[k]);
    const float a = DirectionTurns(v, TracePos(vertices[(k + n - 1) % n]));
    const float b = DirectionTurns(v, TracePos(vertices[(k + 1) % n]));
    long double d = static_cast<long double>(a) - b;
    if (d < 0) d = 1.0L - std::fabs(d);
    sum += static_cast<float>(d);
  }
  return std::fabs(sum - (static_cast<long double>(n) - 2) * 0.5L) < 1.0L;
}

// A face is usually found again from each of its segments, so repeats are normal and are dropped
// here; the first find fixes its corner order and its place in the table.
void RegionTracer::Keep(const std::vector<std::int32_t>& vertices, const std::vector<PathEntry>& segs,
                        std::int32_t& count) {
  if (!IsInnerRegion(vertices)) return;
  auto known = [](const std::vector<std::vector<std::int32_t>>& faces, const std::vector<std::int32_t>& v) {
    for (const auto& f : faces) {
      if (SameRegionCycle(v, f.data(), static_cast<int>(f.size()))) return true;
    }
    return false;
  };
  // A face with more corners than the outline slots cannot be stored; the
  // user is told instead of the slab silently dropping out.
  if (vertices.size() > static_cast<std::size_t>(kRegionMaxCorners)) {
    if (!known(tooManyCorners, vertices)) tooManyCorners.push_back(vertices);
    return;
  }
  // Tested before the table limit, so that a face already stored is not reported as one that found
  // no room.
  for (std::int32_t i = 0; i < count; ++i) {
    if (SameRegionCycle(vertices, k_.regions[i].SPoint, kFszOutlineSlots)) return;
  }
  if (count >= kRegionMaxCount) {
    if (!known(beyondTable, vertices)) beyondTable.push_back(vertices);
    return;
  }
  // The slot's other fields are not touched; MakeRegions has reset them before the trace.
  TFszSlabRec& r = k_.regions[count];
  for (int k = 0; k < kFszOutlineSlots; ++k) {
    const bool v = static_cast<std::size_t>(k) < vertices.size();
    const bool e = static_cast<std::size_t>(k) < segs.size();
    r.SPoint[k] = v ? vertices[k] : kEmptySlot;
    r.EdgeRow[k] = e ? segs[k].line : kEmptySlot;
    r.EdgeSeg[k] = e ? segs[k].seg : kEmptySlot;
  }
  ++count;
}

// Negative entries are counted too, so a caller that uses the values as node numbers has to check
// their range.
int OutlineLength(const std::int32_t* outline, int slots) {
  int n = 0;
  while (n < slots && outline[n] <= 9000) ++n;
  return n;
}

// A polygon of outline coordinates and its bounding box.
struct Polygon {
  std::vector<GeomPoint> p;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  // Must run after the last point is added and before CoveredShare, which reads the box.
  void Close() {
    if (p.empty()) return;
    minX = maxX = p[0].x;
    minY = maxY = p[0].y;
    for (const GeomPoint& q : p) {
      minX = std::min(minX, q.x);
      maxX = std::max(maxX, q.x);
      minY = std::min(minY, q.y);
      maxY = std::max(maxY, q.y);
    }
  }
  // Counts how often a ray from the point towards +X crosses the sides; an odd number means
  // inside. Comparing both ends with the same strict test counts a corner at height y once and
  // skips level sides, so the division is never by zero.
  bool Contains(double x, double y) const {
    bool in = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
      if ((p[i].y > y) != (p[j].y > y) &&
          x < (static_cast<double>(p[j].x) - p[i].x) * (y - p[i].y) / (static_cast<double>(p[j].y) - p[i].y) + p[i].x) {
        in = !in;
      }
    }
    return in;
  }
};

// Share of `a` (sampled on a 24 x 24 lattice over its box) that lies in `b`,
// and the number of samples inside `a`.
double CoveredShare(const Polygon& a, const Polygon& b, int& inside) {
  constexpr int kSamples = 24;
  inside = 0;
  int both = 0;
  if (a.p.size() < 3 || b.p.size() < 3) return 0;
  // Boxes that do not meet share nothing, which saves the 576 samples; inside stays 0 then.
  if (a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY) return 0;
  for (int i = 0; i < kSamples; ++i) {
    // Samples sit in the middle of the lattice cells: a box from 0 to 24 is sampled at 0.5, 1.5
    // and so on to 23.5.
    const double x = a.minX + (a.maxX - a.minX) * (i + 0.5) / kSamples;
    for (int j = 0; j < kSamples; ++j) {
      const double y = a.minY + (a.maxY - a.minY) * (j + 0.5) / kSamples;
      if (!a.Contains(x, y)) continue;
      ++inside;
      if (b.Contains(x, y)) ++both;
    }
  }
  return inside == 0 ? 0 : static_cast<double>(both) / inside;
}

// Sums the cross products of successive corners; the absolute value makes the result independent
// of the direction of the outline.
double Area(const Polygon& a) {
  double s = 0;
  for (std::size_t i = 0, j = a.p.size() - 1; i < a.p.size(); j = i++) {
    s += static_cast<double>(a.p[j].x) * a.p[i].y - static_cast<double>(a.p[i].x) * a.p[j].y;
  }
  return std::fabs(s) / 2;
}

// Kept apart from the openings and steps because several new regions may take the name of one old
// region. A rebuild clears the whole record, so a new attribute survives only if it is added here
// or in CopyOpeningsAndSteps.
void CopyName(TFszSlabRec& to, const TFszSlabRec& from) {
  to.Name = from.Name;
  to.reserved263 = from.reserved263;
  to.Level = from.Level;
  to.BelowCode = from.BelowCode;
}

void CopyOpeningsAndSteps(TFszSlabRec& to, const TFszSlabRec& from) {
  to.OpenCount = from.OpenCount;
  std::copy(std::begin(from.OpenPos), std::end(from.OpenPos), std::begin(to.OpenPos));
  std::copy(std::begin(from.OpenName), std::end(from.OpenName), std::begin(to.OpenName));
  std::copy(std::begin(from.OpenMulti), std::end(from.OpenMulti), std::begin(to.OpenMulti));
  std::copy(std::begin(from.reserved357), std::end(from.reserved357), std::begin(to.reserved357));
  to.StepCount = from.StepCount;
  std::copy(std::begin(from.StepPos), std::end(from.StepPos), std::begin(to.StepPos));
  std::copy(std::begin(from.StepSpec), std::end(from.StepSpec), std::begin(to.StepSpec));
  std::copy(std::begin(from.StepWord), std::end(from.StepWord), std::begin(to.StepWord));
  std::copy(std::begin(from.reserved469), std::end(from.reserved469), std::begin(to.reserved469));
}

// Regions whose outline changed: each new region without a match takes the
// name, SL difference and below code of the named old region that covers at
// least half of it (the one covering most); the openings and steps of an old
// region go to the one new region that takes the largest part of it, so a
// split never counts an opening twice.
void CarryOverByOverlap(KindRefs& k, const std::vector<TFszSlabRec>& old, std::int32_t oldCount,
                        const std::vector<float>& oldX, const std::vector<float>& oldY,
                        const std::vector<bool>& oldMatched, const std::vector<bool>& newMatched) {
  std::vector<Polygon> oldPoly(oldCount);
  for (std::int32_t i = 0; i < oldCount; ++i) {
    // Matched and unnamed old regions keep an empty polygon, which the search below skips by its
    // number of corners.
    if (oldMatched[i] || old[i].Name.empty()) continue;
    const int n = OutlineLength(old[i].SPoint, kFszOutlineSlots);
    for (int s = 0; s < n; ++s) oldPoly[i].p.push_back(GeomPoint{oldX[i * kFszOutlineSlots + s], oldY[i * kFszOutlineSlots + s]});
    oldPoly[i].Close();
  }
  std::vector<std::int32_t> bestNewOf(oldCount, -1);
  std::vector<double> bestAreaOf(oldCount, 0);
  for (std::int32_t j = 0; j < k.count; ++j) {
    if (newMatched[j]) continue;
    Polygon poly;
    const int n = OutlineLength(k.regions[j].SPoint, kFszOutlineSlots);
    for (int s = 0; s < n; ++s) poly.p.push_back(GeomPoint{k.locX[j][s], k.locY[j][s]});
    poly.Close();
    std::int32_t source = -1;
    double bestShare = 0;
    for (std::int32_t i = 0; i < oldCount; ++i) {
      if (oldPoly[i].p.size() < 3) continue;
      int inside = 0;
      const double share = CoveredShare(poly, oldPoly[i], inside);
      // On equal shares the earlier old region stays. If a room is split in two, both halves lie
      // wholly in it and both take its name; a region joined from two rooms takes the name of the
      // one that fills more of it, if that is at least half.
      if (share >= 0.5 && share > bestShare) {
        bestShare = share;
        source = i;
      }
    }
    if (source < 0) continue;
    CopyName(k.regions[j], old[source]);
    // Compares areas, not shares: 0.9 of a region of 10 covers 9, while 0.6 of one of 20 covers
    // 12, so the second receives the openings and steps.
    const double covered = bestShare * Area(poly);
    if (covered > bestAreaOf[source]) {
      bestAreaOf[source] = covered;
      bestNewOf[source] = j;
    }
  }
  for (std::int32_t i = 0; i < oldCount; ++i) {
    if (bestNewOf[i] >= 0) CopyOpeningsAndSteps(k.regions[bestNewOf[i]], old[i]);
  }
}

void MakeRegions(TFszModel& m, KindRefs k) {
  // 1, 2: the old regions as they stand.
  if (k.count < 0) k.count += kRegionStaleShift;
  k.count = std::clamp<std::int32_t>(k.count, 0, kFszRegionCapacity);
  // A copy is needed because the trace writes its results into the same table.
  std::vector<TFszSlabRec> old(k.regions, k.regions + k.count);
  std::int32_t oldCount = k.count;

  // 3: their outlines from the location file.
  const std::string path = FloorFilePath(m.WorkDir, k.stem, CurFloor);
  std::vector<float> oldX, oldY;
  bool haveOutlines = false;
  if (pfs::FileExists(path)) {
    pfs::ByteReader r = pfs::ByteReader::FromFile(path);
    const std::int32_t n = r.ReadCount(kFszRegionCapacity);
    // The layout is the count, then the X rows of all regions, then their Y rows; the writer below
    // has to keep the same order. Without a file, old regions can only be matched by unchanged
    // node numbers.
    oldX = r.ReadRecords<float>(static_cast<std::size_t>(n) * kFszOutlineSlots);
    oldY = r.ReadRecords<float>(static_cast<std::size_t>(n) * kFszOutlineSlots);
    r.ExpectEnd();
    // Regions beyond the count held in memory have no attributes to keep.
    oldCount = std::min(oldCount, n);
    haveOutlines = true;
  }

  // 4, 5: trace.
  for (int i = 0; i < kRegionMaxCount; ++i) {
    k.regions[i] = TFszSlabRec{};
    k.regions[i].Level = kRegionLevelNotSet;
  }
  RegionTracer tracer(m, k);
  std::int32_t count = 0;
  const std::int32_t lines = std::clamp<std::int32_t>(m.LineCount, 0, kFszLineCapacity);
  for (std::int32_t line = 0; line < lines; ++line) {
    tracer.TraceLine(line, true, count);
    tracer.TraceLine(line, false, count);
  }

  // 6, 7: outline buffers and the location file.
  for (std::int32_t i = 0; i < count; ++i) {
    for (int s = 0; s < kFszOutlineSlots && k.regions[i].SPoint[s] != kEmptySlot; ++s) {
      const GeomPoint p = tracer.TracePos(k.regions[i].SPoint[s]);
      k.locX[i][s] = p.x;
      k.locY[i][s] = p.y;
    }
  }
  pfs::ByteWriter w;
  w.WriteInt32(count);
  // Full rows are written, unused slots included, so that row i starts at i * kFszOutlineSlots
  // when read back.
  for (std::int32_t i = 0; i < count; ++i) w.WriteRecords(k.locX[i], kFszOutlineSlots);
  for (std::int32_t i = 0; i < count; ++i) w.WriteRecords(k.locY[i], kFszOutlineSlots);
  w.Save(path);

  // 8: old outlines re-mapped to the nodes now at their places.
  if (haveOutlines) {
    // Node numbers may have shifted since the last rebuild, so the stored coordinates decide. If a
    // corner was node 12 and node 11 now lies at its place, the slot becomes 11. With no node
    // there the old number stays.
    for (std::int32_t i = 0; i < oldCount; ++i) {
      for (int s = 0; s < kFszOutlineSlots; ++s) {
        const std::int32_t was = old[i].SPoint[s];
        if (was >= kEmptySlot) continue;
        const float x = oldX[static_cast<std::size_t>(i) * kFszOutlineSlots + s];
        const float y = oldY[static_cast<std::size_t>(i) * kFszOutlineSlots + s];
        auto near = [&](std::int32_t node, bool inclusive) {
          const GeomPoint p = tracer.TracePos(node);
          const long double dx = std::fabs(static_cast<long double>(p.x) - x);
          const long double dy = std::fabs(static_cast<long double>(p.y) - y);
          return inclusive ? (dx <= 0.001L && dy <= 0.001L) : (dx < 0.001L && dy < 0.001L);
        };
        // A slab corner keeps its number while its node is still in place, even if a
        // lower-numbered node lies there too. Mat slabs take the first node found at the place.
        if (k.slab && was >= 0 && was < m.ColumnCount && near(was, true)) continue;
        for (std::int32_t node = 0; node < m.ColumnCount && node < kFszNodeCapacity; ++node) {
          if (near(node, false)) {
            old[i].SPoint[s] = node;
            break;
          }
        }
      }
    }
  }

  // 9: names and attributes of regions whose outline is the same cycle.
  k.count = count;
  std::vector<bool> oldMatched(oldCount, false), newMatched(count, false);
  for (std::int32_t i = 0; i < oldCount; ++i) {
    std::vector<std::int32_t> cycle(old[i].SPoint, old[i].SPoint + OutlineLength(old[i].SPoint, kFszOutlineSlots));
    std::int32_t hit = -1;
    for (std::int32_t j = 0; j < count; ++j) {
      // Keep lets no cycle in twice, so at most one new region can match.
      if (SameRegionCycle(cycle, k.regions[j].SPoint, kFszOutlineSlots)) hit = j;
    }
    if (hit < 0) continue;
    CopyName(k.regions[hit], old[i]);
    CopyOpeningsAndSteps(k.regions[hit], old[i]);
    oldMatched[i] = true;
    newMatched[hit] = true;
  }
  if (haveOutlines) CarryOverByOverlap(k, old, oldCount, oldX, oldY, oldMatched, newMatched);

  // 10: label points.
  for (std::int32_t i = 0; i < count; ++i) {
    TFszSlabRec& r = k.regions[i];
    GeomPoint p;
    // Without a usable outline the label point keeps its reset value.
    if (!RegionLabelPoint(m, r, p)) continue;
    r.LabelX = p.x;
    r.LabelY = p.y;
  }

  // 12: below-slab code of unnamed regions.
  for (std::int32_t i = 0; i < count; ++i) {
    // Has to follow both hand-overs, since they set the names; a named region keeps the code it
    // was given there.
    if (!k.regions[i].Name.empty()) continue;
    k.regions[i].BelowCode = (!k.slab || CurFloor == 1) ? kBelowCodeGround : 0;
  }

  // Faces that could not be stored are named to the user.
  auto tell = [&](const std::vector<std::vector<std::int32_t>>& faces, const std::string& why) {
    if (faces.empty() || !m.ShowMessage) return;
    std::string text = std::string(k.kindName) + why;
    for (std::size_t f = 0; f < faces.size() && f < kMaxFacesNamed; ++f) {
      // A face is located for the user by the moved position of its first corner. With 7 faces, 5
      // are listed and the closing line counts the other 2.
      text += "\r（" + PointText(MovedPos(m, faces[f][0])) + " の角を含む領域）";
    }
    if (faces.size() > kMaxFacesNamed) text += "\r他 " + std::to_string(faces.size() - kMaxFacesNamed) + " 領域";
    m.ShowMessage(text);
  };
  // Both limits are written out in these texts and have to follow any change of kRegionMaxCorners
  // or kRegionMaxCount.
  tell(tracer.tooManyCorners, "の領域のうち、角が20を超えるものは登録できません。\r線を整理してください。");
  tell(tracer.beyondTable, "の領域が1500を超えたため、次の領域を登録できませんでした。");
}

}  // namespace

bool RegionLabelPoint(const TFszModel& m, const TFszSlabRec& r, GeomPoint& p) {
  const int n = OutlineLength(r.SPoint, kFszOutlineSlots);
  if (n == 0) return false;
  for (int k = 0; k < n; ++k)
    if (r.SPoint[k] < 0 || r.SPoint[k] >= kFszNodeCapacity) return false;
  // Gives 2 for 4 corners, 2 for 5 (2.5) and 4 for 7 (3.5). One corner gives 0, and the h >= 1
  // test below then keeps h - 1 from going below the outline.
  const std::int32_t h = static_cast<std::int32_t>(Round(n / 2.0L));
  const GeomPoint p0 = MovedPos(m, r.SPoint[0]);
  GeomPoint mid = MovedPos(m, r.SPoint[std::min(h, n - 1)]);
  if (n % 2 == 1 && h >= 1) {
    const GeomPoint a = MovedPos(m, r.SPoint[h]);
    const GeomPoint b = MovedPos(m, r.SPoint[h - 1]);
    mid = GeomPoint{static_cast<float>((static_cast<long double>(a.x) + b.x) / 2),
                    static_cast<float>((static_cast<long double>(a.y) + b.y) / 2)};
  }
  // For the rectangle (0,0), (4,0), (4,2), (0,2) the opposite corner is (4,2) and the label lands
  // at (2,1). In a triangle it lies half-way between corner 0 and the middle of the opposite side.
  p = GeomPoint{static_cast<float>((static_cast<long double>(p0.x) + mid.x) / 2),
                static_cast<float>((static_cast<long double>(p0.y) + mid.y) / 2)};
  return true;
}

bool SameRegionCycle(const std::vector<std::int32_t>& path, const std::int32_t* outline, int slots) {
  std::size_t a = 0;
  while (a < path.size() && path[a] <= 9000) ++a;
  const std::size_t b = static_cast<std::size_t>(OutlineLength(outline, slots));
  // Two empty outlines do not count as equal, so cleared regions never match each other.
  if (a == 0 || a != b) return false;
  for (std::size_t shift = 0; shift < a; ++shift) {
    bool same = true, reversed = true;
    for (std::size_t i = 0; i < a && (same || reversed); ++i) {
      if (path[i] != outline[(i + shift) % a]) same = false;
      // Reads the outline backwards from shift; adding a keeps the index from going negative. Path
      // 3, 2, 1, 4 equals outline 1, 2, 3, 4 at shift 2, reading the indices 2, 1, 0, 3.
      if (path[i] != outline[(shift + a - i) % a]) reversed = false;
    }
    if (same || reversed) return true;
  }
  return false;
}

void MakeRPlateRegions(TFszModel& m) {
  MakeRegions(m, KindRefs{false, m.RPlateRegion, m.RPlateCount, m.RPlateSR, m.RPlateLocX, m.RPlateLocY,
                          "FszRPlateLoc", "耐圧版"});
}

void MakeSlabRegions(TFszModel& m) {
  // The slab flag selects moved positions for tracing, the skipping of open line ends, the keeping
  // of nodes still in place and a ground code limited to floor 1.
  MakeRegions(m, KindRefs{true, m.SlabRegion, m.SlabCount, m.SlabSR, m.SlabLocX, m.SlabLocY, "FszSlabLoc",
                          "スラブ"});
}

void InstallRegionTracing(TFszModel& m) {
  // The hook keeps this address, so the model has to outlive it and must not be moved. Other part
  // numbers do nothing.
  TFszModel* model = &m;
  m.TraceRegions = [model](std::int32_t part) {
    if (part == kPartMatSlabs) MakeRPlateRegions(*model);
    if (part == kPartSlabs) MakeSlabRegions(*model);
  };
}

}  // namespace vorn
