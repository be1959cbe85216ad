#pragma once
// The windows the estimating-rules window opens, as their areas provide
// them: one opener per command. A command whose opener is not installed
// stays disabled. The window sets what it owns before it calls an opener
// (CalcSection and CalcFloor for 計算結果, IsGBSeperate and the check against
// the last run for the print patterns); the opener sets the mode of the
// window it opens, creates it with the estimating-rules window as owner,
// shows it modally and frees it.

#include <functional>

namespace vorn {

class TCalcMenu;

using CalcMenuOpener = std::function<void(TCalcMenu& menu)>;

struct CalcMenuWindowSet {
  CalcMenuOpener ResultMemo;      // 計算結果 (Button1): the result window in its memo mode
  CalcMenuOpener PrintPattern1;   // 結果印刷パタン１ (Button6): the result window's pattern-1 print mode
  CalcMenuOpener PrintPattern2;   // 結果印刷パタン２(A4横置き) (Button4): its pattern-2 print mode
  CalcMenuOpener TablePrint;      // the table print behind the zero-width Button2
  CalcMenuOpener LossRateTable;   // ロス率表 (Button3): the loss-rate window on its rate table
  CalcMenuOpener YoboriPatterns;  // 余掘パタン説明 (btnYobori): the loss-rate window on the margin patterns
  // The two tools build the totals of the last run first (Lvl_TotalAll).
  CalcMenuOpener CheckList;      // チェックリスト (Panel16)
  CalcMenuOpener ReferenceData;  // 参考データ (Panel21)
};

// The one table; openers are installed at start-up (shell/editor_windows.cpp).
CalcMenuWindowSet& CalcMenuWindows();

}  // namespace vorn
