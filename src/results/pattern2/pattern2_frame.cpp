#include "results/pattern2/pattern2_frame.h"

#include <algorithm>
#include <vector>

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

int Pattern2TextWidth(int x, int right) { return right - MemoMarginUnit / 120 - x; }

namespace {

// The width a text that has to be set smaller or broken takes: it ends
// twice the standard indent (MemoMarginUnit div 30) before the rule on its
// right, so that a text that would fill its cell (a four-digit bar count in
// a column laid out for three) keeps clear of both its rules.
int ClearWidth(int x, int right) { return right - MemoMarginUnit / 30 - x; }

// The text without as many of its leading blanks (padding that sets it to
// the right) as keep it from fitting the width at the canvas's font.
std::string WithoutSurplusPadding(platform::gfx::TCanvas& canvas, std::string text, int width) {
  while (!text.empty() && text.front() == ' ' && canvas.TextWidth(text) > width) text.erase(0, 1);
  return text;
}

// The text on one line at the canvas's font, if it fits its width there.
bool OneLine(platform::gfx::TCanvas& canvas, const std::string& text, int width, std::string& line) {
  line = WithoutSurplusPadding(canvas, text, width);
  return canvas.TextWidth(line) <= width;
}

}  // namespace

void Pattern2CellText(platform::gfx::TCanvas& canvas, int x, int y, int right, const std::string& text, int points) {
  if (text.empty()) return;
  canvas.Font.SetSize(points);
  std::string line;
  if (!OneLine(canvas, text, Pattern2TextWidth(x, right), line)) {
    const int width = ClearWidth(x, right);
    line = platform::gfx::FitTextToWidth(canvas, WithoutSurplusPadding(canvas, text, width), width, points);
  }
  if (!line.empty()) canvas.TextOut(x, y, line);
}

void Pattern2RowText(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, int x, int top, int right,
                     const std::string& text, int points) {
  if (text.empty()) return;
  const int least = std::min(points, kPattern2LeastLegible);
  const int width = ClearWidth(x, right);
  std::string line;
  canvas.Font.SetSize(points);
  bool fits = OneLine(canvas, text, Pattern2TextWidth(x, right), line);
  for (int p = points - 1; !fits && p >= least; --p) {
    canvas.Font.SetSize(p);
    fits = OneLine(canvas, text, width, line);
  }
  if (fits) {
    canvas.TextOut(x, top + g.T / 12, line);
    return;
  }
  const int upper = top + g.T / 50, lower = upper + g.RH / 2;
  for (int p = points; p >= least; --p) {
    canvas.Font.SetSize(p);
    const std::vector<std::string> lines = platform::gfx::WrapTextToWidth(canvas, text, width, 2);
    if (lines.size() == 2 && canvas.TextWidth(lines[1]) <= width) {
      canvas.TextOut(x, upper, lines[0]);
      canvas.TextOut(x, lower, lines[1]);
      return;
    }
  }
  canvas.Font.SetSize(least);
  const std::vector<std::string> lines = platform::gfx::WrapTextToWidth(canvas, text, width, 2);
  canvas.TextOut(x, upper, lines[0]);
  if (lines.size() > 1) Pattern2CellText(canvas, x, lower, right, lines[1], least);
}

std::string Pattern2Cell(const std::string& stored, bool weld) {
  return stored == (weld ? "0.0" : "0.00") ? std::string() : stored;
}

}  // namespace vorn
