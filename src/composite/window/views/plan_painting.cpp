/*
 * Paints the composite plan of the current floor and supplies the single pieces that hover and
 * click code redraws. DrawPlanView fixes the stacking order: grid and reference lines, members the
 * mode does not work on, its target members, the mode's extras, the picked member again, then
 * labels, so later strokes cover earlier ones. Positions go from metres to pixels through
 * v.Plan(). Arcs and thickenings travel through shared fields (the Arc values, DrawMashi,
 * WorkMember), which must be filled just before the routine that reads them. Trouble met while
 * painting is only noted in PaintMessages; ShowPaintMessages reports it afterwards and leaves a
 * refused mode.
 */
#include "composite/window/views/plan_painting.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/rounding.h"
#include "composite/outline_geometry.h"
#include "composite/pick_geometry.h"
#include "composite/window/views/plan_fixture_labels.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/shared_drawing.h"

namespace vorn {

namespace gfx = platform::gfx;
using ld = long double;

namespace {

constexpr float kStraightEdge = 0.001f;
// In metres. One of a member's two levels above this is enough for LevelText to show " * " instead
// of a number.
constexpr float kUnsetLevel = 9000.0f;
// Compared after the level is converted to millimetres, so a slab above 6 m shows "*" in its
// label.
constexpr float kSlabLevelShownMm = 6000.0f;
constexpr std::int32_t kFrameChosenStage = 10;
constexpr std::int32_t kMashiLime = 1;  // status of a thickening drawn lime
// Upper limit on the outline points DrawMashiOnPlan takes from a thickening, whatever count the
// record stores.
constexpr std::size_t kMashiPoints = 23;
constexpr char kLabelFace[] = "ＭＳ Ｐゴシック";
constexpr char kSimilarIndexMessage[] = "ShowAuDirected/addupmn^.num";

gfx::TPoint Pixel(const TPlanTransform& t, float x, float y) { return {t.ToPixelX(x), t.ToPixelY(y)}; }

void Line(gfx::TCanvas& c, gfx::TPoint a, gfx::TPoint b) {
  c.MoveTo(a.X, a.Y);
  c.LineTo(b.X, b.Y);
}

bool CarriesDot(std::int32_t colour) {
  return colour == kMarkPicked || colour == kMarkGrouped || colour == kMarkLightBlue;
}

// The filled dot of a marked member, a node or a thickening label: a full
// pie in a 5-pixel box round the pixel.
void Dot(gfx::TCanvas& c, gfx::TPoint p, gfx::TColor colour) {
  c.Brush.Color = colour;
  c.Brush.Style = gfx::bsSolid;
  // The right and bottom edges lie at +3 because they are exclusive, which keeps the box centred
  // on p. The rim is drawn with whatever pen the caller has set.
  c.Pie(p.X - 2, p.Y - 2, p.X + 3, p.Y + 3, p.X + 3, p.Y, p.X + 3, p.Y);
}

// Escapement is reset as well, so rotated text drawn earlier on the same canvas cannot tilt the
// labels.
void SetLabelFont(gfx::TCanvas& c) {
  c.Font.Name = kLabelFace;
  c.Font.Escapement = 0;
  c.Font.SetSize(8);
  c.Font.Color = gfx::clMaroon;
}

// Estimates half the text width at 6 pixels per byte instead of measuring it: " C1 " has 4 bytes,
// so 12 pixels. A multi-byte character counts once for each of its bytes.
int HalfWidth6(const std::string& text) { return static_cast<int>(Round(6.0L * static_cast<ld>(text.size()) / 2)); }

// " name " or the level text of a member label.
std::string LevelText(const TComplexRec& r) {
  if (r.Level1 > kUnsetLevel || r.Level2 > kUnsetLevel) return " * ";
  // A column has its level in Level1 alone; other members show the mean of both. A girder with 3.2
  // and 3.4 averages 3.3 m and is labelled 3300.
  const ld level = r.Part == kPlanKindColumn ? static_cast<ld>(r.Level1) : (static_cast<ld>(r.Level1) + r.Level2) / 2;
  return " " + Num_Str0(static_cast<float>(level * 1000.0L)) + " ";
}

// An edge from a to b round the centre with a signed radius; straight below
// 0.001 m.
void Edge(gfx::TCanvas& c, TComplexViewState& v, float ax, float ay, float bx, float by, float cx, float cy,
          float radius) {
  // The magnitude is tested because the radius is signed; a negative one is still an arc.
  if (std::fabs(radius) < kStraightEdge) {
    const TPlanTransform t = v.Plan();
    Line(c, Pixel(t, ax, ay), Pixel(t, bx, by));
  } else {
    // SetArcParams loads the arc fields of the view state and DrawPlanArc draws from them, so the
    // two calls belong together and overwrite any arc held there before.
    SetArcParams(v, ax, ay, bx, by, cx, cy, radius);
    DrawPlanArc(c, v);
  }
}

// Draws with the pen the caller has set, which lets DrawPlanGrid and DrawSameLine share it. Kind 0
// is a straight line and kind 2 an arc; another kind, or a line with a missing node, draws
// nothing.
void DrawReferenceLine(gfx::TCanvas& c, const TComplexModel& m, TComplexViewState& v, const TComplexGLRec& r) {
  const auto& nodes = m.NodesOf(m.CurFloor);
  const TComplexGXRec* a = NodeAt(nodes, r.StColumn);
  const TComplexGXRec* b = NodeAt(nodes, r.EdColumn);
  if (!a || !b) return;
  const GeomPoint pa = NodePosition(*a), pb = NodePosition(*b);
  const TPlanTransform t = v.Plan();
  if (r.Kind == 0) {
    Line(c, Pixel(t, pa.x, pa.y), Pixel(t, pb.x, pb.y));
  } else if (r.Kind == 2) {
    // The line's own signed radius, as stored.
    v.ArcStartX = pa.x;
    v.ArcStartY = pa.y;
    v.ArcEndX = pb.x;
    v.ArcEndY = pb.y;
    v.ArcCentreX = r.ArcCentreX;
    v.ArcCentreY = r.ArcCentreY;
    v.ArcRadius = r.ArcRadius;
    DrawPlanArc(c, v);
  }
}

// Calling an empty std::function throws, so a hook the window has not set is skipped here.
void CallHook(const std::function<void(gfx::TCanvas&)>& hook, gfx::TCanvas& c) {
  if (hook) hook(c);
}

}  // namespace

bool ModeHasTargets(std::int32_t editMode) {
  return editMode == kComplexModeMashi || editMode == kComplexModeOpening || editMode == kComplexModeSlit ||
         editMode == kComplexModeFrame;
}

// Modes outside these four have no target kind. The first pass of DrawPlanView then draws all
// outlined members and the second draws none.
bool IsTargetKind(std::int32_t editMode, std::int32_t kind) {
  switch (editMode) {
    case kComplexModeMashi: return kind == kPlanKindGirder;
    case kComplexModeOpening:
    case kComplexModeSlit: return kind == kPlanKindWall;
    case kComplexModeFrame: return kind == kPlanKindColumn || kind == kPlanKindWall;
    default: return false;
  }
}

bool ModeRefusedOnFloor(const TComplexModel& m, std::int32_t editMode) {
  // The formwork-frame mode has target kinds too, but it is not refused on a floor that lacks
  // them.
  if (editMode != kComplexModeMashi && editMode != kComplexModeOpening && editMode != kComplexModeSlit) return false;
  const auto& members = m.MembersOf(m.CurFloor);
  // Records with ShapeCode -1 do not count as targets, and a floor without members is refused
  // because none_of is true for an empty range.
  return std::none_of(members.begin(), members.end(),
                      [&](const TComplexRec& r) { return r.ShapeCode != -1 && IsTargetKind(editMode, r.Part); });
}

bool FrameChosen(const TComplexModel& m, const TComplexViewState& v) {
  return m.EditMode == kComplexModeFrame && v.EditStage == kFrameChosenStage;
}

void DrawPlanView(gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v) {
  DrawPlanGrid(c, m, v);
  const auto& members = m.MembersOf(m.CurFloor);
  const std::int32_t mode = m.EditMode;
  // Slabs and mat slabs get no outline in the first pass; they appear on the plan through
  // DrawPlanSlabLabels.
  const auto outlined = [](std::int32_t kind) {
    return kind == kPlanKindColumn || kind == kPlanKindUpperColumn || kind == kPlanKindGirder || kind == kPlanKindWall;
  };
  for (std::size_t i = 0; i < members.size(); ++i) {
    const TComplexRec& r = members[i];
    if (r.ShapeCode != -1 && outlined(r.Part) && !IsTargetKind(mode, r.Part)) {
      DrawPlanMember(c, m, v, m.CurFloor, static_cast<std::int32_t>(i));
    }
  }
  // Index of the last picked target member, -1 when there is none. It is drawn in its turn and
  // once more after the extras.
  std::int32_t yellow = -1;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const TComplexRec& r = members[i];
    if (r.ShapeCode == -1 || !IsTargetKind(mode, r.Part)) continue;
    DrawPlanMember(c, m, v, m.CurFloor, static_cast<std::int32_t>(i));
    if (r.ColourMark == kMarkPicked) yellow = static_cast<std::int32_t>(i);
  }
  // A refusal replaces the mode's extras for this paint. The mode itself stays unchanged until
  // ShowPaintMessages runs.
  if (ModeRefusedOnFloor(m, mode)) {
    v.NotePaintMessage(kNoTargetMessage);
    v.NoTargetRefused = true;
  } else {
    switch (mode) {
      case kComplexModeNone: ShowAuDirected(c, m, v); break;
      case kComplexModeMashi:
        // The thickenings may cover these labels; the call near the end of the routine brings them
        // back to the top.
        ShowAuDirected(c, m, v);
        DrawFloorMashi(c, m, v);
        break;
      case kComplexModeOpening:
        if (v.CheckBox8Checked) DrawPlanFixLabels(c, m, v);
        break;
      case kComplexModeSlit: DrawPlanSlitLabels(c, m, v); break;
      case kComplexModeAttached:
        if (v.EditStage == 1 || v.EditStage == 2) CallHook(v.DrawAttachPreview, c);
        break;
      case kComplexModeFrame:
        DrawFrameAuxLines(c, m, v);
        // Showing all nodes takes precedence over the chosen frame. With neither, that is with a
        // list index below 0, only the auxiliary lines appear.
        if (v.CheckBox9Checked) {
          DrawAllPlanPoints(c, m, v);
        } else if (v.ListBox1Index >= 0) {
          if (v.CheckBox2Checked) {
            CalcFrameExtent(m, v);
            if (v.CalcAutoZoom) v.CalcAutoZoom();
          }
          DrawFormworkFrame(c, m, v, v.ListBox1Index);
          CallHook(v.DrawFrameStartMark, c);
          DrawFrameDimensions(c, m, v);
        }
        break;
      case kComplexModeVe:
        if (v.BitBtn5msTag == 1) CallHook(v.DrawVeSelection, c);
        break;
      default: break;
    }
  }
  // The representative member on top of the others.
  if (yellow >= 0) DrawPlanMember(c, m, v, m.CurFloor, yellow);
  ShowAuDirected(c, m, v);
  if (v.N11Checked || v.N13Checked) DrawPlanSlabLabels(c, m, v);
}

