/*
 * Turns fixed-point amounts into the shares, cell texts and pens of the table pages, without any
 * state between calls.
 */
#include "results/tables/table_page_text.h"

#include "app/text_routines.h"

namespace vorn {

// A value of 1 in a total of 3 gives 33.3333.
TTblAmount TblShare(TTblAmount value, TTblAmount total) {
  // value x 100 is exact; the quotient is the only rounding.
  return AmountDiv(TTblAmount::FromRaw(value.Raw * 100), total);
}

std::string TblMoney(double spec, TTblAmount value) { return Str_Money(1, spec, value.ToDouble()); }

std::string TblWeldText(int width, TTblAmount value) {
  // With width 5, a count of 12 takes spec 5 and 12.5 takes spec 5.1, whose digit after the point
  // asks for one decimal.
  const bool whole = value.Raw % TTblAmount::kScale == 0;
  return TblMoney(whole ? width : width + 0.1, value);
}

std::string TblMemberNo(TTblAmount no) {
  if (no.Raw == 0) return std::string();
  return Str_ZeroFill(3, no.ToDouble());
}

bool TblIsAdjustmentRow(TTblAmount count) { return count.Raw >= 90000 * TTblAmount::kScale; }

std::string TblNoteText(const std::string& groupLabel) { return "（注）上記の計は" + groupLabel + "の総合計です。"; }

TTblPens TblPens(int penMode, int thick) {
  if (penMode == 0) return {1, 50};
  return {10, thick};
}

}  // namespace vorn
