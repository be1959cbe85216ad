#include "composite/composite_section_run.h"

#include <cmath>

#include "composite/composite_section_geometry.h"
#include "composite/composite_section_lists.h"
#include "composite/composite_section_model.h"
#include "composite/pick_geometry.h"

namespace vorn {

namespace {

using ld = long double;

float F(ld v) { return static_cast<float>(v); }

// A segment record with its nodes looked up on its floor.
struct TRunSegment {
  const TComplexGLRec* Record = nullptr;
  std::int32_t NodeA = 0, NodeB = 0;   // normal indices
  GeomPoint A{}, B{};                  // grid positions
  GeomPoint DA{}, DB{};                // offsets
  GeomPoint Centre{};
  float Radius = 0;
  bool Straight() const { return IsStraightRadius(Radius); }
};

TRunSegment SegmentOn(TComplexModel& m, std::int32_t floor, const TComplexGLRec& r) {
  TRunSegment s;
  s.Record = &r;
  s.NodeA = NormalNode(r.StColumn);
  s.NodeB = NormalNode(r.EdColumn);
  s.A = NodePosition(m, floor, r.StColumn);
  s.B = NodePosition(m, floor, r.EdColumn);
  s.DA = NodeOffset(m, floor, r.StColumn);
  s.DB = NodeOffset(m, floor, r.EdColumn);
  s.Centre = GeomPoint{r.ArcCentreX, r.ArcCentreY};
  s.Radius = r.ArcRadius;
  return s;
}

// The floor's records that belong to the line, in order.
std::vector<TRunSegment> BelongingSegments(TComplexModel& m, std::int32_t floor) {
  std::vector<TRunSegment> out;
  for (const TComplexGLRec& r : m.SegmentsOf(floor)) {
    if (BelongsToRun(m, r)) out.push_back(SegmentOn(m, floor, r));
  }
  return out;
}

float WholeLength(const TRunSegment& s) {
  return s.Straight() ? SectionDistance(s.A, s.B) : StoredArcLength(s.Centre, s.Radius, s.A, s.B);
}

// Whether the point lies on the record, and the length along it up to the
// point: from the start node on a straight record, from the arc's first end
// (the end node for a negative radius) on an arc.
bool Holds(const TRunSegment& s, GeomPoint p, float& along) {
  if (s.A.x == p.x && s.A.y == p.y) {
    along = 0;
    return true;
  }
  bool on = false;
  if (s.Straight()) {
    GeomPoint hit{};
    on = CrossSegments(SegmentRec{s.A.x, s.A.y, s.B.x, s.B.y}, SegmentRec{p.x, p.y, p.x, p.y}, hit,
                       kGeomModeFirstPoint);
  } else {
    bool f1 = false, f2 = false;
    GeomPoint p1{}, p2{};
    on = CrossSegmentArc(ArcBetween(s.Centre, s.Radius, s.A, s.B), SegmentRec{p.x, p.y, p.x, p.y}, f1, f2, p1, p2,
                         kGeomModeFirstPoint);
  }
  if (!on) return false;
  if (s.Straight()) {
    along = SectionDistance(s.A, p);
  } else {
    const ArcRec arc = ArcBetween(s.Centre, s.Radius, s.A, s.B);
    along = StoredArcLength(s.Centre, std::fabs(s.Radius), ArcFirst(arc), p);
  }
  return true;
}

// Walks the records adding their whole lengths until one holds the point:
// the sum before it plus the length along it. False when none holds it
// (`length` is then the sum of all).
bool LengthUpTo(const std::vector<TRunSegment>& run, GeomPoint p, float& length) {
  ld d = 0;
  for (const TRunSegment& s : run) {
    float along = 0;
    if (Holds(s, p, along)) {
      length = F(d + along);
      return true;
    }
    d += WholeLength(s);
  }
  length = F(d);
  return false;
}

// Offset of a node along its segment towards `toward`; 0 for no offset.
float SetbackAlong(GeomPoint node, GeomPoint toward, GeomPoint offset) {
  if (std::fabs(offset.x) <= kSectionZero && std::fabs(offset.y) <= kSectionZero) return 0;
  return OffsetAlongSegment(offset.y, offset.x, toward.y, toward.x, node.y, node.x);
}

// Appends the mark, split in two across a set-back node: the mark at the
// set-back position is tagged "setbk".
void AppendSplit(std::vector<TGirderRunRec>& marks, TGirderRunRec mark, float f) {
  if (std::fabs(f) <= kSectionZero) {
    marks.push_back(mark);
    return;
  }
  const float p = mark.Position;
  const float back = F(static_cast<ld>(p) - f);
  TGirderRunRec copy = mark;
  if (f > 0) {
    mark.Position = back;
    copy.Position = p;
    copy.Tag = kSetbackTag;
    marks.push_back(mark);
    marks.push_back(copy);
  } else {
    mark.Tag = kSetbackTag;
    copy.Position = back;
    marks.push_back(mark);
    marks.push_back(copy);
  }
}

TGirderRunRec MarkOf(std::int32_t kind, float position, float level, const TRunSegment& s, bool reversed) {
  TGirderRunRec r;
  r.Kind = kind;
  r.Position = position;
  r.Level = level;
  r.ArcCentreX = s.Centre.x;
  r.ArcCentreY = s.Centre.y;
  r.ArcRadius = s.Radius;
  r.Node1 = reversed ? s.NodeB : s.NodeA;
  r.Node2 = reversed ? s.NodeA : s.NodeB;
  const GeomPoint p1 = reversed ? s.B : s.A, p2 = reversed ? s.A : s.B;
  const GeomPoint d1 = reversed ? s.DB : s.DA, d2 = reversed ? s.DA : s.DB;
  r.X1 = p1.x;
  r.Y1 = p1.y;
  r.X2 = p2.x;
  r.Y2 = p2.y;
  r.DX1 = d1.x;
  r.DY1 = d1.y;
  r.DX2 = d2.x;
  r.DY2 = d2.y;
  return r;
}

// The first stretch of consecutive belonging records of the floor.
std::vector<TRunSegment> FirstStretch(TComplexModel& m, std::int32_t floor) {
  std::vector<TRunSegment> out;
  for (const TComplexGLRec& r : m.SegmentsOf(floor)) {
    if (BelongsToRun(m, r)) {
      out.push_back(SegmentOn(m, floor, r));
    } else if (!out.empty()) {
      break;
    }
  }
  return out;
}

// Where the floor's run starts along the common origin R.
float FloorStart(TComplexModel& m, std::int32_t floor, GeomPoint origin) {
  if (floor == m.RunRefFloor) return 0;
  const std::vector<TRunSegment> own = BelongingSegments(m, floor);
  if (own.empty()) return 0;
  float length = 0;
  if (LengthUpTo(own, origin, length)) return F(-static_cast<ld>(length));
  LengthUpTo(BelongingSegments(m, m.RunRefFloor), own.front().A, length);
  return length;
}

void MarkFloor(TComplexModel& m, std::int32_t floor, GeomPoint origin) {
  const std::vector<TRunSegment> run = FirstStretch(m, floor);
  if (run.empty()) return;
  std::vector<TGirderRunRec>& marks = m.SectionGridMarks[static_cast<std::size_t>(floor)];
  const float level = FloorTopLevel(m, floor);  // the level of the floor's girders
  ld p = FloorStart(m, floor, origin);
  for (std::size_t k = 0; k < run.size(); ++k) {
    const TRunSegment& s = run[k];
    const float f = SetbackAlong(s.A, s.B, s.DA);
    if (k == 0) {
      p += f;
    } else if (s.Straight()) {
      // The straight stretch already ends at the node's set-back position.
      p += SectionDistance(Offset(run[k - 1].A, run[k - 1].DA), Offset(s.A, s.DA));
    } else {
      p += static_cast<ld>(StoredArcLength(s.Centre, s.Radius, Offset(run[k - 1].A, run[k - 1].DA), s.A)) + f;
    }
    AppendSplit(marks, MarkOf(kRunMarkNode, F(p), level, s, false), f);
  }
  const TRunSegment& last = run.back();
  const float f = SetbackAlong(last.B, last.A, last.DB);
  const ld stretch = last.Straight() ? SectionDistance(Offset(last.A, last.DA), Offset(last.B, last.DB))
                                     : StoredArcLength(last.Centre, last.Radius, Offset(last.A, last.DA), last.B);
  AppendSplit(marks, MarkOf(kRunMarkClosing, F(p + stretch + f), level, last, true), f);

  // Names of the lines that end at each node (not at the set-back marks).
  for (TGirderRunRec& mark : marks) {
    if (mark.Tag == kSetbackTag) continue;
    mark.Tag.clear();
    const GeomPoint node{mark.X1, mark.Y1};
    for (const TComplexGLRec& r : m.SegmentsOf(floor)) {
      if (BelongsToRun(m, r)) continue;
      if (WithinBoth(NodePosition(m, floor, r.StColumn), node, kSameNode) ||
          WithinBoth(NodePosition(m, floor, r.EdColumn), node, kSameNode)) {
        mark.Tag = r.LineName.view();
        break;
      }
    }
  }
}

}  // namespace

bool BelongsToRun(const TComplexModel& m, const TComplexGLRec& record) {
  if (!m.RunLineName.empty()) return record.LineName.view() == m.RunLineName;
  return record.Row == m.HoverAux;
}

void BuildGirderRun(TComplexModel& m) {
  ClearSectionGridMarks(m);
  m.SectionAllFloors = 0;
  m.RunLineName.clear();
  m.RunRefFloor = m.CurFloor;
  for (const TComplexGLRec& r : m.SegmentsOf(m.CurFloor)) {
    if (r.Row == m.HoverAux) {
      m.RunLineName = std::string(r.LineName.view());
      break;
    }
  }
  if (!m.RunLineName.empty()) m.SectionAllFloors = 1;
  const std::int32_t first = m.SectionAllFloors ? 1 : m.CurFloor;
  const std::int32_t last = m.SectionAllFloors ? m.FloorCount : m.CurFloor;
  if (first < 1 || last > m.FloorCount) return;

  // The first start of the line, then moved back to the start of the run
  // that reaches furthest back along it.
  GeomPoint origin{kNotSet, kNotSet};
  bool found = false;
  for (std::int32_t floor = first; floor <= last && !found; ++floor) {
    const std::vector<TRunSegment> run = BelongingSegments(m, floor);
    if (run.empty()) continue;
    origin = run.front().A;
    m.RunRefFloor = floor;
    found = true;
  }
  for (std::int32_t floor = first; floor <= last; ++floor) {
    if (floor == m.RunRefFloor) continue;
    const std::vector<TRunSegment> run = BelongingSegments(m, floor);
    for (const TRunSegment& s : run) {
      float along = 0;
      if (Holds(s, origin, along)) {
        origin = run.front().A;
        m.RunRefFloor = floor;
        break;
      }
    }
  }
  for (std::int32_t floor = first; floor <= last; ++floor) MarkFloor(m, floor, origin);
}

}  // namespace vorn
