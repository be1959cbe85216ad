#pragma once
// What the mouse highlights on the wall elevation in mode 3: an existing
// slit, drawn red, or the side of an opening or the edge of the wall that a
// new slit would follow, drawn as a red line, with the slit position code a
// slit placed there gets. The highlight drawn before is taken back first.

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// The cursor box's half-side on the elevation, pixels.
inline constexpr int kSectionCursorPixels = 3;

// Mode 3 move at the pixel (x, y) of PaintBox2: the position snapped to the
// step, the wall under it picked (PickElevationWall), then the first slit of
// the wall, else the first opening side, else the first wall edge crossing
// the cursor box's first diagonal. Leaves HoverSlit (9999 no slit),
// SlitPosCode (9999 nothing) and the line in RefEdgeX1 ... RefEdgeY2.
// `plan` may be null.
void HoverSlitPosition(platform::gfx::TCanvas& section, platform::gfx::TCanvas* plan, TComplexModel& m,
                       TComplexViewState& v, int x, int y);

}  // namespace vorn