void DrawPlanGrid(gfx::TCanvas& c, const TComplexModel& m, TComplexViewState& v) {
  const TPlanTransform t = v.Plan();
  // Silver grid lines go with the silver members DrawPlanMember draws while a frame is chosen.
  c.Pen.Color = FrameChosen(m, v) ? gfx::clSilver : gfx::clBlue;
  c.Pen.Style = gfx::psDot;
  c.Pen.Mode = gfx::pmCopy;
  c.Brush.Color = kComplexBackColour;
  c.Brush.Style = gfx::bsSolid;
  for (const TComplexBGRec& g : m.GridXList) {
    const int x = t.ToPixelX(g.X);
    Line(c, {x, 0}, {x, v.PlanBoxHeight});
  }
  for (const TComplexBGRec& g : m.GridYList) {
    const int y = t.ToPixelY(g.Y);
    Line(c, {0, y}, {v.PlanBoxWidth, y});
  }
  // The rulers use the same scale and origin as the plan, so they are invalidated whenever the
  // grid is drawn. The host may be null.
  if (m.Host) m.Host->Repaint(TComplexView::Rulers);
  c.Pen.Color = kRefLineColour;
  c.Pen.Style = gfx::psDot;
  for (const TComplexGLRec& r : m.SegmentsOf(m.CurFloor)) DrawReferenceLine(c, m, v, r);
}

