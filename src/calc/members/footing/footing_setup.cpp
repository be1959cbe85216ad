/*
 * Prepares one footing at a time and books its finished lines. Data runs from the plan node
 * through the list entry and the specification page into the shared workspace and footing work
 * values; the finished CurCalcLine is then merged into the totals record of its name.
 * CurMemberName has to be set first, since the node, list and page searches all key on it.
 * FootingNode_Next calls FootingLst_Load itself and must run before FootingTop_Find, which looks
 * up the UpperName it leaves.
 */
#include "calc/members/footing/footing_setup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/added_formulas.h"
#include "calc/core/bar_counts.h"
#include "calc/core/calc_globals.h"
#include "calc/core/calc_records.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/list_cache.h"
#include "calc/core/plan_cache.h"
#include "calc/core/quantity_text.h"
#include "calc/core/run_text_cuts.h"
#include "calc/core/shiyo_page_choice.h"
#include "calc/core/spec_cache.h"
#include "calc/core/weld_names.h"
#include "calc/members/footing/footing_lines.h"
#include "calc/members/footing/footing_work.h"
#include "calc/members/member_work.h"
#include "spec/shiyo_type_record.h"

namespace vorn {

namespace {

// Stands for a rubble height the node does not give, the same 9999 TFootingWork starts with; any
// height below it counts as given, zero included.
constexpr float kUnset = 9999.0f;

std::int32_t SpecOf(int part) { return CalcSpecNo(part, CalcWork().CalcFloor); }

// The footing list entry's additional part in the common layout.
TLstAddPart CommonAddPart(const TFootingAddPart& f) {
  TLstAddPart a{};
  for (int i = 0; i < kAddPartRows; ++i) {
    a.ConFormula[i] = f.ConFormula[i];
    a.FormFormula[i] = f.FormFormula[i];
    a.BarFormula[i] = f.BarFormula[i];
    a.ConTimes[i] = f.ConTimes[i];
    a.FormTimes[i] = f.FormTimes[i];
    a.BarCount[i] = f.BarCount[i];
    a.ConKindNo[i] = f.ConKindNo[i];
    a.FormKindNo[i] = f.FormKindNo[i];
    a.ConMemo[i] = f.ConMemo[i];
    a.FormMemo[i] = f.FormMemo[i];
    a.BarMemo[i] = f.BarMemo[i];
    a.ConResult[i] = f.ConResult[i];
    a.FormResult[i] = f.FormResult[i];
    a.BarResult[i] = f.BarResult[i];
    a.BarDia[i] = f.BarDia[i];
  }
  return a;
}

// T := text of (value of T + r); a text that is no number names the member.
void Add(ShortString<20>& total, std::string_view r) { AddQuantityText(total, r, CurCalcLine.Name.view()); }

// Turns a line that was not computed into a number text, so it can be added to a total and is
// stored as zero.
template <std::size_t N>
void ZeroEmpty(ShortString<N>& result) {
  if (result.empty()) result = "0.00";
}

}  // namespace

bool FootingNode_Next() {
  TCalcWorkspace& ws = CalcWork();
  TFootingWork& fw = FootingWork();
  const std::int32_t f = ws.CalcFloor;
  TRecordList<TFszColumnRec>& nodes = ws.PlanRecords->PlanNodes[f];
  for (std::size_t n = 0; n < nodes.Count(); ++n) {
    TFszColumnRec& node = nodes[n];
    // An untaken node carries a Status above 9000; setting it to 0 below makes the next call pass
    // over it, so repeated calls walk through all nodes of the name.
    if (node.Name.view() != ws.CurMemberName.view() || node.PointState == -1 || node.Status <= 9000) continue;
    ws.CurNodeIndex = static_cast<std::int32_t>(n);
    node.Status = 0;
    // Has to be set before FootingLst_Load, which puts this height in place of the list's rubble
    // thickness. A node beyond the end of PlanRa has none.
    fw.NodeRubbleHeight = n < ws.PlanRa[f].size() ? ws.PlanRa[f][n] : kUnset;
    FootingLst_Load();
    // Levels above 9000 mean not given on the node: the ground level then comes from the floor (0
    // outside floors 0 to 21), the bottom level from H3 of the list entry just loaded.
    fw.GLLevel = node.GLLevel > 9000 ? (f >= 0 && f < 22 ? Bukken.GLine[f] : 0.0f) : node.GLLevel;
    fw.BottomLevel = node.BottomLevel > 9000 ? ws.LowerSize[6] : node.BottomLevel;
    ws.CurNodeX = node.X;
    ws.CurNodeY = node.Y;
    ws.UpperName.clear();
    if (f < FloorCount) {
      for (const TFszColumnRec& up : ws.PlanRecords->PlanNodes[f + 1]) {
        // The member above is matched by position, within 0.01 in both X and Y; the first match is
        // taken, and without one UpperName stays empty.
        if (std::fabs(up.X - node.X) < 0.01f && std::fabs(up.Y - node.Y) < 0.01f) {
          TakePlanMemberName(ws.UpperName, up.Name.view());
          break;
        }
      }
    }
    return true;
  }
  return false;
}

bool FootingLst_Load() {
  TCalcWorkspace& ws = CalcWork();
  TFootingWork& fw = FootingWork();
  TListCache& lists = *ws.ListCache;
  const TFootingLstRec* found = nullptr;
  for (const TFootingLstRec& rec : lists.FootingLst)
    if (rec.Name.view() == ws.CurMemberName.view()) found = &rec;
  if (found == nullptr) return false;
  const TFootingLstRec& r = *found;
  lists.CurFootingLst = r;
  ws.FootShape = r.Shape;
  ws.LowerSize[1] = r.SizeX;
  ws.LowerSize[2] = r.SizeY;
  ws.LowerSize[3] = r.SizeZ;
  // Corners A to D in order, the X leg at index 0 and the Y leg at index 1; the corner functions
  // of the plan shapes rely on this pairing.
  const float cuts[4][2] = {{r.CutAX, r.CutAY}, {r.CutBX, r.CutBY}, {r.CutCX, r.CutCY}, {r.CutDX, r.CutDY}};
  for (int c = 0; c < 4; ++c) {
    ws.FootCut[c][0] = cuts[c][0];
    ws.FootCut[c][1] = cuts[c][1];
  }
  ws.LowerSize[4] = r.H1;
  ws.LowerSize[5] = r.H2;
  ws.LowerSize[6] = r.H3;
  const TLstBarRow rows[6] = {r.BaseBarX, r.BaseBarY, r.SkirtBarX, r.SkirtBarY, r.DiamondBar, r.HoopBar};
  for (int i = 0; i < 6; ++i) fw.FootBarRows[i] = rows[i];
  ws.ConcreteOn = r.CalcConcrete;
  ws.KataOn = r.CalcForm;
  ws.FootingEarthOn = r.CalcSoil;
  ws.CurKataKind = r.FormKind;
  // The list counts kinds from 1, the tables from 0: an entry of 3 becomes 2, and 0 takes the
  // floor's kind from the specification type record.
  ws.CurConcKind = r.ConcreteKind > 0
                       ? r.ConcreteKind - 1
                       : ws.CalcShiyoType.ConKind[kShiyoPartFooting - 1][ShiyoFloorSlot(ws.CalcFloor)];
  // SubBaseItem and SubBaseThickness read this pattern, so it must be set before the slot loop
  // below.
  fw.SubBasePattern = static_cast<std::int32_t>(std::lround(r.BelowKind));
  lists.CurAddPart = CommonAddPart(r.AddPart);

  ws.SuteThick = ws.JigyoThick = ws.RappleThick = 0;
  fw.SubBaseDepth = 0;
  // Items 1, 2 and 3 also keep their own thickness, while every used slot adds to the depth. With
  // 0.05, 0.10 and a rubble slot of 0.30, a node height of 0.50 replaces the 0.30 and the depth
  // becomes 0.65.
  for (std::int32_t s = 1; s <= 10; ++s) {
    const std::int32_t e = SubBaseItem(s);
    if (e <= 0) continue;
    float t = SubBaseThickness(s);
    if (e == 1) ws.SuteThick = t;
    if (e == 2) ws.JigyoThick = t;
    if (e == 3) {
      if (fw.NodeRubbleHeight < kUnset) t = fw.NodeRubbleHeight;
      ws.RappleThick = t;
    }
    fw.SubBaseDepth += t;
  }
  // A node can ask for rubble although the pattern has no such slot; its height then still counts
  // in the depth. If the loop has already used a node height above zero, this is skipped, so it is
  // not added twice.
  if (ws.RappleThick == 0 && fw.NodeRubbleHeight < kUnset) {
    ws.RappleThick = fw.NodeRubbleHeight;
    fw.SubBaseDepth += ws.RappleThick;
  }
  return true;
}

void FootingSpec_Load() {
  TCalcWorkspace& ws = CalcWork();
  ws.CurShiyoPage = kShiyoPageF;
  ws.CurShiyoNo = SpecOf(kShiyoPartFooting);
  ws.CurShiyoEntry = LongestDesignatedPage(kShiyoPageF, ws.CurShiyoNo, ws.CurMemberName.view());
  TSpecRecordCache& spec = SpecCacheOf(ws);
  // Row 0 also supplies the widenings of the sub-base lines, so this load has to come before them.
  for (int j = 0; j < kShiyoGradeColumns; ++j) {
    spec.ShiyoRow[j] = spec.ShiyoCell(j, ws.CurShiyoNo, ws.CurShiyoEntry);
    ws.GradeNames[j] = spec.ShiyoRow[j].F.GradeName.view();
  }
}

void FootingTop_Find() {
  TCalcWorkspace& ws = CalcWork();
  TFootingWork& fw = FootingWork();
  const std::int32_t s = SpecOf(kShiyoPartPedestal);
  const std::int32_t k = FirstDesignatedPage(kShiyoPageFC, s, ws.UpperName.view(), 3);
  fw.PedestalWiden = SpecCacheOf(ws).ShiyoCell(0, s, k).FC.ExtraDepth;
  // Both stay 0 on the top floor or when no column of that name is listed above. Otherwise a 0.60
  // column with a widening of 0.05 gives 0.70; the last entry of the name wins.
  fw.TopA = fw.TopB = 0;
  const std::int32_t above = ws.CalcFloor + 1;
  if (ws.CalcFloor < FloorCount && above <= kCalcMaxFloors) {
    for (const TColumnLstRec& c : ws.ListCache->ColumnLst[above]) {
      if (c.Name.view() != ws.UpperName.view()) continue;
      fw.TopA = c.SizeX + 2 * fw.PedestalWiden;
      fw.TopB = c.SizeY + 2 * fw.PedestalWiden;
    }
  }
}

void FootingMember_Store() {
  TCalcWorkspace& ws = CalcWork();
  const TFootingWork& fw = FootingWork();
  TCalcLineRec& l = CurCalcLine;
  // Mode 1 drops excavation and backfill, mode 2 also surplus soil and fill. This must precede the
  // totals below, or the dropped quantities would still be added.
  if (ws.EarthMode == 1 || ws.EarthMode == 2) {
    for (TItemBlock* b : {&l.Nekiri, &l.Umemodoshi}) *b = TItemBlock{};
    if (ws.EarthMode == 2)
      for (TItemBlock* b : {&l.Zando, &l.Morido}) *b = TItemBlock{};
  }
  l.Name = ws.CurMemberName;
  std::string label;
  long double bottom;
  if (StripFootingMode) {
    label = "(布) " + StripBase.NBPlace.str();
    // The girder bottom is brought to the ground level and lowered by H2 and H1: -1.20 + 0.10 -
    // 0.20 - 0.30 gives -1.60.
    bottom = static_cast<long double>(StripBase.NBGirderBottom) + StripBase.NBGLLevel - ws.LowerSize[5] -
             ws.LowerSize[4];
  } else {
    label = std::to_string(ws.CurNodeIndex);
    bottom = fw.BottomLevel;
  }
  l.Heading = label + "  ベース底  " + T3(bottom) + " m    ";

  TBuzaiRec& rec = BuzaiRec_Of(ws.BuzaiList, l.Name.view());
  // The record is shared by all footings of the name, so counts and totals accumulate over
  // repeated calls.
  rec.MemberCount += ws.PlaceCount;
  const TLstAddPart& add = ws.ListCache->CurAddPart;

  // Concrete and formwork: the member's own kind, the additional lines by theirs.
  long double conSums[kKindCount] = {}, kataSums[kKindCount] = {};
  // Results are first summed per kind and added to the totals once per kind. Kind numbers count
  // from 1 here too, and 0 means the member's own kind.
  for (int i = 0; i < kListAddLineCount; ++i) {
    if (!l.AddConResult[i].empty()) {
      const std::int32_t k = add.ConKindNo[i] > 0 ? add.ConKindNo[i] - 1 : ws.CurConcKind;
      // The check must stay ahead of conSums[k], which would otherwise be indexed out of range.
      ConTotalOf(rec, k);  // refuses a kind outside the table, naming the member
      l.AddConKind[i] = k;
      conSums[k] += QuantityValue(l.AddConResult[i].view(), l.Name.view());
    }
    if (!l.AddKataResult[i].empty()) {
      const std::int32_t k = add.FormKindNo[i] > 0 ? add.FormKindNo[i] - 1 : ws.CurKataKind;
      // Called for its range check, as with the concrete above, before kataSums[k] is touched.
      KataTotalOf(rec, k);
      l.AddKataKind[i] = k;
      kataSums[k] += QuantityValue(l.AddKataResult[i].view(), l.Name.view());
    }
  }
  l.ConKind = ws.CurConcKind;
  ZeroEmpty(l.ConResult);
  Add(ConTotalOf(rec, ws.CurConcKind), l.ConResult.view());
  for (int k = 0; k < kKindCount; ++k)
    if (conSums[k] != 0) Add(rec.ConTotal[k], T2(conSums[k]));
  l.KataKind = ws.CurKataKind;
  ZeroEmpty(l.KataResult);
  Add(KataTotalOf(rec, ws.CurKataKind), l.KataResult.view());
  for (int k = 0; k < kKindCount; ++k)
    if (kataSums[k] != 0) Add(rec.KataTotal[k], T2(kataSums[k]));

  // Sub-base and earthwork, in the EarthTotal order 捨コン, 捨コン型枠, 地業,
  // ラップルコンクリ, ラップル型枠, 根伐, 盛土, 鋤取, 埋戻, 残土.
  auto item = [](TItemBlock& b, ShortString<20>& total) {
    ZeroEmpty(b.Result);
    Add(total, b.Result.view());
  };
  auto& e = rec.EarthTotal;
  // The index decides which total is meant, not the order of these calls; it must agree with the
  // list above.
  item(l.SuteKata, e[1]);
  item(l.RappleKata, e[4]);
  item(l.Sute, e[0]);
  item(l.Jigyo, e[2]);
  for (int q = 0; q < kSubBaseExtraCount; ++q) {
    ZeroEmpty(l.SubBaseResult[q]);
    Add(rec.SubBaseTotal[q], l.SubBaseResult[q].view());
  }
  item(l.Rapple, e[3]);
  item(l.Nekiri, e[5]);
  item(l.Morido, e[6]);
  item(l.Sukitori, e[7]);
  item(l.Umemodoshi, e[8]);
  item(l.Zando, e[9]);

  // Bars by the row of their size; welds by the weld entry of their size.
  TBarRowLookup rows;
  for (int i = 0; i < kBarLineCount; ++i) {
    ZeroEmpty(l.BarResult[i]);
    // Rows count from 1 and BarTotal from 0; a size without a row keeps its line but enters no
    // total.
    const std::int32_t r = rows.RowOf(l.BarSize[i].view());
    if (r >= 1 && r <= kBarRowCount) Add(rec.BarTotal[r - 1], l.BarResult[i].view());
  }
  long double addBars[kBarRowCount + 1] = {};
  for (int i = 0; i < kAddBarLineCount; ++i) {
    if (l.AddBarResult[i].empty()) continue;
    const std::int32_t r = rows.RowOf(l.AddBarSize[i].view());
    if (r >= 1 && r <= kBarRowCount) addBars[r] += QuantityValue(l.AddBarResult[i].view(), l.Name.view());
  }
  for (int r = 1; r <= kBarRowCount; ++r)
    if (addBars[r] != 0) Add(rec.BarTotal[r - 1], T2(addBars[r]));
  for (int i = 0; i < kAddBarLineCount; ++i)
    if (!l.AddBarJoints[i].empty())
      Add(WeldTotalOf(rec, GasJoint_IndexOf(l.AddBarSize[i].view())), l.AddBarJoints[i].view());
  for (int i = 0; i < kBarLineCount; ++i)
    if (!l.BarJoints[i].empty())
      Add(WeldTotalOf(rec, GasJoint_IndexOf(l.BarSize[i].view())), l.BarJoints[i].view());

  // Stored last, when the heading, the kinds and the zero texts have all been written into the
  // block.
  ws.CalcLineList.Add(l);
  ws.SubList.Add(CurSubRec);
  CurBuzaiRec = rec;
}

}  // namespace vorn
