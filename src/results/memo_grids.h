#pragma once
// What the result window's two grids show, as plain text tables the window
// copies into sgrMemo and sgrLevel2: the level-1 lines of the loaded kind and
// floor (heading lines between the members, zero lines left out), and the
// level-2 members with one column per item that occurs and a 合計 row.

#include <string>
#include <vector>

namespace vorn {

struct TGridText {
  std::vector<int> Widths;                      // pixels per column
  std::vector<std::vector<std::string>> Cells;  // rows, each of Widths.size() cells
  std::string Caption;                          // edMemo3 (level 2: the project name)
};

// ShowMemoLevel1: row 0 captions, one row per shown line of Lvl1List, one empty row.
TGridText MemoLevel1Grid();
// ShowMemoLevel2: from Lvl2List1..4 and BukkenMainBuf.
TGridText MemoLevel2Grid();

}  // namespace vorn
