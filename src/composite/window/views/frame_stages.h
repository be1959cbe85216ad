#pragma once
// A diagnostic view of the formwork-frame trace: the working data of one
// stage drawn over the plan, with counts for the information strip. It
// changes no data.

#include <string>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Draws stage `stageText` (0 to 7; another number draws nothing) and sets
// `counts` to c1 + "   " + c2 + "   " + the points in FrameWorkPtsC. False,
// nothing drawn and `counts` untouched, when the text is not a whole number.
bool DrawFrameStages(platform::gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v, const std::string& stageText,
                     std::string& counts);

}  // namespace vorn
