#include "composite/window/edit/attach_mode.h"

#include "composite/composite_section_geometry.h"
#include "composite/window/edit/attach_preview.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

constexpr float kSecondRefReach = 10.0f;  // m both references are lengthened by for their crossing
constexpr float kUnsetLevel = 9999.0f;

void RepaintPlan(const TComplexModel& m) {
  if (m.Host) m.Host->Repaint(TComplexView::Plan);
}

bool IsRun(std::int32_t kind) { return kind == kCreateSlabRun || kind == kCreateMatSlabRun; }

void SetPickedEdge(TComplexModel& m, GeomPoint a, GeomPoint b) {
  m.RefEdgeX1 = a.x;
  m.RefEdgeY1 = a.y;
  m.RefEdgeX2 = b.x;
  m.RefEdgeY2 = b.y;
}

void SetBasePoint(TAttachState& s, GeomPoint p) {
  s.BasePointX = p.x;
  s.BasePointY = p.y;
}

// Step 0: the edge the hover left becomes the picked edge; a column's edge
// is its own reference, a girder's or wall's reference is the run of its
// line. Nothing happens before an edge has been highlighted.
void PickReference(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link) {
  TAttachState& s = v.Attach;
  GeomPoint a{}, b{};
  if (!MemberEdgeAt(m, m.CurFloor, m.HoverAux, m.HoverIndex, a, b)) return;
  const TComplexRec& r = m.MembersOf(m.CurFloor)[static_cast<std::size_t>(m.HoverAux)];
  GeomPoint start = a, end = b;
  if (r.Part != kPlanKindColumn && !WallLineEnds(m, m.CurFloor, r.Index, r.FirstSeg, r.SegCount, start, end)) return;
  v.HoverShown = false;
  SetPickedEdge(m, a, b);
  s.RefKind = r.Part == kPlanKindColumn ? 0 : 1;
  SetAttachReference(s, start, end);
  SetBasePoint(s, start);
  if (link.Plan) DrawAttachMark(*link.Plan, v, start, gfx::clRed);
  v.EditStage = 1;
  if (v.CreateKind == kCreateSlab) v.CreateKind = kCreateSlabRun;
  else if (v.CreateKind == kCreateMatSlab) v.CreateKind = kCreateMatSlabRun;
}

// Step 1: on a second reference the base point moves to where it crosses
// the reference segment; elsewhere placing starts.
void SecondReferenceOrPlace(TComplexModel& m, TComplexViewState& v) {
  TAttachState& s = v.Attach;
  if (!s.HoverRefShown) {
    v.EditStage = 2;
    s.CutSegSet = false;
    RepaintPlan(m);
    return;
  }
  GeomPoint a{}, b{};
  s.RefKind = s.HoverRefVertex >= kRefLineFrom ? 0 : 1;
  const bool there = HighlightedRefEnds(m, m.CurFloor, s, a, b);
  GeomPoint x{};
  if (there && CrossSegments(Lengthened(GeomPoint{s.RefSegX1, s.RefSegY1}, GeomPoint{s.RefSegX2, s.RefSegY2},
                                        kSecondRefReach),
                             Lengthened(a, b, kSecondRefReach), x)) {
    SetBasePoint(s, x);
    RepaintPlan(m);
  } else {
    m.Tell(kNoRefCrossingMessage);
  }
}

void EndPlacing(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link) {
  v.Attach.HoverRefShown = false;
  v.EditStage = 0;
  if (link.HideLengthLabel) link.HideLengthLabel();
  RepaintPlan(m);
}