void DrawPlanMember(gfx::TCanvas& c, const TComplexModel& m, TComplexViewState& v, std::int32_t floor,
                    std::int32_t index) {
  const auto& members = m.MembersOf(floor);
  if (index < 0 || static_cast<std::size_t>(index) >= members.size()) return;
  const TComplexRec& r = members[static_cast<std::size_t>(index)];
  const TPlanTransform t = v.Plan();
  c.Pen.Mode = gfx::pmCopy;
  c.Pen.Style = gfx::psSolid;
  // The order of the tests matters: a chosen frame turns every member silver, even a marked one.
  // Otherwise a member keeps its mark colour unless the mode has targets and this is not one of
  // them.
  if (FrameChosen(m, v)) {
    c.Pen.Color = gfx::clSilver;
  } else if (!ModeHasTargets(m.EditMode) || IsTargetKind(m.EditMode, r.Part)) {
    c.Pen.Color = r.ColourMark;
  } else {
    c.Pen.Color = kGreyedMemberColour;
  }
  const std::vector<const TComplexPtRec*> vertices = MemberVertices(m, floor, r);
  const std::vector<const TComplexPtRec*> corners = MemberCorners(vertices);
  if ((r.Part == kPlanKindGirder || r.Part == kPlanKindWall) && corners.size() == 4) {
    const TComplexPtRec &c0 = *corners[0], &c1 = *corners[1], &c2 = *corners[2], &c3 = *corners[3];
    // In a curved girder or wall the sides 0-1 and 2-3 follow arcs, each with the centre and
    // radius stored at its first corner; the ends 0-3 and 1-2 are straight.
    if (r.ShapeCode == 2) {
      Edge(c, v, c0.X, c0.Y, c1.X, c1.Y, c0.ArcCentreX, c0.ArcCentreY, c0.ArcRadius);
      Edge(c, v, c2.X, c2.Y, c3.X, c3.Y, c2.ArcCentreX, c2.ArcCentreY, c2.ArcRadius);
      Line(c, Pixel(t, c0.X, c0.Y), Pixel(t, c3.X, c3.Y));
      Line(c, Pixel(t, c1.X, c1.Y), Pixel(t, c2.X, c2.Y));
    } else {
      const gfx::TPoint p0 = Pixel(t, c0.X, c0.Y);
      c.MoveTo(p0.X, p0.Y);
      // Ending on c0 closes the outline; the arc values of the corners are not used for this
      // shape.
      for (const TComplexPtRec* p : {&c1, &c2, &c3, &c0}) {
        const gfx::TPoint q = Pixel(t, p->X, p->Y);
        c.LineTo(q.X, q.Y);
      }
    }
  } else {
    // Any other member, and a girder or wall without its four corners: the
    // closed outline of its vertices.
    for (std::size_t k = 0; k < vertices.size(); ++k) {
      const TComplexPtRec& a = *vertices[k];
      // The modulo joins the last vertex to the first. Each vertex holds the arc data of the edge
      // that leaves it, so the radius comes from a, not b.
      const TComplexPtRec& b = *vertices[(k + 1) % vertices.size()];
      Edge(c, v, a.X, a.Y, b.X, b.Y, a.ArcCentreX, a.ArcCentreY, a.ArcRadius);
    }
  }
  // The dot depends on the mark, not on the pen, so a marked member drawn grey or silver still
  // gets it in its mark colour.
  if (CarriesDot(r.ColourMark)) Dot(c, Pixel(t, r.CentreX, r.CentreY), r.ColourMark);
}

