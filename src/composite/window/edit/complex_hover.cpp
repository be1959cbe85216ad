/*
 * Finds what lies under the cursor on the plan and highlights it or reports it. Routines for
 * areas, nodes and labels turn the pixel into a plan position; those for edges and lines test the
 * two diagonals of a small box round the cursor. The result goes into the model's Hover fields,
 * which the next move needs to draw the old highlight back, so they are overwritten only after
 * that. HoverAux changes meaning with the routine: a member's position for edges, a line id for
 * picked members and reference lines, a segment's position for frames.
 */
#include "composite/window/edit/complex_hover.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "composite/outline_geometry.h"
#include "composite/window/edit/attach_geometry.h"
#include "composite/window/edit/plan_group.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"
#include "plan/model/cursor_box.h"
#include "plan/model/export_geometry.h"

namespace vorn {

namespace gfx = platform::gfx;
using ld = long double;

namespace {

constexpr float kRayLength = 300.0f;    // m, rays of the inside test
constexpr std::int32_t kCurvedShape = 2;
constexpr std::int32_t kDeleted = -1;
// A Kind of reference line, not a ShapeCode, although the number equals kCurvedShape.
constexpr std::int32_t kArcLine = 2;
// Levels from here up count as not set; AddAttachedMember writes 9999 into members other than
// girders.
constexpr float kUnsetFrom = 9000.0f;

// Hover levels are compared with != below. That works because both sides come from this one
// calculation and are rounded to float in the same way.
float MeanLevel(const TComplexRec& r) { return static_cast<float>((static_cast<ld>(r.Level1) + r.Level2) / 2); }

bool EdgeMemberKind(std::int32_t kind) {
  return kind == kPlanKindColumn || kind == kPlanKindGirder || kind == kPlanKindWall;
}

// The girders the last frame pick found inside its room.
std::string InnerGirderCount(const TComplexModel& m) { return std::to_string(m.Frames.InnerGirderList.size()); }

// The point at the given angle position of p round the centre, brought onto
// the circle of `radius`, so that the sweep is measured as an angle and not
// from a chord of another circle.
GeomPoint OntoCircle(GeomPoint centre, GeomPoint p, ld radius) {
  const ld dx = static_cast<ld>(p.x) - centre.x, dy = static_cast<ld>(p.y) - centre.y;
  const ld d = std::hypot(dx, dy);
  // The centre itself has no direction, and dividing by its distance would fail.
  if (d == 0) return p;
  // Round (0,0), the point (3,4) lies at distance 5; for radius 10 it becomes (3 * 10 / 5, 4 * 10
  // / 5) = (6,8).
  return GeomPoint{static_cast<float>(centre.x + dx * radius / d), static_cast<float>(centre.y + dy * radius / d)};
}

// Inside means between the two arcs and within their sweep. Corners 0 and 1 end the first arc,
// whose radius has to be the smaller one, and corner 2 carries the radius of the other. Points on
// either arc are outside, points on the straight ends count as inside.
bool CurvedContains(const TComplexModel& m, std::int32_t floor, const TComplexRec& member, float x, float y) {
  const std::vector<const TComplexPtRec*> corners = MemberCorners(MemberVertices(m, floor, member));
  if (corners.size() < 3) return false;
  const TComplexPtRec& s = *corners[0];
  const TComplexPtRec& e = *corners[1];
  const ld r1 = s.ArcRadius, r2 = corners[2]->ArcRadius;
  const GeomPoint c{s.ArcCentreX, s.ArcCentreY};
  const ld d = std::hypot(static_cast<ld>(x) - c.x, static_cast<ld>(y) - c.y);
  if (!(std::fabs(r1) < d && d < std::fabs(r2))) return false;
  const float radius = static_cast<float>(std::fabs(r1));
  const GeomPoint p = OntoCircle(c, GeomPoint{x, y}, std::fabs(r1));
  // The sign of the radius gives the direction: positive sweeps from corner 0 to corner 1,
  // otherwise from corner 1 to corner 0. The cursor is inside when its sweep from that start is no
  // larger than the sweep of the whole arc.
  if (r1 > 0) {
    return ArcAngleRatio(s.X, s.Y, c.x, c.y, p.x, p.y, radius) <= ArcAngleRatio(s.X, s.Y, c.x, c.y, e.X, e.Y, radius);
  }
  return ArcAngleRatio(e.X, e.Y, c.x, c.y, p.x, p.y, radius) <= ArcAngleRatio(e.X, e.Y, c.x, c.y, s.X, s.Y, radius);
}

// The cursor at whole millimetres; false at scale 0.
bool MillimetreCursor(const TComplexViewState& v, int px, int py, float& x, float& y) {
  return PlanPixelToPos(v, px, py, x, y);
}

void DrawMember(const TPlanMouseLink& link, const TComplexModel& m, TComplexViewState& v, std::int32_t index) {
  if (link.Plan) DrawPlanMember(*link.Plan, m, v, m.CurFloor, index);
}

// Takes no line: the callers put its id into m.HoverAux first. Drawing the previous line back must
// therefore come before HoverAux is changed.
void SameLine(const TPlanMouseLink& link, const TComplexModel& m, TComplexViewState& v, gfx::TColor colour) {
  if (link.Plan) DrawSameLine(*link.Plan, m, v, colour);
}

// The end points of a member's edge k (the last one closes on the first).
void EdgeEnds(const std::vector<const TComplexPtRec*>& vertices, std::size_t k, GeomPoint& a, GeomPoint& b) {
  const TComplexPtRec& p = *vertices[k];
  const TComplexPtRec& q = *vertices[(k + 1) % vertices.size()];
  a = {p.X, p.Y};
  b = {q.X, q.Y};
}

void DrawEdge(const TPlanMouseLink& link, const TComplexViewState& v, GeomPoint a, GeomPoint b, gfx::TColor colour) {
  if (!link.Plan) return;
  gfx::TCanvas& c = *link.Plan;
  const TPlanTransform t = v.Plan();
  c.Pen.Color = colour;
  c.Pen.Style = gfx::psSolid;
  c.Pen.Mode = gfx::pmCopy;
  c.MoveTo(t.ToPixelX(a.x), t.ToPixelY(a.y));
  c.LineTo(t.ToPixelX(b.x), t.ToPixelY(b.y));
}

// The reference line's arc from its start to its end node as the crossing
// routines take it: a negative radius runs from B to A.
ArcRec LineArc(const TComplexGLRec& r, GeomPoint a, GeomPoint b) {
  ArcRec arc{};
  arc.CentreX = r.ArcCentreX;
  arc.CentreY = r.ArcCentreY;
  arc.Radius = std::fabs(r.ArcRadius);
  // Radius -5 from A (5,0) to B (0,5) becomes radius 5 with B as the start and A as the end.
  const bool forward = r.ArcRadius >= 0;
  arc.StartX = forward ? a.x : b.x;
  arc.StartY = forward ? a.y : b.y;
  arc.EndX = forward ? b.x : a.x;
  arc.EndY = forward ? b.y : a.y;
  return arc;
}

}  // namespace

// Uses m.TestOutline and m.OutlineTestMode as working storage, which is why the model is not
// const; whatever they held before is lost, except for curved members, which are tested by angle
// and radius instead.
bool MemberContainsPoint(TComplexModel& m, std::int32_t floor, const TComplexRec& member, float x, float y) {
  if (member.ShapeCode == kCurvedShape) return CurvedContains(m, floor, member, x, y);
  m.TestOutline.clear();
  for (const TComplexPtRec* p : MemberVertices(m, floor, member)) m.TestOutline.push_back(GeomPoint{p->X, p->Y});
  m.OutlineTestMode = kOutlineTestStrict;
  // The position is passed with y before x.
  return PointInOutline(m, kRayLength, y, x);
}

void HoverPlanMember(TComplexModel& m, TComplexViewState& v, const TPlanMouseLink& link, int px, int py) {
  float x = 0, y = 0;
  if (!MillimetreCursor(v, px, py, x, y)) return;
  auto& members = m.MembersOf(m.CurFloor);
  bool hitFound = false;
  // Runs from the last member to the first, so of members lying over each other the later one in
  // the list is taken.
  for (std::size_t k = members.size(); k-- > 0;) {
    hitFound = false;
    const TComplexRec& r = members[k];
    if (!EdgeMemberKind(r.Part) || r.ShapeCode == kDeleted) continue;
    hitFound = MemberContainsPoint(m, m.CurFloor, r, x, y);
    // An unnamed member does not stop the search; a named one earlier in the list can still be
    // found under it.
    if (!hitFound || r.Name.str().empty()) continue;
    const std::string name = r.Name.str();
    const float level = MeanLevel(r);
    // Collecting and repainting are held back until the name or level really differs, otherwise
    // each mouse move inside one member would repaint the plan. The comparison needs the old Hover
    // values, so they are stored afterwards.
    if ((v.N4Checked && name != m.HoverName) || (v.N5Checked && level != m.HoverLevel)) {
      CollectSimilarMembers(m, v, r.Part, r.Index, name, level);
      if (m.Host) m.Host->Repaint(TComplexView::Plan);
    }
    m.HoverKind = r.Part;
    m.HoverName = name;
    m.HoverLevel = level;
    m.HoverIndex = static_cast<std::int32_t>(k);
    v.HoverShown = true;
    link.Colour(gfx::clLime);
    link.Info(" 'No." + std::to_string(r.Index) + " " + std::to_string(r.FirstSeg) + " " +
              std::to_string(r.SegCount) + " " + name + " x " + InnerGirderCount(m));
    return;
  }
  // Each round resets hitFound, so it is true here only when the first member of the list contains
  // the cursor but has no name; the colour and text then stay as they were.
  if (!hitFound) {
    link.Colour(gfx::clWhite);
    link.Info("");
  }
}

// Looks for a single kind, girders in kComplexModeMashi and walls otherwise. When nothing is hit
// the last highlight and the Hover fields stay.
void HoverPickMember(TComplexModel& m, TComplexViewState& v, const TPlanMouseLink& link, int px, int py) {
  float x = 0, y = 0;
  if (!MillimetreCursor(v, px, py, x, y)) return;
  const std::int32_t kind = m.EditMode == kComplexModeMashi ? kPlanKindGirder : kPlanKindWall;
  auto& members = m.MembersOf(m.CurFloor);
  for (std::size_t k = members.size(); k-- > 0;) {
    TComplexRec& r = members[k];
    if (r.ShapeCode == kDeleted || r.Part != kind) continue;
    if (!MemberContainsPoint(m, m.CurFloor, r, x, y)) continue;
    const std::string name = r.Name.str();
    const float level = MeanLevel(r);
    CollectSimilarMembers(m, v, r.Part, r.Index, name, level);
    if (link.Plan) ShowAuDirected(*link.Plan, m, v);
    m.HoverKind = r.Part;
    m.HoverName = name;
    m.HoverLevel = level;
    // Draws the previous line and member back. HoverAux and HoverIndex still name them here and
    // are replaced further down.
    if (v.HoverShown) {
      if (v.N9Checked) SameLine(link, m, v, kRefLineColour);
      DrawMember(link, m, v, m.HoverIndex);
    }
    if (v.N9Checked) {
      m.HoverAux = r.Index;
      SameLine(link, m, v, gfx::clRed);
    }
    // Also needed with N9 off, when the assignment above is skipped.
    m.HoverAux = r.Index;
    const std::int32_t colour = r.ColourMark;
    // The red is lent to the record for one drawing and taken back at once, so the member's own
    // colour survives in the model.
    r.ColourMark = gfx::clRed;
    DrawMember(link, m, v, static_cast<std::int32_t>(k));
    r.ColourMark = colour;
    link.Colour(gfx::clYellow);
    link.Info(" No." + std::to_string(k) + std::to_string(r.Index) + name + " x " + InnerGirderCount(m) + "   " +
              Num_Str0(r.GroupMarker));
    m.HoverIndex = static_cast<std::int32_t>(k);
    v.HoverShown = true;
    return;
  }
}

// Both diagonals are tried, so an edge parallel to one of them is still caught by the other. The
// first diagonal is tested against the whole list before the second gets its turn.
void HoverMemberEdge(TComplexModel& m, TComplexViewState& v, const TPlanMouseLink& link, int px, int py) {
  TCursorBox box;
  if (!CursorBoxAt(v.Plan(), px, py, kHoverBoxPixels, box)) return;
  const auto& members = m.MembersOf(m.CurFloor);
  std::int32_t hitMember = -1, hitVertex = -1;
  for (const SegmentRec& diagonal : box.Diagonal) {
    for (std::size_t i = 0; i < members.size() && hitMember < 0; ++i) {
      const TComplexRec& r = members[i];
      if (!EdgeMemberKind(r.Part) || r.ShapeCode == kDeleted) continue;
      const std::vector<const TComplexPtRec*> vertices = MemberVertices(m, m.CurFloor, r);
      for (std::size_t k = 0; k < vertices.size(); ++k) {
        GeomPoint a{}, b{};
        EdgeEnds(vertices, k, a, b);
        if (!EdgeMeetsDiagonal(a, b, diagonal)) continue;
        hitMember = static_cast<std::int32_t>(i);
        // An index into the floor's points, not into the member's own vertices, as MemberEdgeAt
        // expects. In mode 4 PickReference reads the pair HoverAux and HoverIndex in this form.
        hitVertex = r.FirstPoint + static_cast<std::int32_t>(k);
        break;
      }
    }
    if (hitMember >= 0) break;
  }
  // Off all edges the last one stays red and stored, so a click still takes it.
  if (hitMember < 0) return;
  GeomPoint a{}, b{};
  // The old edge goes back to black before the new one turns red; if both are the same edge, it
  // ends up red.
  if (v.HoverShown && MemberEdgeAt(m, m.CurFloor, m.HoverAux, m.HoverIndex, a, b))
    DrawEdge(link, v, a, b, gfx::clBlack);
  if (MemberEdgeAt(m, m.CurFloor, hitMember, hitVertex, a, b)) DrawEdge(link, v, a, b, gfx::clRed);
  m.HoverAux = hitMember;
  m.HoverIndex = hitVertex;
  v.HoverShown = true;
}

void HoverFrameSegment(TComplexModel& m, TComplexViewState& v, const TPlanMouseLink& link, int px, int py) {
  // The selected list row decides the frame, so it must be stored before Current() is asked.
  m.Frames.CurFrame = v.ListBox1Index;
  const TFrameRec* frame = m.Frames.Current();
  TCursorBox box;
  if (!frame || !CursorBoxAt(v.Plan(), px, py, kHoverBoxPixels, box)) return;
  const auto& segs = m.Frames.FrameSegList;
  for (const SegmentRec& diagonal : box.Diagonal) {
    // EndSeg is one past the last segment. Both ends are held within the list: a FirstSeg of -1
    // starts at 0, and an EndSeg beyond the list stops at its end.
    for (std::int32_t k = std::max(frame->FirstSeg, 0); k < frame->EndSeg && InList(k, segs.size()); ++k) {
      const TFrameSegRec& s = segs[static_cast<std::size_t>(k)];
      if (!EdgeMeetsDiagonal(GeomPoint{s.StartX, s.StartY}, GeomPoint{s.EndX, s.EndY}, diagonal)) continue;
      m.HoverAux = k;
      m.HoverIndex = 0;
      link.Info(std::to_string(s.Trace) + " " + std::to_string(s.Kind) + " " + std::to_string(s.State));
      return;
    }
  }
}

void HoverFrameNode(TComplexModel& m, TComplexViewState& v, const TPlanMouseLink& link, int px, int py) {
  float x = 0, y = 0;
  if (!MillimetreCursor(v, px, py, x, y)) return;
  const auto& nodes = m.NodesOf(m.CurFloor);
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    const GeomPoint p = NodePosition(nodes[k]);
    // The first node within reach is taken, even if a later one lies nearer.
    if (!(std::hypot(static_cast<ld>(p.x) - x, static_cast<ld>(p.y) - y) < kHoverNodeReach)) continue;
    if (v.HoverShown) {
      if (link.Plan) DrawPlanPoint(*link.Plan, m, v, m.HoverIndex);
      // DrawPlanPoint receives the view state: HoverShown is true while the old node is redrawn
      // and false while the new one is drawn, so the flag has to change between the two calls.
      v.HoverShown = false;
    }
    m.HoverIndex = static_cast<std::int32_t>(k);
    if (link.Plan) DrawPlanPoint(*link.Plan, m, v, m.HoverIndex);
    v.HoverShown = true;
    return;
  }
}

