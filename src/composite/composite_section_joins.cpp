// Joining the floors of the section: the sloped top of a footing runs up to
// the column standing on it, a column starts on the top of the column below,
// a crossing wall fills between the crossing girders below and above it, and
// every wall band is cut between the girders below and above it, fitted to
// slanted column sides at its ends and moved into SectionPoints. Each pass
// reads the other floor (and, where it says so, its own) from the snapshot
// and changes only the live lists.

#include <cmath>

#include "composite/composite_section_geometry.h"
#include "composite/composite_section_model.h"
#include "composite/composite_section_passes.h"

namespace vorn {

namespace {

using ld = long double;

constexpr float kCentreLineLength = 5.0f;
constexpr float kSideLineLength = 5.0f;
constexpr float kGirderEdgeLength = 20.0f;
constexpr float kWallLineLength = 10.0f;
constexpr float kLevelTolerance = 0.001f;
constexpr float kRunningMax = -9999.0f;
constexpr float kLevelGiven = 1000.0f;   // a wall level below this is a height to keep
constexpr char kBadWallPoints[] = "MyListtp";

float F(ld v) { return static_cast<float>(v); }

const std::vector<TSectionPartRec>& CopyParts(const TComplexModel& m, std::int32_t floor) {
  static const std::vector<TSectionPartRec> kNone;
  if (floor < 1 || static_cast<std::size_t>(floor) >= m.SectionMembersCopy.size()) return kNone;
  return m.SectionMembersCopy[static_cast<std::size_t>(floor)];
}

const std::vector<TSectionPointRec>& CopyPoints(const TComplexModel& m, std::int32_t floor) {
  static const std::vector<TSectionPointRec> kNone;
  if (floor < 1 || static_cast<std::size_t>(floor) >= m.SectionPointsCopy.size()) return kNone;
  return m.SectionPointsCopy[static_cast<std::size_t>(floor)];
}

// The points of a part in a point list; empty when its range lies outside.
std::vector<TSectionPointRec> PartPoints(const TSectionPartRec& part, const std::vector<TSectionPointRec>& points) {
  if (part.FirstPoint < 0 || part.EndPoint < part.FirstPoint || static_cast<std::size_t>(part.EndPoint) > points.size()) {
    return {};
  }
  return std::vector<TSectionPointRec>(points.begin() + part.FirstPoint, points.begin() + part.EndPoint);
}

// The live point `k` of a part (0-based), or nullptr.
TSectionPointRec* LivePoint(TComplexModel& m, std::int32_t floor, const TSectionPartRec& part, std::int32_t k) {
  auto& points = SectionPointsOf(m, floor);
  const std::int32_t i = part.FirstPoint + k;
  if (part.FirstPoint < 0 || k >= part.EndPoint - part.FirstPoint || static_cast<std::size_t>(i) >= points.size()) {
    return nullptr;
  }
  return &points[static_cast<std::size_t>(i)];
}

bool IsColumnLike(const TSectionPartRec& part) { return part.Kind == kSectionSupport && part.Crossing == 0; }

// The first crossing girder (code 20) of the snapshot of the floor on the line.
const TSectionPartRec* CrossingGirder(const TComplexModel& m, std::int32_t floor, std::int32_t lineId) {
  for (const TSectionPartRec& part : CopyParts(m, floor)) {
    if (part.Kind == kSectionSupport && part.Crossing == 1 && part.Code == kSectionCrossGirder &&
        part.LineId == lineId) {
      return &part;
    }
  }
  return nullptr;
}

SegmentRec SegmentOf(const TSectionPointRec& a, const TSectionPointRec& b) { return SegmentRec{a.X, a.Y, b.X, b.Y}; }

// The first girder of the snapshot of the floor whose outline the line crosses.
bool GirderCrossedBy(const TComplexModel& m, std::int32_t floor, const SegmentRec& line,
                     std::vector<TSectionPointRec>& outline, const TSectionPartRec*& girder) {
  for (const TSectionPartRec& part : CopyParts(m, floor)) {
    if (part.Kind != kSectionGirder) continue;
    const std::vector<TSectionPointRec> pts = PartPoints(part, CopyPoints(m, floor));
    for (std::size_t i = 0; i < pts.size(); ++i) {
      GeomPoint p{};
      if (CrossSegments(SegmentOf(pts[i], pts[(i + 1) % pts.size()]), line, p)) {
        outline = pts;
        girder = &part;
        return true;
      }
    }
  }
  return false;
}

// Moves the point onto the crossing of the line with the edge a-b lengthened.
void MoveToEdge(TSectionPointRec& point, const SegmentRec& line, const TSectionPointRec& a, const TSectionPointRec& b) {
  const SegmentRec edge = Lengthened(GeomPoint{a.X, a.Y}, GeomPoint{b.X, b.Y}, kGirderEdgeLength);
  GeomPoint p{};
  if (!CrossSegments(edge, line, p)) return;
  point.X = p.x;
  point.Y = p.y;
}

// The level of the line a-b at x (a's level on a vertical line).
float LevelAt(const TSectionPointRec& a, const TSectionPointRec& b, float x) {
  if (a.X == b.X) return a.Y;
  return F(a.Y + (static_cast<ld>(b.Y) - a.Y) * (static_cast<ld>(x) - a.X) / (static_cast<ld>(b.X) - a.X));
}

// Fits the wall's corner onto a slanted column side: at the crossing of the
// wall's top or bottom line with it, else at the side point's x and the
// line's level there.
void FitCorner(TSectionPointRec& corner, const TSectionPointRec& lineA, const TSectionPointRec& lineB,
               const SegmentRec& side, float sideX) {
  const SegmentRec line = Lengthened(GeomPoint{lineA.X, lineA.Y}, GeomPoint{lineB.X, lineB.Y}, kWallLineLength);
  GeomPoint p{};
  if (CrossSegments(line, side, p)) {
    corner.X = p.x;
    corner.Y = p.y;
    return;
  }
  corner.Y = LevelAt(lineA, lineB, sideX);
  corner.X = sideX;
}

// Fits the wall's end at a node to the first support part standing there,
// when that part's side is slanted: the start onto its right side (points 3
// and 4, or 5 and 6 of a six-point footing), the end onto its left side
// (points 1 and 2). `top` and `bottom` are the wall's lines before fitting.
void FitWallEnd(TComplexModel& m, std::int32_t floor, std::int32_t node, bool start, const TSectionPointRec (&top)[2],
                const TSectionPointRec (&bottom)[2], TSectionPointRec (&w)[4]) {
  for (const TSectionPartRec& part : SectionPartsOf(m, floor)) {
    if (part.Kind != kSectionSupport || part.LineId != node) continue;
    const std::int32_t n = part.EndPoint - part.FirstPoint;
    const std::int32_t k = start ? (n == 6 ? 4 : 2) : 0;
    const TSectionPointRec* p = LivePoint(m, floor, part, k);
    const TSectionPointRec* q = LivePoint(m, floor, part, k + 1);
    if (!p || !q || p->X >= kNotSet || q->X >= kNotSet || p->X == q->X) return;
    const SegmentRec side = SegmentOf(*p, *q);
    if (start) {
      FitCorner(w[0], top[0], top[1], side, q->X);
      FitCorner(w[1], bottom[0], bottom[1], side, p->X);
    } else {
      FitCorner(w[3], top[0], top[1], side, p->X);
      FitCorner(w[2], bottom[0], bottom[1], side, q->X);
    }
    return;
  }
}

// Cuts one wall band; false when its points are not in SectionWallPoints.
bool TrimWall(TComplexModel& m, std::int32_t floor, TSectionPartRec& part) {
  const auto& wallPoints = m.SectionWallPoints[static_cast<std::size_t>(floor)];
  const std::int32_t u = part.FirstPoint;
  if (u < 0 || static_cast<std::size_t>(u) + 4 > wallPoints.size() || part.EndPoint - u != 4) return false;
  TSectionPointRec w[4];
  for (int k = 0; k < 4; ++k) w[k] = wallPoints[static_cast<std::size_t>(u + k)];

  const float centreX = F((static_cast<ld>(w[0].X) + w[2].X) / 2);
  const SegmentRec centre = Lengthened(GeomPoint{centreX, w[0].Y}, GeomPoint{centreX, w[2].Y}, kCentreLineLength);
  std::vector<TSectionPointRec> below, above;
  const TSectionPartRec* girderBelow = nullptr;
  const TSectionPartRec* girderAbove = nullptr;
  const bool hasBelow = floor > 1 && GirderCrossedBy(m, floor - 1, centre, below, girderBelow);
  const bool hasAbove = GirderCrossedBy(m, floor, centre, above, girderAbove);
  const bool hangs = floor == 1 || (hasAbove && StartsWithF(girderAbove->Name.view()));

  for (const int upper : {0, 3}) {
    const int lower = upper == 0 ? 1 : 2;
    GeomPoint a{w[upper].X, w[upper].Y};
    GeomPoint b{w[lower].X, w[lower].Y};
    if (std::fabs(static_cast<ld>(a.y) - b.y) < kLevelTolerance) b.y = F(static_cast<ld>(a.y) - 1);
    const SegmentRec side = Lengthened(a, b, kSideLineLength);
    if (hasAbove && above.size() >= 2) MoveToEdge(w[upper], side, above[1], above[above.size() - 2]);
    if (hasBelow && !below.empty()) MoveToEdge(w[lower], side, below.front(), below.back());
  }

  if (part.Level1 < kLevelGiven) {
    if (hangs) {
      w[1].Y = F(static_cast<ld>(w[0].Y) - part.Level1);
    } else {
      w[0].Y = F(static_cast<ld>(w[1].Y) + part.Level1);
    }
  }
  if (part.Level2 < kLevelGiven) {
    if (hangs) {
      w[2].Y = F(static_cast<ld>(w[3].Y) - part.Level2);
    } else {
      w[3].Y = F(static_cast<ld>(w[2].Y) + part.Level2);
    }
  }

  std::int32_t n0 = -1, n1 = -1;
  MemberEndNodes(m, floor, part.LineId, part.Segment, part.SegmentCount, n0, n1);
  const TSectionPointRec top[2] = {w[0], w[3]};
  const TSectionPointRec bottom[2] = {w[1], w[2]};
  FitWallEnd(m, floor, n0, true, top, bottom, w);
  FitWallEnd(m, floor, n1, false, top, bottom, w);

  auto& points = SectionPointsOf(m, floor);
  part.FirstPoint = static_cast<std::int32_t>(points.size());
  for (int k = 0; k < 4; ++k) {
    TSectionPointRec p = SectionPointAt(w[k].X, w[k].Y);
    p.Code = k;
    points.push_back(p);
  }
  part.EndPoint = static_cast<std::int32_t>(points.size());
  return true;
}

}  // namespace

std::int32_t FindColumnBelow(const TComplexModel& m, std::int32_t floor, std::int32_t partIndex) {
  if (floor < 2 || static_cast<std::size_t>(floor) >= m.SectionMembers.size()) return kNoColumnBelow;
  const auto& parts = m.SectionMembers[static_cast<std::size_t>(floor)];
  if (partIndex < 0 || static_cast<std::size_t>(partIndex) >= parts.size()) return kNoColumnBelow;
  const std::vector<TSectionPointRec> own = PartPoints(parts[static_cast<std::size_t>(partIndex)],
                                                       m.SectionPoints[static_cast<std::size_t>(floor)]);
  if (own.size() < 3) return kNoColumnBelow;
  const ld b = (static_cast<ld>(own[1].X) + own[2].X) / 2;
  const auto& below = CopyParts(m, floor - 1);
  for (std::size_t k = 0; k < below.size(); ++k) {
    if (!IsColumnLike(below[k])) continue;
    const std::vector<TSectionPointRec> pts = PartPoints(below[k], CopyPoints(m, floor - 1));
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const bool last = i + 1 == pts.size();
      const ld x = pts[i].X, next = pts[last ? 0 : i + 1].X;
      if ((!last && x < b && b < next) || (last && next < b && b < x)) return static_cast<std::int32_t>(k);
    }
  }
  return kNoColumnBelow;
}

