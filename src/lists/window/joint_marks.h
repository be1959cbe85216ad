#pragma once
// The small marks in the rebar grid's heading that say which additional bars
// get joints automatically: a boxed letter (L, S, W, H) or the joint sign
// (two bar ends lapping). Drawn by us; any canvas.

#include "platform/gfx/canvas.h"

namespace vorn {

// letter 0 draws the joint sign.
void DrawJointMark(platform::gfx::TCanvas& canvas, int width, int height, char letter);

}  // namespace vorn
