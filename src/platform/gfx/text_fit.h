#pragma once
// A line of text kept within a width: its font set smaller, point by point,
// down to a least size and, when it is still too wide there, cut at a whole
// character. The report pages use it so that no text runs over its cell's
// line into the next cell.

#include <string>

#include "platform/gfx/canvas.h"

namespace vorn::platform::gfx {

inline constexpr int kLeastFitPoints = 5;

// Sets the canvas font to `points`, or smaller until `text` is at most
// `width` pixels wide, not below `least`; returns the text, cut when even the
// least size is too wide (empty when the width holds nothing).
std::string FitTextToWidth(TCanvas& c, const std::string& text, int width, int points,
                           int least = kLeastFitPoints);

}  // namespace vorn::platform::gfx
