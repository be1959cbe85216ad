#pragma once
// Fitting the floor's plan into the plan box and the way back from a pixel to
// plan metres. The fit is the one every paint starts with; the mouse and entry
// code convert pixels with the scale and origin of the last paint.

#include <cstdint>

#include "plan/editor/plan_editor_state.h"
#include "plan/model/fsz_model.h"

namespace vorn {

// The plan's range (points, nodes, arcs, the origin) into the state.
void StorePlanExtents(const TFszModel& m, TPlanEditorState& st);

// ViewScale and the origin that centre the state's range in a box of
// width x height with a tenth and 50 pixels kept free. A range without width
// or height gives scale 0: everything lands on the origin pixel.
void FszFitView(TFszModel& m, const TPlanEditorState& st, int width, int height);

// ScreenX, ScreenY of every node from its moved position.
void FszNodesToScreen(TFszModel& m);

// The plan position in metres of a pixel of the plan box. False at scale 0
// (a plan without extent), where no pixel stands for a position: callers
// treat it as a miss.
bool PlanPixelToMetres(const TFszModel& m, int px, int py, float& x, float& y);

}  // namespace vorn
