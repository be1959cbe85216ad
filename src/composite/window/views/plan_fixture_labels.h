#pragma once
// The name labels of the current floor's placed openings and the "V"/"H"
// labels of its structural slits on the plan: a selected one white on red,
// the others fuchsia on white, centred on the label's plan point.

#include <cstdint>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// The opening at `index` of the current floor's placed openings; nothing
// outside the list.
void DrawPlanLabel(platform::gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v,
                   std::int32_t index);
void DrawPlanFixLabels(platform::gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v);
// The slit at `index` of the current floor's slits: "V" for the even
// position codes 0 ... 10, "H" for the odd ones 1 ... 11, no text otherwise.
void DrawPlanSlitLabel(platform::gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v,
                       std::int32_t index);
void DrawPlanSlitLabels(platform::gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v);

}  // namespace vorn
