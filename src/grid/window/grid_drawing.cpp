/*
 * Turns the grid model into pixels and paints it, its two rulers and the temporary lines of
 * editing. DrawGrid comes first: it fits the view to the model, stores the pixels of lattice and
 * plan points in the model itself, and draws from them. The rulers and the item drawing read the
 * same stored pixels, so after a change to the model they show the old positions until
 * StoreScreenPositions runs again. Shapes drawn with an XOR pen vanish when the same call is
 * repeated over an unchanged picture.
 */
#include "grid/window/grid_drawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "app/rounding.h"
#include "grid/plane_geometry.h"

namespace vorn {

namespace gfx = platform::gfx;
using ld = long double;

// The functions here work on the view passed to them and do not read this one; a caller must hand
// it over.
TGridView GridView;

namespace {

// Passing v's own MinX or MinY leaves that axis alone while its minimum is not above its maximum;
// the arc step of FitGridView widens one axis at a time this way.
void Widen(TGridView& v, float x, float y) {
  if (x < v.MinX) v.MinX = x;
  if (x > v.MaxX) v.MaxX = x;
  if (y < v.MinY) v.MinY = y;
  if (y > v.MaxY) v.MaxY = y;
}

int Px(ld v) { return static_cast<int>(Round(v)); }

gfx::TColor PointColour(std::int32_t mark) {
  switch (mark) {
    case kPointMarkHover:
    case kPointMarkLineStart: return gfx::clRed;
    case kPointMarkDelete: return gfx::clYellow;
    case kPointMarkLineEnd: return gfx::clLime;
    default: return gfx::clBlack;
  }
}

// The escapement is in tenths of a degree: 0 is level text, 900 text running upwards.
void SetRulerFont(gfx::TCanvas& c, int escapement, gfx::TColor background) {
  gfx::TLogFont lf;
  lf.lfHeight = 11;
  lf.lfWidth = 0;
  lf.lfEscapement = escapement;
  lf.lfCharSet = gfx::DEFAULT_CHARSET;
  lf.lfFaceName = "ＭＳゴシック";
  c.Font.Assign(lf);
  c.Font.Color = gfx::clBlack;
  c.Brush.Color = background;
  c.Brush.Style = gfx::bsSolid;
}

void SetRulerPen(gfx::TCanvas& c) {
  c.Pen = gfx::TPen();
  c.Pen.Color = kGridLineColor;
}

// Length in bytes, not in characters; the rulers reckon 5 pixels to a byte when they centre a
// text.
int TextLength(const std::string& s) { return static_cast<int>(s.size()); }

}  // namespace

TGridView FitGridView(const TGridModel& m, int width, int height) {
  TGridView v;
  // 1. Extent.
  for (std::int32_t i = 0; i < m.PointCount && i < kGridMaxPoints; ++i) {
    const TGridPointRec& p = m.Points[i];
    // An X below -5000 is taken as shifted by -10000 and moved back: -9988 with DX 0.5 counts as
    // 12.5. Left as it is, one such point would stretch the extent by thousands and shrink
    // everything else.
    const ld x = p.X < -5000.0f ? static_cast<ld>(p.X) + 10000.0L + p.DX : static_cast<ld>(p.X) + p.DX;
    Widen(v, static_cast<float>(x), p.Y + p.DY);
  }
  for (std::int32_t s = 0; s < m.StreetCount && s < kGridMaxStreets; ++s) {
    for (std::int32_t k = 0; k < m.StreetItemCounts[s] && k < kGridMaxItems; ++k) {
      const TGridLineRec& item = m.StreetItems[s][k];
      if (item.Kind != kItemArc) continue;
      const GeomPoint st = PointPosition(m, item.ArcSt);
      const GeomPoint en = PointPosition(m, item.ArcEd);
      const float cx = item.CentreX, cy = item.CentreY, r = item.Radius;
      // An arc can bulge beyond its ends only at the four outermost points of its circle, and such
      // a point counts if its share from the start is below the arc's own. From 10 to 100 degrees
      // w is 0.25: the top has 80 / 360 = 0.22 and widens the extent, the left point has 160 /
      // 360... no, 170 / 360 = 0.47 and does not.
      const float w = ArcAngleRatio(st.x, st.y, cx, cy, en.x, en.y, r);
      auto reached = [&](float x, float y) { return ArcAngleRatio(st.x, st.y, cx, cy, x, y, r) < w; };
      for (float x : {cx + r, cx - r})
        if (reached(x, cy)) Widen(v, x, v.MinY);
      for (float y : {cy + r, cy - r})
        if (reached(cx, y)) Widen(v, v.MinX, y);
    }
  }
  v.ExtentX = std::fabs(v.MinX) + std::fabs(v.MaxX);
  v.ExtentY = std::fabs(v.MinY) + std::fabs(v.MaxY);

  // 2. Fit.
  const ld sx = v.ExtentX == 0.0f ? 0.0L : (width - 100) / (static_cast<ld>(v.ExtentX) * 1000.0L);
  const ld sy = v.ExtentY == 0.0f ? 0.0L : (height - 100) / (static_cast<ld>(v.ExtentY) * 1000.0L);
  const ld scale = std::min(sx, sy);
  v.Scale = static_cast<double>(scale);
  // Centres the extent. With width 900, scale 0.02 and X from -10 to 30 the origin is 450 + 200 -
  // 400 = 250, so the drawing runs from 50 to 850.
  v.OriginX = width / 2 + Px(std::fabs(static_cast<ld>(v.MinX)) * scale * 1000.0L) -
              Px(v.ExtentX * scale * 1000.0L / 2.0L);
  v.OriginY = Px(v.ExtentY * scale * 1000.0L / 2.0L) + height / 2 -
              Px(std::fabs(static_cast<ld>(v.MinY)) * scale * 1000.0L);
  return v;
}

void StoreScreenPositions(TGridModel& m, const TGridView& v) {
  const ld s = v.Scale;
  // The product is formed in 64 bits, so that large line counts cannot overflow before the limit
  // cuts them.
  const std::int32_t lattice = std::min<std::int64_t>(static_cast<std::int64_t>(m.XLineCount) * m.YLineCount,
                                                       kGridMaxPoints);
  for (std::int32_t i = 0; i < lattice; ++i) {
    TGridBaseRec& b = m.BasePoints[i];
    b.ScreenX = Px(s * b.X * 1000.0L) + v.OriginX;
    b.ScreenY = v.OriginY - Px(s * b.Y * 1000.0L);
  }
  for (std::int32_t i = 0; i < m.PointCount && i < kGridMaxPoints; ++i) {
    TGridPointRec& p = m.Points[i];
    p.ScreenX = Px(s * (static_cast<ld>(p.X) + p.DX) * 1000.0L) + v.OriginX;
    p.ScreenY = v.OriginY - Px(s * (static_cast<ld>(p.Y) + p.DY) * 1000.0L);
  }
}

// The stored pixel plus the point's own pixel offset; an index outside the slots gives a default
// point instead of reading past the array.
gfx::TPoint PointPixel(const TGridModel& m, std::int32_t index) {
  if (!IsPointSlot(index)) return {};
  const TGridPointRec& p = m.Points[index];
  return {p.ScreenX + p.PixelDX, p.ScreenY + p.PixelDY};
}

void PixelToMetres(const TGridView& v, int x, int y, long double& mx, long double& my) {
  const ld f = static_cast<ld>(v.Scale) * 1000.0L;
  // FitGridView leaves a scale of 0 for a flat extent, and dividing by it must be avoided.
  if (f == 0.0L) {
    mx = my = 0.0L;
    return;
  }
  mx = (x - v.OriginX) / f;
  my = (v.OriginY - y) / f;
}

void DrawGrid(gfx::TCanvas& c, TGridModel& m, TGridView& view, int width, int height) {
  view = FitGridView(m, width, height);
  StoreScreenPositions(m, view);
  // Grid lines.
  c.Pen = gfx::TPen();
  c.Pen.Color = kGridLineColor;
  c.Pen.Style = gfx::psDot;
  for (std::int32_t k = 0; k < m.XLineCount && k < kGridMaxPoints; ++k) {
    c.MoveTo(m.BasePoints[k].ScreenX, 0);
    c.LineTo(m.BasePoints[k].ScreenX, height);
  }
  for (std::int32_t r = 0; r < m.YLineCount; ++r) {
    // Lattice points are stored row by row: with 5 X lines, row 2 begins at index 10.
    const std::int64_t i = static_cast<std::int64_t>(r) * m.XLineCount;
    if (i >= kGridMaxPoints) break;
    c.MoveTo(0, m.BasePoints[i].ScreenY);
    c.LineTo(width, m.BasePoints[i].ScreenY);
  }
  c.Pen = gfx::TPen();
  // Points go before the items, so the lines lie over the dots.
  for (std::int32_t i = 0; i < m.PointCount && i < kGridMaxPoints; ++i) DrawGridPoint(c, m, i);
  for (std::int32_t s = 0; s < m.StreetCount && s < kGridMaxStreets; ++s)
    for (std::int32_t k = 0; k < m.StreetItemCounts[s] && k < kGridMaxItems; ++k)
      DrawGridItem(c, m, view, m.StreetItems[s][k], m.StreetItems[s][k].Mark);
}

void DrawGridPoint(gfx::TCanvas& c, const TGridModel& m, std::int32_t index) {
  if (!IsPointSlot(index)) return;
  const TGridPointRec& p = m.Points[index];
  // A point with a negative link is not drawn, though FitGridView still counts it in the extent.
  if (p.Link < 0) return;
  const gfx::TPoint at = PointPixel(m, index);
  const gfx::TColor colour = PointColour(p.Mark);
  // The caller's pen and brush are put back at the end, unlike in DrawGridItem, which leaves a
  // default pen.
  const gfx::TPen pen = c.Pen;
  const gfx::TBrush brush = c.Brush;
  c.Pen = gfx::TPen();
  c.Pen.Color = colour;
  c.Brush.Color = colour;
  c.Brush.Style = gfx::bsSolid;
  c.Ellipse(at.X - 2, at.Y - 2, at.X + 3, at.Y + 3);
  c.Pen = pen;
  c.Brush = brush;
}

namespace {

void DrawItemShape(gfx::TCanvas& c, const TGridModel& m, const TGridView& v, const TGridLineRec& item) {
  if (item.Kind == kItemArc) {
    const ld s = v.Scale;
    // The centre comes straight from the view, while the ends below also carry their points' pixel
    // offsets.
    const int cx = Px(s * item.CentreX * 1000.0L) + v.OriginX;
    const int cy = v.OriginY - Px(s * item.CentreY * 1000.0L);
    const int r = Px(static_cast<ld>(item.Radius) * s * 1000.0L);
    const gfx::TPoint a = PointPixel(m, item.ArcSt);
    const gfx::TPoint b = PointPixel(m, item.ArcEd);
    c.Arc(cx - r, cy - r, cx + r, cy + r, a.X, a.Y, b.X, b.Y);
  } else {
    const gfx::TPoint a = PointPixel(m, item.StColumn);
    const gfx::TPoint b = PointPixel(m, item.EdColumn);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
}

}  // namespace

// The colour follows the mark argument and not item.Mark, so an item can be shown in another state
// without changing the model.
void DrawGridItem(gfx::TCanvas& c, const TGridModel& m, const TGridView& v, const TGridLineRec& item,
                  std::int32_t mark) {
  if (item.Kind == kItemDeleted) return;
  c.Pen = gfx::TPen();
  switch (mark) {
    case kItemMarkHover: c.Pen.Color = gfx::clRed; break;
    case kItemMarkSelected: c.Pen.Color = gfx::clYellow; break;
    case kItemMarkSelectedHover:
      c.Pen.Color = gfx::clLime;
      c.Pen.Style = gfx::psDot;
      c.Pen.Mode = gfx::pmXor;
      break;
    default: break;
  }
  DrawItemShape(c, m, v, item);
  c.Pen = gfx::TPen();
}

// The preview lies in the first item of the slot just past the last street, so there is none when
// all street slots are in use.
void DrawArcPreview(gfx::TCanvas& c, const TGridModel& m, const TGridView& v) {
  if (m.StreetCount < 0 || m.StreetCount >= kGridMaxStreets) return;
  const TGridLineRec& preview = m.StreetItems[m.StreetCount][0];
  if (preview.Kind != kItemArc) return;
  c.Pen = gfx::TPen();
  c.Pen.Color = gfx::clYellow;
  c.Pen.Mode = gfx::pmXor;
  DrawItemShape(c, m, v, preview);
  c.Pen = gfx::TPen();
}

std::string SpanText(float span) {
  // Room enough for any finite float: the shortest fixed form that reads back as the same float,
  // such as 3.64, stays below 64 characters even for the smallest values.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), span, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

// Judged by the line from the street's first start to its last end, on screen: 30 pixels across
// and 80 down is vertical. Equal distances count as level, so each street with items is named on
// exactly one ruler.
bool StreetRunsVertically(const TGridModel& m, std::int32_t s) {
  const std::int32_t count = m.StreetItemCounts[s];
  if (count <= 0) return false;
  const gfx::TPoint a = PointPixel(m, m.StreetItems[s][0].StColumn);
  const gfx::TPoint b = PointPixel(m, m.StreetItems[s][count - 1].EdColumn);
  return std::abs(b.X - a.X) < std::abs(b.Y - a.Y);
}

void DrawXRuler(gfx::TCanvas& c, const TGridModel& m, int width, gfx::TColor background) {
  SetRulerPen(c);
  SetRulerFont(c, 0, background);
  c.MoveTo(0, 10);
  c.LineTo(width, 10);
  const std::int32_t n = std::min(m.XLineCount, kGridMaxPoints);
  for (std::int32_t k = 0; k < n; ++k) {
    const int xk = m.BasePoints[k].ScreenX;
    c.MoveTo(xk + 1, 2);
    c.LineTo(xk + 1, 17);
    // n lines have n - 1 spans between them, so the last line has no text.
    if (k + 1 < n) {
      const std::string text = SpanText(m.XSpans[k]);
      const int mid = (xk + m.BasePoints[k + 1].ScreenX) / 2;
      // Moves the text left by half its reckoned width: 4 bytes give 5 * 4 / 2 = 10 pixels.
      c.TextOut(mid - 5 * TextLength(text) / 2, 5, text);
    }
  }
  for (std::int32_t s = 0; s < m.StreetCount && s < kGridMaxStreets; ++s) {
    if (m.StreetItemCounts[s] <= 0 || !StreetRunsVertically(m, s)) continue;
    const std::string name = m.StreetNames[s].str();
    const gfx::TPoint end = PointPixel(m, m.StreetItems[s][m.StreetItemCounts[s] - 1].EdColumn);
    c.TextOut(end.X - 5 * TextLength(name) / 2, 5, name);
  }
  c.Brush.Style = gfx::bsSolid;
}

void DrawYRuler(gfx::TCanvas& c, const TGridModel& m, int width, int height, gfx::TColor background) {
  SetRulerPen(c);
  SetRulerFont(c, 900, background);
  c.MoveTo(width / 2, 0);
  c.LineTo(width / 2, height);
  for (std::int32_t r = 0; r < m.YLineCount; ++r) {
    const std::int64_t i = static_cast<std::int64_t>(r) * m.XLineCount;
    if (i >= kGridMaxPoints) break;
    const int yr = m.BasePoints[i].ScreenY;
    c.MoveTo(0, yr + 1);
    c.LineTo(20, yr + 1);
    const std::int64_t next = i + m.XLineCount;
    if (r + 1 < m.YLineCount && next < kGridMaxPoints) {
      const std::string text = SpanText(m.YSpans[r]);
      const int mid = (yr + m.BasePoints[next].ScreenY) / 2;
      // The text runs upwards from its start, so half its length is added to begin below the
      // middle.
      c.TextOut(width / 2 - 5, mid + 5 * TextLength(text) / 2, text);
    }
  }
  for (std::int32_t s = 0; s < m.StreetCount && s < kGridMaxStreets; ++s) {
    // The count must be tested here, since StreetRunsVertically also answers false for an empty
    // street.
    if (m.StreetItemCounts[s] <= 0 || StreetRunsVertically(m, s)) continue;
    const std::string name = m.StreetNames[s].str();
    const gfx::TPoint start = PointPixel(m, m.StreetItems[s][0].StColumn);
    c.TextOut(5, start.Y + 4 * TextLength(name), name);
  }
  c.Brush.Style = gfx::bsSolid;
  // Turns the font level again, so that later text on this canvas is not drawn upright.
  c.Font.Escapement = 0;
}

// Call it again with the same ends to remove the line before drawing it elsewhere.
void DrawRubberLine(gfx::TCanvas& c, int x0, int y0, int x1, int y1) {
  c.Pen = gfx::TPen();
  c.Pen.Color = gfx::clWhite;
  c.Pen.Style = gfx::psDot;
  c.Pen.Mode = gfx::pmXor;
  c.MoveTo(x0, y0);
  c.LineTo(x1, y1);
  c.Pen = gfx::TPen();
}

// Uses the default pen instead of XOR, so a repeated call does not remove this line.
void DrawFinalLine(gfx::TCanvas& c, int x0, int y0, int x1, int y1) {
  c.Pen = gfx::TPen();
  c.MoveTo(x0, y0);
  c.LineTo(x1, y1);
}

void DrawZoomRectangle(gfx::TCanvas& c, const gfx::TRect& r, gfx::TColor brushColor) {
  c.Pen = gfx::TPen();
  c.Pen.Color = gfx::clWhite;
  c.Pen.Style = gfx::psDot;
  c.Pen.Mode = gfx::pmXor;
  // Only the pen is reset at the end; the brush keeps this colour after the call.
  c.Brush.Color = brushColor;
  // The first corner is repeated because a polyline does not close itself.
  c.Polyline({{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}, {r.Left, r.Top}});
  c.Pen = gfx::TPen();
}

}  // namespace vorn
