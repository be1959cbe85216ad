/*
 * Stores the grid row by row in one vector, at index row * ColCount + col.
 */
#include "results/text_grid.h"

#include <algorithm>

namespace vorn {

void TTextGrid::Reset(int cols, int rows) {
  ColCount = cols;
  RowCount = rows;
  WidthMargin = 30;
  WidthDivisor = 1;
  WidthFactor = 1;
  ThinCols.clear();
  WideCols.clear();
  WiderCols.clear();
  Texts.assign(static_cast<std::size_t>(cols) * rows, std::string());
}

void TTextGrid::SetRowCount(int rows) {
  RowCount = rows;
  // Works only because ColCount stays fixed: the kept cells hold their index.
  Texts.resize(static_cast<std::size_t>(ColCount) * rows);
}

// at() checks the whole vector, not the column: with 4 columns, Cell(5, 0) reaches column 1 of row
// 1.
std::string& TTextGrid::Cell(int col, int row) { return Texts.at(static_cast<std::size_t>(row) * ColCount + col); }

const std::string& TTextGrid::Cell(int col, int row) const {
  return Texts.at(static_cast<std::size_t>(row) * ColCount + col);
}

bool TTextGrid::IsThin(int col) const { return std::find(ThinCols.begin(), ThinCols.end(), col) != ThinCols.end(); }

bool TTextGrid::IsWide(int col) const { return std::find(WideCols.begin(), WideCols.end(), col) != WideCols.end(); }

}  // namespace vorn
