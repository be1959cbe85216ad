#pragma once
// Main bars that stop at the footing top (主筋を基礎天端で止める, a steel
// column base wrapped in concrete): no groups above or below, one line per
// size of the rows 主筋Ａ and 主筋Ｂ from the footing top over the member's
// height, with its hook.

namespace vorn {

// Column: "主筋(根巻き用)" over the column height less the bottom cover of
// the footing it stands on.
void CMainBar_FootTop();
// Pedestal: "基礎柱主筋" over the pedestal bar height.
void BCMainBar_FootTop();

}  // namespace vorn
