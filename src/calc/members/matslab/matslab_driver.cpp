/*
 * Computes the mat slabs of one floor and writes the floor's files. RPlateCalcMain resets the
 * workspace and hands ComputeFloor to SlabFloor_Compute; ComputeFloor takes each region through
 * concrete, sub-base, bars and earthwork. The steps pass their values through the shared workspace
 * and slab work record, so their order matters.
 */
#include "calc/members/matslab/matslab_driver.h"

#include <set>
#include <string>

#include "calc/core/calc_drivers.h"
#include "calc/core/calc_work_reset.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/level_files.h"
#include "calc/core/member_tail.h"
#include "calc/members/matslab/footing_deduct.h"
#include "calc/members/matslab/matslab_bars.h"
#include "calc/members/matslab/matslab_earthwork.h"
#include "calc/members/matslab/matslab_sub_base.h"
#include "calc/members/slab/slab_edge_analysis.h"
#include "calc/members/slab/slab_edge_links.h"
#include "calc/members/slab/slab_formulas.h"
#include "calc/members/slab/slab_outline.h"
#include "calc/members/slab/slab_passes.h"
#include "calc/members/slab/slab_result.h"
#include "calc/members/slab/slab_side.h"
#include "calc/members/slab/slab_work.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace {

// The spans of one more evaluation of the outline under the given switches;
// the inner spans stay in force.
void TakeSpans(float& l, float& s) {
  // The outline steps leave their spans in SlabLongSide and SlabShortSide, so both are saved first
  // and put back once the new values are copied out.
  TCalcWorkspace& ws = CalcWork();
  const float keptL = ws.SlabLongSide, keptS = ws.SlabShortSide;
  SlabOutline_Build(kRPlateSide);
  SlabEdgeAnalysis(kRPlateSide);
  l = ws.SlabLongSide;
  s = ws.SlabShortSide;
  ws.SlabLongSide = keptL;
  ws.SlabShortSide = keptS;
}

float ComputeFloor() {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  const TSlabSide& side = kRPlateSide;
  TRecordList<TFszSlabRec>& regions = side.Regions(ws, ws.CalcFloor);
  std::set<std::string> unlisted;

  SlabEdgeLinks_Build(side);
  SlabPrePass(side);
  float area = 0;
  for (std::size_t i = 0; i < regions.Count(); ++i) {
    const TFszSlabRec& region = regions[i];
    if (!SlabMember_Begin(side, static_cast<std::int32_t>(i), unlisted)) continue;
    // Kept here so that the floor's area sums the spans as SlabMember_Begin left them, whatever
    // the later steps do.
    const float areaL = ws.SlabLongSide, areaS = ws.SlabShortSide;

    SlabConcrete_Calc(region);
    // The deduction takes no argument; its mode is set in the shared record beforehand.
    FootingDeductWork().FootingDeductMode = kDeductConcrete;
    DeductFootingsFromRPlate();
    if (region.BelowCode == kBelowFormwork) SlabFormwork_Calc(region);
    // A mat slab's sub-base lies under its inner spans.
    if (HasSubBaseItems(region)) SlabSubBase_Calc(region, kRPlateSubBaseSteps);
    // Reset once for both directions, so the lines of direction 2 follow those of direction 1.
    ws.CalcLineNo = 0;
    for (std::int32_t d = 1; d <= 2; ++d) {
      RPlateBarCounts(d);
      RPlateBarLines(d);
    }
    SlabAddedLines_Eval();

    // The spans to the members that carry the slab whatever their level, and
    // those dug out to the outer faces with the allowance, for the earthwork.
    const std::uint8_t anchorInGirder = w.SlabAnchorInGirder;
    // Forced to 1 for the support spans only; the kept value returns before the dig spans are
    // taken. Both evaluations must come before RPlateEarthwork_Calc, which reads the support
    // spans.
    w.SlabAnchorInGirder = 1;
    w.Mode.IsOuterSpan = 0;
    w.Mode.SkipBeamDeduct = 1;
    TakeSpans(w.RPlateSupSpanL, w.RPlateSupSpanS);
    w.SlabAnchorInGirder = anchorInGirder;
    w.Mode.SkipBeamDeduct = 0;
    w.Mode.IsOuterSpan = 1;
    w.Mode.IsNoYobori = 0;
    TakeSpans(w.SlabDigSpanL, w.SlabDigSpanS);
    RPlateEarthwork_Calc(region);

    SlabResult_Add();
    area += areaL * areaS;
  }
  return area;
}

}  // namespace

void RPlateCalcMain() {
  TCalcWorkspace& ws = CalcWork();
  const TSlabSide& side = kRPlateSide;
  CalcWork_Reset();
  // Emptied and stamped with the floor before the regions run, so no deduction of an earlier floor
  // remains.
  ws.RPlateBeamDeduct = TCalcWorkspace::TBeamDeductTable{};
  ws.RPlateBeamDeduct.Floor = ws.CalcFloor;
  float area = 0;
  if (!SlabFloor_Compute(side, [&] { area = ComputeFloor(); })) return;

  MemberResult_Tail();
  HonsuList_FileWrite();
  // The floor's summed area is written as a single float; floor 3 gives RAreaLen_3.vrn.
  platform::fs::WriteBlockFile(
      platform::fs::JoinPath(ws.WorkDir, "RAreaLen_" + std::to_string(ws.CalcFloor) + ".vrn"), area);
}

void InstallRPlateDriver() { InstallCalcDriver(skRPlate, RPlateCalcMain); }

}  // namespace vorn
