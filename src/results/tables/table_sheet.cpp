/*
 * Turns drawing calls given in grid edges into canvas coordinates. Cell, Line and Box convert
 * columns through grid_.Cx and rows through grid_.Ry before calling a Prt_ routine; Cross,
 * TableRules and the title of Header build on these three, so they stay in grid edges.
 */
#include "results/tables/table_sheet.h"

namespace vorn {

// The sheet keeps references to the canvas and the options, so both must outlive it.
TTblSheet::TTblSheet(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, const TTblPageOptions& options,
                     int columns, int rows, TTblPens pens)
    : canvas_(canvas), options_(options), grid_(canvas, viewWidth, viewHeight, options.PageOffset, false, columns, rows),
      pens_(pens) {
  canvas.Font.Name = "ＭＳ ゴシック";
}

void TTblSheet::Cell(double c1, double r1, double c2, double r2, int alignCode, int fillMode,
                     const std::string& text) {
  Prt_CellText(canvas_, grid_.Cx(c1), grid_.Ry(r1), grid_.Cx(c2), grid_.Ry(r2), alignCode, fillMode, text);
}

void TTblSheet::Line(double c1, double r1, double c2, double r2, int width, int style) {
  Prt_Line(canvas_, grid_.Cx(c1), grid_.Ry(r1), grid_.Cx(c2), grid_.Ry(r2), width, style);
}

void TTblSheet::Box(double c1, double r1, double c2, double r2, int width) {
  Prt_Box(canvas_, grid_.Cx(c1), grid_.Ry(r1), grid_.Cx(c2), grid_.Ry(r2), width, kTblPenSolid);
}

void TTblSheet::Cross(double c1, double r1, double c2, double r2) {
  Line(c1, r1, c2, r2, pens_.Thin);
  Line(c1, r2, c2, r1, pens_.Thin);
}

void TTblSheet::TableRules(double top, int rows, double right, int headingRule) {
  Across(top + 1, 0, right, headingRule);
  Across(top + 2, 0, right, Thick());
  // With top 1 and 3 rows the thin rules fall on edges 4 and 5, and the thick rule above the total
  // row on 6.
  for (int r = 1; r < rows; ++r) Across(top + 2 + r, 0, right, Thin());
  Across(top + 2 + rows, 0, right, Thick());
}

void TTblSheet::Header(int pageNo, int dateFrom, int plainFrom, int to, const std::string& title, double titleTo) {
  TblDateHeader(canvas_, grid_, options_, pageNo, dateFrom, plainFrom, to);
  Cell(0, 0, titleTo, 1, 12, 0, title);
}

}  // namespace vorn
