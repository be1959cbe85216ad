#pragma once
// The dotted rectangle a drag on a plan view draws with an inverting pen:
// drawn once it shows, drawn again at the same corners it is gone. The
// framing-plan window and the composite-member plan draw their bands with
// it; each gives its pen mode and the side it draws first. Previews of
// other shapes draw their lines with the same inverting pen.

#include <vector>

#include "platform/gfx/canvas.h"

namespace vorn {

// The corners of a band and the pen it is drawn with.
struct TRubberBand {
  int X1 = 0, Y1 = 0;  // where the drag started
  int X2 = 0, Y2 = 0;  // the opposite corner
  platform::gfx::TPenMode Mode = platform::gfx::pmXor;
  // From (X1, Y1) along Y first, to (X1, Y2); else along X, to (X2, Y1).
  bool DownFirst = false;
};

// The closed dotted outline of the band; afterwards the pen is solid and
// copies again. The brush is left to the caller.
void DrawRubberBandOutline(platform::gfx::TCanvas& c, const TRubberBand& band);

// A line through the pixels in the band's pen mode and `style` (a preview
// other than a rectangle: its outline closes when the last pixel is the
// first); afterwards the pen is solid and copies again.
void DrawRubberBandLine(platform::gfx::TCanvas& c, const std::vector<platform::gfx::TPoint>& points,
                        platform::gfx::TPenMode mode, platform::gfx::TPenStyle style);

// The band's sides ordered: Left <= Right, Top <= Bottom.
struct TBandRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
TBandRect OrderedBand(int x1, int y1, int x2, int y2);

}  // namespace vorn
