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
#include "calc/core/weld_names.h"
#include "calc/core/zatsu_code.h"
#include "calc/members/slab/slab_plan_access.h"
#include "calc/members/slab/slab_work.h"
#include "calc/core/calc_records.h"

namespace vorn {

namespace {

inline constexpr std::int32_t kOutlineEnd = 9999;

// b added to a through the evaluator, as a 2-decimal text.
template <std::size_t N>
void AddTo(ShortString<N>& a, std::string_view b) {
  if (a.empty()) a = "0.00";
  double sum = 0;
  if (!SumOfNumberTexts(a.view(), b, sum)) sum = CalcFormulaValue(a.str() + "+" + std::string(b));
  a = Num_Str2(static_cast<float>(sum));
}

template <std::size_t N>
void ZeroIfEmpty(ShortString<N>& s) {
  if (s.empty()) s = "0.00";
}

void ClearItem(TItemBlock& item) {
  item.Formula.clear();
  item.Qty.clear();
  item.Result.clear();
}

std::int32_t SegmentRowOf(std::int32_t s) {
  const TCalcWorkspace& ws = CalcWork();
  std::int32_t first = 0;
  for (std::int32_t r = 0; r < ws.PlanRowCount[ws.CalcFloor] && r < kPlanRowSlots; ++r) {
    first += ws.PlanRowSegs[ws.CalcFloor][r];
    if (s < first) return r;
  }
  return 0;
}

void MergeInto(TRecordList<TCalcLineRec>& lines, TRecordList<TSubRec>& subs, TRecordList<TBuzaiRec>& totals,
               TBuzaiRec& rec) {
  TCalcWorkspace& ws = CalcWork();
  TCalcLineRec& line = CurCalcLine;
  const std::string_view member = ws.CurMemberName.view();

  if (ws.EarthMode == 1 || ws.EarthMode == 2) {
    ClearItem(line.Nekiri);
    ClearItem(line.Umemodoshi);
  }
  if (ws.EarthMode == 2) {
    ClearItem(line.Zando);
    ClearItem(line.Morido);
  }
  line.Name = ws.CurMemberName;
  line.Heading = SlabHeading_Make();

  TBuzaiRec* found = BuzaiRec_Begin(totals, line.Name.view(), rec);
  rec.MemberCount += ws.PlaceCount;

  const TLstAddPart& add = CurAddPartOf(ws);
  // Concrete, then formwork: the further lines by kind, the main line, the sums.
  {
    ShortString<20> sums[kKindCount];
    for (auto& s : sums) s = "0.00";
    for (int i = 0; i < kAddLineCount; ++i) {
      if (line.AddConResult[i].empty()) continue;
      std::int32_t kind = line.AddConKind[i];
      if (i < kListAddLineCount) kind = add.ConKindNo[i] == 0 ? ws.CurConcKind : add.ConKindNo[i] - 1;
      if (kind < 0 || kind >= kKindCount) ConTotalOf(rec, kind);  // names the member
      AddTo(sums[kind], line.AddConResult[i].view());
      line.AddConKind[i] = kind;
    }
    line.ConKind = ws.CurConcKind;
    ZeroIfEmpty(line.ConResult);
    AddTo(ConTotalOf(rec, line.ConKind), line.ConResult.view());
    for (int k = 0; k < kKindCount; ++k) AddTo(rec.ConTotal[k], sums[k].view());
  }
  {
    ShortString<20> sums[kKindCount];
    for (auto& s : sums) s = "0.00";
    for (int i = 0; i < kAddLineCount; ++i) {
      if (line.AddKataResult[i].empty()) continue;
      std::int32_t kind = line.AddKataKind[i];
      if (i < kListAddLineCount) kind = add.FormKindNo[i] == 0 ? ws.CurKataKind : add.FormKindNo[i] - 1;
      if (kind < 0 || kind >= kKindCount) KataTotalOf(rec, kind);
      AddTo(sums[kind], line.AddKataResult[i].view());
      line.AddKataKind[i] = kind;
    }
    line.KataKind = ws.CurKataKind;
    ZeroIfEmpty(line.KataResult);
    AddTo(KataTotalOf(rec, line.KataKind), line.KataResult.view());
    for (int k = 0; k < kKindCount; ++k) AddTo(rec.KataTotal[k], sums[k].view());
  }

  const auto item = [&](TItemBlock& b, ShortString<20>& total) {
    ZeroIfEmpty(b.Result);
    AddTo(total, b.Result.view());
  };
  item(line.Sute, rec.EarthTotal[0]);
  item(line.SuteKata, rec.EarthTotal[1]);
  item(line.RappleKata, rec.EarthTotal[4]);
  item(line.Jigyo, rec.EarthTotal[2]);
  for (int k = 4; k <= 10; ++k) {
    ZeroIfEmpty(line.SubBaseResult[k - 4]);
    AddTo(SubBaseTotalOf(rec, k), line.SubBaseResult[k - 4].view());
  }
  item(line.Rapple, rec.EarthTotal[3]);
  item(line.Nekiri, rec.EarthTotal[5]);
  item(line.Morido, rec.EarthTotal[6]);
  item(line.Sukitori, rec.EarthTotal[7]);
  item(line.Umemodoshi, rec.EarthTotal[8]);
  item(line.Zando, rec.EarthTotal[9]);

  for (int i = 0; i < kBarLineCount; ++i) {
    ZeroIfEmpty(line.BarResult[i]);
    const std::int32_t k = BarDia_IndexOf(line.BarSize[i].view());
    if (k > 0 && k <= kBarRowCount) {
      AddTo(BarTotalOf(rec, k), line.BarResult[i].view());
    } else if (line.BarResult[i].view() != "0.00") {
      // A quantity of a size the bar table does not have would vanish from the totals.
      throw TCalcError("スラブ " + std::string(member) + " の鉄筋 " + line.BarName[i].str() + " の径 \"" +
                       line.BarSize[i].str() + "\" が鉄筋の表にありません。");
    }
  }
  {
    ShortString<20> sums[kBarRowCount + 1];
    for (auto& s : sums) s = "0.00";
    for (int i = 0; i < kAddBarLineCount; ++i) {
      if (line.AddBarResult[i].empty()) continue;
      const std::int32_t k = BarDia_IndexOf(line.AddBarSize[i].view());
      if (k > 0 && k <= kBarRowCount) AddTo(sums[k], line.AddBarResult[i].view());
    }
    for (int k = 1; k <= kBarRowCount; ++k) AddTo(BarTotalOf(rec, k), sums[k].view());
  }

  for (int i = 0; i < kAddBarLineCount; ++i) {
    if (line.AddBarJoints[i].empty()) continue;
    AddTo(WeldTotalOf(rec, GasJoint_IndexOf(line.AddBarSize[i].view())), line.AddBarJoints[i].view());
  }
  for (int i = 0; i < kBarLineCount; ++i) {
    if (line.BarJoints[i].empty()) continue;
    AddTo(WeldTotalOf(rec, GasJoint_IndexOf(line.BarSize[i].view())), line.BarJoints[i].view());
  }

  lines.Add(line);
  subs.Add(CurSubRec);
  if (found) *found = rec;
  else totals.Add(rec);
}

}  // namespace

std::string SlabHeading_Make() {
  const TCalcWorkspace& ws = CalcWork();
  const TSlabWork& w = SlabWork();
  std::string text = "(#" + std::to_string(ws.CurListIndex + 1) + ")..   ";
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
  static TBuzaiRec CurZatsuBuzaiRec;
  switch (ZatsuCode_Of(ws.CurMemberName.view())) {
    case 1: MergeInto(ws.CalcLineListZ1, ws.SubListZ1, ws.BuzaiListZ1, CurZatsuBuzaiRec); break;
    case 2: MergeInto(ws.CalcLineListZ2, ws.SubListZ2, ws.BuzaiListZ2, CurZatsuBuzaiRec); break;
    case 3: MergeInto(ws.CalcLineListZ3, ws.SubListZ3, ws.BuzaiListZ3, CurZatsuBuzaiRec); break;
    default: throw TCalcError("スラブ " + ws.CurMemberName.str() + " は雑部に集計されません。");
  }
}

}  // namespace vorn
