#pragma once
// The mouse on the section view wired into the composite-member window's
// hooks: the origin of the thickening's length set on a column side or grid
// mark (mode 1), openings placed, removed and drawn free on the wall elevation
// (mode 2), slits shown, placed and removed (mode 3); the girder face to
// thicken chosen on the cross-section (mode 1).

namespace vorn {

class Tcomplex;

void InstallSectionMouseHooks(Tcomplex& w);

}  // namespace vorn
