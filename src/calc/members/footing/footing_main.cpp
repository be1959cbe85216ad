/*
 * Calculates the footings of floor CalcFloor, then its strip-footing bases, then two members that
 * deduct formwork at girder and wall junctions. FootingCalcMain walks the footing list and takes
 * plan nodes for each entry, and OneFooting runs the quantity lines for one node. Strip-footing
 * bases are read from a file and pass through OneStripBase, which uses the same line routines with
 * StripFootingMode set. That switch, the workspace and the current records are shared, so each
 * member loads and clears them before its lines run.
 */
#include "calc/members/footing/footing_main.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/program_tables.h"
#include "calc/core/added_formulas.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_globals.h"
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
#include "calc/members/footing/footing_bars.h"
#include "calc/members/footing/footing_lines.h"
#include "calc/members/footing/footing_setup.h"
#include "calc/members/footing/footing_work.h"
#include "calc/core/calc_records.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace {

// A floor holds no more strip-footing bases than this; more is a damaged file.
constexpr std::int32_t kNBaseCapacity = 100000;

// Names of strip-footing bases skipped in the last run, each held once; FootingCalcMain empties it
// at the start.
std::vector<std::string> unlisted;

void SubBaseLines(bool rubbleAfter) {
  bool rapple = false;
  for (std::int32_t s = 1; s <= 10; ++s) {
    switch (const std::int32_t e = SubBaseItem(s)) {
      case 0: break;
      case 1:
        FootingSute_Calc();
        FootingSuteKata_Calc();
        break;
      case 2: FootingJigyo_Calc(); break;
      case 3:
        rapple = true;
        FootingRapple_Calc();
        FootingRappleKata_Calc();
        break;
      default: FootingSubItem_Calc(s, e); break;
    }
  }
  // A footing whose row has no rubble slot still gets its rubble lines if a rubble thickness is
  // set. Strip-footing bases pass false and get only what the slots name.
  if (rubbleAfter && !rapple && CalcWork().RappleThick > 0) {
    FootingRapple_Calc();
    FootingRappleKata_Calc();
  }
}

void AdditionalLines() {
  TCalcWorkspace& ws = CalcWork();
  EvalAddConcrete();
  EvalAddFormwork();
  // The weld and lap rules of the ten specification rows are put in the workspace ahead of
  // EvalAddRebar.
  for (int j = 0; j < 10; ++j) {
    const TShiyoFRec& f = ws.SpecRecords->ShiyoRow[j].F;
    ws.AddWeldFrom[j] = f.WeldFrom;
    ws.AddLapTerm[j] = f.LapLength.view();
  }
  EvalAddRebar();
}

void Bars() {
  CalcWork().CalcLineNo = 0;
  YokoBase_Calc();
  TateBase_Calc();
  YokoHakama_Calc();
  TateHakama_Calc();
  FootDia_Calc();
  FootHoop_Calc();
}

void OneFooting() {
  TCalcWorkspace& ws = CalcWork();
  ws.PlaceCount = 1;
  FootingSpec_Load();
  FootingLst_Load();
  FootingTop_Find();
  CalcLine_ClearInit();
  SubRec_Clear();
  // Concrete comes before formwork, which may round the sizes, and both it and the sub-base come
  // before the earthwork, which reads their results.
  FootingConcrete_Calc();
  FootingFormwork_Calc();
  SubBaseLines(true);
  FootingEarth_Calc();
  Bars();
  AdditionalLines();
  FootingMember_Store();
}

void OneStripBase(const TNBaseDataRec& rec) {
  TCalcWorkspace& ws = CalcWork();
  ws.PlaceCount = 1;
  StripFootingMode = 1;
  ws.CurMemberName = rec.Name.view();
  FootingSpec_Load();
  FootingWork().NodeRubbleHeight = 9999.0f;
  if (!FootingLst_Load()) {
    // Without its list entry the base would take the previous member's values.
    if (std::find(unlisted.begin(), unlisted.end(), rec.Name.str()) == unlisted.end())
      unlisted.push_back(rec.Name.str());
    return;
  }
  // Shape 1 makes BaseLength return the plain size, without the plan factor.
  ws.FootShape = 1;
  StripBase.NBLength = rec.Length;
  StripBase.NBBarLength = rec.BarLength;
  StripBase.NBGirderWidth = rec.GirderWidth;
  StripBase.NBGirderDepth = rec.GirderDepth;
  StripBase.NBGirderBottom = rec.GirderBottom;
  StripBase.NBGirderVolume = rec.GirderVolume;
  StripBase.NBExcavLength = rec.ExcavLength;
  StripBase.NBGLLevel = rec.GLLevel;
  StripBase.NBPlace = rec.Place;
  CalcLine_ClearInit();
  SubRec_Clear();
  FootingConcrete_Calc();
  FootingFormwork_Calc();
  if (StripBase.NBLength > 0) SubBaseLines(false);
  FootingEarth_Calc();
  ws.CalcLineNo = 0;
  // The base length takes the place of the Y size only after the earthwork: the bars across the
  // width are counted by pitch over it, and the hoop perimeter uses it.
  ws.LowerSize[2] = StripBase.NBLength;
  Bars();
  AdditionalLines();
  FootingMember_Store();
}

