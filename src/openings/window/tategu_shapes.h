#pragma once
// The sixteen opening shapes of the opening-type table, drawn from a small
// figure table: each shape's outline in a 60 x 60 box and the letters of
// the sizes it takes (ａ ... ｅ).

#include "platform/gfx/canvas.h"

namespace vorn {

inline constexpr int kTateguShapes = 16;
inline constexpr int kTateguShapeBox = 60;

// Draws shape 1 ... 16 on a 60 x 60 canvas.
void DrawTateguShape(platform::gfx::TCanvas& canvas, int shape);

}  // namespace vorn
