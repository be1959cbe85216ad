/*
 * Draws the ticks, span figures and line names of the two rulers from pixel positions stored in
 * the model. The spans come from the lattice points, the names from the first and last point of
 * each plan line. Every line goes through the same steepness test, which sends its name to one
 * ruler or the other. Each painter sets its own pen and font first, because the X ruler writes
 * level and the Y ruler turned by 90 degrees, and both use the model's one label font.
 */
#include "plan/editor/plan_rulers.h"

#include <cstdlib>
#include <string>

#include "app/number_format.h"
#include "grid/window/grid_drawing.h"
#include "plan/model/plan_drawing.h"
#include "plan/model/plan_view_transform.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

// Characters of a span written as a whole number: the estimate (5 pixels a
// digit) that centres the span text.
int DigitCount(float span) { return static_cast<int>(std::to_string(PlanRnd(span)).size()); }

// Counts bytes, so a multi-byte character moves a name further than a single-byte one.
int Len(const std::string& s) { return static_cast<int>(s.size()); }

// The stored pixel offset is added to the point's screen position. An index outside the slots
// gives a default point.
gfx::TPoint PointPixel(const TFszModel& m, std::int32_t i) {
  if (i < 0 || i >= kFszNodeCapacity) return {};
  const TGridPointRec& p = m.Points[i];
  return {p.ScreenX + p.PixelDX, p.ScreenY + p.PixelDY};
}

// Guards the reads of the first and last segment: a count of 0 would index -1, and one above the
// capacity would run past the row.
bool HasSegments(const TFszModel& m, std::int32_t row) {
  return m.LineSegCount[row] > 0 && m.LineSegCount[row] <= kFszSegmentCapacity;
}

void RulerPen(gfx::TCanvas& c) {
  c.Pen = gfx::TPen();
  c.Pen.Color = kGridLineColor;
}

std::int32_t LineRows(const TFszModel& m) { return m.LineCount < kFszLineCapacity ? m.LineCount : kFszLineCapacity; }

// The lattice lies row after row, so with 5 X lines row 2 starts at index 10. The wide product
// cannot overflow before the range test, and -1 means no such slot.
std::int32_t LatticeOfRow(const TFszModel& m, std::int32_t k) {
  const long long i = static_cast<long long>(k) * m.GridXCount;
  return i >= 0 && i < kFszNodeCapacity ? static_cast<std::int32_t>(i) : -1;
}

}  // namespace

void SetRulerFont(gfx::TCanvas& c, TFszModel& m, std::int32_t escapement) {
  // The model's label font is overwritten, not copied, so its former settings are gone after a
  // ruler repaint.
  TLabelFont& f = m.LabelFont;
  f.Height = 11;
  f.Width = 0;
  f.Escapement = escapement;
  f.Orientation = 0;
  f.Weight = 0;
  f.Italic = f.Underline = f.StrikeOut = 0;
  f.CharSet = gfx::DEFAULT_CHARSET;
  f.OutPrecision = f.ClipPrecision = f.Quality = f.PitchAndFamily = 0;
  f.FaceName = "ＭＳゴシック";
  c.Font.Assign(LabelLogFont(f));
  c.Font.Color = gfx::clBlack;
}

bool RulerLineIsSteep(gfx::TPoint start, gfx::TPoint end) {
  return std::abs(start.X - end.X) < std::abs(start.Y - end.Y);
}

void PaintRulerLineName(gfx::TCanvas& c, const TRulerLine& line, bool xRuler) {
  if (RulerLineIsSteep(line.Start, line.End) != xRuler) return;
  if (xRuler) {
    c.TextOut(line.End.X - 4 * Len(line.Name), 2, line.Name);
  } else {
    c.TextOut(2, line.Start.Y + 2 * Len(line.Name), line.Name);
  }
}

void PaintRulerSpanText(gfx::TCanvas& c, const TRulerSpan& span, bool xRuler, int at, int charWidth) {
  // From 100 to 201 the centre is 100 + 50 = 150; four characters of 5 pixels then start at 140 on
  // the X ruler. On the Y ruler they start at 160, because that text runs upwards.
  const int centre = span.From + (span.To - span.From) / 2;
  if (xRuler) {
    c.TextOut(centre - (charWidth * span.Chars) / 2, at, span.Text);
  } else {
    c.TextOut(at, centre + (charWidth * span.Chars) / 2, span.Text);
  }
}