void ShowAuDirected(gfx::TCanvas& c, const TComplexModel& m, TComplexViewState& v) {
  const auto& members = m.MembersOf(m.CurFloor);
  const TPlanTransform t = v.Plan();
  for (const TSimilarRec& e : m.SimilarList) {
    // A bad index ends the whole pass, so the entries after it get no label. The message is noted
    // once per paint even when this routine runs twice, because NotePaintMessage drops repeats.
    if (e.Member < 0 || static_cast<std::size_t>(e.Member) >= members.size()) {
      v.NotePaintMessage(kSimilarIndexMessage);
      return;
    }
    const TComplexRec& r = members[static_cast<std::size_t>(e.Member)];
    const gfx::TPoint anchor = Pixel(t, r.CentreX, r.CentreY);
    c.Brush.Color = gfx::clWhite;
    c.Brush.Style = gfx::bsSolid;
    c.Pen.Mode = gfx::pmCopy;
    SetLabelFont(c);
    // The code is searched as decimal text: a 1 in it turns the name's background lime, a 2 the
    // level's, so 12 lights both.
    const std::string code = std::to_string(e.Code);
    if (v.N4Checked) {
      if (code.find('1') != std::string::npos) c.Brush.Color = gfx::clLime;
      const std::string text = " " + r.Name.str() + " ";
      // With both labels shown, the name sits 10 pixels above the centre and the level 2 below it;
      // a label shown alone starts 4 above.
      c.TextOut(anchor.X - HalfWidth6(text), anchor.Y - (v.N5Checked ? 10 : 4), text);
    }
    if (v.N5Checked) {
      if (code.find('2') != std::string::npos) c.Brush.Color = gfx::clLime;
      const std::string text = LevelText(r);
      c.TextOut(anchor.X - HalfWidth6(text), anchor.Y + (v.N4Checked ? 2 : -4), text);
    }
  }
}

