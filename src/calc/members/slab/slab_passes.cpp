/*
 * Runs the common frame around the slab and mat-slab quantity steps. SlabFloor_Compute resets the
 * working state and calls the driver's `compute`, turning an outline error into a message and a
 * stop. SlabPrePass goes over the regions to leave edge data, and SlabMember_Begin prepares one
 * region for its quantity steps. The current region travels through CurListIndex and CurMemberName
 * in the shared workspace, so both are set before the list entry is loaded, and the list entry
 * before the outline is built.
 */
#include "calc/members/slab/slab_passes.h"

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/added_formulas.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_work_reset.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/member_tail.h"
#include "calc/core/current_records.h"
#include "calc/core/section_kind.h"
#include "calc/members/footing/footing_work.h"
#include "calc/members/slab/slab_edge_analysis.h"
#include "calc/members/slab/slab_edge_links.h"
#include "calc/members/slab/slab_outline.h"
#include "calc/members/slab/slab_spec.h"
#include "calc/members/slab/slab_sub_base.h"
#include "calc/members/slab/slab_work.h"

namespace vorn {

namespace {

void TellUnlisted(const TSlabSide& side, std::set<std::string>& told) {
  const TCalcWorkspace& ws = CalcWork();
  // The insertion fails for a name already in the set, so ten regions with the same unlisted name
  // give one message.
  if (!told.insert(ws.CurMemberName.str()).second) return;
  const bool mat = side.Section == skRPlate;
  CalcInform(std::string(mat ? "リスト部に登録されていない耐圧版があります\r\n"
                             : "リスト部に登録されていないスラブがあります\r\n") +
             SlabPlaceText() + (mat ? "この耐圧版は計算しません。" : "このスラブは計算しません。"));
}

}  // namespace

bool HasSubBaseItems(const TFszSlabRec& region) {
  return region.BelowCode != kBelowFormwork && region.BelowCode != kBelowNothing;
}

std::int32_t SubBaseItemAt(std::int32_t k) {
  // Positions k and item codes c both count from 1 while the tables count from 0. The row is
  // checked first because it indexes the table.
  const TSlabWork& w = SlabWork();
  if (w.BelowItemRow < 1 || w.BelowItemRow > 15) return 0;
  const std::int32_t c = RangeBelow.Parts[w.BelowItemRow - 1].Items[k - 1];
  if (c < 1 || c > 10 || RangeBelow.Names[c - 1].empty()) return 0;
  return c;
}

void SlabSubBase_Calc(const TFszSlabRec& region, const TSubBaseSteps& steps) {
  // The lines follow the order of the positions in the row, not the order of the item codes.
  // Blinding and rubble each bring their own formwork step along, and codes from 4 up share one
  // builder that is told position and code.
  for (std::int32_t k = 1; k <= 10; ++k) {
    const std::int32_t c = SubBaseItemAt(k);
    if (c == 1) {
      steps.Blinding(region);
      steps.BlindingForm();
    } else if (c == 2) {
      steps.Gravel(region);
    } else if (c == 3) {
      steps.Rubble(region);
      steps.RubbleForm();
    } else if (c >= 4) {
      steps.Item(region, k, c);
    }
  }
}

void SlabPrePass(const TSlabSide& side) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  TRecordList<TFszSlabRec>& regions = side.Regions(ws, ws.CalcFloor);
  for (std::size_t i = 0; i < regions.Count(); ++i) {
    ws.CurListIndex = static_cast<std::int32_t>(i);
    const TFszSlabRec& region = regions[i];
    if (region.Name.empty()) continue;
    ws.CurMemberName = region.Name;
    // Skipped without a message here; SlabMember_Begin tells the user about unlisted names.
    if (!SlabList_Load(side, region)) continue;
    // The edge data is taken from the inner spans, so a span mode left by an earlier step must not
    // reach the outline.
    w.Mode.IsOuterSpan = 0;
    SlabOutline_Build(side);
    SlabOutline_Build(side);
    SlabRegionSeg_Build(side);
    w.Mode.SlabEdgePrePass = 1;
    SlabEdgeAnalysis(side);
  }
  // SlabEdgeAnalysis is also called by SlabMember_Begin, where it must no longer run as the
  // pre-pass.
  w.Mode.SlabEdgePrePass = 0;
}