void JoinPedestalTops(TComplexModel& m, std::int32_t first, std::int32_t last) {
  for (std::int32_t floor = first; floor <= last; ++floor) {
    for (const TSectionPartRec& part : SectionPartsOf(m, floor)) {
      if (!IsColumnLike(part) || part.EndPoint - part.FirstPoint != 6) continue;
      const GeomPoint node = NodePosition(m, floor, part.LineId);
      for (const TSectionPartRec& above : CopyParts(m, floor + 1)) {
        if (above.Code == kSectionCrossGirder || above.Code == kSectionCrossWall) continue;
        if (!SectionNode(m, floor + 1, above.LineId) ||
            !WithinBoth(NodePosition(m, floor + 1, above.LineId), node, kSameNode)) {
          continue;
        }
        const std::vector<TSectionPointRec> pts = PartPoints(above, CopyPoints(m, floor + 1));
        TSectionPointRec* fifth = LivePoint(m, floor, part, 4);
        TSectionPointRec* sixth = LivePoint(m, floor, part, 5);
        if (pts.size() >= 3 && fifth && sixth) {
          fifth->X = pts[2].X;
          sixth->X = pts[0].X;
        }
        break;
      }
    }
  }
}

void JoinColumnBases(TComplexModel& m, std::int32_t last) {
  for (std::int32_t floor = 2; floor <= last; ++floor) {
    auto& parts = SectionPartsOf(m, floor);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (!IsColumnLike(parts[i])) continue;
      const std::int32_t k = FindColumnBelow(m, floor, static_cast<std::int32_t>(i));
      if (k == kNoColumnBelow) continue;
      float top = kRunningMax;
      for (const TSectionPointRec& p :
           PartPoints(CopyParts(m, floor - 1)[static_cast<std::size_t>(k)], CopyPoints(m, floor - 1))) {
        top = std::max(top, p.Y);
      }
      for (const std::int32_t corner : {1, 2}) {
        if (TSectionPointRec* p = LivePoint(m, floor, parts[i], corner)) p->Y = top;
      }
    }
  }
}

