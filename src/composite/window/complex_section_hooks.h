#pragma once
// The section view wired into the composite-member window's hooks: the
// vertical section or wall elevation painted into PaintBox2, and the free
// opening typed into Edit4 built on the wall elevation.

namespace vorn {

class Tcomplex;

void InstallSectionHooks(Tcomplex& w);

}  // namespace vorn