void HoverRefLine(TComplexModel& m, TComplexViewState& v, const TPlanMouseLink& link, int px, int py) {
  TCursorBox box;
  if (!CursorBoxAt(v.Plan(), px, py, kHoverBoxPixels, box)) return;
  const auto& nodes = m.NodesOf(m.CurFloor);
  const auto& lines = m.SegmentsOf(m.CurFloor);
  const TComplexGLRec* hit = nullptr;
  for (const SegmentRec& diagonal : box.Diagonal) {
    for (const TComplexGLRec& r : lines) {
      const TComplexGXRec* na = NodeAt(nodes, r.StColumn);
      const TComplexGXRec* nb = NodeAt(nodes, r.EdColumn);
      if (!na || !nb) continue;
      const GeomPoint a = NodePosition(*na), b = NodePosition(*nb);
      // Written for each line tried, not just for the hit; after a hit they hold the ends of the
      // line found.
      v.ArcStartX = a.x;
      v.ArcStartY = a.y;
      v.ArcEndX = b.x;
      v.ArcEndY = b.y;
      bool meets = false;
      if (r.Kind == 0) meets = EdgeMeetsDiagonal(a, b, diagonal);
      else if (r.Kind == kArcLine) meets = ArcMeetsDiagonal(LineArc(r, a, b), diagonal, kGeomModeNormal);
      if (meets) {
        hit = &r;
        break;
      }
    }
    if (hit) break;
  }
  if (!hit) return;
  // The line's id, not its position in the list, so the stored value cannot be used as an index.
  const std::int32_t line = hit->Row;
  // Skipped when the cursor is still on the same line, which is simply drawn red again.
  if (v.HoverShown && m.HoverAux != line) SameLine(link, m, v, kRefLineColour);
  m.HoverAux = line;
  v.HoverShown = true;
  SameLine(link, m, v, gfx::clRed);
  link.Info(std::to_string(line));
}

