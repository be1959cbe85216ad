#pragma once
// The selection grid of the table print dialog as a model: column c is
// member kind c of ﾚﾍﾞﾙ2.DB (1 to 15), row r is floor r; column 0 holds the
// floor names, row 0 the member-kind headings. A data cell is marked for
// printing when it holds any text: "印刷", or a progress mark while a run
// prints it. The dialog shows the cells and repaints through OnRepaint.

#include <functional>
#include <string>
#include <vector>

namespace vorn {

inline constexpr int kSelectionGridColumns = 16;

inline constexpr const char* kMarkPrint = "印刷";

class TPrtSelectionGrid {
 public:
  TPrtSelectionGrid() { SetRowCount(1); }

  int ColCount() const { return kSelectionGridColumns; }
  int RowCount() const { return rowCount_; }
  // Keeps the cells of the rows that stay; new rows are empty.
  void SetRowCount(int rows);

  // "" outside the grid; writing outside the grid does nothing.
  const std::string& Cell(int column, int row) const;
  void SetCell(int column, int row, std::string text);

  // Called at once after each progress mark.
  std::function<void()> OnRepaint;
  void Repaint() const {
    if (OnRepaint) OnRepaint();
  }

 private:
  int rowCount_ = 0;
  std::vector<std::string> cells_;  // row-major, kSelectionGridColumns per row
};

// Whether the rows of a level-1 member kind (codes of ﾚﾍﾞﾙ1.DB) on a floor are
// printed: always for 99999; otherwise the one column the kind is tested on
// (4 for all girders and beams, 6 for 柱, 9 for the slabs, kind + 4 from 7)
// holds text.
bool CellSelected_L1(const TPrtSelectionGrid& grid, int kind, int floor);
// The same for a member kind of ﾚﾍﾞﾙ2.DB: cell (kind, floor); true for 99999.
bool CellSelected(const TPrtSelectionGrid& grid, int kind, int floor);

// Mode 0 "印刷", 1 "レベル１\r印刷中", another mode "", into every column the
// level-1 kind stands for in the floor's row; then the grid is repainted.
void MarkProgress_L1(TPrtSelectionGrid& grid, int kind, int floor, int mode);
// Mode 0 "印刷", 2 to 4 "レベルｎ\r印刷中", another mode "", into cell (kind,
// floor), where 99999 stands for the header column or row 0; then repainted.
void MarkProgress(TPrtSelectionGrid& grid, int kind, int floor, int mode);

}  // namespace vorn
