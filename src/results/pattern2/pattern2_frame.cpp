#include "results/pattern2/pattern2_frame.h"

#include "app/program_tables.h"
#include "platform/gfx/text_fit.h"

namespace vorn {

TMemoPageGrid Pattern2Page(TReportDevice& device, int c, int r) {
  platform::gfx::TCanvas& canvas = device.Canvas();
  StartReportCanvas(canvas, kPattern2Face);
  canvas.Pen.Width = 2;
  return MemoPageGrid(device, c, r);
}

void Pattern2Outline(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g) {
  canvas.Pen.Width = 6;
  canvas.MoveTo(g.X0, g.T);
  canvas.LineTo(g.W - 1, g.T);
  canvas.LineTo(g.W - 1, g.B - 1);
  canvas.LineTo(g.X0, g.B - 1);
  canvas.LineTo(g.X0, g.T);
  canvas.Pen.Width = 2;
}

void Pattern2VRule(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, int x, int y0, int width) {
  canvas.Pen.Width = width;
  ReportLine(canvas, x, y0, x, g.B - 1);
  canvas.Pen.Width = 2;
}

void Pattern2HRule(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, int y, int x0, int width) {
  canvas.Pen.Width = width;
  ReportLine(canvas, x0, y, g.W, y);
  canvas.Pen.Width = 2;
}

void Pattern2Header(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, const std::string& title,
                    const std::string& footer) {
  MemoPageTitle(canvas, g, title, 12);
  ReportText(canvas, g.X0 + MemoMarginUnit / 60, g.B + g.T / 60, Bukken.Build.str() + footer, 12);
  PrtDateHeader(canvas, g, 12);
  MemoPageNumber(canvas, g, 12);
  canvas.Font.SetSize(10);
  canvas.Pen.Width = 2;
}

void Pattern2CellText(platform::gfx::TCanvas& canvas, int x, int y, int right, const std::string& text, int points) {
  const std::string fitted = platform::gfx::FitTextToWidth(canvas, text, right - MemoMarginUnit / 120 - x, points);
  if (!fitted.empty()) canvas.TextOut(x, y, fitted);
}

std::string Pattern2Cell(const std::string& stored, bool weld) {
  return stored == (weld ? "0.0" : "0.00") ? std::string() : stored;
}

}  // namespace vorn
