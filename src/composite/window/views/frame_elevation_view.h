#pragma once
// The drawing of the unrolled formwork frame on the section box (mode 20
// with "断面（起絵）を表示する"): the storey's slab lines, the panel lines
// and their dimension row, the start mark, the panels, the room's ceiling
// and floor lines; and the start mark of the chosen frame on the plan.

#include <string>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// What the drawing reads of the window besides the view state.
struct TFrameElevationBox {
  int Width = 0, Height = 0;   // PaintBox2
  int RulerHeight = 0;         // Panel19: the dimension row lies 10 pixels above its bottom
  int LabelColumn = 0;         // Panel18's width: "C.H." and "F.L." stand 20 pixels left of it
  std::string CeilingText;     // Edit22, metres above the storey's bottom slab
  std::string FloorText;       // Edit23
};

// Draws SectionPartsV as built by BuildFrameElevation. A room level that is
// no number leaves its line out and notes the conversion message once in
// the view's paint messages.
void DrawSectionLevelsV(platform::gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v,
                        const TFrameElevationBox& box);

// The "▼" at the start of the frame of the selected row of ListBox1 on the
// plan, while the elevation is shown (`shown`).
void DrawFrameStartMark(platform::gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v, bool shown);

}  // namespace vorn
