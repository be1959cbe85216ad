#pragma once
// The rulers round the vertical section and the label strip above the
// girder cross-section: the length ruler (PaintBox5) with a tick per
// reference line crossed by the run and per setback and the distances
// between them, the level ruler (PaintBox6) with a line per floor level,
// its name and the storey heights, and the picked girder's name with its
// top and bottom relative to the floor level (PaintBox7). They share the
// section's scale and origin, so their ticks stand above and beside the
// section's lines.

#include <string>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// The name a floor level is labelled with: "R" above the top floor,
// otherwise the name of the floor above the level cut before its first "/"
// and without a last "F" or "f" (1F/2G gives 1, B1F/1G gives B1).
std::string LevelName(const std::string& floorAbove, bool top);

// PaintBox5, `height` high: the current floor's run marks with their names
// ("." for a setback) and the distances between them in millimetres; once
// the origin of the range measure is set, its red mark, and the window
// shows where it was taken from (TComplexHost::ShowLengthOrigin).
void DrawLengthRuler(platform::gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v, int height);

// The range of the thickening being entered, on the section (PaintBox2), in
// green: three-pixel ticks at the start over the chosen faces' levels; once
// the end is set, the same at the end, lines along the top and the bottom of
// those levels and the length "L=2500" between them. An end without a start
// draws nothing.
void DrawMashiRangeV(platform::gfx::TCanvas& c, const TComplexViewState& v);

// PaintBox6: every floor level with its name (FloorNames) and the storey
// heights between them.
void DrawLevelRuler(platform::gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v, int width);

// PaintBox7: the girder's top and bottom in mm from the level the floor's
// girders lie on (FloorTopLevel), "G1 梁天SL-50  梁底SL-850"; nothing while
// no girder is cut.
void DrawGirderSlLabels(platform::gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v);

}  // namespace vorn