// Step 2: the member as the preview left it, cut at its far end against the
// cutting edge and, for members with a width, at its near end against the
// picked edge. A slab run goes on from the new line until a click on a member
// edge ends it.
void PlaceMember(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link) {
  TAttachState& s = v.Attach;
  const GeomPoint start{s.GuideSegX1, s.GuideSegY1}, end{s.GuideSegX2, s.GuideSegY2};
  const bool run = IsRun(v.CreateKind);
  const bool runEnds = run && s.HoverRefShown && s.HoverRefVertex < kRefLineFrom;
  // A member or line of no length is none: the click waits for an end point,
  // or only ends the run.
  if (SamePoint(start, end)) {
    if (runEnds) EndPlacing(m, v, link);
    return;
  }
  TAttachCorners c = CornersOf(s);
  if (s.CutSegSet) CutFarEnd(c, SegmentRec{s.CutSegX1, s.CutSegY1, s.CutSegX2, s.CutSegY2});
  if (v.CreateKind > 0) CutNearEnd(c, GeomPoint{m.RefEdgeX1, m.RefEdgeY1}, GeomPoint{m.RefEdgeX2, m.RefEdgeY2});
  SetCorners(s, c);
  const std::string name = link.ListRowText ? AttachNameFromRow(link.ListRowText(s.NameRow)) : std::string();
  AddAttachedMember(m, m.CurFloor, start, end, c, v.CreateKind, name);
  if (run && !runEnds) {
    RepaintPlan(m);
    SetPickedEdge(m, start, end);
    SetAttachReference(s, start, end);
    SetBasePoint(s, start);
    s.GuideSegX1 = end.x;
    s.GuideSegY1 = end.y;
    return;
  }
  EndPlacing(m, v, link);
}

}  // namespace

std::int32_t AddAttachedMember(TComplexModel& m, std::int32_t floor, GeomPoint start, GeomPoint end,
                               const TAttachCorners& corners, std::int32_t kind, const std::string& name) {
  auto& nodes = m.NodesOf(floor);
  auto& lines = m.SegmentsOf(floor);
  const auto nodeA = static_cast<std::int32_t>(nodes.size());
  nodes.push_back(TComplexGXRec{0, 0, start.x, start.y, 0, 0});
  nodes.push_back(TComplexGXRec{0, 0, end.x, end.y, 0, 0});
  TComplexGLRec line{};
  line.Kind = 0;
  line.Row = lines.empty() ? 1 : lines.back().Row + 1;
  line.Seg = 0;
  line.StColumn = nodeA;
  line.EdColumn = nodeA + 1;
  lines.push_back(line);
  if (IsRun(kind)) return line.Row;
  auto& points = m.PointsOf(floor);
  TComplexRec r{};
  r.ShapeCode = 0;
  r.Part = kind;
  r.Name = name;
  r.Index = line.Row;
  r.FirstSeg = 0;
  r.SegCount = 1;
  // Only a girder has its levels here; the others are left unset.
  r.Level1 = r.Level2 = kind == kCreateGirder ? 0.0f : kUnsetLevel;
  r.FirstPoint = static_cast<std::int32_t>(points.size());
  r.EndPoint = r.FirstPoint + static_cast<std::int32_t>(corners.size());
  m.MembersOf(floor).push_back(r);
  for (GeomPoint p : corners) {
    TComplexPtRec q{};
    q.X = p.x;
    q.Y = p.y;
    q.Corner = 1;
    points.push_back(q);
  }
  return line.Row;
}

void AttachModeStep(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, int px, int py) {
  v.Attach.NameRow = v.ListBox1Index;
  HoverAttachStep(m, v, link, px, py);
}

void AttachModeClick(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, std::int32_t shift, int px,
                     int py) {
  static_cast<void>(px);
  static_cast<void>(py);
  // Only a plain click: the keys and the other buttons are the group picks' and the popup's.
  if (m.EditMode != kComplexModeAttached || (shift & (kMouseShift | kMouseAlt | kMouseCtrl | kMouseRight))) return;
  switch (v.EditStage) {
    case 0: PickReference(m, v, link); return;
    case 1: SecondReferenceOrPlace(m, v); return;
    case 2: PlaceMember(m, v, link); return;
    default: return;
  }
}

}  // namespace vorn
