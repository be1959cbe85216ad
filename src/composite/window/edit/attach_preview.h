#pragma once
// The mouse move of mode 4 (attached members) in steps 1 and 2: the new
// member's outline and its axis drawn with the inverting pen as the cursor
// moves (step 1 from the picked edge to the cursor, step 2 from the start
// point to the end point), red marks at the points the next click takes, the
// length in Label3, and the second reference (step 1) or the cutting edge
// (step 2) under the cursor drawn red. What the click turns into the member
// is left in the view's Attach state: the start and end of the axis, the
// corners and the cutting edge.

#include "composite/complex_model.h"
#include "composite/window/edit/complex_plan_mouse.h"
#include "composite/window/views/complex_view_state.h"
#include "grid/plane_geometry.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Step 1: PreviewAttachFromRef, then HoverSecondRef; step 2:
// PreviewAttachFromStart, then HoverCutEdge.
void HoverAttachStep(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, int px, int py);

// Step 1: the member from the cursor's foot on the picked edge to the
// cursor; the start point where the line through the cursor square to the
// edge meets the reference segment. A cursor without a foot on the edge, or
// whose member would be wider than the reference member where it stands,
// leaves the last preview.
void PreviewAttachFromRef(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, int px, int py);
// Step 2: the member from the start point to the end point (AttachEndPoint).
void PreviewAttachFromStart(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, int px, int py);

// The first member edge (kinds 1, 2, 5) crossing the cursor box's rising
// diagonal, else the first straight reference line, drawn red (the previous
// one drawn back). HoverCutEdge also keeps it as the cutting edge, and
// forgets the index when nothing is under the cursor.
void HoverSecondRef(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, int px, int py);
void HoverCutEdge(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, int px, int py);

// The preview as last drawn, drawn again with the inverting pen: off the
// screen when it was on, on again after a repaint.
void EraseAttachPreview(platform::gfx::TCanvas& c, const TComplexViewState& v);

// A mark: the circle of 3 pixels round the point in `colour`.
void DrawAttachMark(platform::gfx::TCanvas& c, const TComplexViewState& v, GeomPoint p, platform::gfx::TColor colour);

// The plan's repaint in steps 1 and 2 puts the preview shown back.
void InstallAttachPreview(TComplexViewState& v);

}  // namespace vorn
