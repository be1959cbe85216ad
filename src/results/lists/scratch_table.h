#pragma once
// The scratch table of the slit, wall-opening and bar-count lists: a text
// table with column and row counts, which every list routine resizes and
// empties before it fills it; the last table stays until the next.

#include <string>
#include <vector>

namespace vorn {

class TScratchTable {
 public:
  int ColCount() const { return cols_; }
  int RowCount() const { return rows_; }
  // New size, every cell empty.
  void Reset(int cols, int rows) {
    cols_ = cols < 0 ? 0 : cols;
    rows_ = rows < 0 ? 0 : rows;
    cells_.assign(static_cast<std::size_t>(cols_) * rows_, std::string());
  }
  std::string& Cell(int col, int row) { return cells_.at(static_cast<std::size_t>(row) * cols_ + col); }
  const std::string& Cell(int col, int row) const { return cells_.at(static_cast<std::size_t>(row) * cols_ + col); }

 private:
  int cols_ = 0, rows_ = 0;
  std::vector<std::string> cells_;
};

// The one table of the program (the result window's sgrSlitLength).
TScratchTable& SlitLengthTable();

}  // namespace vorn
