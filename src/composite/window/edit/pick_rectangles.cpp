/*
 * Turns a rectangle dragged in plan pixels into marks on members, openings, slits or nodes. While
 * the mouse moves, the two band drawers keep the last corner in the view. At the release each
 * selection calls RectToPickPolygon, which puts the rectangle into the model's TestOutline, and
 * the tests then read it from there. A selection therefore needs the drag corners and MouseShift
 * still as the drag left them, and it clears MouseShift at its end.
 */
#include "composite/window/edit/pick_rectangles.h"

#include <vector>

#include "composite/outline_geometry.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"
#include "plan/model/rubber_band.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

constexpr float kRayLength = 300.0f;  // m, rays of the inside test

// PointInOutline is given y before x here, so callers go through this wrapper and hand over a
// plain point.
bool Inside(TComplexModel& m, GeomPoint p) { return PointInOutline(m, kRayLength, p.y, p.x); }

std::int32_t TargetKind(std::int32_t mode) { return mode == kComplexModeMashi ? kPlanKindGirder : kPlanKindWall; }

// ColourMark and GroupMarker change together, since ResetGroupMarks later restores the colour from
// the marker alone.
void Toggle(TComplexRec& r) {
  if (r.ColourMark == kMarkGrouped) {
    r.ColourMark = 0;
    r.GroupMarker = 0.0f;
  } else {
    r.ColourMark = kMarkGrouped;
    r.GroupMarker = kGroupMarker;
  }
}

// A side of the rectangle crosses an edge of the member.
bool SidesCross(const TComplexModel& m, const std::vector<const TComplexPtRec*>& vertices) {
  // The modulo closes both outlines, joining the last corner to the first. With an empty box or no
  // vertices the loops do not run and the answer is false.
  const auto& box = m.TestOutline;
  for (std::size_t s = 0; s < box.size(); ++s) {
    const GeomPoint a = box[s], b = box[(s + 1) % box.size()];
    for (std::size_t k = 0; k < vertices.size(); ++k) {
      const TComplexPtRec& p = *vertices[k];
      const TComplexPtRec& q = *vertices[(k + 1) % vertices.size()];
      GeomMode = kGeomModeNormal;
      GeomPoint at{};
      if (SegmentIntersect(SegmentRec{a.x, a.y, b.x, b.y}, SegmentRec{p.X, p.Y, q.X, q.Y}, at)) return true;
    }
  }
  return false;
}

// The wall of a placed opening or slit is the representative.
bool OnRepresentative(const std::vector<TComplexRec>& members, std::int32_t wall) {
  // An index outside the list counts as not on the representative, so such an opening or slit can
  // still be picked.
  return InList(wall, members.size()) && members[static_cast<std::size_t>(wall)].ColourMark == kMarkPicked;
}

}  // namespace

void DrawGroupRubberBand(gfx::TCanvas& c, TComplexViewState& v, int px, int py) {
  c.Brush.Style = gfx::bsClear;
  // The old band is inverted away at the stored corner before that corner is overwritten below. In
  // the other order the old outline would stay on the screen.
  if (v.PlanBandShown)
    DrawRubberBandOutline(c, TRubberBand{v.DragAnchorX, v.DragAnchorY, v.DragCornerX, v.DragCornerY, gfx::pmNot, true});
  DrawRubberBandOutline(c, TRubberBand{v.DragAnchorX, v.DragAnchorY, px, py, gfx::pmNot, true});
  v.DragCornerX = px;
  v.DragCornerY = py;
  c.Brush.Style = gfx::bsSolid;
  v.PlanBandShown = true;
}

void DrawPickRectangle(gfx::TCanvas& c, TComplexViewState& v, int px, int py) {
  c.Pen.Style = gfx::psDot;
  c.Pen.Mode = gfx::pmNot;
  c.Brush.Style = gfx::bsClear;
  if (v.PlanBandShown) c.Rectangle(v.DragAnchorX, v.DragAnchorY, v.DragCornerX, v.DragCornerY);
  c.Rectangle(v.DragAnchorX, v.DragAnchorY, px, py);
  c.Pen.Mode = gfx::pmCopy;
  v.DragCornerX = px;
  v.DragCornerY = py;
  v.PlanBandShown = true;
}

