/*
 * Draws the common sheet of the lists and holds the scratch table they share. Callers take the
 * grid from ListPageGrid, draw the frame with ListSheet and then place texts by column and line.
 * The table lives in a function static, so a reference to it stays valid while its contents
 * change.
 */
#include "results/lists/list_sheet.h"

#include "results/lists/scratch_table.h"

namespace vorn {

TScratchTable& SlitLengthTable() {
  static TScratchTable table;
  return table;
}

TMemoPageGrid ListPageGrid(const TReportDevice& device) { return MemoPageGrid(device, 14, 39); }

void ListSheet(platform::gfx::TCanvas& c, const TMemoPageGrid& g, const std::string& top, const std::string& bottom) {
  const int right = g.W - 1, low = g.B - 1;
  ReportLine(c, g.X0, g.T, right, g.T);
  ReportLine(c, right, g.T, right, low);
  ReportLine(c, right, low, g.X0, low);
  ReportLine(c, g.X0, low, g.X0, g.T);
  // The first inner rule in either direction starts past the second cell, which leaves the top
  // left 2 x 2 cells open as the corner block for ListCornerText.
  for (int k = 1; k <= 13; ++k) ReportLine(c, g.EdgeX(k), k == 1 ? g.EdgeY(2) : g.T, g.EdgeX(k), low);
  for (int k = 1; k <= 37; ++k) ReportLine(c, k == 1 ? g.EdgeX(2) : g.X0, g.EdgeY(k), g.W, g.EdgeY(k));
  const int x = g.X0 + MemoMarginUnit / 60;
  ReportText(c, x, g.T - g.T / 3, top, 10);
  ReportText(c, x, g.B + g.T / 60, bottom, 10);
  PrtDateHeader(c, g, 10);
  MemoPageNumber(c, g);
  c.Font.SetSize(10);
}

void ListText(platform::gfx::TCanvas& c, const TMemoPageGrid& g, int col, int line, const std::string& text,
              int size) {
  if (text.empty()) return;
  ReportText(c, g.InsetX(col), g.EdgeY(line) + g.T / 20, text, size);
}

void ListCornerText(platform::gfx::TCanvas& c, const TMemoPageGrid& g, const std::string& text) {
  ReportText(c, g.InsetX(0), g.T + g.T / 20 + g.RH / 2, text, 10);
}

}  // namespace vorn
