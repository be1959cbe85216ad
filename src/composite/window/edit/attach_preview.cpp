/*
 * Turns a mouse move in steps 1 and 2 into the rubber-band picture of the new member and into the
 * values that the click reads from v.Attach. A move computes the axis and corners, DrawPreview
 * takes the old picture off with the inverting pen and draws the new one, and HoverRef then marks
 * the edge or line under the cursor. The Guide and Corner fields hold the newest values, the Shown
 * fields what was drawn last. Erasing works from the Shown fields, so they may change only after
 * the old picture is off. v.HoverShown tells whether there is a picture to erase.
 */
#include "composite/window/edit/attach_preview.h"

#include <vector>

#include "composite/composite_section_geometry.h"
#include "composite/window/edit/attach_geometry.h"
#include "composite/window/edit/complex_hover.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/plan_painting.h"
#include "plan/model/cursor_box.h"
#include "plan/model/rubber_band.h"

namespace vorn {

namespace gfx = platform::gfx;
using ld = long double;

namespace {

constexpr float kFootReach = 10.0f;    // m the line through the cursor is lengthened by
constexpr float kGuideReach = 100.0f;  // m the guide line runs past both ends
constexpr float kStartReach = 5.0f;    // m the reference segment is lengthened by for the start point
constexpr int kMarkPixels = 3;
constexpr int kLabelFontSize = 9;
constexpr int kLabelCharPixels = 9;
constexpr int kLabelRaise = 5;
constexpr std::int32_t kDeleted = -1;

gfx::TPoint Pixel(const TPlanTransform& t, float x, float y) { return gfx::TPoint{t.ToPixelX(x), t.ToPixelY(y)}; }

std::vector<gfx::TPoint> GuidePixels(const TPlanTransform& t, float x1, float y1, float x2, float y2) {
  return {Pixel(t, x1, y1), Pixel(t, x2, y2)};
}

// The index runs one past the four corners and wraps, which gives the points 0, 1, 2, 3, 0 and so
// closes the polyline.
std::vector<gfx::TPoint> OutlinePixels(const TPlanTransform& t, const std::array<float, 4>& xs,
                                       const std::array<float, 4>& ys) {
  std::vector<gfx::TPoint> p;
  for (std::size_t k = 0; k <= xs.size(); ++k) p.push_back(Pixel(t, xs[k % xs.size()], ys[k % ys.size()]));
  return p;
}

// The guide line dotted with a clear brush, the outline solid with a solid
// brush, both inverting.
void DrawInverted(gfx::TCanvas& c, const std::vector<gfx::TPoint>& guide, const std::vector<gfx::TPoint>& outline) {
  // Inverting the same pixels twice restores them, so this routine both draws and erases. That
  // holds only if both calls get the same points and the same pen and brush styles, which is why
  // the styles are fixed here and not left to the caller.
  c.Brush.Style = gfx::bsClear;
  DrawRubberBandLine(c, guide, gfx::pmNot, gfx::psDot);
  c.Brush.Style = gfx::bsSolid;
  DrawRubberBandLine(c, outline, gfx::pmNot, gfx::psSolid);
}

void DrawSegment(gfx::TCanvas& c, const TPlanTransform& t, GeomPoint a, GeomPoint b) {
  c.MoveTo(t.ToPixelX(a.x), t.ToPixelY(a.y));
  c.LineTo(t.ToPixelX(b.x), t.ToPixelY(b.y));
}

// One preview: the axis a -> b (guide line), the corners in the state, the
// red marks and the length between `from` and `to` (joined by a red line in
// step 1), and the point that moves with the cursor.
struct TPreview {
  GeomPoint A, B;
  GeomPoint From, To;
  bool Joined = false;
};

void DrawPreview(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, const TPreview& p) {
  TAttachState& s = v.Attach;
  const SegmentRec guide = Lengthened(p.A, p.B, kGuideReach);
  const TPlanTransform t = v.Plan();
  if (link.Plan) {
    gfx::TCanvas& c = *link.Plan;
    // Has to come before the new drawing and before the Shown fields are overwritten below, since
    // it inverts exactly what they describe. PickReference clears HoverShown, so the first preview
    // after a pick erases nothing.
    if (v.HoverShown) EraseAttachPreview(c, v);
    DrawInverted(c, GuidePixels(t, guide.x1, guide.y1, guide.x2, guide.y2), OutlinePixels(t, s.CornerX, s.CornerY));
    // The marks are drawn in copy mode and cannot be inverted away, so the moving one is painted
    // over in the background colour. That also wipes what lay under it, hence the reference
    // segment and the reference member are drawn again below.
    if (v.HoverShown) DrawAttachMark(c, v, GeomPoint{s.ShownPointX, s.ShownPointY}, kComplexBackColour);
    c.Pen.Color = kRefLineColour;
    c.Pen.Style = gfx::psDot;
    c.Brush.Color = kComplexBackColour;
    c.Brush.Style = gfx::bsSolid;
    DrawSegment(c, t, GeomPoint{s.RefSegX1, s.RefSegY1}, GeomPoint{s.RefSegX2, s.RefSegY2});
    c.Pen.Style = gfx::psSolid;
    if (InList(m.HoverAux, m.MembersOf(m.CurFloor).size())) DrawPlanMember(c, m, v, m.CurFloor, m.HoverAux);
    DrawAttachMark(c, v, p.From, gfx::clRed);
    DrawAttachMark(c, v, p.To, gfx::clRed);
    // Sets no pen of its own: the line comes out red because the marks just above leave a solid
    // red copying pen.
    if (p.Joined) DrawSegment(c, t, p.From, p.To);
    c.Font.SetSize(kLabelFontSize);
  }
  if (link.ShowLengthLabel) {
    const std::string text = AttachLengthText(p.From, p.To, m.StepFactor);
    const int x1 = t.ToPixelX(p.From.x), y1 = t.ToPixelY(p.From.y);
    const int mx = x1 + (t.ToPixelX(p.To.x) - x1) / 2, my = y1 + (t.ToPixelY(p.To.y) - y1) / 2;
    const int length = static_cast<int>(text.size());
    // Centres the text on the middle of the line, taking 9 pixels a character: four characters
    // start (3 * 9) / 2 = 13 pixels left of the middle.
    link.ShowLengthLabel(mx - ((length - 1) * kLabelCharPixels) / 2, my - kLabelRaise, text);
  }
  // Kept in plan metres, not pixels, so that a repaint at another scale can put the preview back
  // in the right place through the transform of that moment.
  s.ShownGuideX1 = guide.x1;
  s.ShownGuideY1 = guide.y1;
  s.ShownGuideX2 = guide.x2;
  s.ShownGuideY2 = guide.y2;
  s.ShownCornerX = s.CornerX;
  s.ShownCornerY = s.CornerY;
  s.ShownPointX = p.To.x;
  s.ShownPointY = p.To.y;
  v.HoverShown = true;
}

bool EdgeMemberKind(std::int32_t kind) {
  return kind == kPlanKindColumn || kind == kPlanKindGirder || kind == kPlanKindWall;
}

// What lies under the cursor's rising diagonal: a member edge, else a
// straight reference line.
struct TRefHit {
  bool Found = false;
  // A position in the floor's member list for an edge, in its line list for a reference line;
  // Vertex tells which.
  std::int32_t Index = kNoIndex;
  // The floor's point index at which the edge starts, or kRefLineVertex for a reference line.
  std::int32_t Vertex = kNoIndex;
  GeomPoint A{}, B{};
};

// The first match in list order wins, not the nearest one, and a member edge goes before any
// reference line. Deleted members and kinds other than column, girder and wall are passed over.
TRefHit FindRefUnder(const TComplexModel& m, const SegmentRec& diagonal) {
  TRefHit hit;
  const auto& members = m.MembersOf(m.CurFloor);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const TComplexRec& r = members[i];
    if (!EdgeMemberKind(r.Part) || r.ShapeCode == kDeleted) continue;
    const auto count = static_cast<std::int32_t>(MemberVertices(m, m.CurFloor, r).size());
    for (std::int32_t k = 0; k < count; ++k) {
      const auto member = static_cast<std::int32_t>(i);
      if (!MemberEdgeAt(m, m.CurFloor, member, r.FirstPoint + k, hit.A, hit.B)) continue;
      if (!EdgeMeetsDiagonal(hit.A, hit.B, diagonal)) continue;
      hit = {true, member, r.FirstPoint + k, hit.A, hit.B};
      return hit;
    }
  }
  const auto& lines = m.SegmentsOf(m.CurFloor);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    // Arcs are not offered: the cut and the crossing of the references work on straight segments.
    if (lines[l].Kind != 0) continue;
    const auto line = static_cast<std::int32_t>(l);
    if (!LineRecordEnds(m, m.CurFloor, line, line, hit.A, hit.B)) continue;
    if (!EdgeMeetsDiagonal(hit.A, hit.B, diagonal)) continue;
    hit = {true, line, kRefLineVertex, hit.A, hit.B};
    return hit;
  }
  // Not `hit`, whose A and B may still hold the ends of the last edge that was tried.
  return TRefHit{};
}

