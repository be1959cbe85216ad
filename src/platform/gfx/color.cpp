/*
 * Resolves a system colour to a fixed RGB value by its low byte alone, whatever the higher bits
 * hold; an unlisted index gives black.
 */
#include "platform/gfx/color.h"

namespace vorn::platform::gfx {

TColor SystemColorToRGB(TColor color) {
  switch (color & 0xFF) {
    case 5: return clWhite;
    case 8: return clBlack;
    case 13: return RGB(0, 120, 215);
    case 14: return clWhite;
    case 15: return RGB(240, 240, 240);
    case 16: return RGB(160, 160, 160);
    case 17: return RGB(109, 109, 109);
    case 18: return clBlack;
    case 24: return RGB(255, 255, 225);
    default: return clBlack;
  }
}

}  // namespace vorn::platform::gfx
