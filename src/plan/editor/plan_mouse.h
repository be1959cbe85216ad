#pragma once
// The mouse on the plan box: the move (rubber band and the hover test of
// the part and tool), the press and the release with the node, member and
// region captures. The release actions of the tools are plan_release.

#include "plan/editor/plan_editor_state.h"
#include "plan/editor/plan_hover.h"
#include "plan/model/fsz_model.h"

namespace vorn {

// The band follows the pointer while a button is held; then the hover test
// of the part and tool runs. `bandFill` is the colour of the plan's scroll box.
void PlanMouseMove(TFszModel& m, TPlanEditorState& st, TPlanHoverLink& link, platform::gfx::TColor bandFill, int& x,
                   int& y);

}  // namespace vorn
