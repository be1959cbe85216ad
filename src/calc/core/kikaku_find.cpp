/*
 * Matches a bar row's grade text against the nine names of a page and falls back to 0. The answer
 * to the question is kept in two flags that later calls test before asking again. Since 0 is also
 * returned after a refusal, callers must look at CalcAbortFlag to tell the cases apart.
 */
#include "calc/core/kikaku_find.h"

#include <string>

#include "app/program_tables.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_text.h"
#include "calc/core/calc_workspace.h"

namespace vorn {

std::int32_t Kikaku_Find(std::int32_t page, std::int32_t barRow) {
  // BarKikaku holds rows 1..100; any other row has no grade.
  if (barRow < 1 || barRow > 100) return 0;
  const ShortString<10>& grade = BarKikaku[barRow];
  if (TrimBlanks(grade.view()).empty()) return 0;

  TCalcWorkspace& ws = CalcWork();
  if (page >= 1 && page <= 9) {
    const ShortString<10>* names = page == 4 ? ws.BeamGradeNames : ws.GradeNames;
    for (std::int32_t g = 1; g <= 9; ++g) {
      if (names[g].view() == grade.view()) return g;
    }
  }

  if (CalcAbortFlag == 0 && KikakuNashiFlag == 0) {
    std::string text = grade.str() + "が" + BarNames[barRow].str() +
                       "で入力されていますが,仕様にデータがありません。\r\n"
                       "仕様に規格登録されていない鉄筋は、「規格なし]の仕様で計算してもよろしいですか？";
    if (CalcConfirm(text)) {
      KikakuNashiFlag = 1;
    } else {
      CalcAbortFlag = 1;
    }
  }
  return 0;
}

}  // namespace vorn
