#pragma once
// One table page being drawn: the page grid of the page convention, the two
// pens of its pen mode and the cell, line, box and cross calls of its
// tables, all in grid edges (fractional edges allowed). The page's header
// row (title and run date / page number) is one call.

#include <string>

#include "platform/gfx/canvas.h"
#include "results/tables/table_page.h"
#include "results/tables/table_page_text.h"

namespace vorn {

class TTblSheet {
 public:
  // A landscape page of columns x rows with the margin of the options at the left.
  TTblSheet(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, const TTblPageOptions& options,
            int columns, int rows, TTblPens pens);

  platform::gfx::TCanvas& Canvas() { return canvas_; }
  const TTblPageGrid& Grid() const { return grid_; }
  int Thin() const { return pens_.Thin; }
  int Thick() const { return pens_.Thick; }

  void Cell(double c1, double r1, double c2, double r2, int alignCode, int fillMode, const std::string& text);
  // A heading or label: grey, centred.
  void Heading(double c1, double r1, double c2, double r2, const std::string& text) {
    Cell(c1, r1, c2, r2, 22, 1, text);
  }
  // A number: no fill, right-aligned and vertically centred.
  void Value(double c1, double r1, double c2, double r2, const std::string& text) {
    Cell(c1, r1, c2, r2, 32, 0, text);
  }

  void Line(double c1, double r1, double c2, double r2, int width, int style = kTblPenSolid);
  void Across(double row, double c1, double c2, int width, int style = kTblPenSolid) { Line(c1, row, c2, row, width, style); }
  void Down(double column, double r1, double r2, int width, int style = kTblPenSolid) {
    Line(column, r1, column, r2, width, style);
  }
  void Box(double c1, double r1, double c2, double r2, int width);
  // Thin diagonals (c1, r1)-(c2, r2) and (c1, r2)-(c2, r1): a crossed-out cell.
  void Cross(double c1, double r1, double c2, double r2);

  // The rules across a table of `rows` rows and its total row, from column 0
  // to `right`: under the heading row `top` (width `headingRule`), thick
  // under the column headings, thin between the rows, thick above the total row.
  void TableRules(double top, int rows, double right, int headingRule);

  // Row 0: the run date and page number (right-aligned at the top) in
  // dateFrom..to or plainFrom..to, then the title in 0..titleTo (left).
  void Header(int pageNo, int dateFrom, int plainFrom, int to, const std::string& title, double titleTo);

  void Restore() { grid_.Restore(); }

 private:
  platform::gfx::TCanvas& canvas_;
  const TTblPageOptions& options_;
  TTblPageGrid grid_;
  TTblPens pens_;
};

}  // namespace vorn
