/*
 * Fills the selection grid from the name table and changes its marks on behalf of the dialog. Row
 * and column 0 are headings, which the marking routines leave alone. Level 1 prints some member
 * kinds together, so toggling and linking both take their columns from the same group list. None
 * of these routines repaints the grid.
 */
#include "results/tables/selection_grid_marks.h"

#include <algorithm>
#include <vector>

#include "app/program_tables.h"
#include "app/text_routines.h"
#include "results/tables/result_table_layouts.h"

namespace vorn {

namespace {

constexpr int kLastKind = kSelectionGridColumns - 1;
constexpr int kNameFloors = 100;  // 階名称001 .. 階名称100

// The member kinds level 1 prints together: the girders and beams, the slabs.
const std::vector<std::vector<int>>& Level1Groups() {
  static const std::vector<std::vector<int>> groups = {{4, 5, 7, 8}, {9, 10}};
  return groups;
}

// The group of a column; empty when it is in none.
std::vector<int> GroupOf(int column) {
  for (const std::vector<int>& g : Level1Groups())
    if (std::find(g.begin(), g.end(), column) != g.end()) return g;
  return {};
}

bool IsDataCell(const TPrtSelectionGrid& grid, int column, int row) {
  return column >= 1 && column <= kLastKind && row >= 1 && row < grid.RowCount();
}

}  // namespace

std::string SelectionGridHeading(int column) {
  static const char* const fixed[] = {"基礎", "基礎柱", "耐圧版", "地中\r大梁", "地中\r小梁", "柱",
                                      "大梁", "小梁",   "床",     "土間",       "壁",         "階段"};
  if (column >= 1 && column <= 12) return fixed[column - 1];
  // Columns 13 to 15 read ZatsuNames 0 to 2.
  if (column >= 13 && column <= kLastKind) return ZatsuNames[column - 13].str();
  return "";
}

void Prt_BuildGrid(TPrtTables& tables, TPrtSelectionGrid& grid, bool afterRun) {
  platform::db::TTable& t = tables.tbl_Name;
  t.Open();
  t.SetIndexName("");
  const bool found = t.FindKey({1});
  if (found || afterRun) {
    // A stored 120 gives 100 floors and a grid of 101 rows; a negative count gives only the
    // heading row.
    const int floors = found ? std::clamp<int>(t.FieldByName("階数").AsInteger(), 0, kNameFloors) : 0;
    // Rows come first, because SetCell ignores a row the grid does not have yet.
    grid.SetRowCount(floors + 1);
    grid.SetCell(0, 0, "全て");
    for (int r = 1; r <= floors; ++r)
      grid.SetCell(0, r, t.FieldByName(NumberedFieldName("階名称", 3, r)).AsString());
  }
  for (int c = 1; c <= kLastKind; ++c) grid.SetCell(c, 0, SelectionGridHeading(c));
  // A progress mark left by the run becomes the plain mark again, so the cell stays selected;
  // empty cells stay empty.
  if (afterRun)
    for (int r = 1; r < grid.RowCount(); ++r)
      for (int c = 1; c <= kLastKind; ++c)
        if (!grid.Cell(c, r).empty()) grid.SetCell(c, r, kMarkPrint);
  t.Close();
}

// Both corners are included; a rectangle with left beyond right or top beyond bottom writes
// nothing.
void Prt_MarkCells(TPrtSelectionGrid& grid, int left, int top, int right, int bottom, const std::string& text) {
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c)
      if (IsDataCell(grid, c, r)) grid.SetCell(c, r, text);
}

void Prt_ToggleCell(TPrtSelectionGrid& grid, int column, int row, bool level1Ticked) {
  if (!IsDataCell(grid, column, row)) return;
  // The clicked cell alone decides the new state, and the whole group takes it even if its cells
  // differed.
  const std::string next = grid.Cell(column, row) == kMarkPrint ? "" : kMarkPrint;
  const std::vector<int> group = level1Ticked ? GroupOf(column) : std::vector<int>{};
  if (group.empty()) {
    grid.SetCell(column, row, next);
    return;
  }
  for (int c : group) grid.SetCell(c, row, next);
}

void Prt_LinkLevel1Groups(TPrtSelectionGrid& grid) {
  for (int r = 1; r < grid.RowCount(); ++r)
    for (const std::vector<int>& group : Level1Groups()) {
      // The match is exact, so a progress mark does not link its group.
      const bool any = std::any_of(group.begin(), group.end(), [&](int c) { return grid.Cell(c, r) == kMarkPrint; });
      if (any)
        for (int c : group) grid.SetCell(c, r, kMarkPrint);
    }
}

}  // namespace vorn
