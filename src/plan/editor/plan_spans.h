#pragma once
// The member runs of one plan line: showing where they begin and end, and
// merging two runs into one or splitting one into two at marked nodes.

#include "plan/model/fsz_model.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Colours the runs of SelRow for the current part (2 girders, 5 walls):
// marks -1 and 1 alternate from run to run. Drawn again on the canvas, if any.
void ShowSpanRuns(TFszModel& m, platform::gfx::TCanvas* c);

// Toggles the run joint of SelRow at every marked node (Status -2), from the
// line's start on. A joint that cannot be toggled shows its message and stops
// the walk: the joints before it stay toggled and the runs are not drawn
// again. False then.
bool ToggleSpanJoints(TFszModel& m, platform::gfx::TCanvas* c);

}  // namespace vorn
