#pragma once
// Mode 4 (付帯部材, attached members) on the plan: the mouse move of steps 1
// and 2 and the plain click of every step, as the plan's mouse code hands
// them over.

#include <cstdint>

#include "composite/complex_model.h"
#include "composite/window/edit/complex_plan_mouse.h"
#include "composite/window/views/complex_view_state.h"

namespace vorn {

// The mouse move in steps 1 and 2 at pixel (px, py) of the plan.
void AttachModeStep(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, int px, int py);

// The plain click at pixel (px, py); `shift` the MouseShift bits of the press.
void AttachModeClick(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, std::int32_t shift, int px,
                     int py);

}  // namespace vorn
