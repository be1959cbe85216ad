/*
 * Copies a text grid onto a string grid, sizing the columns to the control's current width, and
 * reads one back as texts only, without width settings.
 */
#include "results/window/text_grid_display.h"

namespace vorn {

void ShowTextGrid(platform::ui::TStringGrid& g, const TTextGrid& texts) {
  g.SetColCount(texts.ColCount);
  g.SetRowCount(texts.RowCount);
  g.ClearCells();
  // Integer division comes first, so the remainder is dropped before scaling: width 1000, margin
  // 30, divisor 12 and factor 2 give 80 * 2 = 160.
  const int width = (g.Width() - texts.WidthMargin) / texts.WidthDivisor * texts.WidthFactor;
  g.SetDefaultColWidth(width);
  for (int c : texts.ThinCols) g.SetColWidths(c, 1);
  for (int c : texts.WideCols) g.SetColWidths(c, width * 2);
  // A column named in more than one list keeps the width set last.
  for (int c : texts.WiderCols) g.SetColWidths(c, width * 5 / 4);
  for (int r = 0; r < texts.RowCount; ++r)
    for (int c = 0; c < texts.ColCount; ++c)
      if (!texts.Cell(c, r).empty()) g.SetCells(c, r, texts.Cell(c, r));
}

TTextGrid ReadTextGrid(const platform::ui::TStringGrid& g) {
  TTextGrid texts;
  texts.Reset(g.ColCount(), g.RowCount());
  for (int r = 0; r < texts.RowCount; ++r)
    for (int c = 0; c < texts.ColCount; ++c) texts.Cell(c, r) = g.Cells(c, r);
  return texts;
}

}  // namespace vorn
