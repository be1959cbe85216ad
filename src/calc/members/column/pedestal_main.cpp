/*
 * Walks through the pedestal list of the floor above CalcFloor, finds the plan nodes of each name
 * and calculates one pedestal per node that has a footing or DummyN below.
 * BaseColumnPlacement_Find marks a node as used and leaves its height, lower name and girder
 * deduction in the workspace, from which OnePedestal loads the records and writes concrete,
 * formwork, earth, bars and totals in that order. After the list come the wall-joint deductions,
 * the common tail and the file with the sum of heights. The steps pass data through the shared
 * workspace and column work record, so their order matters.
 */
#include "calc/members/column/pedestal_main.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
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
#include "calc/core/run_text_cuts.h"
#include "calc/core/spec_cache.h"
#include "calc/core/member_tail.h"
#include "calc/members/column/column_foot_top.h"
#include "calc/members/column/column_placement.h"
#include "calc/members/column/column_sections.h"
#include "calc/members/column/column_work.h"
#include "calc/members/column/pedestal_bars.h"
#include "calc/members/column/pedestal_hoops.h"
#include "calc/members/column/pedestal_setup.h"
#include "calc/core/calc_records.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace {

// A node height of this value means that the node gives none: the pedestal then takes its top from
// the girders or its own record, and no upper part remains.
constexpr float kPedestalOnly = -5555.0f;
constexpr std::int32_t kNoNode = 8888;

// A negative field holds the node number less 10000, so -9997 means node 3; MemberAt gives such an
// end the mark "B".
std::int32_t RealNode(std::int32_t field) { return field < 0 ? field + 10000 : field; }
float StoryHeight(std::int32_t f) { return f >= 0 && f < 300 ? Bukken.KaiDaka[f] : 0.0f; }
bool BeginsWithF(std::string_view n) { return !n.empty() && (n[0] == 'F' || n[0] == 'f'); }

// Both ends are tested, and if both lie at node k the mark and level of the second end are the
// ones returned.
bool MemberAt(const TCalcMemberRec& m, std::int32_t k, std::string& mark, float& level) {
  bool at = false;
  if (RealNode(m.StColumn) == k) {
    mark = m.StColumn < 0 ? std::string("B") : m.EndMarkStart.str();
    level = m.TopLevelStart;
    at = true;
  }
  if (RealNode(m.EdColumn) == k) {
    mark = m.EdColumn < 0 ? std::string("B") : m.EndMarkEnd.str();
    level = m.TopLevelEnd;
    at = true;
  }
  return at;
}

void FullTotals(const char* name) {
  BuzaiRec_Clear();
  BuzaiTotals_Zero(CurBuzaiRec);
  CurBuzaiRec.Name = name;
  CurBuzaiRec.MemberCount = kDeductionCount;
}

void OnePedestal(long double& heightSum) {
  TCalcWorkspace& ws = CalcWork();
  // Each node is a block of its own, so the totals' MemberCount grows by one per pedestal.
  ws.PlaceCount = 1;
  BaseColumnShiyo_Load();
  BaseColumnLower_Load();
  BaseColumnList_Load();
  BaseColumnUpper_Clear();
  CalcLine_ClearInit();
  SubRec_Clear();
  heightSum += ws.ColumnHeight;
  BaseColumnConcrete_Calc();
  BaseColumnKata_Calc();
  BaseColumnEarth_Calc();
  ws.CalcLineNo = 0;
  TColumnWork& cw = ColumnWork();
  // This needs the column height, the footing sizes and the bottom cover loaded above, and the bar
  // and hoop lines below all measure over it.
  cw.PedBarHeight = PedBarHeight();
  // No g of a bar term takes the depth another member left.
  ws.BarEndNo = 0;
  // The second pass overwrites the main rows with the additional ones. The foot, hoop and tie rows
  // used afterwards are not touched by this.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) cw.TakeAdditionalMainRows();
    if (cw.StopAtFootingTop) {
      BCMainBar_FootTop();
    } else {
      BCMainBar_Split();
      BCMainBar_Lines();
    }
  }
  BCBaseReinf_Lines();
  BCHoop_Calc();
  BCSubHoop_Calc();
  BCDiaHoop_Calc();
  BCTieX_Calc();
  BCTieY_Calc();
  EvalAddConcrete();
  EvalAddFormwork();
  // The weld limits and lap terms of the ten grade rows must be in the workspace before
  // EvalAddRebar runs.
  for (int g = 0; g < 10; ++g) {
    const TShiyoFCRec& c = ws.SpecRecords->ShiyoRow[g].FC;
    ws.AddWeldFrom[g] = c.WeldFrom;
    ws.AddLapTerm[g] = c.LapLength.view();
  }
  EvalAddRebar();
  BaseColumnTotals_Add();
}

