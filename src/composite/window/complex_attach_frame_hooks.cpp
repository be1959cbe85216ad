#include "composite/window/complex_attach_frame_hooks.h"

#include "composite/window/complex_window.h"
#include "composite/window/edit/attach_mode.h"
#include "composite/window/edit/complex_plan_mouse.h"

namespace vorn {

void AddAttachFrameHooks(Tcomplex& w, TPlanClickLink& link) {
  // A copy without these two hooks: the mode routines never hand over again.
  const TPlanClickLink base = link;
  link.AttachStep = [&w, base](int x, int y) {
    if (w.Model.EditMode == kComplexModeAttached) AttachModeStep(w.Model, w.View, base, x, y);
  };
  link.AttachOrFrameClick = [&w, base](std::int32_t shift, int x, int y) {
    if (w.Model.EditMode == kComplexModeAttached) AttachModeClick(w.Model, w.View, base, shift, x, y);
    else if (w.Model.EditMode == kComplexModeFrame) w.FramePlanClick(x, y);
  };
}

}  // namespace vorn
