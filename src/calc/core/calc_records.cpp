/*
 * Gives range-checked access to a totals record and resets its totals. Each accessor hands its
 * table, valid number range and message texts to Checked, which throws TCalcCapacityError or
 * returns a reference to the entry itself, so callers write straight into the record.
 */
#include "calc/core/calc_records.h"

#include "calc/core/calc_errors.h"

namespace vorn {

namespace {

ShortString<20>& Checked(TBuzaiRec& rec, ShortString<20>* table, int index, int first, int last,
                         const char* what, const char* limit) {
  if (index < first || index > last) ThrowMemberCapacity(rec.Name.view(), what, limit);
  // Shifts the caller's number to a 0-based entry: sub-base item 4 becomes entry 0 and item 10
  // entry 6.
  return table[index - first];
}

}  // namespace

ShortString<20>& ConTotalOf(TBuzaiRec& rec, int kind) {
  return Checked(rec, rec.ConTotal, kind, 0, kKindCount - 1, "コンクリート種類", "100種類");
}

ShortString<20>& KataTotalOf(TBuzaiRec& rec, int kind) {
  return Checked(rec, rec.KataTotal, kind, 0, kKindCount - 1, "型枠種類", "100種類");
}

ShortString<20>& BarTotalOf(TBuzaiRec& rec, int barRow) {
  return Checked(rec, rec.BarTotal, barRow, 1, kBarRowCount, "鉄筋径", "100種類");
}

ShortString<20>& WeldTotalOf(TBuzaiRec& rec, int entry) {
  return Checked(rec, rec.WeldTotal, entry, 1, kWeldCount, "圧接径の組み合わせ", "57種類");
}

ShortString<20>& SubBaseTotalOf(TBuzaiRec& rec, int item) {
  return Checked(rec, rec.SubBaseTotal, item, 4, 3 + kSubBaseExtraCount, "地業項目", "10項目");
}

void CheckAddLine(int index, std::string_view memberName) {
  if (index < 0 || index >= kAddLineCount) ThrowMemberCapacity(memberName, "追加行", "110行");
}

// Totals are kept as text, so zero is the string "0.00"; Name and MemberCount are left as they
// were.
void BuzaiTotals_Zero(TBuzaiRec& rec) {
  for (auto& t : rec.ConTotal) t = "0.00";
  for (auto& t : rec.KataTotal) t = "0.00";
  for (auto& t : rec.EarthTotal) t = "0.00";
  for (auto& t : rec.BarTotal) t = "0.00";
  for (auto& t : rec.WeldTotal) t = "0.00";
  for (auto& t : rec.SubBaseTotal) t = "0.00";
}

}  // namespace vorn
