/*
 * Counts the used entries first, then collects them up to the column limit. With 9 used and 7
 * columns, the seventh column also stands for the last two.
 */
#include "results/pattern2/column_pick.h"

namespace vorn {

TColumnPick PickColumns(const std::vector<bool>& used, int first, int last, int columns) {
  TColumnPick pick;
  pick.Last = last;
  int count = 0;
  for (int e = first; e <= last; ++e)
    if (used[static_cast<std::size_t>(e)]) ++count;
  for (int e = first; e <= last && pick.Count() < columns; ++e)
    if (used[static_cast<std::size_t>(e)]) pick.Entries.push_back(e);
  pick.Others = count > columns;
  return pick;
}

}  // namespace vorn