void JoinCrossingWalls(TComplexModel& m, std::int32_t first, std::int32_t last) {
  for (std::int32_t floor = first; floor <= last; ++floor) {
    for (const TSectionPartRec& part : SectionPartsOf(m, floor)) {
      if (part.Code != kSectionCrossWall) continue;
      if (floor > 1) {
        const TSectionPartRec* below = CrossingGirder(m, floor - 1, part.LineId);
        const std::vector<TSectionPointRec> pts =
            below ? PartPoints(*below, CopyPoints(m, floor - 1)) : std::vector<TSectionPointRec>{};
        if (!pts.empty() && pts[0].Y < kLevelFullStory) {
          for (const std::int32_t corner : {1, 2}) {
            if (TSectionPointRec* p = LivePoint(m, floor, part, corner)) p->Y = pts[0].Y;
          }
        }
      }
      const TSectionPartRec* own = CrossingGirder(m, floor, part.LineId);
      const std::vector<TSectionPointRec> pts =
          own ? PartPoints(*own, CopyPoints(m, floor)) : std::vector<TSectionPointRec>{};
      if (pts.size() >= 2 && pts[1].Y < kLevelFullStory) {
        for (const std::int32_t corner : {0, 3}) {
          if (TSectionPointRec* p = LivePoint(m, floor, part, corner)) p->Y = pts[1].Y;
        }
      }
    }
  }
}

void TrimSectionWalls(TComplexModel& m, std::int32_t first, std::int32_t last) {
  for (std::int32_t floor = first; floor <= last; ++floor) {
    auto& parts = SectionPartsOf(m, floor);
    for (std::size_t i = 0; i < parts.size();) {
      if (parts[i].Kind != kSectionWall) {
        ++i;
        continue;
      }
      TSectionPartRec part = parts[i];
      if (!TrimWall(m, floor, part)) {
        // A wall whose points are not where the wall pass put them would be
        // drawn from the wrong list: it is left out and the build goes on.
        if (m.Host) m.Host->ShowStatus(kBadWallPoints);
        if (m.CurSectionPart > static_cast<std::int32_t>(i) && floor == m.CurFloor) --m.CurSectionPart;
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      parts[i] = part;
      ++i;
    }
  }
}

}  // namespace vorn
