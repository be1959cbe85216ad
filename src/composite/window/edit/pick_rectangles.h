#pragma once
// Rectangles dragged on the composite-member plan with a key held at the
// press: the group band (Shift, and any drag of the VE point move), the zoom
// band (Ctrl), and at the release the rectangle as the test outline and the
// selection it stands for: members toggled into or out of the group,
// openings or slits picked for cutting (Alt), nodes toggled for the point
// move. The bands are drawn with an inverting pen, so drawing one again at
// its last corner takes it away.

#include <cstdint>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// The band's anchor and last corner are the view's DragAnchorX/Y and
// DragCornerX/Y, PlanBandShown tells that it is on the screen, MouseShift
// holds the keys of the press; each selection clears MouseShift.

// The dotted group band from the anchor to (px, py), polyline.
void DrawGroupRubberBand(platform::gfx::TCanvas& c, TComplexViewState& v, int px, int py);
// The dotted zoom band from the anchor to (px, py), rectangle, clear brush.
void DrawPickRectangle(platform::gfx::TCanvas& c, TComplexViewState& v, int px, int py);

// The test outline := the dragged rectangle in plan metres at whole
// millimetres: anchor, (anchor X, corner Y), corner, (corner X, anchor Y).
// False (outline emptied) at scale 0, where no pixel stands for a position.
bool RectToPickPolygon(TComplexModel& m, const TComplexViewState& v);

// With Shift: members of the target kind (girders in mode 1, walls in 2 and
// 3) that are not the representative, lying wholly inside the rectangle,
// toggle their group mark; when none does, those whose outline its sides
// cross. EditStage := 0. The plan is repainted; the shift state is cleared.
void GroupPickInRect(TComplexModel& m, TComplexViewState& v);
// With Alt in mode 2 (openings) or 3 (slits): those of the current floor
// inside the rectangle, not on the representative wall, are picked for
// cutting; EditStage := 1 when any was. Returns true when 切り取り is to be
// enabled.
bool SelectOpeningsInRect(TComplexModel& m, TComplexViewState& v);
// With Shift or in mode 9000: the selectable nodes inside the rectangle
// toggle their point-move mark and are drawn red on `plan` when given.
void ToggleNodesInRect(TComplexModel& m, TComplexViewState& v, platform::gfx::TCanvas* plan);

}  // namespace vorn
