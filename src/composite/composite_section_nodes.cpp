// The parts at the nodes of a floor's run: at the start node of every run
// mark (the closing mark holds the run's last node) the column or footing
// standing there, cut by the run; where none stands, the girder and the wall
// of the first other line meeting the node, cut across; where none of those
// either, a node mark.

#include <cmath>

#include "composite/composite_section_geometry.h"
#include "composite/composite_section_model.h"
#include "composite/composite_section_passes.h"
#include "composite/pick_geometry.h"
#include "composite/section_lookups.h"

namespace vorn {

namespace {

using ld = long double;

constexpr ld kTwoPi = 6.283185307179586476925286766559L;
constexpr float kCutLength = 10.0f;         // a node's cut line reaches 10 m past the segment
constexpr float kProjectLength = 20.0f;     // lines of the perpendicular projection
constexpr float kNodeMarkLevel = 200.0f;    // a node mark spans -200 ... 200 m
constexpr std::int32_t kRoundColumn = 12;   // shape code of a circular column
constexpr std::int32_t kDeleted = -1;

float F(ld v) { return static_cast<float>(v); }

// One run mark as the node pass sees it.
struct TNodeEntry {
  const TGirderRunRec* Mark = nullptr;
  bool Last = false;           // the closing mark
  GeomPoint S0{}, S1{};        // its start and end node
  GeomPoint D{};               // the start node's offset
  GeomPoint Centre{};
  float Radius = 0;
  bool Straight() const { return IsStraightRadius(Radius); }
};

TNodeEntry EntryOf(const TGirderRunRec& mark) {
  TNodeEntry e;
  e.Mark = &mark;
  e.Last = mark.Kind == kRunMarkClosing;
  e.S0 = GeomPoint{mark.X1, mark.Y1};
  e.S1 = GeomPoint{mark.X2, mark.Y2};
  e.D = GeomPoint{mark.DX1, mark.DY1};
  e.Centre = GeomPoint{mark.ArcCentreX, mark.ArcCentreY};
  e.Radius = mark.ArcRadius;
  return e;
}

float EntryLength(const TNodeEntry& e) {
  return e.Straight() ? SectionDistance(e.S0, e.S1) : StoredArcLength(e.Centre, e.Radius, e.S0, e.S1);
}

bool SetbackAtStart(const TNodeEntry& e) {
  if (std::fabs(e.D.x) <= kSectionZero && std::fabs(e.D.y) <= kSectionZero) return false;
  return std::fabs(OffsetAlongSegment(e.D.y, e.D.x, e.S1.y, e.S1.x, e.S0.y, e.S0.x)) > kSectionZero;
}

// The straight cut moved onto the node's offset position, or the arc of the
// entry: pushed outward past both ends, except on the closing mark, whose
// arc runs back to the run's first node.
TSectionCut CutOf(const TSectionFloorRun& run, const TNodeEntry& e) {
  TSectionCut cut;
  if (e.Straight()) {
    cut.Line = Lengthened(Offset(e.S0, e.D), Offset(e.S1, e.D), kCutLength);
    return cut;
  }
  cut.IsArc = true;
  if (!e.Last) {
    cut.Arc = PushedArc(ArcBetween(e.Centre, e.Radius, e.S0, e.S1));
    return cut;
  }
  cut.Arc = ArcBetween(e.Centre, e.Radius, e.S0, e.S1);
  const GeomPoint from = e.Radius > 0 ? e.S1 : e.S0;
  const GeomPoint to = e.Radius > 0 ? run.Start : run.FirstEnd;
  cut.Arc.StartX = from.x;
  cut.Arc.StartY = from.y;
  cut.Arc.EndX = to.x;
  cut.Arc.EndY = to.y;
  return cut;
}

// A circular column: its circle in two halves, split at its outline point
// when that lies on the circle (the export keeps the centre there, so then
// at the circle's point in the X direction) and at the opposite point. The
// ends of the halves count: a cut through the split points still meets the
// circle there (the same point found on both halves is kept once).
TCutCrossings CrossRoundColumn(TComplexModel& m, std::int32_t floor, const TComplexRec& member,
                               const TSectionCut& cut) {
  TCutCrossings c;
  const auto& points = m.PointsOf(floor);
  if (member.FirstPoint < 0 || member.FirstPoint >= member.EndPoint ||
      static_cast<std::size_t>(member.FirstPoint) >= points.size()) {
    return c;
  }
  const TComplexPtRec& p = points[static_cast<std::size_t>(member.FirstPoint)];
  const GeomPoint centre{p.ArcCentreX, p.ArcCentreY};
  const float r = std::fabs(p.ArcRadius);
  GeomPoint at{p.X, p.Y};
  if (std::fabs(static_cast<ld>(SectionDistance(centre, at)) - r) > kSameNode) at = GeomPoint{F(static_cast<ld>(centre.x) + r), centre.y};
  const GeomPoint opposite{F(2 * static_cast<ld>(centre.x) - at.x), F(2 * static_cast<ld>(centre.y) - at.y)};
  for (const ArcRec& half : {ArcBetween(centre, r, at, opposite), ArcBetween(centre, r, opposite, at)}) {
    bool f1 = false, f2 = false;
    GeomPoint p1{}, p2{};
    if (cut.IsArc) {
      CrossArcs(half, cut.Arc, f1, f2, p1, p2, kGeomModeWithEnds);
    } else {
      CrossSegmentArc(half, cut.Line, f1, f2, p1, p2, kGeomModeWithEnds);
    }
    if (f1) KeepCrossing(c, p1);
    if (f2) KeepCrossing(c, p2);
  }
  MeasureOnCut(c, cut);
  return c;
}

// The foot of the point on the entry's own line, or the point itself.
GeomPoint FootOn(const TNodeEntry& e, GeomPoint q) {
  const SegmentRec line = Lengthened(e.S0, e.S1, kProjectLength);
  const GeomPoint normal{F(static_cast<ld>(q.x) - (static_cast<ld>(e.S1.y) - e.S0.y)),
                         F(static_cast<ld>(q.y) + (static_cast<ld>(e.S1.x) - e.S0.x))};
  const SegmentRec perpendicular = Lengthened(q, normal, kProjectLength);
  GeomPoint foot{};
  return CrossSegments(line, perpendicular, foot) ? foot : q;
}

// The x range [U, Sx] of a part cut by the entry at position P.
void RangeAlong(const TSectionFloorRun& run, const TNodeEntry& e, const TCutCrossings& c, const TSectionCut& cut,
                float position, float& u, float& sx) {
  if (e.Straight()) {
    const bool alongY = std::fabs(static_cast<ld>(e.S0.x) - e.S1.x) <= kSameNode;
    const float s0 = alongY ? e.S0.y : e.S0.x;
    const float s1 = alongY ? e.S1.y : e.S1.x;
    const int sense = ((s0 < s1 && !e.Last) || (s0 > s1 && e.Last)) ? 1 : -1;
    ld offset[2];
    float at[2];
    for (int k = 0; k < 2; ++k) {
      const GeomPoint foot = FootOn(e, c.Point[k]);
      offset[k] = ((alongY ? static_cast<ld>(foot.y) : static_cast<ld>(foot.x)) - s0) * sense;
      const int sign = offset[k] >= 0 ? 1 : -1;
      at[k] = F(position + static_cast<ld>(sign) * SectionDistance(e.S0, foot));
    }
    const int lower = offset[1] < offset[0] ? 1 : 0;
    u = at[lower];
    sx = at[1 - lower];
    return;
  }
  const GeomPoint from = run.HasArc ? ArcFirst(run.FloorArc) : run.Start;
  const float r = std::fabs(e.Radius);
  const int lower = c.ArcLength[1] < c.ArcLength[0] ? 1 : 0;
  float at[2] = {StoredArcLength(e.Centre, r, from, c.Point[lower]), StoredArcLength(e.Centre, r, from, c.Point[1 - lower])};
  if (!e.Last) {
    const float v = StoredArcLength(e.Centre, r, from, ArcSecond(cut.Arc));
    const ld circumference = kTwoPi * r;
    for (float& a : at) {
      if (a > v) a = F(-(circumference - a));
    }
  }
  u = at[0];
  sx = at[1];
}

// The first column or footing standing on the entry's start node.
const TComplexRec* ColumnAt(TComplexModel& m, std::int32_t floor, GeomPoint node) {
  for (const TComplexRec& member : m.MembersOf(floor)) {
    if (member.ShapeCode == kDeleted || member.Part != kSectionSupport) continue;
    if (WithinBoth(NodePosition(m, floor, member.Index), node, kSameNode)) return &member;
  }
  return nullptr;
}

// The x pair of the support part on the floor below at the node, when the
// node is set back along the run; (9999, 9999) otherwise.
void BaseBelow(TComplexModel& m, std::int32_t floor, GeomPoint node, float& xl, float& xr) {
  xl = xr = kNotSet;
  if (floor < 2) return;
  const auto& parts = SectionPartsOf(m, floor - 1);
  const auto& points = SectionPointsOf(m, floor - 1);
  for (const TSectionPartRec& part : parts) {
    if (part.Kind != kSectionSupport || !SectionNode(m, floor - 1, part.LineId)) continue;
    if (!WithinBoth(NodePosition(m, floor - 1, part.LineId), node, kSameNode)) continue;
    if (part.FirstPoint < 0 || part.EndPoint <= part.FirstPoint ||
        static_cast<std::size_t>(part.EndPoint) > points.size()) {
      return;
    }
    xl = points[static_cast<std::size_t>(part.FirstPoint)].X;
    xr = points[static_cast<std::size_t>(part.EndPoint - 1)].X;
    return;
  }
}

void AppendColumn(TComplexModel& m, std::int32_t floor, const TComplexRec& member, float u, float sx, float xl,
                  float xr) {
  TSectionPartRec part = PartFromMember(member);
  part.Code = kSectionPartPlain;
  part.Crossing = 0;
  part.SegmentCount = 0;
  std::vector<TSectionPointRec> points;
  if (StartsWithF(member.Name.view())) {
    part.Colour = kSectionFootingColour;
    FindFootColumnSection(m, kLookUpFooting, member.Name.view(), false);
    const float h1 = m.FootBaseHeight, h2 = m.FootSlopeHeight;
    const ld b = static_cast<ld>(FloorTopLevel(m, floor)) + member.Level1;
    const float top = F(b + h1);
    points = {SectionPointAt(u, top), SectionPointAt(xl, F(b)), SectionPointAt(xr, F(b)), SectionPointAt(sx, top)};
    if (std::fabs(h2) > kSameNode) {
      const float mid = F((static_cast<ld>(u) + sx) / 2);
      const float peak = F(b + h1 + h2);
      points.push_back(SectionPointAt(mid, peak));
      points.push_back(SectionPointAt(mid, peak));
    }
  } else {
    part.Colour = kSectionColumnColour;
    const float base = FloorBaseLevel(m, floor);
    const float top = F(static_cast<ld>(base) + member.Level1);
    points = {SectionPointAt(u, top), SectionPointAt(xl, base), SectionPointAt(xr, base), SectionPointAt(sx, top)};
  }
  AppendSectionPart(m, floor, part, points);
}

// The girder (kind 2) or wall (kind 5) of the first other line meeting the
// node, cut across by the entry; true when it got a part.
bool AppendCrossing(TComplexModel& m, const TSectionFloorRun& run, const TNodeEntry& e, const TSectionCut& cut,
                    float position, std::int32_t kind) {
  const std::int32_t floor = run.Floor;
  const std::int32_t node = e.Mark->Node1;
  const TComplexGLRec* line = nullptr;
  for (const TComplexGLRec& r : m.SegmentsOf(floor)) {
    if (r.Row != m.HoverAux && (NormalNode(r.StColumn) == node || NormalNode(r.EdColumn) == node)) {
      line = &r;
      break;
    }
  }
  if (!line) return false;
  for (const TComplexRec& member : m.MembersOf(floor)) {
    if (member.ShapeCode == kDeleted || member.Index != line->Row || member.Part != kind) continue;
    const TCutCrossings c = CrossOutline(MemberOutline(m, floor, member), cut);
    if (c.Count < 2) continue;
    float u = 0, sx = 0;
    RangeAlong(run, e, c, cut, position, u, sx);
    const float v = F((static_cast<ld>(member.Level1) + member.Level2) / 2);
    TSectionPartRec part = PartFromMember(member);
    part.Code = kind == kSectionGirder ? kSectionCrossGirder : kSectionCrossWall;
    part.Crossing = 1;
    part.Kind = kSectionSupport;
    part.Level1 = part.Level2 = v;
    part.Colour = kSectionCrossingColour;
    std::vector<TSectionPointRec> points;
    if (kind == kSectionGirder) {
      const float top = F(static_cast<ld>(FloorTopLevel(m, floor)) + v);
      FindGirderSection(m, member.Name.view(), floor);
      const float bottom = F(static_cast<ld>(top) - m.GirderDepthB);
      points = {SectionPointAt(u, top), SectionPointAt(u, bottom), SectionPointAt(sx, bottom), SectionPointAt(sx, top)};
    } else {
      const float base = FloorBaseLevel(m, floor);
      const float top = v >= kLevelFullStory ? FloorTopLevel(m, floor) : F(static_cast<ld>(base) + v);
      points = {SectionPointAt(u, top), SectionPointAt(u, base), SectionPointAt(sx, base), SectionPointAt(sx, top)};
    }
    AppendSectionPart(m, floor, part, points);
    return true;
  }
  return false;
}

void AppendNodeMark(TComplexModel& m, std::int32_t floor, const TNodeEntry& e) {
  TSectionPartRec part{};
  part.Code = kSectionPartPlain;
  part.Kind = kSectionSupport;
  part.Name = kNodeMarkName;
  part.LineId = e.Mark->Node1;
  part.Colour = kSectionNodeMarkColour;
  const float x = e.Mark->Position;
  AppendSectionPart(m, floor, part,
                    {SectionPointAt(x, -kNodeMarkLevel), SectionPointAt(x, kNodeMarkLevel),
                     SectionPointAt(x, -kNodeMarkLevel), SectionPointAt(x, kNodeMarkLevel)});
}

}  // namespace

void PlaceNodeParts(TComplexModel& m, const TSectionFloorRun& run) {
  const std::int32_t floor = run.Floor;
  ld position = run.Origin;
  for (const TGirderRunRec& mark : run.Marks) {
    if (mark.Tag == kSetbackTag) continue;
    const TNodeEntry e = EntryOf(mark);
    const float p = F(position);
    position += EntryLength(e);
    const TSectionCut cut = CutOf(run, e);
    const TComplexRec* column = ColumnAt(m, floor, e.S0);
    if (column) {
      const TCutCrossings c = column->ShapeCode == kRoundColumn
                                  ? CrossRoundColumn(m, floor, *column, cut)
                                  : CrossOutline(MemberOutline(m, floor, *column), cut);
      if (c.Count == 2) {
        float xl = kNotSet, xr = kNotSet;
        if (SetbackAtStart(e) && m.SectionAllFloors) BaseBelow(m, floor, e.S0, xl, xr);
        float u = 0, sx = 0;
        RangeAlong(run, e, c, cut, p, u, sx);
        if (xl == kNotSet) {
          xl = u;
          xr = sx;
        }
        AppendColumn(m, floor, *column, u, sx, xl, xr);
        continue;
      }
    }
    const bool girder = AppendCrossing(m, run, e, cut, p, kSectionGirder);
    const bool wall = AppendCrossing(m, run, e, cut, p, kSectionWall);
    if (!girder && !wall) AppendNodeMark(m, floor, e);
  }
}

}  // namespace vorn
