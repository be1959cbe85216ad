#include "results/checklist/check_list_grid.h"

#include <algorithm>

#include "app/program_tables.h"

namespace vorn {

std::int32_t CheckListView = 0;
std::uint8_t CheckListInnerLengths = 0;

void TCheckListGrid::Reset(int cols, int rows) {
  ColCount = cols;
  RowCount = rows;
  ThinCols.clear();
  Texts.assign(static_cast<std::size_t>(cols) * rows, std::string());
}

std::string& TCheckListGrid::Cell(int col, int row) {
  return Texts.at(static_cast<std::size_t>(row) * ColCount + col);
}

const std::string& TCheckListGrid::Cell(int col, int row) const {
  return Texts.at(static_cast<std::size_t>(row) * ColCount + col);
}

bool TCheckListGrid::IsThin(int col) const {
  return std::find(ThinCols.begin(), ThinCols.end(), col) != ThinCols.end();
}

int TotalRow() { return FloorCount + 4; }
int ShareRow() { return FloorCount + 5; }

}  // namespace vorn
