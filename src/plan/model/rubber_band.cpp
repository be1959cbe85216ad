#include "plan/model/rubber_band.h"

#include <algorithm>

namespace vorn {

namespace gfx = platform::gfx;

void DrawRubberBandOutline(gfx::TCanvas& c, const TRubberBand& b) {
  c.Pen.Style = gfx::psDot;
  c.Pen.Mode = b.Mode;
  c.MoveTo(b.X1, b.Y1);
  if (b.DownFirst) {
    c.LineTo(b.X1, b.Y2);
    c.LineTo(b.X2, b.Y2);
    c.LineTo(b.X2, b.Y1);
  } else {
    c.LineTo(b.X2, b.Y1);
    c.LineTo(b.X2, b.Y2);
    c.LineTo(b.X1, b.Y2);
  }
  c.LineTo(b.X1, b.Y1);
  c.Pen.Style = gfx::psSolid;
  c.Pen.Mode = gfx::pmCopy;
}

TBandRect OrderedBand(int x1, int y1, int x2, int y2) {
  return TBandRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace vorn
