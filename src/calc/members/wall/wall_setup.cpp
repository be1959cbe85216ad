/*
 * Copies what the plan, the wall specification and the member list say about one wall into the
 * shared work records. WallRecord_Read comes first because it sets CurMemberName, by which
 * WallSpec_Load and WallLst_Load then look up their entries. Sub-base thicknesses and end-node
 * data go to the girder's work record, since the walls reuse the girder's routines for them. These
 * records are shared with girders, so their values hold only for the member in hand.
 */
#include "calc/members/wall/wall_setup.h"

#include <algorithm>
#include <memory>

#include "app/program_tables.h"
#include "app/rounding.h"
#include "app/sentinels.h"
#include "calc/core/shiyo_page_choice.h"
#include "calc/core/spec_cache.h"
#include "calc/members/girder/girder_lists.h"
#include "calc/members/girder/girder_setup.h"
#include "calc/members/girder/girder_sub_base.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_lookups.h"
#include "spec/shiyo_page_records.h"
#include "spec/shiyo_selection.h"
#include "spec/shiyo_type_record.h"

namespace vorn {

namespace {

constexpr float kUnsetLevel = 9000.0f;

// The formwork kind of the pedestal of that name on `floor` (100 when its
// formwork is not computed or the list has no such pedestal).
std::int32_t PedestalFormKind(std::int32_t floor, std::string_view name) {
  const TBColumnLstRec* p = BColumnLst_Find(floor, name);
  return p && p->CalcForm ? p->FormKind : kNoFormKind;
}

}  // namespace

std::int32_t WallSpecConKind(std::int32_t floor) {
  // Floors outside the table take the nearest slot: floor 0 and floor 1 both read slot 0.
  const std::int32_t slot = std::clamp(floor, 1, kShiyoFloorSlots) - 1;
  return CalcWork().CalcShiyoType.ConKind[kShiyoPartWall - 1][slot];
}

void WallRecord_Read() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  const TLineMemberWork& l = LineWork();
  const std::int32_t f = ws.CalcFloor;
  const TCalcMemberRec* st = PlanMemberAt(f, l.RunStartIdx);
  const TCalcMemberRec* ed = PlanMemberAt(f, l.RunEndIdx);
  // Without both segments nothing is written, and the work records keep the values of the wall
  // before.
  if (!st || !ed) return;
  ws.CurMemberName = st->WallName;
  w.LineGirderName = st->GirderName;
  // Decided before the girder name may be cleared below, as the test needs the name. Floor 1
  // counts as foundation whatever the name.
  w.IsFoundationWall = (!w.LineGirderName.empty() && IsFootingName(w.LineGirderName.view())) || f == 1;
  w.WallTopSt = st->WallHeightStart;
  w.WallTopEd = ed->WallHeightEnd;
  // A wall whose height was entered stands on its own: no girder on its line.
  if (!w.IsFoundationWall && (w.WallTopSt < kNotSet || w.WallTopEd < kNotSet)) w.LineGirderName.clear();
  // A level of 9000 or less counts as entered, a greater one as not entered.
  w.WallTopGivenSt = w.WallTopSt <= kUnsetLevel;
  w.WallTopGivenEd = w.WallTopEd <= kUnsetLevel;
  if (!w.WallTopGivenSt) w.WallTopSt = st->TopLevelStart;
  if (!w.WallTopGivenEd) w.WallTopEd = ed->TopLevelEnd;
  // One entered end serves both. With 2.5 entered at the start only, the far end first gets its
  // segment's top level and is then set to 2.5, so these two lines must follow the defaults above.
  if (w.WallTopGivenSt && !w.WallTopGivenEd) w.WallTopEd = w.WallTopSt;
  if (w.WallTopGivenEd && !w.WallTopGivenSt) w.WallTopSt = w.WallTopEd;
  w.LineBeamTopSt = ed->TopLevelStart;
  w.LineBeamTopEd = ed->TopLevelEnd;
}

