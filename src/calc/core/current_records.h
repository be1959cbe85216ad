#pragma once
// The current records of the calculation unit: the drivers, the option items
// and the level builders fill these copies and append heap copies of them to
// the workspace lists. Also the routines that clear them.

#include <string_view>

#include "calc/core/calc_records.h"
#include "calc/core/level_records.h"
#include "calc/core/record_list.h"

namespace vorn {

extern TCalcLineRec CurCalcLine;
extern TSubRec CurSubRec;
extern TBuzaiRec CurBuzaiRec;
extern TLevel1Rec CurLevel1Rec;
extern TLevel2Rec CurLevel2Rec;

// Zeroes CurCalcLine, then puts "0.00" into ConResult, KataResult, the results
// of Sute, Jigyo and Rapple and the results of the further sub-base items.
void CalcLine_ClearInit();
// Zeroes CurCalcLine.
void CalcLine_Clear();
// Zeroes CurSubRec.
void SubRec_Clear();
// Zeroes CurBuzaiRec.
void BuzaiRec_Clear();

// The totals record of `name` in `list`, to be added to where it lies (a
// member's totals are never copied out and back); a name without one gets a
// new record at the end of the list: every total "0.00", the name, count 0.
// A member whose totals fail stops the run, so a record left half added to is
// never written.
TBuzaiRec& BuzaiRec_Of(TRecordList<TBuzaiRec>& list, std::string_view name);

}  // namespace vorn
