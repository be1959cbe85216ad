/*
 * Maps a fixed logical window onto the printable area, so pages can be laid out in grid units
 * whatever the printer resolution. A TTblPageGrid holds that mapping while it lives and turns grid
 * positions into the coordinates the drawing routines take. Pen, brush and font settings stay on
 * the canvas between calls, and the fitted font size of one cell is where the search for the next
 * begins.
 */
#include "results/tables/table_page.h"

#include <cmath>
#include <cstdio>

#include "app/text_routines.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

constexpr gfx::TColor kCellGrey = gfx::RGB(207, 207, 207);
constexpr int kCellMarginX = 50;    // each side across
constexpr int kCellRoomLoss = 100;  // across and down
constexpr int kLargestFitSize = 2000;  // a text whose extent never grows stops here

bool Fits(gfx::TCanvas& c, const std::string& text, int roomW, int roomH) {
  const gfx::TSize s = c.TextExtent(text);
  return s.cx <= roomW && s.cy <= roomH;
}

// If 14 is the largest size that fits, a start at 10 grows to 15, fails and steps back two to 13;
// a start at 20 shrinks to 14 and steps back one, also to 13.
void FitFont(gfx::TCanvas& c, const std::string& text, int roomW, int roomH) {
  int size = c.Font.Size();
  if (Fits(c, text, roomW, roomH)) {
    while (size < kLargestFitSize && Fits(c, text, roomW, roomH)) c.Font.SetSize(++size);
    size -= 2;
  } else {
    while (size > 0 && !Fits(c, text, roomW, roomH)) c.Font.SetSize(--size);
    size -= 1;
  }
  c.Font.SetSize(size);
}

// DT_ flags of a one-line code 11..33; 0 for any other code, which lays the
// text out from the top left with its line breaks.
unsigned AlignFormat(int alignCode) {
  const int across = alignCode / 10, down = alignCode % 10;
  if (alignCode < 11 || alignCode > 33 || down < 1 || down > 3) return 0;
  unsigned format = gfx::DT_SINGLELINE;
  format |= across == 1 ? gfx::DT_LEFT : across == 2 ? gfx::DT_CENTER : gfx::DT_RIGHT;
  format |= down == 1 ? gfx::DT_TOP : down == 2 ? gfx::DT_VCENTER : gfx::DT_BOTTOM;
  return format;
}

void SetPen(gfx::TCanvas& c, int penWidth, int penStyle) {
  c.Pen.Width = penWidth;
  c.Pen.Style = penStyle == kTblPenDotted ? gfx::psDot : gfx::psSolid;
}

}  // namespace

// With a unit of 310, edge 0 lies at 310 and edge 2.5 at 1085.
int Prt_GridPos(int unit, double k) { return static_cast<int>(std::trunc(unit * (k + 1))); }

// The units are whole numbers, so a column count that does not divide 18600 leaves a strip unused
// at the right; rows do the same at the bottom.
TTblPageGrid::TTblPageGrid(gfx::TCanvas& canvas, int viewWidth, int viewHeight, int pageOffset, bool portrait,
                           int columns, int rows)
    : canvas_(canvas), unitX_(kTblWindowWidth / columns), unitY_(kTblWindowHeight / rows) {
  // Read before the mapping changes, as Restore needs the caller's values.
  oldViewportExt_ = canvas.ViewportExt();
  oldWindowExt_ = canvas.WindowExt();
  oldViewportOrg_ = canvas.ViewportOrg();
  // GDI ignores extent calls in MM_TEXT, so the mode is switched before the extents are set.
  canvas.SetMapMode(gfx::MM_ANISOTROPIC);
  canvas.SetWindowExt(kTblWindowWidth, kTblWindowHeight);
  // The extent shrinks by the same offset that moves the origin, so the far edge of the page stays
  // where it was.
  if (portrait) {
    canvas.SetViewportExt(viewWidth, viewHeight - pageOffset);
    canvas.SetViewportOrg(0, pageOffset);
  } else {
    canvas.SetViewportExt(viewWidth - pageOffset, viewHeight);
    canvas.SetViewportOrg(pageOffset, 0);
  }
}

TTblPageGrid::~TTblPageGrid() { Restore(); }

void TTblPageGrid::Restore() {
  // After an explicit Restore the destructor does nothing, so a mapping set in between survives.
  if (restored_) return;
  restored_ = true;
  canvas_.SetViewportExt(oldViewportExt_.cx, oldViewportExt_.cy);
  canvas_.SetWindowExt(oldWindowExt_.cx, oldWindowExt_.cy);
  canvas_.SetViewportOrg(oldViewportOrg_.X, oldViewportOrg_.Y);
  canvas_.SetMapMode(gfx::MM_TEXT);
}

void Prt_Line(gfx::TCanvas& canvas, int x1, int y1, int x2, int y2, int penWidth, int penStyle) {
  SetPen(canvas, penWidth, penStyle);
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

void Prt_Box(gfx::TCanvas& canvas, int x1, int y1, int x2, int y2, int penWidth, int penStyle) {
  SetPen(canvas, penWidth, penStyle);
  const int lines[4][4] = {{x1, y1, x1, y2}, {x2, y1, x2, y2}, {x1, y1, x2, y1}, {x1, y2, x2, y2}};
  for (const auto& l : lines) {
    canvas.MoveTo(l[0], l[1]);
    canvas.LineTo(l[2], l[3]);
  }
}

void Prt_CellText(gfx::TCanvas& canvas, int x1, int y1, int x2, int y2, int alignCode, int fillMode,
                  const std::string& text) {
  // A cell of 1000 x 300 leaves the text 900 x 200.
  if (!text.empty()) FitFont(canvas, text, x2 - x1 - kCellRoomLoss, y2 - y1 - kCellRoomLoss);
  canvas.Brush.Color = kCellGrey;
  if (fillMode == 0) canvas.Brush.Style = gfx::bsClear;
  if (fillMode == 1) canvas.Brush.Style = gfx::bsSolid;
  // Filled before the text is drawn, or the grey would cover it.
  canvas.FillRect(gfx::Rect(x1, y1, x2, y2));
  if (!text.empty())
    canvas.DrawText(text, gfx::Rect(x1 + kCellMarginX, y1, x2 - kCellMarginX, y2), AlignFormat(alignCode));
  canvas.Brush.Style = gfx::bsClear;
}

std::string TblHeaderText(const TTblPageOptions& options, int pageNo) {
  std::string text = "Page;" + Str_RightAlign(std::to_string(pageNo), 3);
  if (!options.PrintDate) return text;
  // An empty Clock falls back to the system time.
  const platform::clock::DateTime now = options.Clock ? options.Clock() : platform::clock::Now();
  char date[40];
  std::snprintf(date, sizeof date, "%04d/%02d/%02d %02d:%02d:%02d  ", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  return date + text;
}

void TblDateHeader(gfx::TCanvas& canvas, const TTblPageGrid& grid, const TTblPageOptions& options, int pageNo,
                   int dateFrom, int plainFrom, int to) {
  // The dated text is longer, so it has its own starting column; both end at the same one.
  const int from = options.PrintDate ? dateFrom : plainFrom;
  Prt_CellText(canvas, grid.Cx(from), grid.Ry(0), grid.Cx(to), grid.Ry(1), 31, 0, TblHeaderText(options, pageNo));
}

}  // namespace vorn
