#pragma once
// The frame every pattern-1 report sheet shares: the cell grid derived from
// the page size, the title, the run date, the running page number at the
// bottom right, and the start-of-routine canvas set-up. One page counter runs
// across every page routine of a print run.

#include <cstdint>
#include <limits>
#include <string>

#include "platform/gfx/canvas.h"
#include "results/pages/report_device.h"

namespace vorn {

// Page state of a print run.
extern std::uint8_t MemoPageNumberOn;  // 1: print page numbers
extern std::int32_t MemoPageStartNo;   // number of the run's first sheet
extern std::int32_t MemoPageCount;     // sheets drawn so far in the run
extern std::int32_t MemoMarginUnit;    // margin unit of the page routine drawing now

// The largest number a sheet carries (the start page is a 32-bit number).
inline constexpr std::int32_t kLastPageNumber = std::numeric_limits<std::int32_t>::max();
// The number of the run's next sheet, MemoPageStartNo + MemoPageCount (in
// 64 bits: it never wraps).
std::int64_t NextMemoPageNumber();

// The grid of one page routine (device units; integer divisions truncate).
struct TMemoPageGrid {
  int PW = 0, PH = 0;  // page size
  int W = 0;           // right edge
  int X0 = 0;          // left edge
  int T = 0;           // top edge
  int C = 1, R = 1;    // columns and rows
  int CW = 0, RH = 0;  // column width, row height
  int B = 0;           // bottom edge

  // Edge c (vertical) and edge n (horizontal).
  int EdgeX(int c) const { return X0 + c * CW; }
  int EdgeY(int n) const { return T + n * RH; }
  // Column c with the usual text inset (MemoMarginUnit div 60).
  int InsetX(int c) const;
};

// The grid of C x R cells on the device's page; sets MemoMarginUnit.
TMemoPageGrid MemoPageGrid(const TReportDevice& device, int c, int r);
// The level-1 pages' own edges: W = PW - 100, X0 = 150, C x R as given.
TMemoPageGrid MemoPageGridLevel1(const TReportDevice& device, int c, int r);

// Step 2 of every page routine: the face in fixed pitch at size 10, solid pen of width 1.
void StartReportCanvas(platform::gfx::TCanvas& canvas, const std::string& face);

// The title text at size `size`.
void MemoPageTitle(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, const std::string& text, int size);
// PrtDateHeader: the clock's date and time "yyyy/mm/dd hh:nn:ss" when the
// options ask for it, at size `size`.
void PrtDateHeader(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, int size);
// The page number "No " (with the number when MemoPageNumberOn) at `size`, its
// rule, and MemoPageCount advanced by one.
void MemoPageNumber(platform::gfx::TCanvas& canvas, const TMemoPageGrid& g, int size = 10);

// Draws a line from (x1, y1) to (x2, y2).
void ReportLine(platform::gfx::TCanvas& canvas, int x1, int y1, int x2, int y2);
// Text at a size.
void ReportText(platform::gfx::TCanvas& canvas, int x, int y, const std::string& text, int size);

}  // namespace vorn