void WallSpec_Load() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  ws.CurShiyoPage = kShiyoPageW;
  const std::int32_t slot = SpecNoOf(ws.CalcShiyoType, kShiyoPartWall, ws.CalcFloor);
  ws.CurShiyoNo = slot;
  // The column depends on the wall's name as well as on the slot, so CurMemberName must already be
  // that of this wall.
  w.SpecColumnIdx = LongestDesignatedPage(kShiyoPageW, slot, ws.CurMemberName.view());
  TSpecRecordCache& spec = SpecCacheOf(ws);
  for (int k = 0; k < kShiyoGradeColumns; ++k) {
    // The row is kept in the cache as well, where the lines after the loop read row 0 again.
    spec.ShiyoRow[k] = spec.ShiyoCell(k, slot, w.SpecColumnIdx);
    const TShiyoWRec& r = spec.ShiyoRow[k].W;
    ws.GradeNames[k] = r.GradeName.view();
    w.BlindWiden[k] = r.BlindingDepth;
    w.GravelWiden[k] = r.SubBaseDepth;
    // Every row in turn: the options of row 9 remain.
    w.WallNoFloorJoint = r.NoJointPerFloor;
    w.WallPitchNoPlusOne = r.NoVertPitchPlusOne;
    w.OpenVertFullHeight = r.OpenVertAsWallVert;
  }
  // The U-bar settings come from row 0, unlike the three options above, which keep the last row's
  // value.
  w.UBarMode = spec.ShiyoRow[0].W.UBarMode;
  w.UBarOpenModes = spec.ShiyoRow[0].W.OpenModes.view();
}

bool WallLst_Load() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  TLineMemberWork& l = LineWork();
  TGirderWork& g = GirderWork();
  const TWallLstRec* rec = nullptr;
  for (const TWallLstRec& r : ListCacheOf(ws).WallLst)
    if (r.Name.view() == ws.CurMemberName.view()) rec = &r;
  // Returns before anything is written. An empty name fails even if the list holds an entry with
  // an empty name.
  if (!rec || ws.CurMemberName.empty()) return false;

  l.WallThick1 = rec->ThickTop;
  ws.MemberThickness = rec->ThickTop;
  w.WallThick2 = rec->ThickBottom;
  w.TaperText = rec->TaperHeight;
  const TLstBarRow* rows[10] = {&rec->VertOuter, &rec->VertInner, &rec->HorzOuter, &rec->HorzInner,
                                &rec->TieBar,    &rec->VertTaper, &rec->HorzTaper, &rec->OpenVert,
                                &rec->OpenHorz,  &rec->OpenDiag};
  // The order of the rows is fixed: other wall code picks them by number, such as 0 for the outer
  // vertical and 2 for the outer horizontal bars.
  for (int k = 0; k < 10; ++k) w.WallBarRows[k] = *rows[k];
  w.WallLayout = rec->Layers;
  // The entry holds the row number as a value to be rounded; the thicknesses below are all read
  // from that one row.
  g.SubBaseRow = static_cast<std::int32_t>(Round(rec->BelowKind));
  const TSubBaseItems items = SubBaseRow_Read(g.SubBaseRow);
  g.BlindThk = items.Blind;
  g.GravelThk = items.Gravel;
  g.RubbleThk = items.Rubble;
  g.SubBaseThkTotal = items.Total;
  ws.ConcreteOn = rec->CalcConcrete;
  ws.KataOn = rec->CalcForm;
  ws.FootingEarthOn = rec->CalcSoil;
  ws.CurKataKind = rec->FormKind;
  // The entry counts its kinds from 1 and uses 0 for none given: 3 becomes kind 2, while 0 takes
  // the kind the specification gives this floor's walls.
  ws.CurConcKind = rec->ConcreteKind != 0 ? rec->ConcreteKind - 1
                                          : WallSpecConKind(ws.CalcFloor);
  ListCacheOf(ws).CurAddPart = rec->AddPart;
  return true;
}

void WallEnds_Load() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  TLineMemberWork& l = LineWork();
  TGirderWork& g = GirderWork();
  const std::int32_t f = ws.CalcFloor;
  // The girder's end look-ups, over the wall run's end nodes.
  ws.GirderNode1 = l.RunStartNode;
  ws.GirderNode2 = l.RunEndNode;
  GirderEndNodes();
  GirderEndFootings();
  // A column end deducts the column's formwork where the wall meets it.
  if (l.StNodeKind == 2 && g.FootListedSt) g.FootFormKindSt = ColumnKataKind_Of(l.StNodeName.view());
  if (l.EdNodeKind == 2 && g.FootListedEd) g.FootFormKindEd = ColumnKataKind_Of(l.EdNodeName.view());
  // Reset for every wall; otherwise an end with nothing above it would keep the kind found for an
  // earlier wall.
  w.UpPedFormKindSt = w.UpPedFormKindEd = kNoFormKind;
  // The floor above is looked up only while it lies within both the program's floor count and the
  // project's: with Kaisu1 = 5, f may be 6 at most.
  if (f < FloorCount && f + 1 < Bukken.Kaisu1 + 3) {
    if (!l.StNodeNameUp.empty()) w.UpPedFormKindSt = PedestalFormKind(f + 1, l.StNodeNameUp.view());
    if (!l.EdNodeNameUp.empty()) w.UpPedFormKindEd = PedestalFormKind(f + 1, l.EdNodeNameUp.view());
  }
}

}  // namespace vorn
