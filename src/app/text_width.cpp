/*
 * Measures text on the canvas of a temporary 1x1 bitmap, so no window is needed; the longest name
 * is twenty two-byte characters, filling 40 bytes.
 */
#include "app/text_width.h"

#include "platform/gfx/bitmap.h"

namespace vorn {

int TextWidthAt(const platform::gfx::TFont& font, const std::string& text) {
  platform::gfx::TBitmap measure(1, 1);
  measure.Canvas().Font = font;
  return measure.Canvas().TextWidth(text);
}

int LongestProjectNameWidth(const platform::gfx::TFont& font) {
  std::string widest;
  for (int i = 0; i < 20; ++i) widest += "国";
  return TextWidthAt(font, widest);
}

}  // namespace vorn
