#pragma once
// The bar rows or weld items that get a column of their own on a pattern-2
// table: the used ones in order, the last column "他" standing for its used
// entry and every entry after it when more are used than there are columns.

#include <vector>

namespace vorn {

struct TColumnPick {
  std::vector<int> Entries;  // the entry of each column; the "他" column's is its first
  bool Others = false;       // the last column is "他"
  int Last = 0;              // the last entry a "他" column covers

  int Count() const { return static_cast<int>(Entries.size()); }
  bool IsOthers(int column) const { return Others && column == Count() - 1; }
  // The entries column `column` stands for: its own, or from its first to Last.
  int First(int column) const { return Entries[static_cast<std::size_t>(column)]; }
  int End(int column) const { return IsOthers(column) ? Last : First(column); }
};

// `used[e]` for e in first..last; at most `columns` columns.
TColumnPick PickColumns(const std::vector<bool>& used, int first, int last, int columns);

}  // namespace vorn
