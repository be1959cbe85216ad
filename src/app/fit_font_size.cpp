#include "app/fit_font_size.h"

#include "platform/text/cp932.h"

namespace vorn {

namespace {
// Beyond any cell of a printed page; stops a text whose extent does not grow.
constexpr int kLargestSize = 4096;
}  // namespace

std::int32_t FitFontSize(platform::gfx::TCanvas& canvas, std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom, const std::string& text) {
  const std::int32_t w = right - left;
  const std::int32_t m = (bottom - top) / 2;
  const std::int32_t h = bottom - top - m;
  std::string measured = text;
  std::size_t cr = platform::text::FindLastChar(text, '\r');
  if (cr != std::string::npos) measured = text.substr(cr + 1);
  platform::gfx::TFont& font = canvas.Font;
  if (measured.empty()) return font.Size();
  auto fits = [&] {
    platform::gfx::TSize extent = canvas.TextExtent(measured);
    return extent.cx <= w && extent.cy <= h;
  };
  if (fits()) {
    while (fits() && font.Size() < kLargestSize) font.SetSize(font.Size() + 1);
    font.SetSize(font.Size() - 2);
  } else {
    while (!fits() && font.Size() > 0) font.SetSize(font.Size() - 1);
    font.SetSize(font.Size() - 1);
  }
  // Below 1 there is no font to draw with; the smallest is kept.
  if (font.Size() < 1) font.SetSize(1);
  return font.Size();
}

}  // namespace vorn
