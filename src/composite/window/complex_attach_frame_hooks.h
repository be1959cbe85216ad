#pragma once
// The plan's hand-over of modes 4 (付帯部材) and 20 (型枠指定): the mouse
// move of mode 4's placing steps and the plain click of both modes, passed
// to each mode's own routines.

namespace vorn {

class Tcomplex;
struct TPlanClickLink;

// Sets `link`'s AttachStep and AttachOrFrameClick for the window; the rest of
// the link is what the mode routines are given of the window.
void AddAttachFrameHooks(Tcomplex& w, TPlanClickLink& link);

}  // namespace vorn