void DrawPlanSlabLabels(gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v) {
  const TPlanTransform t = v.Plan();
  for (const TComplexRec& r : m.MembersOf(m.CurFloor)) {
    if (r.ShapeCode == -1) continue;
    // Each slab kind has its own menu switch, so either can be shown without the other.
    if (!((r.Part == kPlanKindSlab && v.N11Checked) || (r.Part == kPlanKindMatSlab && v.N13Checked))) continue;
    const float mm = static_cast<float>(static_cast<ld>(r.Level1) * 1000.0L);
    const std::string level = mm > kSlabLevelShownMm ? std::string("*") : Num_Str0(mm);
    const std::string text = " " + r.Name.str() + "[ " + level + " ]";
    const gfx::TPoint p = Pixel(t, r.CentreX, r.CentreY);
    SetLabelFont(c);
    c.Brush.Style = gfx::bsSolid;
    // Every slab within 1 mm of the level under the pointer turns lime, not just the hovered one.
    c.Brush.Color = std::fabs(static_cast<ld>(v.HoverSlabLevel) - r.Level1) < 0.001L ? gfx::clLime : gfx::clWhite;
    c.TextOut(p.X - HalfWidth6(text), p.Y - 4, text);
  }
}

void DrawFloorMashi(gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v, std::int32_t highlight) {
  const std::size_t memberCount = m.MembersOf(m.CurFloor).size();
  const auto onFloor = [memberCount](std::int32_t i) { return i >= 0 && static_cast<std::size_t>(i) < memberCount; };
  for (std::size_t k = 0; k < m.Data.MashiList.size(); ++k) {
    const TMashiconRec& rec = m.Data.MashiList[k];
    // DrawMashiOnPlan reads the thickening from DrawMashi. Working on this copy keeps the lime and
    // red below out of the stored record.
    v.DrawMashi = rec;
    if (rec.MashiStatus == kMashiLime) v.DrawMashi.DrawColour = gfx::clLime;
    // Tested after the status colour so that the highlighted row is red even when its status would
    // make it lime.
    if (static_cast<std::int32_t>(k) == highlight) v.DrawMashi.DrawColour = gfx::clRed;
    if (onFloor(rec.MemberIndex)) DrawMashiOnPlan(c, m, v);
  }
  // The thickening being entered comes last, above the stored ones, and needs a selected member on
  // this floor. DrawMashi still holds it when the routine returns.
  v.DrawMashi = v.WorkMashi;
  if (v.WorkMashi.MashiStatus == kMashiLime) v.DrawMashi.DrawColour = gfx::clLime;
  if (onFloor(m.SelectedMember)) DrawMashiOnPlan(c, m, v);
}

