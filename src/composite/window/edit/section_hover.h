#pragma once
// What the mouse highlights in red on the section views: on the girder
// cross-section of mode 1 the face a click would thicken; on the wall
// elevation of mode 3 an existing slit, or the side of an opening or the
// edge of the wall that a new slit would follow, with the slit position code
// a slit placed there gets. The highlight drawn before is taken back first.

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// The cursor box's half-side on the elevation, pixels.
inline constexpr int kSectionCursorPixels = 3;
// A grid mark's line on the section runs from this far below to this far
// above level 0, metres.
inline constexpr float kGridMarkReach = 100.0f;

// Mode 3 move at the pixel (x, y) of PaintBox2: the position snapped to the
// step, the wall under it picked (PickElevationWall), then the first slit of
// the wall, else the first opening side, else the first wall edge crossing
// the cursor box's first diagonal. Leaves HoverSlit (9999 no slit),
// SlitPosCode (9999 nothing) and the line in RefEdgeX1 ... RefEdgeY2.
// `plan` may be null.
void HoverSlitPosition(platform::gfx::TCanvas& section, platform::gfx::TCanvas* plan, TComplexModel& m,
                       TComplexViewState& v, int x, int y);

// Mode 1 move at the pixel (x, y) of PaintBox2 while the range pick is
// armed: the first column side (of floors 1 up, kind 1 parts not named
// F...; their first and last edges) crossing the cursor box's first
// diagonal, else the first grid mark of the current floor. The line found
// is drawn red, the one before drawn back (dotted for a grid mark); it is
// left in ShownGuideX1 ... ShownGuideY2 with its part in SectionHoverPart
// (9999 a grid mark). `gridMark` is cleared, then set for a grid mark.
// Nothing found leaves the highlight as it is.
void HoverSectionEdge(platform::gfx::TCanvas& section, TComplexModel& m, TComplexViewState& v, int x, int y,
                      bool& gridMark);

// The first face slot of WorkMashi still free: its face count when that is
// 0 or 1 and the slot holds no face (9001 and up); -1 when none is free.
std::int32_t FreeFaceSlot(const TComplexViewState& v);

// Mode 1 move at the pixel (x, y) of PaintBox4: the first edge of the girder
// outline (the first item of SectionPartsH) crossing the cursor box's first
// diagonal, else its second; once a face is chosen only the two edges square
// to it count. Leaves HoverFace and FaceCursorX, FaceCursorY.
void HoverCrossFace(platform::gfx::TCanvas& cross, TComplexModel& m, TComplexViewState& v, int x, int y);

}  // namespace vorn