// A reference line dotted (grey, or red), a member edge solid (black, or red).
void DrawRef(gfx::TCanvas& c, const TComplexViewState& v, bool line, GeomPoint a, GeomPoint b, gfx::TColor colour) {
  // The mode is set each time because the preview drawn just before works with the inverting pen.
  c.Pen.Color = colour;
  c.Pen.Mode = gfx::pmCopy;
  c.Pen.Style = line ? gfx::psDot : gfx::psSolid;
  if (line) {
    c.Brush.Color = kComplexBackColour;
    c.Brush.Style = gfx::bsSolid;
  }
  DrawSegment(c, v.Plan(), a, b);
  c.Pen.Style = gfx::psSolid;
}

// Steps 1 and 2 share this; `cut` is true in step 2, where the hit is also copied as the cutting
// edge. The old highlight is drawn back before the new one, so an edge that stays under the cursor
// ends up red.
void HoverRef(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, int px, int py, bool cut) {
  TAttachState& s = v.Attach;
  s.HitFound = false;
  TCursorBox box;
  if (!CursorBoxAt(v.Plan(), px, py, kHoverBoxPixels, box)) return;
  // Only the rising diagonal: an edge rising at 45 degrees runs along it and is never taken.
  const TRefHit hit = FindRefUnder(m, box.Diagonal[0]);
  if (s.HoverRefShown) {
    const bool line = s.HoverRefVertex >= kRefLineFrom;
    GeomPoint a{}, b{};
    // Finds the old edge through HoverRefIndex and HoverRefVertex, so it must run before these
    // take the new hit.
    if (HighlightedRefEnds(m, m.CurFloor, s, a, b) && link.Plan)
      DrawRef(*link.Plan, v, line, a, b, line ? kRefLineColour : gfx::clBlack);
    s.HoverRefShown = false;
  }
  if (hit.Found) {
    if (link.Plan) DrawRef(*link.Plan, v, hit.Vertex == kRefLineVertex, hit.A, hit.B, gfx::clRed);
    s.HoverRefIndex = hit.Index;
    s.HoverRefVertex = hit.Vertex;
    s.HoverRefShown = true;
    if (cut) {
      s.CutSegX1 = hit.A.x;
      s.CutSegY1 = hit.A.y;
      s.CutSegX2 = hit.B.x;
      s.CutSegY2 = hit.B.y;
      // Stays set when the cursor moves off the edge, so the far end is still cut against the edge
      // touched last. SecondReferenceOrPlace clears it when placing starts.
      s.CutSegSet = true;
    }
  } else if (cut) {
    s.HoverRefIndex = kNoIndex;
  }
}

}  // namespace