// The pedestal array of the wall-joint deductions: one line per kind, and
// the totals record always.
void WallJointMember() {
  TCalcWorkspace& ws = CalcWork();
  float* table = ws.WallJointKata[1];
  // A table left by the wall pass of another floor must not be deducted here, so it is emptied
  // first.
  if (ws.WallPassFloor != ws.CalcFloor) std::fill(table, table + kKindCount, 0.0f);
  FullTotals("壁接続");
  for (int k = 0; k < kKindCount; ++k) {
    if (table[k] < 0) table[k] = 0;
    const std::string t = Num_Str2(-table[k]);
    CurBuzaiRec.KataTotal[k] = t;
    if (t == "0.00") continue;
    // The totals are saved and put back around the block, so that the kinds summed so far are kept
    // for the record added after the loop.
    const TBuzaiRec totals = CurBuzaiRec;
    KataDeductionBlock_Add("控除", "壁接続..", k, t);
    CurBuzaiRec = totals;
  }
  ws.BuzaiList.Add(CurBuzaiRec);
  BuzaiRec_Clear();
}

}  // namespace

// Takes one node per call. Free nodes carry a status above 9000, so repeated calls with one name
// go through its nodes until false is returned.
bool BaseColumnPlacement_Find() {
  TCalcWorkspace& ws = CalcWork();
  TColumnWork& cw = ColumnWork();
  const std::int32_t f = ws.CalcFloor;
  ws.LowerSize[4] = ws.LowerSize[5] = ws.LowerSize[6] = 0;
  ws.LowerHeight = 0;
  if (!ws.PlanRecords || f < 1 || f + 1 > kCalcMaxFloors) return false;
  TRecordList<TFszColumnRec>& nodes = ws.PlanRecords->PlanNodes[f + 1];
  for (std::size_t kk = 0; kk < nodes.Count(); ++kk) {
    TFszColumnRec& node = nodes[kk];
    if (node.Name.view() != ws.CurMemberName.view() || node.PointState == -1 || node.Status <= 9000) continue;
    const std::int32_t k = static_cast<std::int32_t>(kk);
    // The node is used up before the footing is looked for; a pedestal without a footing would
    // otherwise be found again and again.
    node.Status = 0;
    ws.CurNodeIndex = k;
    BaseColumnShiyo_Load();
    // Levels above 9000 mean not given, here and below; the story height then takes their place.
    ws.ColumnHeight = node.BottomLevel > 9000 ? StoryHeight(f + 1) : node.BottomLevel;
    ws.CurNodeX = node.X;
    ws.CurNodeY = node.Y;
    ws.CurNodePlace = TNodePlace{};
    ws.CurNodePlace.EccRuleX = node.FaceRuleY;
    ws.CurNodePlace.EccRuleY = node.FaceRuleX;
    ws.CurNodePlace.EccX = node.FaceOffsetY;
    ws.CurNodePlace.EccY = node.FaceOffsetX;
    BaseColumnList_Load();
    ws.UpperName.clear();
    ws.LowerName.clear();
    ws.LowerHeight = 0;

    for (const TFszColumnRec& n : ws.PlanRecords->PlanNodes[f]) {
      const std::string_view name = n.Name.view();
      if (name.empty() || !(BeginsWithF(name) || name == "DummyN")) continue;
      // The footing must stand within 0.01 of the pedestal in both directions, and the first such
      // node is taken.
      if (std::fabs(n.X - node.X) >= 0.01f || std::fabs(n.Y - node.Y) >= 0.01f) continue;
      TakePlanMemberName(ws.LowerName, name);
      ws.LowerHeight = n.BottomLevel;
      ws.PedestalGL = n.GLLevel > 9000 ? (f < 22 ? Bukken.GLine[f] : 0.0f) : n.GLLevel;
      BaseColumnLower_Load();
      if (name == "DummyN") {
        // The load copies DummyNValue into LowerSize[4], so it is repeated once the value of this
        // node is set.
        cw.DummyNValue = n.AxisAngle;  // the node's footing level, kept at +68
        BaseColumnLower_Load();
      }
      if (ws.LowerHeight > 9000 && name != "DummyN") ws.LowerHeight = ws.LowerSize[6];
      break;
    }

    ws.KataDeduct = 0;
    ws.TopGirderDepth = 0;
    // -9999 stands for no girder found yet. Without a node at the same point no girder is looked
    // for and the top is level 0.
    float top = -9999;
    const std::int32_t b = SamePointNode_Find(f + 1, f, k);
    if (b == kNoNode) top = 0;
    if (b != kNoNode && ws.LowerName.view() == "DummyN") {
      for (const TCalcMemberRec& m : ws.PlanMembers[f]) {
        std::string mark;
        float o = 0;
        if (m.GirderName.empty() || !MemberAt(m, b, mark, o)) continue;
        // The search can return without setting the note, and the note of the previous girder must
        // not count for this one.
        ws.JointGirderNote.clear();
        GirderSectionNuno_Find(m.GirderName.view(), mark, f);
        if (ws.JointGirderNote.empty() || ws.JointGirderNote.view() == "なし") continue;
        if (o > 9000) o = ws.JointGirderTop;
        // A DummyN level above 9000 is a depth below the girder top: 9998.5 under a top of 0.2
        // gives 0.2 - 0.5 = -0.3. The first girder to settle it ends the conversion, as the level
        // is then no longer above 9000.
        if (ws.LowerHeight > 9000) ws.LowerHeight = o - (9999 - ws.LowerHeight);
      }
    }
    if (b != kNoNode) {
      for (const TCalcMemberRec& m : ws.PlanMembers[f]) {
        std::string mark;
        float o = 0;
        if (m.GirderName.empty() || !MemberAt(m, b, mark, o)) continue;
        GirderSectionNuno_Find(m.GirderName.view(), mark, f);
        ws.TopGirderDepth = std::max(ws.TopGirderDepth, ws.JointGirderDepth);
        if (o > 9000) o = ws.JointGirderTop;
        top = std::max(top, o);
        const long double footTop = static_cast<long double>(ws.LowerHeight) + ws.LowerSize[4] + ws.LowerSize[5];
        const long double bottom = static_cast<long double>(o) - ws.JointGirderDepth;
        // A girder reaching below the footing top covers only its part above it.
        const long double part = bottom >= footTop ? ws.JointGirderDepth : ws.JointGirderDepth - (footTop - bottom);
        const long double area = ws.JointGirderWidth * part;
        // Areas of 1 or less are deducted only when PanelMinusMode is 1.
        if (area > 1 || ws.PanelMinusMode == 1) ws.KataDeduct = static_cast<float>(ws.KataDeduct + area);
      }
    }

    // The node height is kept here because ColumnHeight is overwritten below, while the upper part
    // is still measured from it.
    const float n = ws.ColumnHeight;
    cw.PedestalUpperPart = n;
    if (top != -9999) {
      if (ws.ColumnHeight > top || ws.ColumnHeight == kPedestalOnly) ws.ColumnHeight = top;
    } else {
      top = 0;
      if (ws.ColumnHeight > 0 || ws.ColumnHeight == kPedestalOnly) ws.ColumnHeight = 0;
    }
    // A top given in the pedestal's record takes precedence over the one found from the girders.
    if (cw.PedestalTopA < 9999.0f) {
      top = cw.PedestalTopA;
      ws.ColumnHeight = cw.PedestalTopA;
    }
    if (n != kPedestalOnly) {
      // A node height of 3.0 over a pedestal top of 0.2 leaves an upper part of 2.8. A node that
      // ends at or below the top limits the pedestal to its own height.
      if (n > ws.ColumnHeight) {
        cw.PedestalUpperPart = n - ws.ColumnHeight;
      } else {
        cw.PedestalUpperPart = 0;
        ws.ColumnHeight = n;
      }
    } else {
      cw.PedestalUpperPart = 0;
    }
    // Up to here ColumnHeight was the level of the top; taking off the footing top makes it a
    // height, so 0.2 over -1.0 gives 1.2.
    ws.ColumnHeight = static_cast<float>(static_cast<long double>(ws.ColumnHeight) -
                                         (static_cast<long double>(ws.LowerHeight) + ws.LowerSize[4] + ws.LowerSize[5]));
    // With that height of 1.2, a top of 0.2 and ground level 0, the part below ground is 1.0; a
    // negative result counts as 0.
    ws.PedestalBelowGL = std::max(0.0f, static_cast<float>(static_cast<long double>(ws.ColumnHeight) +
                                                           (static_cast<long double>(ws.PedestalGL) - top)));
    return true;
  }
  return false;
}

