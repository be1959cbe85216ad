/*
 * Runs the column calculation of one floor and saves the sum of the column heights. The loads at
 * the start of OneColumn put a column's records into the shared workspace and column work; the
 * bar, hoop and tie routines take no arguments and depend on that state, so the loads must come
 * first. The wall-joint member, the tail and the output files follow even when the floor has no
 * columns to calculate.
 */
#include "calc/members/column/column_main.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "app/number_format.h"
#include "calc/core/added_formulas.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_work_reset.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/level_build.h"
#include "calc/core/level_files.h"
#include "calc/core/list_cache.h"
#include "calc/core/option_items.h"
#include "calc/core/plan_cache.h"
#include "calc/core/spec_cache.h"
#include "calc/core/member_tail.h"
#include "calc/members/column/column_foot_top.h"
#include "calc/members/column/column_hoops.h"
#include "calc/members/column/column_main_bar_groups.h"
#include "calc/members/column/column_main_bar_lines.h"
#include "calc/members/column/column_placement.h"
#include "calc/members/column/column_reinf.h"
#include "calc/members/column/column_sections.h"
#include "calc/members/column/column_setup.h"
#include "calc/members/column/column_work.h"
#include "calc/core/calc_records.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace {

// One main-bar pass: the bars that stop at the footing top, or the groups
// and their lines.
void MainBarPass() {
  if (ColumnWork().StopAtFootingTop) {
    CMainBar_FootTop();
    return;
  }
  CMainBar_Split();
  CMainBar_Lines();
}

void OneColumn(long double& heightSum) {
  TCalcWorkspace& ws = CalcWork();
  TColumnWork& cw = ColumnWork();
  ws.PlaceCount = 1;
  // 9999 means that no rise is given: PedestalRise in the main-bar lines takes PedestalTopB only
  // below it. Without the reset a column without a pedestal would use the rise of the column
  // before.
  cw.PedestalTopA = cw.PedestalTopB = 9999.0f;
  cw.HasPedestalRec = 0;
  ColumnShiyo_Load();
  ColumnLower_Load();
  ColumnList_Load();
  ColumnUpper_Load();
  ColumnHeight_Adjust();
  CalcLine_ClearInit();
  SubRec_Clear();
  heightSum += ws.ColumnHeight;
  ColumnConcrete_Calc();
  ColumnKata_Calc();
  ws.CalcLineNo = 0;
  for (auto& note : cw.BarWeldNote) note = "0//0";
  // No g of a bar term takes the depth another member left.
  ws.BarEndNo = 0;
  // TopFloorHookGroups hooks bars in round 0 only, so the round must be set before each pass.
  cw.MainBarRound = 0;
  MainBarPass();
  cw.MainBarRound = 1;
  // Replaces the rows CMainBar_Split reads, so the first pass has to be finished by now.
  cw.TakeAdditionalMainRows();
  MainBarPass();
  CReinf_Lines();
  CHoop_Calc();
  CSubHoop_Calc();
  GHoop_Calc();
  GSubHoop_Calc();
  DiaHoop_Calc();
  TieX_Calc();
  TieY_Calc();
  EvalAddConcrete();
  EvalAddFormwork();
  for (int g = 0; g < 10; ++g) {
    const TShiyoCRec& c = ws.SpecRecords->ShiyoRow[g].C;
    ws.AddWeldFrom[g] = c.WeldFrom;
    ws.AddLapTerm[g] = c.LapLength.view();
  }
  EvalAddRebar();
  ColumnTotals_Add();
}

// The formwork to deduct where walls join the floor's columns, as one member.
void WallJointMember() {
  TCalcWorkspace& ws = CalcWork();
  // Deductions of a wall pass of another floor (or of none) count as empty.
  if (ws.WallPassFloor != ws.CalcFloor) std::fill(std::begin(ws.WallJointKata[0]), std::end(ws.WallJointKata[0]), 0.0f);
  BuzaiRec_Clear();
  BuzaiTotals_Zero(CurBuzaiRec);
  CurBuzaiRec.Name = "壁接続";
  CurBuzaiRec.MemberCount = kDeductionCount;
  bool any = false;
  for (int k = 0; k < kKindCount; ++k) {
    const float v = ws.WallJointKata[0][k];
    if (!(v > 0)) continue;
    // Deductions are held as positive areas and written negative: 1.5 goes into the total and the
    // block as -1.5.
    const std::string t = Num_Str2(-v);
    CurBuzaiRec.KataTotal[k] = t;
    KataDeductionBlock_Add("控除", "壁接続..", k, t);
    any = true;
  }
  if (any) ws.BuzaiList.Add(CurBuzaiRec);
  BuzaiRec_Clear();
}

}  // namespace

void ColumnCalcMain() {
  TCalcWorkspace& ws = CalcWork();
  CalcWork_Reset();
  const std::int32_t f = ws.CalcFloor;
  TRecordList<TFszColumnRec>* nodes = ws.PlanRecords ? &ws.PlanRecords->PlanNodes[f] : nullptr;
  // Floor 1, a missing plan or list cache and an empty list skip the loop only; the height file is
  // then written with 0.
  const bool run = nodes && !nodes->Empty() && f != 1 && ws.ListCache && !ws.ListCache->ColumnLst[f].Empty();
  MemberLists_Free();
  HonsuList_Free();
  long double heightSum = 0;

  if (run) {
    for (TFszColumnRec& node : *nodes) node.Status = 9999;
    // Every pass takes a node or moves on: the loop ends with the list.
    const TRecordList<TColumnLstRec>& list = ws.ListCache->ColumnLst[f];
    ws.CurListIndex = 0;
    while (static_cast<std::size_t>(ws.CurListIndex) < list.Count()) {
      ws.CurMemberName = list[static_cast<std::size_t>(ws.CurListIndex)].Name;
      // The index stays after a column is done, so the same name is searched again for its next
      // placement. An empty name moves on even when a placement was found.
      if (ColumnPlacement_Find() && !ws.CurMemberName.empty()) {
        OneColumn(heightSum);
      } else {
        ++ws.CurListIndex;
      }
    }
  }

  WallJointMember();
  MemberResult_Tail();
  HonsuList_FileWrite();
  platform::fs::ByteWriter w;
  // Summed in long double and narrowed to float once, here, so rounding does not build up from
  // column to column.
  w.Write(static_cast<float>(heightSum));
  w.Save(platform::fs::JoinPath(ws.WorkDir, "CAreaLen_" + std::to_string(f) + ".vrn"));
}

void InstallColumnDriver() { InstallCalcDriver(skColumn, ColumnCalcMain); }

}  // namespace vorn
