/*
 * Turns layout units into device pixels and writes one line of text into a table cell. The cell
 * writer first fits the canvas font, then fills, then draws, and leaves the canvas with the fitted
 * size and a clear brush. Nothing else is kept between calls.
 */
#include "plan/model/plan_print_page.h"

#include <algorithm>

namespace vorn {

namespace gfx = platform::gfx;

namespace {

constexpr std::int64_t kLongSide = 6774;
constexpr std::int64_t kShortSide = 4720;
constexpr gfx::TColor kCellFill = 0x00CFCFCF;
// A font never grows beyond this while it is fitted (a guard, far above any cell).
constexpr int kLargestFitSize = 2000;

bool Fits(gfx::TCanvas& c, const std::string& text, int roomW, int roomH) {
  const gfx::TSize s = c.TextExtent(text);
  return s.cx <= roomW && s.cy <= roomH;
}

}  // namespace

std::int32_t PlanPrintUnits(const TPlanPrintDevice& page, std::int32_t n, int axis) {
  const bool landscape = page.Landscape();
  if (axis == kAlongWidth) {
    // The product is formed in 64 bits so that it cannot overflow, and the division drops the
    // fraction: 100 units on a landscape page 3387 pixels wide give 50.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(n) * page.PageWidth() /
                                     (landscape ? kLongSide : kShortSide));
  }
  return static_cast<std::int32_t>(static_cast<std::int64_t>(n) * page.PageHeight() /
                                   (landscape ? kShortSide : kLongSide));
}

void PrintCellText(gfx::TCanvas& c, int left, int top, const std::string& text, int fill, int alignment, int bottom,
                   int right) {
  const int roomW = right - left - 10, roomH = bottom - top - 10;
  if (!text.empty()) {
    int size = c.Font.Size();
    if (!Fits(c, text, roomW, roomH)) {
      while (size > 0 && !Fits(c, text, roomW, roomH)) c.Font.SetSize(--size);
      // The loop stops at the first size that fits, say 12, and 11 is used; max gives 1 when no
      // size fits.
      size = std::max(1, size - 1);
    } else {
      while (size < kLargestFitSize && Fits(c, text, roomW, roomH)) c.Font.SetSize(++size);
      // The loop stops at the first size that does not fit: if 13 fits and 14 does not, 12 is
      // used.
      size = std::max(1, size - 2);
    }
    c.Font.SetSize(size);
  }
  c.Brush.Color = kCellFill;
  c.Brush.Style = fill == 1 ? gfx::bsSolid : gfx::bsClear;
  c.FillRect(gfx::Rect(left, top, right, bottom));
  if (!text.empty()) {
    unsigned format = gfx::DT_SINGLELINE;
    switch (alignment / 10) {
      case 1: format |= gfx::DT_LEFT; break;
      case 3: format |= gfx::DT_RIGHT; break;
      default: format |= gfx::DT_CENTER; break;
    }
    switch (alignment % 10) {
      case 1: format |= gfx::DT_TOP; break;
      case 3: format |= gfx::DT_BOTTOM; break;
      default: format |= gfx::DT_VCENTER; break;
    }
    c.DrawText(text, gfx::Rect(left + 5, top, right - 5, bottom), format);
  }
  c.Brush.Style = gfx::bsClear;
}

}  // namespace vorn
