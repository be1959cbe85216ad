#pragma once
// Wires the plan's mouse code into the composite-member window: hovers and
// clicks by mode, the zoom band, the popup commands, the plan zoom and the
// section zoom.

namespace vorn {

class Tcomplex;

// Sets the window's input hooks of the plan mouse, the zoom and the popup
// commands, and the view's CalcAutoZoom.
void InstallMouseHooks(Tcomplex& w);

}  // namespace vorn
