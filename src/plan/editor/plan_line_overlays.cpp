/*
 * Hands the line being placed to the grid window's drawing routines and keeps the last rubber end
 * in the editor state, since the next move has to redraw that same line to remove it.
 */
#include "plan/editor/plan_line_overlays.h"

#include "grid/window/grid_drawing.h"

namespace vorn {

void DrawFszRubberLine(platform::gfx::TCanvas& c, TPlanEditorState& st, int x, int y) {
  if (st.RubberLineOn == 1 && st.RubberLineDrawn == 1) {
    DrawRubberLine(c, st.LineAnchorX, st.LineAnchorY, st.RubberEndX, st.RubberEndY);
  }
  DrawRubberLine(c, st.LineAnchorX, st.LineAnchorY, x, y);
  st.RubberEndX = x;
  st.RubberEndY = y;
  st.RubberLineDrawn = 1;
}

void DrawFszFinalLine(platform::gfx::TCanvas& c, const TPlanEditorState& st, int x, int y) {
  DrawFinalLine(c, st.LineAnchorX, st.LineAnchorY, x, y);
}

}  // namespace vorn
