#pragma once
// A grid of texts as a result tool builds it: what its window shows, prints
// and writes as CSV. Cells are addressed (column, row) from 0. The builder
// also says how wide the columns are to be shown: a default width of
// (grid width - WidthMargin) div WidthDivisor * WidthFactor, separator
// columns 1 pixel wide, wide columns twice the default and wider columns (for
// a heading longer than the others) a quarter more.

#include <string>
#include <vector>

namespace vorn {

struct TTextGrid {
  int ColCount = 0;
  int RowCount = 0;
  int WidthMargin = 30;
  int WidthDivisor = 1;
  int WidthFactor = 1;
  std::vector<int> ThinCols;
  std::vector<int> WideCols;
  std::vector<int> WiderCols;
  std::vector<std::string> Texts;

  // cols x rows empty cells; the width hints are reset too.
  void Reset(int cols, int rows);
  // More or fewer rows, keeping the cells of the rows that stay.
  void SetRowCount(int rows);
  std::string& Cell(int col, int row);
  const std::string& Cell(int col, int row) const;
  bool IsThin(int col) const;
  bool IsWide(int col) const;
};

}  // namespace vorn