// The preview goes first: it redraws the reference segment and the reference member in their own
// colours and would cover a red highlight drawn before it.
void HoverAttachStep(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, int px, int py) {
  if (v.EditStage == 1) {
    PreviewAttachFromRef(m, v, link, px, py);
    HoverSecondRef(m, v, link, px, py);
  } else if (v.EditStage == 2) {
    PreviewAttachFromStart(m, v, link, px, py);
    HoverCutEdge(m, v, link, px, py);
  }
}

void PreviewAttachFromRef(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, int px, int py) {
  TAttachState& s = v.Attach;
  s.HitFound = false;
  GeomPoint cursor{};
  if (!PlanPixelToPosExact(v, px, py, cursor.x, cursor.y)) return;
  const GeomPoint e1{m.RefEdgeX1, m.RefEdgeY1}, e2{m.RefEdgeX2, m.RefEdgeY2};
  // The cursor moved by the edge's vector turned 90 degrees. For the edge (0,0) to (4,0) and the
  // cursor (1,2) this is (1, 2 + 4) = (1,6), so the line runs along x = 1 and its foot on the edge
  // is (1,0).
  const GeomPoint across{static_cast<float>(cursor.x - (static_cast<ld>(e2.y) - e1.y)),
                         static_cast<float>(cursor.y + (static_cast<ld>(e2.x) - e1.x))};
  const SegmentRec square = Lengthened(cursor, across, kFootReach);
  GeomPoint foot{};
  // The edge itself is not lengthened, so a cursor beyond its ends finds no foot and the last
  // preview stays.
  if (!CrossSegments(square, SegmentRec{e1.x, e1.y, e2.x, e2.y}, foot)) return;
  TAttachCorners c{};
  if (!AttachCorners(foot, cursor, AttachHalfWidth(m, m.CurFloor, v.CreateKind, s.NameRow), c)) return;
  // Stored before the test below, so a refused outline stays in the Corner fields while the Shown
  // fields still describe the picture on the screen.
  SetCorners(s, c);
  s.HitFound = true;
  // The member stands on the reference member: its two long sides cross the
  // reference member's outline.
  const auto& members = m.MembersOf(m.CurFloor);
  std::int32_t crossings = 0;
  if (InList(m.HoverAux, members.size())) {
    const std::vector<GeomPoint> outline = MemberOutline(m, m.CurFloor, members[static_cast<std::size_t>(m.HoverAux)]);
    // Sides 1 -> 2 and 3 -> 0 are the long ones, and their crossings are added up. If HoverAux is
    // no valid member the sum stays 0 and the preview is refused.
    crossings = OutlineCrossings(outline, SegmentRec{c[1].x, c[1].y, c[2].x, c[2].y}) +
                OutlineCrossings(outline, SegmentRec{c[3].x, c[3].y, c[0].x, c[0].y});
  }
  if (crossings < 2) {
    s.HitFound = false;
    return;
  }
  GeomPoint start{};
  const GeomPoint r1{s.RefSegX1, s.RefSegY1}, r2{s.RefSegX2, s.RefSegY2};
  if (CrossSegments(square, Lengthened(r1, r2, kStartReach), start)) {
    s.GuideSegX1 = start.x;
    s.GuideSegY1 = start.y;
  }
  const GeomPoint base{s.BasePointX, s.BasePointY}, startMark{s.GuideSegX1, s.GuideSegY1};
  // The axis drawn is foot to cursor, but the marks and the length run from the base point to the
  // start point: step 1 shows how far along the reference the member will start, not how long it
  // is.
  DrawPreview(m, v, link, TPreview{foot, cursor, base, startMark, true});
}

