#pragma once
// The two pictures of the joint reinforcement dialog: the footing and girder
// in section with bar A (first range), and with bars A, B and C and a plan
// of the joint (second range). Drawn on any canvas.

#include "platform/gfx/canvas.h"

namespace vorn {

void PaintJointPictures(platform::gfx::TCanvas& first, int w1, int h1, platform::gfx::TCanvas& second, int w2, int h2);

}  // namespace vorn
