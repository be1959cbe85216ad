#pragma once
// What every pattern-2 page shares: the set-up ("ＭＳ Ｐ明朝" in fixed pitch at
// size 10, pen 2), the cell grid of the pattern-1 pages (page_frame.h), the
// outline and rules, the header and footer with the run date and the page
// number (advancing MemoPageCount), and the cell positions.

#include <string>

#include "platform/gfx/canvas.h"
#include "results/pages/page_frame.h"
#include "results/pages/report_device.h"

namespace vorn {

inline constexpr const char kPattern2Face[] = "ＭＳ Ｐ明朝";

// Sets the canvas up and returns the grid of c x r cells (MemoMarginUnit set).
TMemoPageGrid Pattern2Page(TReportDevice& device, int c, int r);

// The outline in pen 6, leaving pen 2.
void Pattern2Outline(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g);
// A vertical rule at x from y0 to the bottom - 1, a horizontal one at y from
// x0 to the right edge, in pen `width`.
void Pattern2VRule(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, int x, int y0, int width);
void Pattern2HRule(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, int y, int x0, int width);

// Title, footer (project name + `footer`), the date when asked, the page
// number and its rule at size 12, then size 10 and pen 2 again.
void Pattern2Header(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, const std::string& title,
                    const std::string& footer);

// Text positions: column c with the standard indent, row k with the text offset.
inline int CellX(const TMemoPageGrid& g, int c) { return g.InsetX(c); }
inline int CellY(const TMemoPageGrid& g, int k) { return g.EdgeY(k) + g.T / 12; }

// The smallest size a text of the detail pages is set in while it still
// reads well: that of their kinds and bar shapes. A text that would need a
// smaller one takes a second line first where it can.
inline constexpr int kPattern2LeastLegible = 6;

// The width a text at x has at its own size in a cell whose right rule
// stands at `right`: it may run to a margin (MemoMarginUnit div 120) before
// the rule.
int Pattern2TextWidth(int x, int right);

// Text at (x, y) of a cell whose right rule stands at `right`, in a font of
// `points`. A text too wide for that drops the blanks that pad it to the
// right first, then is set smaller and at last cut, to end twice the
// standard indent (MemoMarginUnit div 30) before the rule, so that a text
// that would fill its cell keeps clear of both its rules.
// Nothing for an empty text.
void Pattern2CellText(platform::gfx::TCanvas& canvas, int x, int y, int right, const std::string& text, int points);

// Text of a cell one row high whose top edge is at `top`: on one line (at
// the row's text offset, top + T div 12) in `points`, or smaller down to the
// least legible size, kept clear of the rules as above; when one line does
// not hold it there, on two lines,
// the first at top + T div 50 and the second half a row lower (as a bar
// shape's upper and lower text stand), in the largest size from `points`
// down to the least legible that holds both; only when two lines at that
// size do not hold it either is the second set smaller still and cut.
void Pattern2RowText(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, int x, int top, int right,
                     const std::string& text, int points);

// Writes the texts of a page: nothing for an empty text; rows with the text
// offset, rows 5..7 of the total columns with their own (top div 30), columns
// with the standard indent or the heading indent (base div 10).
struct TPattern2Writer {
  platform::gfx::TCanvas& canvas;
  const TMemoPageGrid& g;
  void At(int x, int y, const std::string& s) const {
    if (!s.empty()) canvas.TextOut(x, y, s);
  }
  int Row(int k) const { return CellY(g, k); }
  int HighRow(int k) const { return g.T + g.T / 30 + k * g.RH; }
  int X(int c) const { return CellX(g, c); }
  int HeadX(int c) const { return g.EdgeX(c) + MemoMarginUnit / 10; }
};

// A stored quantity as a cell shows it: "" for "0.00" (welds "0.0").
std::string Pattern2Cell(const std::string& stored, bool weld = false);

}  // namespace vorn