void BaseColumnCalcMain() {
  TCalcWorkspace& ws = CalcWork();
  CalcWork_Reset();
  const std::int32_t f = ws.CalcFloor;
  const bool floors = f >= 1 && f <= Bukken.Kaisu1 + 1 && f + 1 <= kCalcMaxFloors;
  TRecordList<TFszColumnRec>* nodes = floors && ws.PlanRecords ? &ws.PlanRecords->PlanNodes[f + 1] : nullptr;
  const bool run = nodes && !nodes->Empty() && ws.ListCache && !ws.ListCache->BColumnLst[f + 1].Empty();
  MemberLists_Free();
  HonsuList_Free();
  long double heightSum = 0;
  if (run) {
    // All nodes are set free again, since an earlier run leaves the status of the nodes it used at
    // 0.
    for (TFszColumnRec& node : *nodes) node.Status = 9999;
    // Every pass takes a node or moves on: the loop ends with the list.
    const TRecordList<TBColumnLstRec>& list = ws.ListCache->BColumnLst[f + 1];
    ws.CurListIndex = 0;
    while (static_cast<std::size_t>(ws.CurListIndex) < list.Count()) {
      ws.CurMemberName = list[static_cast<std::size_t>(ws.CurListIndex)].Name;
      // The index stays on the entry while nodes of its name are left and moves on only when none
      // is found or the name is empty.
      if (BaseColumnPlacement_Find() && !ws.CurMemberName.empty()) {
        // A pedestal with no footing below uses up its node and yields nothing.
        if (!ws.LowerName.empty()) OnePedestal(heightSum);
      } else {
        ++ws.CurListIndex;
      }
    }
  }
  // From here on everything also runs for a floor without pedestals, whose height sum is written
  // as 0.
  WallJointMember();
  MemberResult_Tail();
  HonsuList_FileWrite();
  platform::fs::ByteWriter w;
  w.Write(static_cast<float>(heightSum));
  w.Save(platform::fs::JoinPath(ws.WorkDir, "BCAreaLen_" + std::to_string(f) + ".vrn"));
}

void InstallPedestalDriver() { InstallCalcDriver(skPedestal, BaseColumnCalcMain); }

}  // namespace vorn
