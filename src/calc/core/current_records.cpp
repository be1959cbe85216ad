/*
 * Holds the shared working records, clears them bytewise, and finds or creates a member's totals
 * record in a list.
 */
#include "calc/core/current_records.h"

#include <cstring>

namespace vorn {

TCalcLineRec CurCalcLine{};
TSubRec CurSubRec{};
TBuzaiRec CurBuzaiRec{};
TLevel1Rec CurLevel1Rec{};
TLevel2Rec CurLevel2Rec{};

void CalcLine_ClearInit() {
  // The clear must come first, as it would wipe the "0.00" texts.
  CalcLine_Clear();
  CurCalcLine.ConResult = "0.00";
  CurCalcLine.KataResult = "0.00";
  CurCalcLine.Sute.Result = "0.00";
  CurCalcLine.Jigyo.Result = "0.00";
  CurCalcLine.Rapple.Result = "0.00";
  for (auto& result : CurCalcLine.SubBaseResult) result = "0.00";
}

void CalcLine_Clear() { std::memset(&CurCalcLine, 0, sizeof CurCalcLine); }

void SubRec_Clear() { std::memset(&CurSubRec, 0, sizeof CurSubRec); }

void BuzaiRec_Clear() { std::memset(&CurBuzaiRec, 0, sizeof CurBuzaiRec); }

TBuzaiRec& BuzaiRec_Of(TRecordList<TBuzaiRec>& list, std::string_view name) {
  for (TBuzaiRec& b : list)
    if (b.Name.view() == name) return b;
  static const TBuzaiRec kZero{};
  // The new entry is filled through the returned reference, so the caller adds to the list's own
  // record.
  TBuzaiRec& rec = list.Add(kZero);
  BuzaiTotals_Zero(rec);
  rec.Name = name;
  rec.MemberCount = 0;
  return rec;
}

}  // namespace vorn
