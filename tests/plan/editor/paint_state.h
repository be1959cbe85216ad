#pragma once
// What a repaint of the plan box leaves besides its pixels, to compare two
// ways of painting: the canvas's state and the range the repaint stores in
// the window's plan state. The program-wide values and the model's bytes come
// from the outline code's own comparison helpers.

#include <string>

#include "outline_state.h"
#include "plan/editor/plan_editor_state.h"
#include "platform/gfx/canvas.h"

namespace vorn::test {

inline std::string CanvasState(const platform::gfx::TCanvas& c) {
  std::string s;
  Append(s, c.Pen);
  Append(s, c.Brush);
  s += c.Font.Name + "|";
  for (int v : {static_cast<int>(c.Font.Color), static_cast<int>(c.Font.Style), c.Font.Height, c.Font.Escapement,
                c.Font.Weight, c.PenPos().X, c.PenPos().Y}) {
    Append(s, v);
  }
  return s;
}

// The range the repaint stores in the window's plan state.
inline std::string PlanRange(const TPlanEditorState& st) {
  std::string s;
  for (float v : {st.PlanMinX, st.PlanMaxX, st.PlanMinY, st.PlanMaxY, st.PlanExtentX, st.PlanExtentY}) Append(s, v);
  return s;
}

}  // namespace vorn::test