// Adds one member whose formwork totals are the table's values made negative: 12.5 becomes -12.50.
// Values below 0 are first set to 0 in the caller's table, so a deduction cannot turn into an
// addition. A kind that prints as 0.00 gets no deduction line, but the member is added even if
// that holds for every kind.
void JunctionMember(const char* name, const char* heading, const char* totalsName, float* table) {
  TCalcWorkspace& ws = CalcWork();
  BuzaiRec_Clear();
  CurBuzaiRec.Name = totalsName;
  CurBuzaiRec.MemberCount = kDeductionCount;
  BuzaiTotals_Zero(CurBuzaiRec);
  for (int k = 0; k < kKindCount; ++k) {
    if (table[k] < 0) table[k] = 0;
    const std::string t = T2(-static_cast<long double>(table[k]));
    CurBuzaiRec.KataTotal[k] = t;
    if (t == "0.00") continue;
    KataDeductionBlock_Add(name, heading, k, t);
  }
  ws.BuzaiList.Add(CurBuzaiRec);
}

}  // namespace

// Refers to the live list, so its content changes with the next run.
const std::vector<std::string>& UnlistedStripFootings() { return unlisted; }

// Appends to the list without emptying it, which is why FootingCalcMain calls NBaseList_Free
// first. Without a list or a file nothing is added.
void ReadNBaseData() {
  TCalcWorkspace& ws = CalcWork();
  if (!ws.NBaseDataLst) return;
  const std::string path = platform::fs::JoinPath(ws.WorkDir, "NBaseData.vrn");
  if (!platform::fs::FileExists(path)) return;
  for (const TNBaseDataRec& rec : platform::fs::ReadCountedFile<TNBaseDataRec>(path, kNBaseCapacity))
    ws.NBaseDataLst->Add(rec);
}

void FootingCalcMain() {
  TCalcWorkspace& ws = CalcWork();
  CalcWork_Reset();
  const std::int32_t f = ws.CalcFloor;
  TRecordList<TFszColumnRec>* nodes = ws.PlanRecords ? &ws.PlanRecords->PlanNodes[f] : nullptr;
  // A floor without nodes or footing entries skips only the footings; strip-footing bases and
  // deductions are still worked through.
  const bool run = nodes && !nodes->Empty() && ws.ListCache && !ws.ListCache->FootingLst.Empty();
  MemberLists_Free();
  StripFootingMode = 0;
  HonsuList_Free();
  unlisted.clear();

  if (run) {
    // Gives every node the same starting status, so nothing an earlier run left there affects the
    // search.
    for (TFszColumnRec& node : *nodes) node.Status = 9999;
    // Every pass takes a node or moves on to the next entry: the loop ends
    // with the list, however many footings the floor holds.
    const TRecordList<TFootingLstRec>& list = ws.ListCache->FootingLst;
    for (std::size_t i = 0; i < list.Count();) {
      ws.CurMemberName = list[i].Name;
      FootingWork().NodeRubbleHeight = 9999.0f;
      // An entry with three nodes is calculated three times at the same i, and the fourth search
      // moves on. An unnamed entry is passed over without a search.
      if (!ws.CurMemberName.empty() && FootingNode_Next()) {
        OneFooting();
      } else {
        ++i;
      }
    }
  }

  NBaseList_Free();
  ReadNBaseData();
  if (ws.NBaseDataLst)
    for (const TNBaseDataRec& rec : *ws.NBaseDataLst) OneStripBase(rec);
  if (!unlisted.empty()) {
    std::string names;
    for (const std::string& n : unlisted) names += (names.empty() ? "" : ", ") + n;
    CalcInform("基礎リストにない布基礎は計算しません: " + names);
  }

  // Deductions left by a pass of another floor (or none) count as empty.
  if (ws.GirderPassFloor != f) std::fill(std::begin(ws.GirderJointKata), std::end(ws.GirderJointKata), 0.0f);
  if (ws.WallPassFloor != f) std::fill(std::begin(ws.WallJointKata[2]), std::end(ws.WallJointKata[2]), 0.0f);
  JunctionMember("控除1", "梁接続部..", "梁接続", ws.GirderJointKata);
  JunctionMember("控除2", "壁接続..", "壁接続", ws.WallJointKata[2]);

  MemberResult_Tail();
  // Written last, since the bar lines of both footings and strip-footing bases add to this list.
  HonsuList_FileWrite();
}

}  // namespace vorn
