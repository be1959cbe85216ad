/*
 * Turns a page size into a cell grid and draws the parts common to the report sheets: title, run
 * date, page number, lines and text. A page routine first asks for its grid, which also stores the
 * margin unit in a global that InsetX and MemoPageTitle read later. Asking for another grid in
 * between would therefore shift the text of the first.
 */
#include "results/pages/page_frame.h"

#include <cstdio>

#include "app/number_format.h"
#include "platform/clock/clock.h"
#include "results/pages/report_options.h"

namespace vorn {

std::uint8_t MemoPageNumberOn = 0;
std::int32_t MemoPageStartNo = 1;
std::int32_t MemoPageCount = 0;
std::int32_t MemoMarginUnit = 0;

namespace {

TMemoPageGrid Grid(int pw, int ph, int w, int x0, int c, int r) {
  TMemoPageGrid g;
  g.PW = pw;
  g.PH = ph;
  g.W = w;
  g.X0 = x0;
  g.T = (ph - 100) * 25 / 300;
  // Keeps the divisions below from dividing by zero.
  g.C = c > 0 ? c : 1;
  g.R = r > 0 ? r : 1;
  g.CW = (g.W - g.X0) / g.C;
  // What the integer divisions cut off stays unused at the right and bottom. For a page height of
  // 3100 and 36 rows, T is 250 and RH is 2750 / 36 = 76, which leaves 14 units over.
  g.RH = (ph - 100 - g.T) / g.R;
  g.B = ph - g.RH - 100;
  return g;
}

}  // namespace

int TMemoPageGrid::InsetX(int c) const { return EdgeX(c) + MemoMarginUnit / 60; }

TMemoPageGrid MemoPageGrid(const TReportDevice& device, int c, int r) {
  const int pw = device.PageWidth();
  const int w = pw - 10;
  // Must be set before the grid is made, because the left edge is derived from it. A width w of
  // 2000 gives a unit of 178, a left edge of 1 and a text inset of 2.
  MemoMarginUnit = w * 89 / 1000;
  return Grid(pw, device.PageHeight(), w, MemoMarginUnit / 120, c, r);
}

TMemoPageGrid MemoPageGridLevel1(const TReportDevice& device, int c, int r) {
  const int pw = device.PageWidth();
  MemoMarginUnit = (pw - 100) * 89 / 1000;
  return Grid(pw, device.PageHeight(), pw - 100, 150, c, r);
}

void StartReportCanvas(platform::gfx::TCanvas& canvas, const std::string& face) {
  canvas.Font.Name = face;
  canvas.Font.Pitch = platform::gfx::fpFixed;
  canvas.Font.Style = 0;
  canvas.Font.SetSize(10);
  canvas.Pen.Style = platform::gfx::psSolid;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = platform::gfx::clBlack;
  canvas.Brush.Style = platform::gfx::bsClear;
}

void ReportLine(platform::gfx::TCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

void ReportText(platform::gfx::TCanvas& canvas, int x, int y, const std::string& text, int size) {
  canvas.Font.SetSize(size);
  canvas.TextOut(x, y, text);
}

void MemoPageTitle(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, const std::string& text, int size) {
  ReportText(canvas, MemoMarginUnit / 3 + g.X0, g.T - g.T / 3, text, size);
}

void PrtDateHeader(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, int size) {
  if (!ReportOptions.DateDisplay) return;
  const platform::clock::DateTime now = platform::clock::Now();
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  ReportText(canvas, (g.W / 5) * 4, g.T - g.T / 4, text, size);
}

std::int64_t NextMemoPageNumber() { return static_cast<std::int64_t>(MemoPageStartNo) + MemoPageCount; }

void MemoPageNumber(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, int size) {
  std::string text = "No ";
  if (MemoPageNumberOn == 1) {
    const std::string number = std::to_string(NextMemoPageNumber());
    text += PadLeft(number, number.size() > 10 ? 14 : 10);
  }
  const int x = (g.W / 7) * 6;
  ReportText(canvas, x, g.T / 20 + g.B, text, size);
  // Advances even when numbers are not printed, so the count still matches the sheets drawn.
  ++MemoPageCount;
  const int y = g.B + g.RH - g.T / 120;
  ReportLine(canvas, x, y, g.W, y);
}

}  // namespace vorn
