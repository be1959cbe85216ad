#pragma once
// What the result window's controls tell the report pages and writers, as
// one plain struct the window fills before a print run or an export. No page
// reaches into a window.

#include <cstdint>

namespace vorn {

struct TReportOptions {
  // CheckListBox1: 0 一括表, 1 コンクリート, 2 型枠, 3 土工事, 4 鉄筋, 5 圧接.
  bool Contents[6] = {true, true, true, true, true, true};
  // CheckListBox2, the level-1 item kinds: 0 コンクリート, 1 型枠, 2 捨コン,
  // 3 捨コン型枠, 4 地業, 5 ﾗｯﾌﾟﾙコン, 6 ﾗｯﾌﾟﾙ型枠, 7 根伐, 8 盛土, 9 鋤取,
  // 10 埋戻, 11 残土, 12 鉄筋.
  bool ItemKinds[13] = {true, true, true, true, true, true, true, true, true, true, true, true, true};
  bool DateDisplay = false;  // cbDateDisplay 実行日付印刷
  bool NoEarth = false;      // cbNoEarth: no earthwork on the level-4, -3 and -2 pages
  bool Scrup = false;        // IsScrup: the summary's scrap deduction line
};

// The options of the run in progress.
extern TReportOptions ReportOptions;

// 0: level-4 totals by member kind, 1: by floor; set just before the call.
extern std::uint8_t Lvl4KaiMode;

}  // namespace vorn
