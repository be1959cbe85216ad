/*
 * Writes and empties the quantity lines of sub-base and earthwork items, and walks a sub-base row,
 * handing each slot to the callbacks of a girder or wall family. The writers share
 * WriteQuantityLine and the current PlaceText. Emptying a line clears its result text and leaves
 * formula and quantity as they were.
 */
#include "calc/members/girder/foundation_item_lines.h"

#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/members/footing/footing_work.h"
#include "calc/members/girder/girder_sub_base.h"
#include "calc/members/member_work.h"

namespace vorn {

void ItemLine_Write(TItemBlock& line, const std::string& formula) {
  WriteQuantityLine(formula, PlaceText(), line.Formula, line.Qty, line.Result);
}

void ExtraItemLine_Write(std::int32_t item, const std::string& formula) {
  if (item < 4 || item > 10) return;
  // Items 4 to 10 lie in array places 0 to 6; the test above drops other numbers silently.
  const int i = item - 4;
  WriteQuantityLine(formula, PlaceText(), CurCalcLine.SubBaseFormula[i], CurCalcLine.SubBaseQty[i],
                    CurCalcLine.SubBaseResult[i]);
}

void ExtraItemLine_Empty(std::int32_t item) {
  if (item >= 4 && item <= 10) CurCalcLine.SubBaseResult[item - 4].clear();
}

void ExtraItemLine_Zero(std::int32_t item) {
  if (item >= 4 && item <= 10) CurCalcLine.SubBaseResult[item - 4] = "0.00";
}

void EarthLines_Empty() {
  for (TItemBlock* b : {&CurCalcLine.Nekiri, &CurCalcLine.Morido, &CurCalcLine.Sukitori, &CurCalcLine.Umemodoshi,
                        &CurCalcLine.Zando})
    b->Result.clear();
}

std::string ResultTerm(const ShortString<10>& result) { return result.empty() ? std::string("0.00") : result.str(); }

void SubBaseSlots_Run(const TSubBaseFamily& family) {
  const std::int32_t row = GirderWork().SubBaseRow;
  for (std::int32_t n = 1; n <= 10; ++n) {
    const std::int32_t k = SubBaseSlotItem(row, n);
    if (k == kSubBaseBlind) {
      family.BlindConc();
      family.BlindForm();
    } else if (k == kSubBaseGravel) {
      family.Gravel();
    } else if (k == kSubBaseRubble) {
      family.RubbleConc();
      family.RubbleForm();
    } else if (k > 3) {
      family.Item(n, k);
    }
  }
}

}  // namespace vorn
