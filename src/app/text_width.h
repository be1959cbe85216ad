#pragma once
// The room a text takes on screen, for the boxes that must show it whole.

#include <string>

#include "platform/gfx/canvas.h"

namespace vorn {

// Width in pixels of the text (CP932) on one line at the font.
int TextWidthAt(const platform::gfx::TFont& font, const std::string& text);

// Width in pixels, at the font, of the longest name a project header takes
// (40 bytes: twenty full-width characters).
int LongestProjectNameWidth(const platform::gfx::TFont& font);

}  // namespace vorn
