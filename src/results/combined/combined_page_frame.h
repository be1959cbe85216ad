#pragma once
// The frame of the combined pages: every page is a print job of its own on
// the report printer, on the report page grid (MemoPageGrid) with the page's
// own columns and rows, in the fixed-pitch "ＭＳ ゴシック" with a solid pen of
// width 6, without date or page number. Texts of row n stand at the row's top
// edge plus the page's offset; data texts and row names one margin step
// (u / 60) right of their column's edge.

#include <functional>
#include <string>
#include <string_view>

#include "platform/gfx/canvas.h"
#include "results/pages/page_frame.h"
#include "results/pages/report_printer.h"

namespace vorn {

inline constexpr const char* kCombinedTitle = "部位別総集計表＜統合＞";

class TCombinedPage {
 public:
  TCombinedPage(platform::gfx::TCanvas& canvas, const TMemoPageGrid& grid, int offset)
      : canvas_(canvas), grid_(grid), offset_(offset) {}

  const TMemoPageGrid& Grid() const { return grid_; }
  int CW() const { return grid_.CW; }
  // Edge k (vertical), the top of the texts of row n, a data column's x.
  int EdgeX(int k) const { return grid_.EdgeX(k); }
  int TextY(int n) const { return grid_.EdgeY(n) + offset_; }
  int DataX(int k) const { return grid_.InsetX(k); }

  // A text at (x, the text top of row n); an empty text draws nothing.
  void Text(int x, int row, const std::string& text, int size);
  // A data text at column k, filled on the left to `width` bytes; nothing when empty.
  void Cell(int column, int row, const std::string& text, int width, int size);
  // Horizontal rule at edge row from x1 to x2; vertical rule at edge k from row1 to row2.
  void HLine(int row, int x1, int x2);
  void VLine(int k, int row1, int row2);
  void Title();

 private:
  platform::gfx::TCanvas& canvas_;
  TMemoPageGrid grid_;
  int offset_;
};

// One page as one job: BeginDoc with the title, the grid of columns x rows on
// the printer's page, the canvas set up, `draw`, EndDoc. The text offset is
// T / offsetDivisor. An error aborts the job and is passed on.
void PrintCombinedPage(TReportPrinter& printer, int columns, int rows, int offsetDivisor,
                       const std::function<void(TCombinedPage&)>& draw);

// Whether a stored or computed number text reads other than zero.
bool NotZero(std::string_view text);
// Num_Str1 of part / whole x 100; empty when the whole is zero, and with
// `dropZero` also when the share reads zero.
std::string CombinedShare(long double part, long double whole, bool dropZero);
// Num_Str2 of part / whole; empty when the whole is zero or the ratio reads zero.
std::string CombinedRatio(long double part, long double whole);

}  // namespace vorn
