#include "spec/shiyo_print.h"

#include <string>

#include "platform/gfx/printer.h"
#include "platform/gfx/text_fit.h"
#include "spec/shiyo_page_rows.h"
#include "spec/shiyo_page_view.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

// The ruled sheet of 12 columns and 49 rows; its geometry in printer units.
struct Sheet {
  int W, H, G, X0, Y0, CW, N, RH, B, TY;

  explicit Sheet(const gfx::TPrinter& printer) {
    const int rows = kShiyoGridRows;
    W = printer.PageWidth() - 10;
    H = printer.PageHeight() - 100;
    G = W * 89 / 1000;
    X0 = G / 120;
    Y0 = 25 * H / 300;
    CW = (W - X0) / kShiyoGridCols;
    N = rows + 1;
    RH = (H - Y0) / N;
    B = H - RH;
    TY = Y0 / 20;
  }
  int X(int c) const { return X0 + CW * c + G / 60; }
  int Y(int r) const { return Y0 + RH * r + TY; }
  // The rule right of column c: the next column's, the frame after the last.
  int Right(int c) const { return c + 1 < kShiyoGridCols ? X0 + CW * (c + 1) : W; }
};

// The text of cell (col, row) at size 8, ending a margin (G div 120) before
// the cell's right rule: set smaller and at last cut to do so.
void CellText(gfx::TCanvas& c, const Sheet& s, int col, int row, const std::string& text) {
  if (text.empty()) return;
  const int x = s.X(col);
  c.TextOut(x, s.Y(row), gfx::FitTextToWidth(c, text, s.Right(col) - s.G / 120 - x, 8));
}

void Line(gfx::TCanvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// Starts the job and draws the frame, the rules and the title.
void BeginSheet(gfx::TPrinter& printer, const Sheet& s, const std::string& title) {
  // The job is named for its sheet, never after the job before it.
  printer.Title = title;
  printer.BeginDoc();
  gfx::TCanvas& c = printer.Canvas();
  c.Font.Name = "ＭＳ Ｐ明朝";
  c.Font.SetSize(9);
  c.Pen.Style = gfx::psSolid;
  c.Pen.Width = 6;
  c.MoveTo(s.X0, s.Y0);
  c.LineTo(s.W - 1, s.Y0);
  c.LineTo(s.W - 1, s.B - 1);
  c.LineTo(s.X0, s.B - 1);
  c.LineTo(s.X0, s.Y0);
  c.Pen.Width = 2;
  for (int i = 1; i <= 11; ++i) Line(c, s.X0 + s.CW * i, s.Y0, s.X0 + s.CW * i, s.Y0 + (s.N - 1) * s.RH);
  for (int j = 1; j <= s.N - 2; ++j) {
    c.Pen.Width = j == 1 ? 6 : 2;
    Line(c, s.X0, s.Y0 + s.RH * j, s.W, s.Y0 + s.RH * j);
  }
  c.Pen.Width = 2;
  c.Font.SetSize(12);
  c.Brush.Style = gfx::bsClear;
  c.TextOut(s.X0 + s.G / 3, s.Y0 - s.Y0 / 3, title);
  c.Font.SetSize(8);
}

// The program's printer, landscape; no print dialog is offered, so the
// default queue is looked for again while it was not found.
gfx::TPrinter& LandscapePrinter() {
  gfx::TPrinter& printer = gfx::PrinterForPrint();
  printer.SetOrientation(gfx::poLandscape);
  return printer;
}

}  // namespace

void PrintShiyoPageSheet(const TShiyoData& data, int page, int spec, int subPage, bool topBarView) {
  const TShiyoPageView v = SetupShiyoPage(data, page, spec, subPage, topBarView);
  gfx::TPrinter& printer = LandscapePrinter();
  const Sheet s(printer);
  std::string pageName = ShiyoPageName(page);
  if (page == kShiyoPageD) pageName = "土間";
  BeginSheet(printer, s,
             "仕様 {" + data.ShiyoNames[spec].str() + "}   " + pageName + "/" +
                 data.DesignatedName(page, spec, subPage).str());
  gfx::TCanvas& c = printer.Canvas();
  const bool girder = IsGirderPage(page);
  for (int col = 0; col < kShiyoGridCols; ++col) {
    if (col >= 2 && v.Cells[col][0].empty()) break;  // no grade name: the table ends
    for (int row = 0; row < kShiyoGridRows; ++row) {
      std::string text = v.Cells[col][row];
      const TShiyoPageRow* r = ShiyoPageRowAt(page, row);
      if (girder && col == 0 && row == 8) text = "定着/主筋(トップ筋)";
      if (girder && col >= 2 && r && r->Anchorage) {
        const TShiyoCell& cell = data.Cell(col - 2, spec, subPage);
        const std::string main = PageText(cell, page, r->Offset).str();
        const std::string top = PageText(cell, page, r->Offset + kTopBarOffset).str();
        text = main + (main == top ? std::string("(〃)") : "(" + top + ")");
      }
      CellText(c, s, col, row, text);
    }
  }
  printer.EndDoc();
}

void PrintShiyoCoefficientSheet(const TShiyoData& data, int spec) {
  const TShiyoPageView v = SetupShiyoPage(data, kShiyoPageF, spec, 0, false);
  gfx::TPrinter& printer = LandscapePrinter();
  const Sheet s(printer);
  BeginSheet(printer, s, "仕様 {" + data.ShiyoNames[spec].str() + "} ");
  gfx::TCanvas& c = printer.Canvas();
  for (int col = 0; col < 10; ++col) {
    if (col >= 2 && v.Coefficients[col][0].empty()) break;  // no symbol: the table ends
    for (int row = 0; row < 31; ++row) {
      CellText(c, s, col, row, v.Coefficients[col][row]);
    }
  }
  printer.EndDoc();
}

}  // namespace vorn
