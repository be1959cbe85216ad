/*
 * Draws the check list grid onto report pages. The three print functions fill a TCheckPrintLayout,
 * which maps grid columns to page columns and sets paddings and rules, and PrintCheckPages does
 * the drawing for them all. It repeats the frame, headings, totals and shares on each page and
 * changes only the floor rows. The grid must already be filled for the view, since cells are read
 * as text by fixed column numbers.
 */
#include "results/checklist/check_list_print.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "results/pages/page_frame.h"

namespace vorn {

namespace {

namespace gfx = platform::gfx;

constexpr char kFace[] = "ＭＳ ゴシック";
constexpr int kPageRows = 39;
constexpr int kFloorsPerPage = 33;
constexpr int kFirstFloorRow = 3;   // page and grid row of the first floor row of a page
constexpr int kLastFloorRow = 35;
constexpr int kTotalPageRow = 36;   // the share row follows

// What one of the three prints does differently.
struct TCheckPrintLayout {
  int Cols = 22;
  // Grid columns without a pair here, such as the separators, are not printed.
  std::vector<std::pair<int, int>> ColMap;    // grid column -> page column
  int HeadPad = 7;                            // heading rows
  std::function<int(int gridCol)> FloorPad;   // floor rows
  int TotalPad = 7;                           // total and share rows
  std::vector<std::pair<int, int>> VRules;    // page column, pen
  int HRuleEndCols = 0;                       // 0: to the right edge
  int LastHRuleEndCols = 19;                  // end of the rule under the share row
};

// Grid cells come padded to a width of their own, so the blanks go before PadLeft sets the page's
// width. The unsigned compare keeps bytes from 0x80 up, as in Japanese text, which would be
// negative as signed char.
std::string Trim(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
  while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
  return s.substr(a, b - a);
}

// 33 floors fill a page, so 33 give one page and 34 give two. Four pages are the most, enough for
// 132 floors; no floors still give one page.
int PageCount() {
  return 1 + (FloorCount > 33 ? 1 : 0) + (FloorCount > 66 ? 1 : 0) + (FloorCount > 99 ? 1 : 0);
}

void Line(gfx::TCanvas& c, int pen, int x1, int y1, int x2, int y2) {
  c.Pen.Width = pen;
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

void PrintCheckPages(TReportDevice& device, const TTextGrid& grid, const TCheckPrintLayout& layout,
                     const std::function<void(gfx::TCanvas&, const TMemoPageGrid&)>& extra) {
  gfx::TCanvas& c = device.Canvas();
  StartReportCanvas(c, kFace);
  const TMemoPageGrid g = MemoPageGrid(device, layout.Cols, kPageRows);
  const int base = MemoMarginUnit;
  const int textX = g.X0 + base / 60;
  const auto textY = [&](int pageRow) { return g.T + g.T / 20 + pageRow * g.RH; };
  const auto drawRow = [&](int gridRow, int pageRow, const std::function<int(int)>& pad) {
    // Views differ in row and column count; a row or column the grid lacks is passed over rather
    // than read out of range.
    if (gridRow < 0 || gridRow >= grid.RowCount) return;
    for (const auto& [gc, pc] : layout.ColMap) {
      if (gc >= grid.ColCount) continue;
      const std::string text = Trim(grid.Cell(gc, gridRow));
      if (!text.empty()) c.TextOut(textX + pc * g.CW, textY(pageRow), PadLeft(text, pad(gc)));
    }
  };
  const auto fixed = [](int width) { return [width](int) { return width; }; };

  const int pages = PageCount();
  for (int p = 0; p < pages; ++p) {
    c.TextOut(textX, g.T - g.T / 3, Bukken.Build.str());
    c.TextOut(textX, g.B + g.T / 60, Bukken.Build.str());
    c.Pen.Width = 4;
    c.MoveTo(g.X0, g.T);
    c.LineTo(g.W - 1, g.T);
    c.LineTo(g.W - 1, g.B - 1);
    c.LineTo(g.X0, g.B - 1);
    c.LineTo(g.X0, g.T);
    for (const auto& [col, pen] : layout.VRules) Line(c, pen, g.EdgeX(col), g.T, g.EdgeX(col), g.B - 1);
    for (int r = 2; r <= kTotalPageRow + 1; ++r) {
      const int pen = (r == 2 || r == kTotalPageRow || r == kTotalPageRow + 1) ? 4 : 1;
      const int cols = r == kTotalPageRow + 1 ? layout.LastHRuleEndCols : layout.HRuleEndCols;
      Line(c, pen, g.X0, g.EdgeY(r), cols ? g.X0 + cols * g.CW : g.W, g.EdgeY(r));
    }
    c.Font.SetSize(8);
    drawRow(0, 0, fixed(layout.HeadPad));
    drawRow(1, 1, fixed(layout.HeadPad));
    drawRow(TotalRow(), kTotalPageRow, fixed(layout.TotalPad));
    drawRow(ShareRow(), kTotalPageRow + 1, fixed(layout.TotalPad));
    for (int pr = kFirstFloorRow; pr <= kLastFloorRow; ++pr) {
      // Page 2 (p = 1) starts with grid row 3 + 33 = 36, which is floor 34. The last floor is on
      // grid row FloorCount + 2, so the loop ends before the totals row, drawn above at its fixed
      // place.
      const int gridRow = pr + kFloorsPerPage * p;
      if (gridRow > FloorCount + 3) break;
      drawRow(gridRow, pr, layout.FloorPad);
    }
    if (extra) extra(c, g);
    if (p + 1 < pages) device.NewPage();
  }
}

// Columns 0 and 1, then the kinds (grid 3-17) on page columns 2-16.
std::vector<std::pair<int, int>> KindColumns() {
  std::vector<std::pair<int, int>> map = {{0, 0}, {1, 1}};
  // Separator column 2 gets no page column, so the kinds move one to the left.
  for (int gc = 3; gc <= 17; ++gc) map.emplace_back(gc, gc - 1);
  return map;
}

}  // namespace

void PrintQuantityCheck(TReportDevice& device, const TTextGrid& grid) {
  TCheckPrintLayout layout;
  layout.Cols = 22;
  layout.ColMap = KindColumns();
  // Columns 18 and 20 are separators. The floor total gets page columns 17 and 18, hence its wider
  // padding and the rule left out at 18.
  for (const auto& m : {std::pair{19, 17}, std::pair{21, 19}, std::pair{22, 20}, std::pair{23, 21}})
    layout.ColMap.push_back(m);
  layout.FloorPad = [](int gc) { return gc == 19 ? 13 : 8; };
  for (int col = 1; col <= 21; ++col)
    if (col != 18) layout.VRules.emplace_back(col, (col == 1 || col == 2 || col == 17 || col == 19) ? 4 : 1);
  PrintCheckPages(device, grid, layout, nullptr);
}

void PrintMemberCounts(TReportDevice& device, const TTextGrid& grid) {
  TCheckPrintLayout layout;
  layout.Cols = 18;
  layout.ColMap = KindColumns();
  layout.ColMap.emplace_back(19, 17);
  layout.FloorPad = [](int) { return 8; };
  for (int col = 1; col <= 17; ++col) layout.VRules.emplace_back(col, (col == 1 || col == 2) ? 4 : 1);
  // The page has no ratio columns beside the total: every row's rule, the
  // one above the share row too, runs to the frame (19 columns would reach
  // past the 18-column page's edge).
  layout.LastHRuleEndCols = 0;
  PrintCheckPages(device, grid, layout, nullptr);
}

void PrintMemberAreas(TReportDevice& device, const TTextGrid& grid, const TCheckListAverages& averages) {
  TCheckPrintLayout layout;
  layout.Cols = 18;
  // Separators 2 and 4 drop out, so from grid column 5 on the page column is two less: 5 goes to
  // 3, 17 to 15.
  layout.ColMap = {{0, 0}, {1, 1}, {3, 2}};
  for (int gc = 5; gc <= 17; ++gc) layout.ColMap.emplace_back(gc, gc - 2);
  layout.FloorPad = [](int) { return 10; };
  layout.TotalPad = 10;
  for (int col = 1; col <= 15; ++col) layout.VRules.emplace_back(col, col <= 3 ? 4 : 1);
  layout.HRuleEndCols = 15;
  layout.LastHRuleEndCols = 15;
  PrintCheckPages(device, grid, layout, [&](gfx::TCanvas& c, const TMemoPageGrid& g) {
    const int x = g.X0 + 15 * g.CW + MemoMarginUnit / 60 + (g.W - g.X0) / 54;
    // Drawn once per page, so the averages stand beside the table on each one. Each caption is
    // followed by its value and an empty row; empty texts are skipped.
    const int rows[10] = {4, 5, 7, 8, 10, 11, 13, 14, 16, 17};
    for (int i = 0; i < 10; ++i)
      if (!averages.Texts[i].empty()) c.TextOut(x, g.T + g.T / 20 + rows[i] * g.RH, averages.Texts[i]);
  });
}

}  // namespace vorn
