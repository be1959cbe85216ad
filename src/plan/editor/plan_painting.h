#pragma once
// The full repaint of the plan box: fit, grid, plan lines and points, member
// centre lines, node dots, member outlines run by run (walls, girders, strip
// footings), node outlines with names, the region labels of the part, and the
// region-check indicator the window shows beside the box.

#include <cstdint>
#include <functional>
#include <string>

#include "plan/editor/plan_editor_state.h"
#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"
#include "platform/gfx/color.h"

namespace vorn {

// The state of the region-check indicator pnXY_Check.
struct TXYCheckState {
  platform::gfx::TColor Color = platform::gfx::RGB(184, 219, 233);
  platform::gfx::TColor FontColor = platform::gfx::clBlack;
  std::string Caption = "XY";
  std::string Hint;
  friend bool operator==(const TXYCheckState& a, const TXYCheckState& b) {
    return a.Color == b.Color && a.FontColor == b.FontColor && a.Caption == b.Caption && a.Hint == b.Hint;
  }
};

// "XY" while both region kinds are traced; "?" in white on red with the kind
// to re-trace in the hint while one is stale.
TXYCheckState XYCheckState(const TFszModel& m);

// Repaints the plan box of width x height on the target's canvas and returns
// the indicator's state. `invalidateRulers` asks the two rulers to repaint.
TXYCheckState PaintFloorPlan(TFszModel& m, TPlanEditorState& st, TPlanDrawTarget& t, int width, int height,
                             const std::function<void()>& invalidateRulers = {});

}  // namespace vorn
