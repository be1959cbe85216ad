/*
 * Empties the shared lists for a driver, appends deduction blocks to them and turns them into
 * files at the end. Data passes between the steps through shared lists and current records, so the
 * order of calls matters.
 */
#include "calc/core/member_tail.h"

#include "calc/core/calc_work_reset.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/level_build.h"
#include "calc/core/level_files.h"
#include "calc/core/option_items.h"

namespace vorn {

void MemberLists_Free() {
  BuzaiRec_Clear();
  BuzaiList_Free();
  CalcLineList_Free();
  SubList_Free();
  Lvl1List_Free();
  Lvl2List1_Free();
  Lvl2List2_Free();
  Lvl2List3_Free();
  Lvl2List4_Free();
}

void KataDeductionBlock_Add(std::string_view name, std::string_view heading, std::int32_t kind,
                            const std::string& amount) {
  TCalcWorkspace& ws = CalcWork();
  CalcLine_ClearInit();
  SubRec_Clear();
  CurCalcLine.Name = name;
  CurCalcLine.Heading = heading;
  CurCalcLine.KataKind = kind;
  CurCalcLine.KataFormula = amount;
  // An amount of "12.5" gives "=12.5*1".
  CurCalcLine.KataQty = "=" + amount + "*1";
  CurCalcLine.KataResult = amount;
  // Each list gets one record, which keeps the two in step.
  ws.CalcLineList.Add(CurCalcLine);
  ws.SubList.Add(CurSubRec);
}

void MemberResult_Tail() {
  Lvl1_Build();
  Lvl2_Build();
  Buzai_FileWrite();
  OptionCalcMain();
  Lvl2_Build();
  Lvl_FileWrite();
  Sub_FileWrite();
}

}  // namespace vorn