void PreviewAttachFromStart(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, int px, int py) {
  TAttachState& s = v.Attach;
  GeomPoint cursor{};
  if (!PlanPixelToPosExact(v, px, py, cursor.x, cursor.y)) return;
  const GeomPoint start{s.GuideSegX1, s.GuideSegY1};
  const GeomPoint end = AttachEndPoint(s, start, cursor, v.CheckBox9Checked);
  s.GuideSegX2 = end.x;
  s.GuideSegY2 = end.y;
  // Filled beforehand because AttachCorners leaves the corners alone for an axis of no length; the
  // outline then shrinks to the start point instead of holding undefined corners.
  TAttachCorners c{start, start, end, end};
  AttachCorners(start, end, AttachHalfWidth(m, m.CurFloor, v.CreateKind, s.NameRow), c);
  SetCorners(s, c);
  DrawPreview(m, v, link, TPreview{start, end, start, end, false});
}

void HoverSecondRef(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, int px, int py) {
  HoverRef(m, v, link, px, py, false);
}

void HoverCutEdge(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, int px, int py) {
  HoverRef(m, v, link, px, py, true);
}

// Changes no state, so the caller decides whether HoverShown still holds. On the screen it needs
// the transform the preview was drawn with, otherwise other pixels are inverted.
void EraseAttachPreview(gfx::TCanvas& c, const TComplexViewState& v) {
  const TAttachState& s = v.Attach;
  const TPlanTransform t = v.Plan();
  DrawInverted(c, GuidePixels(t, s.ShownGuideX1, s.ShownGuideY1, s.ShownGuideX2, s.ShownGuideY2),
               OutlinePixels(t, s.ShownCornerX, s.ShownCornerY));
}

void DrawAttachMark(gfx::TCanvas& c, const TComplexViewState& v, GeomPoint p, gfx::TColor colour) {
  const TPlanTransform t = v.Plan();
  const int x = t.ToPixelX(p.x), y = t.ToPixelY(p.y);
  c.Pen.Color = colour;
  c.Pen.Style = gfx::psSolid;
  c.Pen.Mode = gfx::pmCopy;
  const int right = x + kMarkPixels;
  // Start and end of the arc are the same point, which draws the full circle. The box goes one
  // pixel further right and down because its far edges are not part of the figure.
  c.Arc(x - kMarkPixels, y - kMarkPixels, right + 1, y + kMarkPixels + 1, right, y, right, y);
}

void InstallAttachPreview(TComplexViewState& v) {
  // Only a preview on the screen is put back: after a new reference the
  // shown corners are those of the member placed before.
  v.DrawAttachPreview = [&v](gfx::TCanvas& c) {
    if (v.HoverShown) EraseAttachPreview(c, v);
  };
}

}  // namespace vorn
