#pragma once
// The page convention of every table-based and combined table page: the
// anisotropic mapping of a window of 18600 x 13800 logical units into the
// printable area less a margin, a grid of whole units over it, the line, box
// and fitted text cell the pages draw with, and the header of row 0 (the run
// date and the page number).

#include <functional>
#include <string>

#include "platform/clock/clock.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// What a page takes from the dialog that prints it: no page reaches into a window.
struct TTblPageOptions {
  int PageOffset = 200;    // margin in device units: at the top of a portrait page, at the left of a landscape one
  bool PrintDate = true;   // 実行日付印刷: the run date and time in the header
  std::function<platform::clock::DateTime()> Clock = platform::clock::Now;
  std::string ProjectName; // the open project, at the front of every title
};

inline constexpr int kTblWindowWidth = 18600;
inline constexpr int kTblWindowHeight = 13800;

// Pen styles of Prt_Line and Prt_Box.
inline constexpr int kTblPenSolid = 0;
inline constexpr int kTblPenDotted = 2;

// Trunc(unit x (k + 1)): grid edge k, one unit in from the window's border.
int Prt_GridPos(int unit, double k);

// TblPageGrid: sets the page mapping on construction and gives the grid
// edges; Restore (or the destructor, once) puts the canvas back: viewport
// extent, window extent, viewport origin, then MM_TEXT.
class TTblPageGrid {
 public:
  // viewWidth, viewHeight: the printer page less 10 device units each way.
  TTblPageGrid(platform::gfx::TCanvas& canvas, int viewWidth, int viewHeight, int pageOffset, bool portrait,
               int columns, int rows);
  ~TTblPageGrid();
  TTblPageGrid(const TTblPageGrid&) = delete;
  TTblPageGrid& operator=(const TTblPageGrid&) = delete;

  void Restore();

  int UnitX() const { return unitX_; }  // TblPageUnitX = Trunc(18600 / columns)
  int UnitY() const { return unitY_; }  // TblPageUnitY = Trunc(13800 / rows)
  int Cx(double k) const { return Prt_GridPos(unitX_, k); }
  int Ry(double k) const { return Prt_GridPos(unitY_, k); }

 private:
  platform::gfx::TCanvas& canvas_;
  int unitX_, unitY_;
  platform::gfx::TSize oldViewportExt_, oldWindowExt_;
  platform::gfx::TPoint oldViewportOrg_;
  bool restored_ = false;
};

// Pen width, then style (kTblPenSolid or kTblPenDotted), then the line.
void Prt_Line(platform::gfx::TCanvas& canvas, int x1, int y1, int x2, int y2, int penWidth, int penStyle);
// Four lines: left, right, top, bottom side; nothing filled.
void Prt_Box(platform::gfx::TCanvas& canvas, int x1, int y1, int x2, int y2, int penWidth, int penStyle);

// Text in the cell (x1, y1)-(x2, y2), 50 units in from the sides. The font
// size is fitted from the size the canvas holds to one below the largest
// that fits (x2 - x1 - 100) x (y2 - y1 - 100); a text too wide even at size
// 0 ends at -1; an empty text keeps the size. alignCode 11..33 (tens: 1 left,
// 2 centre, 3 right; units: 1 top, 2 centre, 3 bottom) draws one line, any
// other code left and top with line breaks. fillMode 1 fills the cell grey
// RGB(207, 207, 207) first, 0 does not, another value keeps the brush style.
// The brush is left clear.
void Prt_CellText(platform::gfx::TCanvas& canvas, int x1, int y1, int x2, int y2, int alignCode, int fillMode,
                  const std::string& text);

// "Page;" and the number right-aligned in three characters, after the run
// date and time "yyyy/mm/dd hh:nn:ss" and two blanks when the options ask for it.
std::string TblHeaderText(const TTblPageOptions& options, int pageNo);
// The header of row 0 (rows 0 to 1), right-aligned at the top, no fill: the
// dated text in columns dateFrom..to, the plain one in plainFrom..to.
void TblDateHeader(platform::gfx::TCanvas& canvas, const TTblPageGrid& grid, const TTblPageOptions& options,
                   int pageNo, int dateFrom, int plainFrom, int to);

}  // namespace vorn
