#pragma once
// The font size at which a label fits a box, for texts drawn into table cells.

#include <cstdint>
#include <string>

#include "platform/gfx/canvas.h"

namespace vorn {

// Changes the size of the canvas font in place so that the text (its part
// after the last carriage return) fits the width of the box and the lower
// half of its height, one size below the largest that fits, searching from
// the size the font has; returns that size. An empty measured text leaves the
// size as it is. A text that does not fit even at size 1 gets size 1.
std::int32_t FitFontSize(platform::gfx::TCanvas& canvas, std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom, const std::string& text);

}  // namespace vorn
