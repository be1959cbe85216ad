/*
 * Draws a drag's outline and preview lines as one run of connected segments, then returns the pen
 * to solid copying.
 */
#include "plan/model/rubber_band.h"

#include <algorithm>

namespace vorn {

namespace gfx = platform::gfx;

void DrawRubberBandOutline(gfx::TCanvas& c, const TRubberBand& b) {
  // Both draws must walk the corners in the same order, or the second row of dots may miss the
  // first and the inverting pen leaves marks.
  const gfx::TPoint second = b.DownFirst ? gfx::TPoint{b.X1, b.Y2} : gfx::TPoint{b.X2, b.Y1};
  const gfx::TPoint fourth = b.DownFirst ? gfx::TPoint{b.X2, b.Y1} : gfx::TPoint{b.X1, b.Y2};
  DrawRubberBandLine(c, {{b.X1, b.Y1}, second, {b.X2, b.Y2}, fourth, {b.X1, b.Y1}}, b.Mode, gfx::psDot);
}

void DrawRubberBandLine(gfx::TCanvas& c, const std::vector<gfx::TPoint>& points, gfx::TPenMode mode,
                        gfx::TPenStyle style) {
  c.Pen.Style = style;
  c.Pen.Mode = mode;
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (k == 0) c.MoveTo(points[k].X, points[k].Y);
    else c.LineTo(points[k].X, points[k].Y);
  }
  c.Pen.Style = gfx::psSolid;
  c.Pen.Mode = gfx::pmCopy;
}

TBandRect OrderedBand(int x1, int y1, int x2, int y2) {
  return TBandRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace vorn
