#pragma once
// The two rulers beside the plan box: the X ruler above it (X grid spans in
// millimetres, names of lines steeper than 45 degrees on the screen) and the
// Y ruler at its left (Y spans and the names of the other lines, written
// upwards). They read the screen positions of the last plan repaint.

#include <cstdint>

#include "plan/editor/plan_editor_state.h"
#include "plan/model/fsz_model.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// The ruler font into the model's label font (escapement in tenths of a
// degree) and onto the canvas.
void SetRulerFont(platform::gfx::TCanvas& c, TFszModel& m, std::int32_t escapement);

// A plan line runs more vertically than horizontally on the screen: its name
// belongs on the X ruler.
bool PlanLineIsSteep(const TFszModel& m, std::int32_t row);

void PaintXRulerSpans(platform::gfx::TCanvas& c, TFszModel& m, const TPlanEditorState& st, int width);
void PaintXRulerNames(platform::gfx::TCanvas& c, TFszModel& m, const TPlanEditorState& st);
void PaintYRulerSpans(platform::gfx::TCanvas& c, TFszModel& m, int width, int height);
void PaintYRulerNames(platform::gfx::TCanvas& c, TFszModel& m);

}  // namespace vorn
