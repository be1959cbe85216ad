#pragma once
// Openings and slits on the wall elevation (PaintBox2, the section view in
// modes 2 and 3): the cursor snapped to the chosen step, one opening shape
// drawn at a placement point, a structural slit as a three-pixel line, and
// the dot on the plan that shows the same point of the wall.

#include <cstdint>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

inline constexpr char kElevationScaleMessage[] = "pixpermmv異常";

// The elevation position of a pixel of PaintBox2 snapped to 1 / StepFactor
// metres (halves to even) into ViewCursorX, ViewCursorY. False, changing
// nothing, at scale 0 or step 0.
bool SnapElevationPos(const TComplexModel& m, TComplexViewState& v, int x, int y);

// The outline of an opening size placed at (px, py) metres: an arched head
// (shape 14) as its three straight edges and the head arc, a circle (shape 15)
// as its circle, any other shape as its closed polygon. A point (X, Y) of the
// size is drawn at (px + X, py - Y). Pen and brush are the caller's.
void DrawFixSizeOutline(platform::gfx::TCanvas& c, TComplexViewState& v, const TFixSizeRec& size, float px,
                        float py);
// Only the arc of such an outline: the head arc of shape 14, the circle of
// shape 15; nothing for other shapes.
void DrawFixSizeArc(platform::gfx::TCanvas& c, TComplexViewState& v, const TFixSizeRec& size, float px, float py);

// One slit from (x1, y1) to (x2, y2) metres: red in mode 1, green otherwise;
// three lines, each a pixel further by SlitPosCode (codes 0, 4, 8 to the
// right; 1, 5, 9 up; 2, 6, 10 to the left; 3, 7, 11 down).
void DrawSlitV(platform::gfx::TCanvas& c, const TComplexViewState& v, std::int32_t mode, float x1, float y1,
               float x2, float y2);

// The point `along` metres from the start of the current member's reference
// line (from its end when negative) as an aqua dot on the plan, drawn with
// an inverting pen so that the dot drawn before is taken away first.
void ShowElevationPosOnPlan(platform::gfx::TCanvas& plan, TComplexModel& m, TComplexViewState& v, float along);

}  // namespace vorn