namespace {

// Call it only after HasSegments, since it reads segment 0 and segment count - 1.
TRulerLine RulerLineOf(const TFszModel& m, std::int32_t row) {
  return TRulerLine{m.LineNames[row].str(), PointPixel(m, m.Line[row][0].StColumn),
                    PointPixel(m, m.Line[row][m.LineSegCount[row] - 1].EdColumn)};
}

}  // namespace

bool PlanLineIsSteep(const TFszModel& m, std::int32_t row) {
  if (row < 0 || row >= kFszLineCapacity || !HasSegments(m, row)) return false;
  const TRulerLine line = RulerLineOf(m, row);
  return RulerLineIsSteep(line.Start, line.End);
}

void PaintXRulerSpans(gfx::TCanvas& c, TFszModel& m, const TPlanEditorState& st, int width) {
  RulerPen(c);
  SetRulerFont(c, m, 0);
  c.Brush.Color = st.PlanColor;
  c.Brush.Style = gfx::bsSolid;
  c.MoveTo(0, 7);
  c.LineTo(width, 7);
  const std::int32_t n = m.GridXCount < kFszGridNameCapacity ? m.GridXCount : kFszGridNameCapacity;
  for (std::int32_t i = 0; i < n && i < kFszNodeCapacity; ++i) {
    // The tick stands 3 pixels left of the lattice point, and the span text is centred from this
    // shifted pixel to the next point's unshifted one. Points at 53 and 153 give 50 + 103 / 2 =
    // 101.
    const int x = m.Lattice[i].ScreenX - 3;
    c.MoveTo(x, 2);
    c.LineTo(x, 17);
    // The last grid line has a tick but no span after it.
    if (i < n - 1 && i + 1 < kFszNodeCapacity) {
      const float span = m.GridXSpans[i];
      PaintRulerSpanText(c, TRulerSpan{x, m.Lattice[i + 1].ScreenX, Num_Str0(span), DigitCount(span)}, true, 3, 5);
    }
  }
}

void PaintYRulerSpans(gfx::TCanvas& c, TFszModel& m, int width, int height) {
  // The brush is not set in the Y painters; they use what the canvas already has.
  RulerPen(c);
  SetRulerFont(c, m, 900);
  const int a = width / 2;
  c.MoveTo(a, 0);
  c.LineTo(a, height);
  const std::int32_t n = m.GridYCount < kFszGridNameCapacity ? m.GridYCount : kFszGridNameCapacity;
  for (std::int32_t k = 0; k < n; ++k) {
    const std::int32_t i = LatticeOfRow(m, k);
    // Later rows start at higher indices, so the first one outside the lattice ends the loop.
    if (i < 0) break;
    const int y = m.Lattice[i].ScreenY - 3;
    c.MoveTo(0, y);
    c.LineTo(20, y);
    const std::int32_t next = LatticeOfRow(m, k + 1);
    if (k < n - 1 && next >= 0) {
      const float span = m.GridYSpans[k];
      PaintRulerSpanText(c, TRulerSpan{y, m.Lattice[next].ScreenY, Num_Str0(span), DigitCount(span)}, false, a - 5, 5);
    }
  }
}

void PaintXRulerNames(gfx::TCanvas& c, TFszModel& m, const TPlanEditorState& st) {
  RulerPen(c);
  SetRulerFont(c, m, 0);
  c.Brush.Color = st.PlanColor;
  c.Brush.Style = gfx::bsSolid;
  for (std::int32_t r = 0; r < LineRows(m); ++r) {
    if (HasSegments(m, r)) PaintRulerLineName(c, RulerLineOf(m, r), true);
  }
}

void PaintYRulerNames(gfx::TCanvas& c, TFszModel& m) {
  RulerPen(c);
  SetRulerFont(c, m, 900);
  for (std::int32_t r = 0; r < LineRows(m); ++r) {
    if (HasSegments(m, r)) PaintRulerLineName(c, RulerLineOf(m, r), false);
  }
}

}  // namespace vorn
