#pragma once
// The legend of the specification panel (PaintBox10): the girder's section
// with the thickened zone of the current face combination, the stirrup of
// the thickened part with its bars, and the dimension letters the bar
// formulas use (W, H, a for the top or bottom thickness, b for the side).

#include "composite/mashicon_record.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Which sketch the faces of a thickening call for: none, the top sketch;
// one face, its own; two faces, side and bottom when either is the bottom,
// else side and top.
enum class TMashiSketch { Top, Bottom, Side, SideBottom, SideTop };
TMashiSketch MashiSketchOf(const TMashiconRec& w);

// Draws the sketch into a box of width x height, divided into 15 columns
// and 10 rows; the girder spans columns 6 to 10 and rows 2 to 7.
void DrawMashiSketch(platform::gfx::TCanvas& c, int width, int height, const TMashiconRec& w);

}  // namespace vorn
