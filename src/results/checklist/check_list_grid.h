#pragma once
// The check list as texts: the grid the check-list window shows, prints and
// writes as CSV. Cells are addressed (column, row) from 0; the view that
// filled it says its column widths, which columns are 1-pixel separators and
// which columns print and export.

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

// The view shown (CheckListView): 0 none yet, 1 concrete, 2 formwork,
// 3 rebar, 4 pressure welds, 5 member counts, 6 member areas and lengths.
// Print and CSV act on it; it lives for the program run.
extern std::int32_t CheckListView;
// 1: beam and wall lengths between inner faces in view 6 (CheckListInnerLengths).
extern std::uint8_t CheckListInnerLengths;

struct TCheckListGrid {
  int ColCount = 0;
  int RowCount = 0;
  // The default column width is (grid width - WidthMargin) div WidthDivisor.
  int WidthMargin = 30;
  int WidthDivisor = 1;
  std::vector<int> ThinCols;  // separator columns, 1 pixel wide
  std::vector<std::string> Texts;

  // ColCount x RowCount empty cells.
  void Reset(int cols, int rows);
  std::string& Cell(int col, int row);
  const std::string& Cell(int col, int row) const;
  bool IsThin(int col) const;
};

// The row of floor f, of the totals and of the shares.
inline int FloorRow(int floor) { return floor + 2; }
int TotalRow();
int ShareRow();

}  // namespace vorn
