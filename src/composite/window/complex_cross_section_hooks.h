#pragma once
// The girder cross-section, the two rulers of the section and the girder's
// level labels wired into the composite-member window's paint hooks
// (PaintBox4 to PaintBox7).

namespace vorn {

class Tcomplex;

void InstallCrossSectionHooks(Tcomplex& w);

}  // namespace vorn
