/*
 * Draws openings and slits on the wall elevation, snaps the pointer there to a step grid, and
 * mirrors an elevation position onto the plan as a small mark. Elevation drawing works in metres
 * and goes to pixels through the section transform, while the plan mark uses the plan transform.
 * Arcs are handed to DrawElevationArc through the arc fields of the view state, so drawing an
 * arched or round opening overwrites them. The plan mark is inverted onto the canvas, and
 * PlanCursorMarks remembers where it stands so that the next call can take it away.
 */
#include "composite/window/views/elevation_fixtures.h"

#include <cmath>

#include "app/program_tables.h"
#include "app/rounding.h"
#include "composite/pick_geometry.h"
#include "composite/window/views/plan_frame.h"
#include "composite/window/views/shared_drawing.h"

namespace vorn {

namespace gfx = platform::gfx;
using ld = long double;

namespace {

constexpr std::int32_t kShapeArchedHead = 14;
constexpr std::int32_t kShapeCircle = 15;
// A crossing result from here up is none.
constexpr float kUnsetFrom = 9000.0f;

gfx::TPoint SectionPixel(const TComplexViewState& v, ld x, ld y) {
  const TPlanTransform t = v.Section();
  return {t.ToPixelX(static_cast<float>(x)), t.ToPixelY(static_cast<float>(y))};
}

void Line(gfx::TCanvas& c, gfx::TPoint a, gfx::TPoint b) {
  c.MoveTo(a.X, a.Y);
  c.LineTo(b.X, b.Y);
}

// `steps` is the number of steps per metre: with 100, 1.234 becomes 123.4, then 123, then 1.23.
float Snapped(ld value, float steps) { return static_cast<float>(Round(value * steps) / static_cast<ld>(steps)); }

}  // namespace

// Pixels per metre divide the offset from the origin, with y reversed because pixel rows grow
// downward. A zero scale or step returns false and leaves the previous cursor position as it was.
bool SnapElevationPos(const TComplexModel& m, TComplexViewState& v, int x, int y) {
  const ld f = static_cast<ld>(v.SectionPixPerMm) * 1000.0L;
  if (f == 0.0L || m.StepFactor == 0.0f) return false;
  v.ViewCursorX = Snapped((x - v.SectionOriginX) / f, m.StepFactor);
  v.ViewCursorY = Snapped((v.SectionOriginY - y) / f, m.StepFactor);
  return true;
}

void DrawFixSizeArc(gfx::TCanvas& c, TComplexViewState& v, const TFixSizeRec& size, float px, float py) {
  // Point k of the record placed at (px, py) (the arc centre of an arched
  // head is point 5, past its outline points).
  const auto place = [&](std::int32_t k, float& x, float& y) {
    x = static_cast<float>(static_cast<ld>(px) + size.OutlineX[k]);
    y = static_cast<float>(static_cast<ld>(py) - size.OutlineY[k]);
  };
  // The arc runs from point 3 back to point 0, closing the head that the straight sides leave
  // open. Entry 6 of OutlineX is a radius, not a coordinate, so it is not offset by px.
  if (size.ShapeCode == kShapeArchedHead && size.OutlinePointCount >= 4) {
    place(3, v.ArcStartX, v.ArcStartY);
    place(0, v.ArcEndX, v.ArcEndY);
    place(5, v.ArcCentreX, v.ArcCentreY);
    v.ArcRadius = size.OutlineX[6];
    DrawElevationArc(c, v);
  } else if (size.ShapeCode == kShapeCircle && size.OutlinePointCount >= 1) {
    place(0, v.ArcStartX, v.ArcStartY);
    // Equal start and end points stand for the full circle.
    v.ArcEndX = v.ArcStartX;
    v.ArcEndY = v.ArcStartY;
    v.ArcCentreX = px;
    v.ArcCentreY = py;
    v.ArcRadius = size.OutlineX[2];
    DrawElevationArc(c, v);
  }
}

void DrawFixSizeOutline(gfx::TCanvas& c, TComplexViewState& v, const TFixSizeRec& size, float px, float py) {
  const std::int32_t n = std::min<std::int32_t>(std::max(size.OutlinePointCount, 0), 8);
  const auto at = [&](std::int32_t k) {
    return SectionPixel(v, static_cast<ld>(px) + size.OutlineX[k], static_cast<ld>(py) - size.OutlineY[k]);
  };
  if (size.ShapeCode == kShapeArchedHead && n >= 4) {
    Line(c, at(0), at(1));
    Line(c, at(1), at(2));
    Line(c, at(2), at(3));
  } else if (size.ShapeCode != kShapeCircle) {
    // With n = 0 the loop body never runs, so the remainder by n is not evaluated.
    for (std::int32_t k = 0; k < n; ++k) Line(c, at(k), at((k + 1) % n));
  }
  DrawFixSizeArc(c, v, size, px, py);
}

void DrawSlitV(gfx::TCanvas& c, const TComplexViewState& v, std::int32_t mode, float x1, float y1, float x2,
               float y2) {
  c.Pen.Mode = gfx::pmCopy;
  c.Pen.Style = gfx::psSolid;
  c.Pen.Color = mode == 1 ? gfx::clRed : gfx::clGreen;
  int stepX = 0, stepY = 0;
  const std::int32_t code = v.SlitPosCode;
  // The three passes lie one pixel apart toward the side given by code % 4: code 6 gives 2, so
  // they fall at x, x-1 and x-2. Any code outside 0 to 11 draws the same line three times.
  if (code >= 0 && code <= 11) {
    switch (code % 4) {
      case 0: stepX = 1; break;
      case 1: stepY = -1; break;
      case 2: stepX = -1; break;
      case 3: stepY = 1; break;
    }
  }
  const gfx::TPoint a = SectionPixel(v, x1, y1), b = SectionPixel(v, x2, y2);
  for (int pass = 0; pass < 3; ++pass) {
    Line(c, {a.X + pass * stepX, a.Y + pass * stepY}, {b.X + pass * stepX, b.Y + pass * stepY});
  }
}

void ShowElevationPosOnPlan(gfx::TCanvas& plan, TComplexModel& m, TComplexViewState& v, float along) {
  const auto& members = m.MembersOf(m.CurFloor);
  if (m.SelectedMember < 0 || static_cast<std::size_t>(m.SelectedMember) >= members.size()) return;
  const std::int32_t line = members[static_cast<std::size_t>(m.SelectedMember)].Index;
  const auto& segs = m.SegmentsOf(m.CurFloor);
  std::size_t first = 0;
  while (first < segs.size() && segs[first].Row != line) ++first;
  if (first == segs.size()) return;
  // Takes only the unbroken run of segments with this Row, so a line's segments must stand next to
  // each other in the list.
  std::size_t last = first;
  while (last + 1 < segs.size() && segs[last + 1].Row == line) ++last;
  const auto& nodes = m.NodesOf(m.CurFloor);
  const TComplexGXRec* na = NodeAt(nodes, segs[first].StColumn);
  const TComplexGXRec* nb = NodeAt(nodes, segs[last].EdColumn);
  if (!na || !nb) return;
  GeomPoint a = NodePosition(*na), b = NodePosition(*nb);
  // A negative distance exchanges the ends, making the last node the start of the segment and the
  // point passed to ArcSegmentCross.
  if (along < 0) std::swap(a, b);
  ExtSegPoints[0] = a.x;
  ExtSegPoints[1] = a.y;
  ExtSegPoints[2] = b.x;
  ExtSegPoints[3] = b.y;
  ArcSegmentCross(m, along, a.y, a.x);
  GeomPoint p{};
  // The second crossing wins when both exist; the first is the fallback. With neither, the earlier
  // mark stays on the plan and in the list.
  if (m.ArcCross2X < kUnsetFrom) {
    p = GeomPoint{m.ArcCross2X, m.ArcCross2Y};
  } else if (m.ArcCross1X < kUnsetFrom) {
    p = GeomPoint{m.ArcCross1X, m.ArcCross1Y};
  } else {
    return;
  }
  plan.Pen.Color = gfx::clAqua;
  plan.Pen.Mode = gfx::pmXor;
  plan.Pen.Style = gfx::psSolid;
  plan.Pen.Width = 1;
  plan.Brush.Color = gfx::clAqua;
  plan.Brush.Style = gfx::bsSolid;
  const auto disc = [&plan](int x, int y) { plan.Pie(x - 2, y - 2, x + 3, y + 3, x + 3, y, x + 3, y); };
  // Inverting the same pixels twice restores them, so this erases the old mark. The list must
  // therefore match what is on the canvas: a stale entry would draw a mark instead of removing
  // one.
  for (const TPlanCursorMark& old : m.PlanCursorMarks) disc(old.X, old.Y);
  const TPlanTransform t = v.Plan();
  m.PlanCursorMarks = {TPlanCursorMark{t.ToPixelX(p.x), t.ToPixelY(p.y)}};
  disc(m.PlanCursorMarks[0].X, m.PlanCursorMarks[0].Y);
  plan.Pen.Mode = gfx::pmCopy;
}

}  // namespace vorn
