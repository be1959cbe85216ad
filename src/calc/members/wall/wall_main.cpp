/*
 * Runs the wall calculation for one floor: it clears the shared work, walks the wall runs with a
 * callback that carries each wall from its plan record to its committed result, then handles bulk
 * openings, totals and output files. The steps hand data to each other through the shared
 * workspaces rather than through arguments, so their order is part of the logic. Walls without a
 * list entry are collected by name and reported together at the end.
 */
#include "calc/members/wall/wall_main.h"

#include <algorithm>

#include "app/program_tables.h"
#include "calc/core/added_formulas.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_work_reset.h"
#include "calc/core/current_records.h"
#include "calc/core/level_files.h"
#include "calc/core/member_tail.h"
#include "calc/core/span_lookup.h"
#include "calc/core/spec_cache.h"
#include "calc/core/zatsu_code.h"
#include "calc/members/girder/geometry/line_member_placement.h"
#include "calc/members/girder/geometry/member_slope.h"
#include "calc/members/girder/geometry/plan_points.h"
#include "calc/members/girder/foundation_items.h"
#include "calc/members/girder/girder_text.h"
#include "calc/members/member_work.h"
#include "calc/members/wall/wall_bars.h"
#include "calc/members/wall/wall_bulk_openings.h"
#include "calc/members/wall/wall_commit.h"
#include "calc/members/wall/wall_concrete.h"
#include "calc/members/wall/wall_files.h"
#include "calc/members/wall/wall_formwork.h"
#include "calc/members/wall/wall_height.h"
#include "calc/members/wall/wall_lookups.h"
#include "calc/members/wall/wall_lower_girder.h"
#include "calc/members/wall/wall_negative_totals.h"
#include "calc/members/wall/wall_setback.h"
#include "calc/members/wall/wall_openings.h"
#include "calc/members/wall/wall_run_walk.h"
#include "calc/members/wall/wall_setup.h"
#include "calc/members/wall/wall_slit_bars.h"
#include "grid/plane_geometry.h"