bool RectToPickPolygon(TComplexModel& m, const TComplexViewState& v) {
  // Emptied before the conversion, so a failed one cannot leave the previous rectangle to be
  // tested.
  m.TestOutline.clear();
  float ax = 0, ay = 0, cx = 0, cy = 0;
  if (!PlanPixelToPos(v, v.DragAnchorX, v.DragAnchorY, ax, ay) || !PlanPixelToPos(v, v.DragCornerX, v.DragCornerY, cx, cy))
    return false;
  m.TestOutline = {GeomPoint{ax, ay}, GeomPoint{ax, cy}, GeomPoint{cx, cy}, GeomPoint{cx, ay}};
  return true;
}

void GroupPickInRect(TComplexModel& m, TComplexViewState& v) {
  const bool placed = RectToPickPolygon(m, v);
  if (placed && (v.MouseShift & kMouseShift)) {
    const std::int32_t kind = TargetKind(m.EditMode);
    auto& members = m.MembersOf(m.CurFloor);
    bool toggled = false;
    for (TComplexRec& r : members) {
      if (r.Part != kind || r.ColourMark == kMarkPicked) continue;
      const std::vector<const TComplexPtRec*> vertices = MemberVertices(m, m.CurFloor, r);
      // A member without vertices starts as false; otherwise the loop would find nothing outside
      // and count it as wholly inside.
      bool all = !vertices.empty();
      for (const TComplexPtRec* p : vertices) all = all && Inside(m, GeomPoint{p->X, p->Y});
      if (!all) continue;
      Toggle(r);
      toggled = true;
    }
    // Crossing counts only when nothing was enclosed. A rectangle round one wall that also cuts
    // two others toggles just the first; one that encloses none toggles both it cuts.
    if (!toggled) {
      for (TComplexRec& r : members) {
        if (r.Part != kind || r.ColourMark == kMarkPicked) continue;
        if (SidesCross(m, MemberVertices(m, m.CurFloor, r))) Toggle(r);
      }
    }
    v.EditStage = 0;
  }
  if (m.Host) m.Host->Repaint(TComplexView::Plan);
  v.MouseShift = 0;
}

bool SelectOpeningsInRect(TComplexModel& m, TComplexViewState& v) {
  bool enableCut = false;
  const bool placed = RectToPickPolygon(m, v);
  const bool alt = v.MouseShift & kMouseAlt;
  const std::size_t floor = static_cast<std::size_t>(m.CurFloor);
  const auto& members = m.MembersOf(m.CurFloor);
  // A negative CurFloor becomes a huge value when cast to size_t, so the one comparison with the
  // list size rejects it too.
  if (placed && alt && m.EditMode == kComplexModeOpening && floor < m.Data.FloorFixes.size()) {
    for (TFixAllRec& f : m.Data.FloorFixes[floor]) {
      if (OnRepresentative(members, f.MemberIndex) || !Inside(m, GeomPoint{f.AttachX, f.AttachY})) continue;
      f.Mark = 1;
      v.EditStage = 1;
    }
  } else if (placed && alt && m.EditMode == kComplexModeSlit && floor < m.Data.FloorSlits.size()) {
    for (TRegSlitRec& s : m.Data.FloorSlits[floor]) {
      if (OnRepresentative(members, s.SlitMemberIndex) || !Inside(m, GeomPoint{s.SlitPlanX, s.SlitPlanY})) continue;
      s.SlitStatus = 1;
      v.EditStage = 1;
    }
  }
  if (alt && (m.EditMode == kComplexModeOpening || m.EditMode == kComplexModeSlit)) {
    // The answer comes from EditStage, not from this call's finds: a stage already at 1 keeps
    // cutting enabled even when this rectangle holds nothing.
    enableCut = v.EditStage == 1;
    if (m.Host) m.Host->Repaint(TComplexView::Plan);
  }
  v.MouseShift = 0;
  return enableCut;
}

void ToggleNodesInRect(TComplexModel& m, TComplexViewState& v, gfx::TCanvas* plan) {
  const bool placed = RectToPickPolygon(m, v);
  if (placed && ((v.MouseShift & kMouseShift) || m.EditMode == kComplexModeVe)) {
    auto& nodes = m.NodesOf(m.CurFloor);
    for (std::size_t k = 0; k < nodes.size(); ++k) {
      TComplexGXRec& n = nodes[k];
      // Nodes with a negative PointState cannot be selected and keep their Status.
      if (n.PointState < 0 || !Inside(m, NodePosition(n))) continue;
      n.Status = n.Status == 1 ? 0 : 1;
      v.HoverShown = false;
      if (plan) DrawPlanPoint(*plan, m, v, static_cast<std::int32_t>(k));
    }
  }
  v.MouseShift = 0;
}

}  // namespace vorn
