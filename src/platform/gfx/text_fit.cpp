#include "platform/gfx/text_fit.h"

#include "platform/text/cp932.h"

namespace vorn::platform::gfx {

std::string FitTextToWidth(TCanvas& c, const std::string& text, int width, int points, int least) {
  c.Font.SetSize(points);
  if (text.empty() || c.TextWidth(text) <= width) return text;
  for (int p = points - 1; p >= least; --p) {
    c.Font.SetSize(p);
    if (c.TextWidth(text) <= width) return text;
  }
  // Still too wide at the least size: as much of it as fits, whole characters only.
  std::size_t bytes = text.size();
  std::string cut = text;
  while (!cut.empty() && c.TextWidth(cut) > width) cut = text::CutBytes(text, --bytes);
  return cut;
}

}  // namespace vorn::platform::gfx
