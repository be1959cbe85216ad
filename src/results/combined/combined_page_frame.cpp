/*
 * Runs one combined page as one print job and gives its drawing callback a page object that turns
 * column and row numbers into canvas positions. The share and ratio helpers return finished texts,
 * and an empty one draws nothing, so a page can pass their results straight on.
 */
#include "results/combined/combined_page_frame.h"

#include "app/number_format.h"
#include "results/pages/level4_summary_values.h"
#include "results/totals/total_text.h"

namespace vorn {

void TCombinedPage::Text(int x, int row, const std::string& text, int size) {
  if (text.empty()) return;
  ReportText(canvas_, x, TextY(row), text, size);
}

void TCombinedPage::Cell(int column, int row, const std::string& text, int width, int size) {
  if (text.empty()) return;
  // In a fixed-pitch font the fill lines the numbers up on the right: "100.00" at width 11 gets
  // five fill bytes. Width 0 leaves a text as it is.
  ReportText(canvas_, DataX(column), TextY(row), PadLeft(text, width), size);
}

void TCombinedPage::HLine(int row, int x1, int x2) { ReportLine(canvas_, x1, grid_.EdgeY(row), x2, grid_.EdgeY(row)); }

void TCombinedPage::VLine(int k, int row1, int row2) {
  ReportLine(canvas_, EdgeX(k), grid_.EdgeY(row1), EdgeX(k), grid_.EdgeY(row2));
}

void TCombinedPage::Title() { MemoPageTitle(canvas_, grid_, kCombinedTitle, 12); }

void PrintCombinedPage(TReportPrinter& printer, int columns, int rows, int offsetDivisor,
                       const std::function<void(TCombinedPage&)>& draw) {
  // Outside the try, so Abort is called only for a job that has begun.
  printer.BeginDoc(kCombinedTitle);
  try {
    TReportDevice& device = printer.Device();
    const TMemoPageGrid grid = MemoPageGrid(device, columns, rows);
    platform::gfx::TCanvas& canvas = device.Canvas();
    StartReportCanvas(canvas, "ＭＳ ゴシック");
    canvas.Pen.Width = 6;
    // The page keeps a reference to the canvas, so `draw` must not store it beyond the call.
    TCombinedPage page(canvas, grid, grid.T / offsetDivisor);
    draw(page);
  } catch (...) {
    printer.Abort();
    throw;
  }
  printer.EndDoc();
}

bool NotZero(std::string_view text) { return CellValue(text) != 0; }

std::string CombinedShare(long double part, long double whole, bool dropZero) {
  if (whole == 0) return "";
  const std::string s = summary::Share(part, whole);
  // The formatted text is tested, not the quotient: a share too small for the printed decimals
  // also counts as zero.
  return !dropZero || NotZero(s) ? s : "";
}

std::string CombinedRatio(long double part, long double whole) {
  if (whole == 0) return "";
  const std::string s = Num_Str2(static_cast<float>(part / whole));
  return NotZero(s) ? s : "";
}

}  // namespace vorn
