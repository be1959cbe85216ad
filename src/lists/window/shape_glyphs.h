#pragma once
// The pictures of the shape buttons: outlines of the footing shapes 1..5
// (plain, one, two and four corners cut away, a stepped footing) and of the
// column and pedestal shapes 1..4 (square, round, square with a round end,
// trapezoid). Drawn by us on any canvas.

#include "platform/gfx/canvas.h"

namespace vorn {

void DrawShapeGlyph(platform::gfx::TCanvas& canvas, int size, bool footing, int shape);

}  // namespace vorn