void HoverSlabLabel(TComplexModel& m, TComplexViewState& v, const TPlanMouseLink& link, int px, int py) {
  if (!v.N11Checked && !v.N13Checked) return;
  // Reset before the position is worked out, so a level from an earlier move does not outlast a
  // failed conversion or a miss.
  v.HoverSlabLevel = kNotSet;
  float x = 0, y = 0;
  if (!MillimetreCursor(v, px, py, x, y)) return;
  const ld lx = x, ly = y, reach = kHoverSlabReach;
  for (const TComplexRec& r : m.MembersOf(m.CurFloor)) {
    const bool labelled = (r.Part == kPlanKindSlab && v.N11Checked) || (r.Part == kPlanKindMatSlab && v.N13Checked);
    if (!labelled) continue;
    // A square round the cursor, not a circle, with its borders outside: the slab's centre must be
    // nearer than the reach in X and in Y separately.
    if (!(lx - reach < r.CentreX && r.CentreX < lx + reach && ly - reach < r.CentreY && r.CentreY < ly + reach))
      continue;
    v.HoverSlabLevel = r.Level1;
    break;
  }
  // A slab whose own level is 9000 or more is treated like no slab at all, and no labels are
  // drawn.
  if (v.HoverSlabLevel < kUnsetFrom && link.Plan) DrawPlanSlabLabels(*link.Plan, m, v);
}

}  // namespace vorn
