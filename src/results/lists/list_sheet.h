#pragma once
// The sheet of the slit, wall-opening and bar-count lists (14 x 39).

#include <string>

#include "platform/gfx/canvas.h"
#include "results/pages/page_frame.h"
#include "results/pages/report_device.h"

namespace vorn {

TMemoPageGrid ListPageGrid(const TReportDevice& device);

// Sheets for n rows or columns at `per` a sheet (n div per, plus 1 for a rest).
inline int ListSheetCount(int n, int per) { return n / per + (n % per > 0 ? 1 : 0); }

// Frame, rules, the title above (`top`) and under the frame (`bottom`), run
// date and page number; the canvas font is left at size 10.
void ListSheet(platform::gfx::TCanvas& c, const TMemoPageGrid& g, const std::string& top, const std::string& bottom);

// A text of column `col`, line `line` (inset, T div 20 down) at a size.
void ListText(platform::gfx::TCanvas& c, const TMemoPageGrid& g, int col, int line, const std::string& text,
              int size = 10);
// The total in the corner block: at column 0, T + T div 20 + RH div 2.
void ListCornerText(platform::gfx::TCanvas& c, const TMemoPageGrid& g, const std::string& text);

}  // namespace vorn
