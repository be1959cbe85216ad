/*
 * Draws single plan elements by turning node words, point indices or plan coordinates into pixels
 * and handing the shapes to the canvas. Points and line segments use whatever pen the caller has
 * set, while nodes and member segments derive their colour from the part, the tool and the status
 * marks. Drawing a member segment can also change the model, since some hover marks are used up by
 * being drawn. Afterwards its pen mode, style and width are put back, but not its colour.
 */
#include "plan/editor/plan_element_drawing.h"

#include <cmath>

#include "grid/plane_geometry.h"
#include "plan/model/plan_view_transform.h"

namespace vorn {

namespace gfx = platform::gfx;
using ld = long double;

namespace {

bool NodeSlot(std::int32_t i) { return i >= 0 && i < kFszNodeCapacity; }
bool SegmentSlot(std::int32_t row, std::int32_t seg) {
  return row >= 0 && row < kFszLineCapacity && seg >= 0 && seg < kFszSegmentCapacity;
}

// Takes a node word and decodes it before the lookup, unlike PointPixel, which takes a plain
// index. A word without a slot gives a default point.
gfx::TPoint NodePixel(const TFszModel& m, std::int32_t word) {
  const std::int32_t i = DecodeNode(word);
  if (!NodeSlot(i)) return {};
  const TFszColumnRec& c = m.Column[i];
  return {c.ScreenX + c.PixelDX, c.ScreenY + c.PixelDY};
}

gfx::TPoint PointPixel(const TFszModel& m, std::int32_t i) {
  if (!NodeSlot(i)) return {};
  const TGridPointRec& p = m.Points[i];
  return {p.ScreenX + p.PixelDX, p.ScreenY + p.PixelDY};
}

// The filled dot of points and nodes: a full pie around the pixel.
void Dot(gfx::TCanvas& c, gfx::TPoint p) { c.Pie(p.X - 2, p.Y - 2, p.X + 3, p.Y + 3, p.X + 3, p.Y, p.X + 3, p.Y); }

// An arc around a plan centre from one pixel to another, counter-clockwise.
void ArcThrough(gfx::TCanvas& c, const TFszModel& m, float cx, float cy, float radius, gfx::TPoint a,
                gfx::TPoint b) {
  const int x = PlanToScreenX(m, cx), y = PlanToScreenY(m, cy);
  // The radius becomes pixels and spans a square box round the centre: centre (100, 80) with r =
  // 25 gives (75, 55) to (125, 105).
  const int r = PlanToPixels(m, radius);
  c.Arc(x - r, y - r, x + r, y + r, a.X, a.Y, b.X, b.Y);
}

// A segment that is neither straight nor an arc, such as a deleted one, draws nothing.
void SegmentShape(gfx::TCanvas& c, const TFszModel& m, const TFszGBWRec& g) {
  if (g.Kind == kItemStraight) {
    const gfx::TPoint a = NodePixel(m, g.StColumn), b = NodePixel(m, g.EdColumn);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  } else if (g.Kind == kItemArc) {
    ArcThrough(c, m, g.ArcCentreX, g.ArcCentreY, g.ArcRadius, NodePixel(m, g.ArcStNode), NodePixel(m, g.ArcEdNode));
  }
}

GeomPoint NodePlace(const TFszModel& m, std::int32_t word) {
  const std::int32_t i = DecodeNode(word);
  if (!NodeSlot(i)) return {};
  const TFszColumnRec& c = m.Column[i];
  // The set-back is added in long double and rounded to float once.
  return {static_cast<float>(static_cast<ld>(c.X) + c.SetBackX), static_cast<float>(static_cast<ld>(c.Y) + c.SetBackY)};
}

// The fuchsia guide of the angle-line tool: 1 m from the measuring end, 45
// degrees counter-clockwise from the segment.
void AngleLineGuide(gfx::TCanvas& c, const TFszModel& m, const TFszGBWRec& g) {
  const GeomPoint p1 = NodePlace(m, g.StColumn), p2 = NodePlace(m, g.EdColumn);
  // The measuring end is the segment's end node when AngleLenSide is 1, otherwise its start node.
  const GeomPoint b = m.AngleLenSide == 1 ? p2 : p1;
  const GeomPoint other = m.AngleLenSide == 1 ? p1 : p2;
  const ld len = std::hypot(static_cast<ld>(other.x) - b.x, static_cast<ld>(other.y) - b.y);
  // Two ends at the same place give no direction, and the divisions below would be by zero.
  if (len == 0) return;
  // The point 1 m from the measuring end towards the other end, so it lies on the unit circle used
  // for the angle.
  const float qx = static_cast<float>(b.x + (other.x - b.x) / len);
  const float qy = static_cast<float>(b.y + (other.y - b.y) / len);
  // The angle is a fraction of a full turn, so 0.125 adds 45 degrees. A ratio of 0.95 becomes
  // 1.075, wraps to 0.075 and gives 27 degrees.
  ld turns = static_cast<ld>(ArcAngleRatio(b.x + 1.0f, b.y, b.x, b.y, qx, qy, 1.0f)) + 0.125L;
  if (turns > 1) turns -= 1;
  const ld a = turns * 2.0L * 3.14159265358979323846L;
  const float rx = static_cast<float>(b.x + std::cos(a)), ry = static_cast<float>(b.y + std::sin(a));
  c.Pen.Color = gfx::clFuchsia;
  c.Pen.Style = gfx::psDot;
  c.Pen.Width = 2;
  c.MoveTo(PlanToScreenX(m, rx), PlanToScreenY(m, ry));
  c.LineTo(PlanToScreenX(m, b.x), PlanToScreenY(m, b.y));
  c.Pen.Style = gfx::psSolid;
  c.Pen.Width = 1;
}

// In exclusive-or mode, drawing the same line a second time removes it. The caller has to return
// the pen to copy mode afterwards.
void XorDottedGreen(gfx::TPen& p) {
  p.Mode = gfx::pmXor;
  p.Style = gfx::psDot;
  p.Color = gfx::clGreen;
}

// The pen of a member segment by part and tool; marks that the drawing
// consumes are changed here.
void SegmentPen(gfx::TPen& p, TFszModel& m, TFszGBWRec& g) {
  const std::int32_t tool = m.SubMode;
  // A reference, so that assigning to s below changes the mark stored in the segment.
  std::int32_t& s = g.Status;
  switch (m.CurPart) {
    case kPartNodes:
      if (tool == 3 && s == 1) p.Color = gfx::clYellow;
      break;
    case kPartGirders:
      if (s == kMarkOutlineEdge) p.Color = gfx::clYellow;
      if (s == 1 || s == kMarkPicked || s == kMarkHoverRun) p.Color = gfx::clRed;
      if (s == -3) p.Color = gfx::clWhite;
      break;
    case kPartMatSlabs:
    case kPartSlabs:
      if (s == kMarkOutlineEdge) p.Color = gfx::clYellow;
      if (tool == kToolRegionLines || tool == kToolEndBars) {
        p.Width = 3;
        p.Color = tool == kToolEndBars ? gfx::clFuchsia : gfx::clBlue;
        if (s == kMarkChosen) p.Color = kPlanSilver;
        // The hover shows once: this drawing is yellow and the mark falls back to chosen, so the
        // next one is silver.
        if (s == kMarkChosenHover) {
          p.Color = gfx::clYellow;
          s = kMarkChosen;
        }
        if (s == kMarkHoverRun) p.Color = gfx::clRed;
      }
      break;
    case kPartWalls: {
      // A copy, so wall marks are never changed by drawing; a chosen-and-hovered wall keeps its
      // mark.
      const std::int32_t w = g.WStatus;
      if (tool == 6 || tool == 26) {
        if (w == kMarkOutlineEdge || w == kMarkChosen) p.Color = gfx::clYellow;
        if (w == 1 || w == kMarkHoverRun) p.Color = gfx::clRed;
        if (w == kMarkChosenHover) XorDottedGreen(p);
      } else if (w < 0) {
        // With the other wall tools, any negative mark is drawn red.
        p.Color = gfx::clRed;
      }
      break;
    }
    case kPartLines:
      if (tool == 1 || tool == 5 || tool == kToolAngleLine) {
        if (s == kMarkHoverRun) p.Color = gfx::clYellow;
      } else if (tool == 7) {
        if (s == kMarkChosen) p.Color = gfx::clYellow;
        if (s == kMarkHoverRun) p.Color = gfx::clRed;
        // Tool 7 uses up the hover mark here, whereas tools 11 to 13 below draw the same
        // exclusive-or line and leave the mark as it is.
        if (s == kMarkChosenHover) {
          XorDottedGreen(p);
          s = kMarkChosen;
        }
      } else if (tool == 11 || tool == 12 || tool == 13) {
        if (s == kMarkHoverRun) p.Color = gfx::clRed;
        if (s == kMarkChosen) p.Color = gfx::clYellow;
        if (s == kMarkChosenHover) XorDottedGreen(p);
      } else if (tool == 22) {
        if (s == kMarkRunEnd) p.Color = gfx::clRed;
      }
      break;
    default:
      break;
  }
}

}  // namespace

void DrawFszPoint(gfx::TCanvas& c, const TFszModel& m, std::int32_t point) {
  // Points are checked against the node capacity as well.
  if (!NodeSlot(point) || m.Points[point].Link < 0) return;
  Dot(c, PointPixel(m, point));
}

void DrawFszLineSegment(gfx::TCanvas& c, const TFszModel& m, std::int32_t row, std::int32_t seg) {
  if (!SegmentSlot(row, seg)) return;
  const TFszLineRec& l = m.Line[row][seg];
  if (l.Kind == kItemStraight) {
    const gfx::TPoint a = PointPixel(m, l.StColumn), b = PointPixel(m, l.EdColumn);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  } else if (l.Kind == kItemArc) {
    ArcThrough(c, m, l.CentreX, l.CentreY, l.Radius, PointPixel(m, l.ArcSt), PointPixel(m, l.ArcEd));
  }
}

// The index is not checked here, so the caller must pass a valid slot, as DrawFszNode does. Later
// tests override earlier ones, so a status mark replaces the fuchsia of a node with end bars.
gfx::TColor NodeDotColour(const TFszModel& m, std::int32_t node) {
  const TFszColumnRec& n = m.Column[node];
  gfx::TColor colour = kPlanGrey;
  if (m.CurPart == kPartWalls && m.SubMode == kToolEndBars && m.NodeIron[node].Bar1 > 0) colour = gfx::clFuchsia;
  const std::int32_t s = n.Status;
  if (s == kMarkPicked) colour = gfx::clRed;
  if (s == kMarkHoverRun) colour = gfx::clYellow;
  if (s == kMarkChosen) colour = gfx::clRed;
  if (s == kMarkRunEnd) colour = gfx::clGreen;
  if (s > 10002) colour = gfx::clGreen;
  // Has to follow the test above: 20000 also exceeds 10002 and would otherwise stay green.
  if (s == kMarkSlantHeight) colour = gfx::clLime;
  if (s < -10000) colour = gfx::clRed;
  return colour;
}

void DrawFszNode(gfx::TCanvas& c, const TFszModel& m, std::int32_t node) {
  if (!NodeSlot(node) || m.Column[node].PointState < 0) return;
  const gfx::TColor colour = NodeDotColour(m, node);
  // Pen and brush get the same colour so that the rim and the filling of the dot match. Both keep
  // it after the call.
  c.Pen.Color = colour;
  c.Brush.Color = colour;
  c.Brush.Style = gfx::bsSolid;
  Dot(c, NodePixel(m, node));
}

void DrawFszGBWSegment(gfx::TCanvas& c, TFszModel& m, std::int32_t row, std::int32_t seg) {
  if (!SegmentSlot(row, seg)) return;
  TFszGBWRec& g = m.GBW[row][seg];
  // Grey is the default; SegmentPen changes it only where a mark or tool calls for it.
  c.Pen.Color = kPlanGrey;
  SegmentPen(c.Pen, m, g);
  SegmentShape(c, m, g);
  // The status is read after SegmentPen has run, so the guide depends on the hover mark not having
  // been used up there.
  if (g.Kind == kItemStraight && m.SubMode == kToolAngleLine && g.Status == kMarkHoverRun && m.AngleLineActive == 1) {
    AngleLineGuide(c, m, g);
  }
  // Undoes exclusive-or mode, dots and width 3, which would otherwise carry over into whatever is
  // drawn next.
  c.Pen.Mode = gfx::pmCopy;
  c.Pen.Style = gfx::psSolid;
  c.Pen.Width = 1;
}

void DrawFszArc(gfx::TCanvas& c, const TFszModel& m, const TPlanEditorState& st, std::int32_t row, std::int32_t seg) {
  if (!SegmentSlot(row, seg)) return;
  const TFszGBWRec& g = m.GBW[row][seg];
  // While a preview is shown, a second call with unchanged geometry erases the arc. The segment's
  // kind is not tested, so the caller must name an arc segment.
  if (st.ArcPreviewDrawn == 1) {
    c.Pen.Color = gfx::clYellow;
    c.Pen.Mode = gfx::pmXor;
  }
  ArcThrough(c, m, g.ArcCentreX, g.ArcCentreY, g.ArcRadius, NodePixel(m, g.ArcStNode), NodePixel(m, g.ArcEdNode));
  c.Pen.Color = gfx::clBlack;
  c.Pen.Mode = gfx::pmCopy;
  c.Brush.Color = gfx::clBlack;
}

}  // namespace vorn