bool SlabMember_Begin(const TSlabSide& side, std::int32_t index, std::set<std::string>& told) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  const TFszSlabRec& region = side.Regions(ws, ws.CalcFloor)[static_cast<std::size_t>(index)];
  // One digit per item code, reset before the early returns so that no flags of the previous
  // region remain. A slab whose row names items 1 and 3 ends up with "1010000000".
  w.SlabBelowItemFlags = "0000000000";
  w.RPlateConLineNo = 10;
  ws.CurListIndex = index;
  if (region.Name.empty()) return false;
  ws.CurMemberName = region.Name;
  // Needs the section kind and the name set above, and comes before the list entry is loaded.
  SlabShiyo_Select(side);
  if (!SlabList_Load(side, region)) {
    TellUnlisted(side, told);
    return false;
  }
  w.Mode.IsOuterSpan = 0;
  SlabOutline_Build(side);
  SlabOutline_Build(side);
  // The sheet-length records of a slab's edges carry its sub-base items.
  if (side.Section == skSlab && HasSubBaseItems(region))
    for (std::int32_t k = 1; k <= 10; ++k)
      if (const std::int32_t c = SubBaseItemAt(k)) w.SlabBelowItemFlags[static_cast<std::size_t>(c - 1)] = '1';
  SlabEdgeAnalysis(side);
  // Clears the line block and the long-formula record only now, after the region has proved to be
  // named and listed, so the quantity steps start from empty lines.
  CalcLine_Clear();
  SubRec_Clear();
  ws.PlaceCount = 1;

  // Mat slabs are told of as slabs here.
  if (!(ws.SlabLongSide > 0 && ws.SlabShortSide > 0))
    CalcInform("面積がゼロになっているか、辺の長さがマイナスになっているスラブがあります\r\n" + SlabPlaceText());
  // Rounded after the check, so the check sees the exact spans; 3.456 becomes 3.46 for the
  // formulas. A member with a bad span is told of but still goes on.
  ws.SlabLongSide = Round2(ws.SlabLongSide);
  ws.SlabShortSide = Round2(ws.SlabShortSide);
  return true;
}

std::string SlabPlaceText() {
  const TCalcWorkspace& ws = CalcWork();
  return FloorNames[ws.CalcFloor].str() + "       (#" + std::to_string(ws.CurListIndex + 1) + ")    " +
         ws.CurMemberName.str() + "\r\n";
}

bool SlabFloor_Compute(const TSlabSide& side, const std::function<void()>& compute) {
  // Nothing of the floor is kept after an outline error: the run stops once
  // the user has read why.
  TCalcWorkspace& ws = CalcWork();
  // Both counts are taken before anything is freed. A floor with nothing to compute still has its
  // state reset and counts as a success.
  const bool run = side.Regions(ws, ws.CalcFloor).Count() > 0 && side.List(ws).Count() > 0;
  MemberLists_Free();
  SlabWork().Mode = TSlabSpanMode{};
  HonsuList_Free();
  if (!run) return true;
  // Only the outline error is handled here; other errors, such as TCalcError, pass on to the
  // caller.
  try {
    compute();
  } catch (const TSlabOutlineError& e) {
    CalcInform(e.what());
    CalcAbortFlag = 1;
    return false;
  }
  return true;
}

void SlabAddedLines_Eval() {
  TCalcWorkspace& ws = CalcWork();
  const TSlabWork& w = SlabWork();
  EvalAddConcrete();
  EvalAddFormwork();
  // The ten weld sizes and lap texts of the specification have to be copied before EvalAddRebar
  // runs, or it would work with those of an earlier member.
  for (int g = 0; g < 10; ++g) {
    ws.AddWeldFrom[g] = w.SpecWeldFromSize[g];
    ws.AddLapTerm[g] = w.SpecLapText[g].view();
  }
  EvalAddRebar();
}

}  // namespace vorn
