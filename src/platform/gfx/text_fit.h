#pragma once
// A line of text kept within a width: its font set smaller, point by point,
// down to a least size and, when it is still too wide there, cut at a whole
// character; or a text broken into lines of a width. The report pages use
// them so that no text runs over its cell's line into the next cell.

#include <string>
#include <vector>

#include "platform/gfx/canvas.h"

namespace vorn::platform::gfx {

inline constexpr int kLeastFitPoints = 5;

// Sets the canvas font to `points`, or smaller until `text` is at most
// `width` pixels wide, not below `least`; returns the text, cut when even the
// least size is too wide (empty when the width holds nothing).
std::string FitTextToWidth(TCanvas& c, const std::string& text, int width, int points,
                           int least = kLeastFitPoints);

// The text in lines of at most `width` pixels at the canvas's font, broken
// at whole characters: at the last run of two blanks or more in a line,
// else at its last blank or before its last "(", where one falls after its
// first character that is no blank and a third of the line (the blanks at
// a break are dropped). At most
// `maxLines` lines (0: as many as it takes): the last then holds the rest,
// however wide. A single character wider than the width takes a line of
// its own. No lines for an empty text.
std::vector<std::string> WrapTextToWidth(TCanvas& c, const std::string& text, int width, int maxLines = 0);

}  // namespace vorn::platform::gfx
