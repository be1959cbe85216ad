/*
 * Closes the slab in hand by adding its finished line block to the totals of its name. MergeInto
 * writes name and heading into CurCalcLine, adds the line to the totals record and stores the line
 * with its long-formula record; the two public routines differ only in the lists they hand to it.
 * It has to run after the quantity steps and before the next member clears CurCalcLine and
 * CurSubRec.
 */
#include "calc/members/slab/slab_result.h"

#include <cmath>

#include "app/number_format.h"
#include "app/number_text_sum.h"
#include "calc/core/bar_counts.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/added_formulas.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/run_text_cuts.h"
#include "calc/core/weld_names.h"
#include "calc/core/zatsu_code.h"
#include "calc/members/line_totals.h"
#include "calc/members/slab/slab_plan_access.h"
#include "calc/members/slab/slab_work.h"
#include "calc/core/calc_records.h"

namespace vorn {

namespace {

inline constexpr std::int32_t kOutlineEnd = 9999;

// The reverse of SlabPieceMember's sum: with rows of 3, 2 and 4 segments, index 4 is not below 3
// but is below 5, so it lies in row 1. An index beyond the rows gives row 0.
std::int32_t SegmentRowOf(std::int32_t s) {
  const TCalcWorkspace& ws = CalcWork();
  std::int32_t first = 0;
  for (std::int32_t r = 0; r < ws.PlanRowCount[ws.CalcFloor] && r < kPlanRowSlots; ++r) {
    first += ws.PlanRowSegs[ws.CalcFloor][r];
    if (s < first) return r;
  }
  return 0;
}

// A kind outside the totals: the capacity error of the kind table, naming the member.
void BadSlabKind(const TCalcLineRec&, TBuzaiRec& rec, TKindQuantity quantity, std::int32_t kind) {
  if (quantity == TKindQuantity::Concrete)
    ConTotalOf(rec, kind);
  else
    KataTotalOf(rec, kind);
}

// Throws out of AddLineToTotals, so the line with the unknown size is not stored in the lists.
void UnknownSlabBarSize(const TCalcLineRec& line, int i) {
  throw TCalcError("スラブ " + CalcWork().CurMemberName.str() + " の鉄筋 " + line.BarName[i].str() + " の径 \"" +
                   line.BarSize[i].str() + "\" が鉄筋の表にありません。");
}

void MergeInto(TPackedRecordList<TCalcLineRec>& lines, TRecordList<TSubRec>& subs, TRecordList<TBuzaiRec>& totals,
               TBuzaiRec& rec) {
  TCalcWorkspace& ws = CalcWork();
  TCalcLineRec& line = CurCalcLine;
  // Has to come before the totals are added, or earth quantities that are not counted would enter
  // them.
  ClearUncountedEarth(line, ws.EarthMode);
  line.Name = ws.CurMemberName;
  PutReportText(line.Heading, SlabHeading_Make());

  // A reference into the totals list, so the additions below change the stored record directly.
  TBuzaiRec& kept = BuzaiRec_Of(totals, line.Name.view());
  kept.MemberCount += ws.PlaceCount;

  TLineTotalsRules rules;
  rules.ZeroFill = true;
  rules.BadKind = BadSlabKind;
  rules.EarthOrder = TEarthOrder::Slab;
  rules.UnknownBarSize = UnknownSlabBarSize;
  rules.RefuseUnknownWeld = true;
  AddLineToTotals(line, kept, CurAddPartOf(ws), ws.CurConcKind, ws.CurKataKind, rules);

  // Line and long-formula record are added as a pair, which keeps both lists in step by index.
  lines.Add(line);
  subs.Add(CurSubRec);
  // Copied last, so the current record holds the running total of the name with this slab
  // included.
  rec = kept;
}

}  // namespace

std::string SlabHeading_Make() {
  const TCalcWorkspace& ws = CalcWork();
  const TSlabWork& w = SlabWork();
  std::string text = "(#" + std::to_string(ws.CurListIndex + 1) + ")..   ";
  // Goes round the edges up to the end mark. An unsupported edge carries a mark and no segment
  // index, so it is tested before the plan line and girder are looked up.
  for (int pos = 0; pos < kSlabEdgeSlots && ws.EdgeMember[pos] != kOutlineEnd; ++pos) {
    const std::int32_t s = ws.EdgeMember[pos];
    if (s >= kEdgeUnsupported) {
      text += "(***)___";
      continue;
    }
    std::string t = ws.PlanLineNames[ws.CalcFloor][SegmentRowOf(s)].str();
    if (!t.empty()) t = " (" + t + ") ";
    const TCalcMemberRec* m = SlabMemberAt(s);
    text += (m ? m->GirderName.str() : std::string()) + t + "...";
  }
  text += "..";
  // A slope below 0.001, which is 1 mm per metre, counts as level and shows the top level. A slope
  // of 0.075 gives the sloped text, and the upper-formwork note needs the option and a
  // SlabKataSlope above 0.3.
  if (std::fabs(w.SlabSlope) < 0.001f) text += "SL天 " + Num_Str3(w.SlabTopLevel) + "m";
  else if (w.SlabKataSlope > 0.3f && ws.IsUpKata) text += "傾斜(上面型枠)";
  else text += "傾斜";
  return text;
}

void SlabResult_Add() {
  TCalcWorkspace& ws = CalcWork();
  MergeInto(ws.CalcLineList, ws.SubList, ws.BuzaiList, CurBuzaiRec);
}

void SlabZatsuResult_Add() {
  TCalcWorkspace& ws = CalcWork();
  // A record of its own, so that merging a misc part leaves CurBuzaiRec untouched.
  static TBuzaiRec CurZatsuBuzaiRec;
  switch (ZatsuCode_Of(ws.CurMemberName.view())) {
    case 1: MergeInto(ws.CalcLineListZ1, ws.SubListZ1, ws.BuzaiListZ1, CurZatsuBuzaiRec); break;
    case 2: MergeInto(ws.CalcLineListZ2, ws.SubListZ2, ws.BuzaiListZ2, CurZatsuBuzaiRec); break;
    case 3: MergeInto(ws.CalcLineListZ3, ws.SubListZ3, ws.BuzaiListZ3, CurZatsuBuzaiRec); break;
    // A name with any other code belongs to none of the three misc lists, and the error comes
    // before anything is merged.
    default: throw TCalcError("スラブ " + ws.CurMemberName.str() + " は雑部に集計されません。");
  }
}

}  // namespace vorn
