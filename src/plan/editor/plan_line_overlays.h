#pragma once
// The line being added with the mouse: the dotted exclusive-or rubber line
// from the anchor (drawn again to remove it) and the final black line. The
// grid window draws its lines with the same pens.

#include "plan/editor/plan_editor_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Moves the rubber line from the anchor to (x, y): the previous one is
// removed while one is on the screen, the new end is remembered.
void DrawFszRubberLine(platform::gfx::TCanvas& c, TPlanEditorState& st, int x, int y);
// The black line from the anchor to (x, y).
void DrawFszFinalLine(platform::gfx::TCanvas& c, const TPlanEditorState& st, int x, int y);

}  // namespace vorn