void DrawMashiOnPlan(gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v) {
  const TMashiconRec& d = v.DrawMashi;
  // A negative count becomes 0 and one above 23 becomes 23 before the point arrays are indexed.
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(d.PlanPointCount[0], 0)), kMashiPoints);
  const gfx::TColor colour = d.DrawColour;
  // The model's work member is rebuilt from this outline, so its previous contents are lost on
  // each call.
  m.WorkMember = TWorkMember{};
  for (std::size_t k = 0; k < n; ++k) {
    // Radii are read for the first 22 points only; a 23rd gets radius 0, so the edge that leaves
    // it is straight.
    const float radius = k < 22 ? d.EdgeOffset[0][k] : 0.0f;
    m.WorkMember.Points.push_back(TWorkPoint{d.PlanX[0][k], d.PlanY[0][k], d.ArcCentreX, d.ArcCentreY, radius});
  }
  // Code 0 is filled by way of triangles, code 2 is outlined with a dot at its label position;
  // other codes draw nothing.
  if (d.MemberCode == 0) {
    TriangulateOutline(m, 0, kOutlineFromWorkMember);
    FillTriangles(c, m, v.Plan(), colour);
  } else if (d.MemberCode == 2) {
    c.Pen.Width = 2;
    c.Pen.Color = colour;
    c.Pen.Style = gfx::psSolid;
    c.Pen.Mode = gfx::pmCopy;
    const auto& pts = m.WorkMember.Points;
    for (std::size_t k = 0; k < pts.size(); ++k) {
      const TWorkPoint& a = pts[k];
      const TWorkPoint& b = pts[(k + 1) % pts.size()];
      Edge(c, v, a.X, a.Y, b.X, b.Y, d.ArcCentreX, d.ArcCentreY, a.Radius);
    }
    GeomPoint label{};
    if (CalcMashiLabelPos(m, label)) Dot(c, Pixel(v.Plan(), label.x, label.y), colour);
    // The other routines here set pen colour, style and mode but not width, so a width left at 2
    // would thicken whatever is drawn next.
    c.Pen.Width = 1;
  }
}

void DrawSameLine(gfx::TCanvas& c, const TComplexModel& m, TComplexViewState& v, gfx::TColor colour) {
  c.Pen.Color = colour;
  // Called with the reference-line colour, this repeats the pen of DrawPlanGrid and so returns a
  // highlighted line to its normal look.
  c.Pen.Style = colour == kRefLineColour ? gfx::psDot : gfx::psSolid;
  c.Pen.Mode = gfx::pmCopy;
  c.Brush.Color = kComplexBackColour;
  c.Brush.Style = gfx::bsSolid;
  for (const TComplexGLRec& r : m.SegmentsOf(m.CurFloor)) {
    if (r.Row == m.HoverAux) DrawReferenceLine(c, m, v, r);
  }
}

void DrawAllPlanPoints(gfx::TCanvas& c, const TComplexModel& m, TComplexViewState& v) {
  // DrawPlanPoint picks its colours by this flag. It ends as false whatever it was before the
  // call.
  v.HoverShown = true;
  const std::size_t n = m.NodesOf(m.CurFloor).size();
  for (std::size_t i = 0; i < n; ++i) DrawPlanPoint(c, m, v, static_cast<std::int32_t>(i));
  v.HoverShown = false;
}

void DrawPlanPoint(gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v, std::int32_t node) {
  const auto& nodes = m.NodesOf(m.CurFloor);
  if (node < 0 || static_cast<std::size_t>(node) >= nodes.size()) return;
  const TComplexGXRec& n = nodes[static_cast<std::size_t>(node)];
  gfx::TColor colour = gfx::clRed;
  if (v.HoverShown) colour = n.Status == 1 ? gfx::clYellow : gfx::clBlue;
  c.Pen.Color = colour;
  c.Pen.Style = gfx::psSolid;
  c.Pen.Mode = gfx::pmCopy;
  const GeomPoint p = NodePosition(n);
  Dot(c, Pixel(v.Plan(), p.x, p.y), colour);
}

void ShowPaintMessages(TComplexModel& m, TComplexViewState& v) {
  // Messages and flag are taken out and cleared first, so anything noted while Tell runs waits for
  // the next call.
  const std::vector<std::string> messages = std::move(v.PaintMessages);
  const bool refused = v.NoTargetRefused;
  v.PaintMessages.clear();
  v.NoTargetRefused = false;
  for (const std::string& text : messages) m.Tell(text);
  if (!refused) return;
  // The mode is reset before the repaint below; otherwise that paint would refuse the same floor
  // again.
  m.EditMode = kComplexModeNone;
  v.EditStage = 0;
  v.HoverShown = false;
  v.MashiFacesShown = false;
  if (v.LeaveModePanels) v.LeaveModePanels();
  ClearAllMarks(m);
  if (m.Host) m.Host->Repaint(TComplexView::Plan);
  v.ListBox1Tag = 0;
}

void TComplexViewState::NotePaintMessage(const std::string& text) {
  if (std::find(PaintMessages.begin(), PaintMessages.end(), text) == PaintMessages.end()) {
    PaintMessages.push_back(text);
  }
}

}  // namespace vorn