namespace vorn {

namespace {

// Outlives the pass so that callers can read the names afterwards; the next pass clears it at its
// start.
std::vector<std::string> unlisted;

// Pressure walls ("EW" in any case) take the third lap table.
bool IsPressureWall(std::string_view name) {
  return name.size() >= 2 && (name[0] == 'E' || name[0] == 'e') && (name[1] == 'W' || name[1] == 'w');
}

void NameUnlisted(const std::string& name) {
  if (std::find(unlisted.begin(), unlisted.end(), name) == unlisted.end()) unlisted.push_back(name);
}

void CheckDimensions() {
  TCalcWorkspace& ws = CalcWork();
  const std::string place = FloorNames[ws.CalcFloor].str() + "   " + ws.CurMemberName.str();
  // The negated comparison also catches a value that is not a number. The user is only informed,
  // and the calculation of the wall goes on.
  if (!(ws.WallHeight > 0)) {
    CalcInform("高さがゼロか、マイナス値になっている壁があります\r\n" + place + "     壁長" + N2(ws.MemberLength) +
               "m\r\n" + WallHeading_Make(false));
  }
  if (!(ws.MemberLength > 0)) {
    CalcInform("壁長がゼロか、マイナス値になっている壁があります\r\n" + place + "     壁高" + N2(ws.WallHeight) +
               "m\r\n" + WallHeading_Make(false));
  }
}

// Calculates the wall whose run is in hand. Names, levels, counts and thickening pieces are reset
// first, because the work structures are shared by all walls of the floor and several later steps
// only add to them. Loading comes before geometry, geometry before quantities, and the commit
// comes last.
void OneWall() {
  TCalcWorkspace& ws = CalcWork();
  TWallWork& w = WallWork();
  TLineMemberWork& l = LineWork();
  TGirderWork& g = GirderWork();
  l.StNodeName.clear();
  l.EdNodeName.clear();
  l.StNodeNameUp.clear();
  l.EdNodeNameUp.clear();
  g.EndBottomSt = g.EndBottomEd = g.UpBottomSt = g.UpBottomEd = 0;
  w.SideLengthMode = 0;
  w.BelowSLDepth = w.BelowSLVolume = 0;
  l.EarthworkMode = 0;
  w.ThickPieceCount = w.LowerThickCount = 0;
  std::fill(std::begin(w.ThickLength), std::end(w.ThickLength), 0.0f);
  std::fill(std::begin(w.WallThickHeight), std::end(w.WallThickHeight), 0.0f);
  ws.PlaceCount = 1;

  WallRecord_Read();
  WallOpenings_Collect();
  WallSpec_Load();
  if (!WallLst_Load()) {
    // Without its list entry the wall would take the previous wall's
    // thicknesses and kinds: it is left out and named once.
    NameUnlisted(ws.CurMemberName.str());
    return;
  }
  WallEnds_Load();
  // The girder under the wall once the members at its ends are known: the
  // overlap of a thickening ends at their faces.
  WallLowerGirder_Find();
  WallHeight_Calc();
  l.LineMemberMode = kLineWall;
  LineMemberPlacement();
  MemberSlopeGeometry();
  SetbackWall_Adjust();
  WallOpenType_Set();
  CalcLine_Clear();
  SubRec_Clear();
  CheckDimensions();
  WallUpperThick_Collect();
  // With an entered wall top the pieces are zeroed while their count stays; the formwork skips
  // entries that have no length or height.
  if (w.WallTopGivenSt || w.WallTopGivenEd) {
    std::fill(std::begin(w.ThickLength), std::end(w.ThickLength), 0.0f);
    std::fill(std::begin(w.WallThickHeight), std::end(w.WallThickHeight), 0.0f);
  }

  // Taken before the second placement further down, so the floor's wall area uses the dimensions
  // of the wall itself.
  const float keptL = ws.MemberLength, keptH = ws.WallHeight;
  const bool misc = ZatsuCode_Of(ws.CurMemberName.view()) > 0;
  // Miscellaneous walls add nothing to the floor's plan length, wall length or wall area, and are
  // committed by a separate routine.
  if (!misc) {
    if (l.LineShape == 0.0f) {
      w.FloorPlanLength += Distance(GeomPoint{l.PlaceStX, l.PlaceStY}, GeomPoint{l.PlaceEdX, l.PlaceEdY});
      w.FloorWallLength += keptL;
    } else if (l.LineShape == 2.0f) {
      w.FloorPlanLength +=
          ArcLength_Calc(l.PlaceStX, l.PlaceStY, l.PlaceArcCX, l.PlaceArcCY, l.PlaceEdX, l.PlaceEdY, l.PlaceArcR);
      w.FloorWallLength += keptL;
    }
  }

  WallConcrete_Calc();
  WallFormwork_Calc();
  WallSubBaseItems();
  WallEarthwork();
  ws.CalcLineNo = 0;
  WallEndIron_Collect();
  WallBars_Calc();
  WallSlitIdx_Collect();
  // Emptied for each wall before the slit bars run, so no detail text of the previous wall is
  // carried along.
  w.SlitDetailBuf = TWallSlitLengthTmpRec{};
  WallSlitBars();

  EvalAddConcrete();
  EvalAddFormwork();
  const bool pressure = IsPressureWall(ws.CurMemberName.view());
  // The welding limit and lap term of all ten specification rows must be in place before the added
  // reinforcement is evaluated.
  for (int k = 0; k < 10; ++k) {
    const TShiyoWRec& r = ws.SpecRecords->ShiyoRow[k].W;
    ws.AddWeldFrom[k] = r.WeldFrom;
    ws.AddLapTerm[k] = (pressure ? r.LapPressureVert : r.LapOrdinaryVert).view();
  }
  EvalAddRebar();

  // The excavation outline replaces the wall's own layout; its earthwork is
  // the one kept.
  l.EarthworkMode = 1;
  // Saved here because the placement that follows recomputes the clear length for the excavation
  // outline.
  w.WallClearLenKept = l.SlopedClearLength;
  LineMemberPlacement();
  MemberSlopeGeometry();
  WallEarthwork();

  if (misc) {
    WallMemberZatsu_Commit();
  } else {
    WallMember_Commit();
    // Gross area with openings not taken off: a wall of 5.00 by 2.75 adds 13.75.
    w.FloorWallArea = static_cast<float>(w.FloorWallArea + static_cast<long double>(keptL) * keptH);
  }
  // Advances only for walls that were calculated; an unlisted wall returns earlier and uses no
  // number.
  ++ws.WallSeq;
}

}  // namespace

const std::vector<std::string>& UnlistedWalls() { return unlisted; }

// Driver entry for the floor set in the workspace. The floor number is checked before it indexes
// any table, and all wall tables are emptied before the walk, so a repeated run does not add to
// the results of an earlier one.
void WallCalcMain() {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t f = ws.CalcFloor;
  TCalcWorkspace::CheckFloor(f);
  CalcWork_Reset();
  TWallWork& w = WallWork();
  w = TWallWork{};
  LineWork() = TLineMemberWork{};
  GirderWork() = TGirderWork{};
  // Has to follow the reset of the wall work, which would otherwise wipe the setting.
  w.OpeningAdjSides = ws.IsOpeningSideJoin;
  ws.WallSlitLengths.Free();
  ws.WallSlitDetails.Free();
  ws.WallGirderMinus = TCalcWorkspace::TBeamDeductTable{};
  ws.WallGirderMinus.Floor = f;
  for (auto& table : ws.WallJointKata) std::fill(std::begin(table), std::end(table), 0.0f);
  MemberLists_Free();
  ws.WallSeq = 0;
  HonsuList_Free();
  unlisted.clear();

  if (!ws.PlanMembers[f].Empty() && !ListCacheOf(ws).WallLst.Empty()) WallRuns_Walk(OneWall);
  // Receives the unlisted names, so it has to run after the walk has gathered them and before they
  // are reported.
  BulkOpenings_Pass(unlisted);
  WallTotals_HoldAtZero();
  if (!unlisted.empty()) {
    std::string names;
    for (const std::string& n : unlisted) names += (names.empty() ? "" : ", ") + n;
    CalcInform(FloorNames[f].str() + ": 壁リストにない壁は計算しません: " + names);
  }

  MemberResult_Tail();
  ZatsuLines_Write();
  ZatsuSub_Write();
  WallFloorFiles_Write();
}

void InstallWallDriver() { InstallCalcDriver(skWall, WallCalcMain); }

}  // namespace vorn
