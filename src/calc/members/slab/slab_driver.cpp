/*
 * Runs the slab calculation for one floor. After the edge links and the pre-pass, each region that
 * SlabMember_Begin accepts goes through concrete, formwork and bars with its inner spans, then
 * through sub-base and earthwork with outer spans. These steps share the spans in the calculation
 * workspace, so their order matters. Results and floor areas gather over the regions, and the
 * files are written only once the whole floor has been computed.
 */
#include "calc/members/slab/slab_driver.h"

#include <set>
#include <string>

#include "calc/core/calc_drivers.h"
#include "calc/core/calc_work_reset.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/level_files.h"
#include "calc/core/member_tail.h"
#include "calc/core/zatsu_code.h"
#include "calc/members/slab/slab_earthwork.h"
#include "calc/members/slab/slab_bar_counts.h"
#include "calc/members/slab/slab_bar_lines.h"
#include "calc/members/slab/slab_edge_analysis.h"
#include "calc/members/slab/slab_edge_links.h"
#include "calc/members/slab/slab_files.h"
#include "calc/members/slab/slab_formulas.h"
#include "calc/members/slab/slab_outline.h"
#include "calc/members/slab/slab_passes.h"
#include "calc/members/slab/slab_result.h"
#include "calc/members/slab/slab_side.h"
#include "calc/members/slab/slab_work.h"

namespace vorn {

namespace {

void ComputeFloor(const TSlabSide& side, float& slabArea, float& groundArea) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  TRecordList<TFszSlabRec>& regions = side.Regions(ws, ws.CalcFloor);
  std::set<std::string> unlisted;

  SlabEdgeLinks_Build(side);
  SlabPrePass(side);
  slabArea = groundArea = 0;

  for (std::size_t i = 0; i < regions.Count(); ++i) {
    const TFszSlabRec& region = regions[i];
    if (!SlabMember_Begin(side, static_cast<std::int32_t>(i), unlisted)) continue;
    // Taken now because SlabEdgeAnalysis overwrites both spans further down, while the floor area
    // at the end needs the inner ones.
    const float areaL = ws.SlabLongSide, areaS = ws.SlabShortSide;

    SlabConcrete_Calc(region);
    if (region.BelowCode == kBelowFormwork) SlabFormwork_Calc(region);
    // Set once before both directions, so that the lines of direction 2 follow those of direction
    // 1.
    ws.CalcLineNo = 0;
    for (std::int32_t d = 1; d <= 2; ++d) {
      SlabBarCounts(side, d);
      SlabBarLines(side, d);
    }
    SlabAddedLines_Eval();

    // The outer evaluations: without the excavation allowance for the
    // sub-base items, with it for the earthwork; the spans of the first stay.
    w.Mode.IsOuterSpan = 1;
    w.Mode.IsNoYobori = 1;
    SlabOutline_Build(side);
    SlabEdgeAnalysis(side);
    if (HasSubBaseItems(region)) SlabSubBase_Calc(region);
    const float keptL = ws.SlabLongSide, keptS = ws.SlabShortSide;
    w.Mode.IsNoYobori = 0;
    SlabOutline_Build(side);
    SlabEdgeAnalysis(side);
    // The earthwork needs both pairs: with 5 by 4 dug and 4 by 3 kept, the backfill area is 20 -
    // 12 = 8.
    w.SlabDigSpanL = ws.SlabLongSide;
    w.SlabDigSpanS = ws.SlabShortSide;
    ws.SlabLongSide = keptL;
    ws.SlabShortSide = keptS;
    SlabEarthwork_Calc(region);

    if (ZatsuCode_Of(ws.CurMemberName.view()) != 0) {
      SlabZatsuResult_Add();
    } else {
      SlabResult_Add();
      (IsSlabOnGrade(ws.CurMemberName.view()) ? groundArea : slabArea) += areaL * areaS;
    }
  }
}

}  // namespace

void SlabCalcMain() {
  TCalcWorkspace& ws = CalcWork();
  const TSlabSide& side = kSlabSide;
  CalcWork_Reset();
  SlabSheetLenList().clear();
  // SlabEdgeAnalysis adds to this table and appends to the sheet list, so both must start empty or
  // an earlier run would count again.
  ws.SlabBeamDeduct = TCalcWorkspace::TBeamDeductTable{};
  ws.SlabBeamDeduct.Floor = ws.CalcFloor;
  float slabArea = 0, groundArea = 0;
  if (!SlabFloor_Compute(side, [&] { ComputeFloor(side, slabArea, groundArea); })) return;

  MemberResult_Tail();
  ZatsuLines_Write();
  ZatsuSub_Write();
  SlabFloorFiles_Write(slabArea, groundArea);
}

void InstallSlabDriver() { InstallCalcDriver(skSlab, SlabCalcMain); }

}  // namespace vorn
