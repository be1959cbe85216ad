#pragma once
// What the plan's mouse code of the composite-member window needs of the
// window beside the model and the view state: the plan box's canvas for the
// highlights drawn at once, and the information strip (Edit1).

#include <functional>
#include <string>

#include "platform/gfx/canvas.h"
#include "platform/gfx/color.h"

namespace vorn {

struct TPlanMouseLink {
  // PaintBox1's canvas; without it nothing is drawn, the state still moves.
  platform::gfx::TCanvas* Plan = nullptr;
  // Edit1's text and colour.
  std::function<void(const std::string& text)> InfoText;
  std::function<void(platform::gfx::TColor colour)> InfoColour;

  void Info(const std::string& text) const {
    if (InfoText) InfoText(text);
  }
  void Colour(platform::gfx::TColor colour) const {
    if (InfoColour) InfoColour(colour);
  }
};

}  // namespace vorn
