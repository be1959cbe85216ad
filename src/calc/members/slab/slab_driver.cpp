#include "calc/members/slab/slab_driver.h"

#include <set>
#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/added_formulas.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_drivers.h"
#include "calc/core/calc_work_reset.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/level_build.h"
#include "calc/core/level_files.h"
#include "calc/core/option_items.h"
#include "calc/core/zatsu_code.h"
#include "calc/core/member_tail.h"
#include "calc/members/footing/footing_work.h"
#include "calc/members/slab/slab_edge_analysis.h"
#include "calc/members/slab/slab_edge_links.h"
#include "calc/members/slab/slab_earthwork.h"
#include "calc/members/slab/slab_files.h"
#include "calc/members/slab/slab_formulas.h"
#include "calc/members/slab/slab_outline.h"
#include "calc/members/slab/slab_result.h"
#include "calc/members/slab/slab_side.h"
#include "calc/members/slab/slab_spec.h"
#include "calc/members/slab/slab_sub_base.h"
#include "calc/members/slab/slab_work.h"

namespace vorn {

namespace {

inline constexpr std::int32_t kBelowNone = 0;
inline constexpr std::int32_t kBelowNoItems = 16;

// What the slab driver does not compute yet, as the run's end message names it.
inline constexpr char kSlabNotComputed[] = "鉄筋";

std::string SlabPlaceText(const TCalcWorkspace& ws) {
  return FloorNames[ws.CalcFloor].str() + "       (#" + std::to_string(ws.CurListIndex + 1) + ")    " +
         ws.CurMemberName.str() + "\r\n";
}

// Tells once per name and floor that a slab has no list entry; it is not computed.
void TellUnlisted(std::set<std::string>& told) {
  const TCalcWorkspace& ws = CalcWork();
  if (!told.insert(ws.CurMemberName.str()).second) return;
  CalcInform("リスト部に登録されていないスラブがあります\r\n" + SlabPlaceText(ws) + "このスラブは計算しません。");
}

// The sub-base item codes of the region's row that apply (names not empty), by position 1..10.
std::int32_t BelowItemCode(const TSlabWork& w, int k) {
  if (w.BelowItemRow < 1 || w.BelowItemRow > 15) return 0;
  const std::int32_t c = RangeBelow.Parts[w.BelowItemRow - 1].Items[k - 1];
  if (c < 1 || c > 10 || RangeBelow.Names[c - 1].empty()) return 0;
  return c;
}

void ComputeFloor(const TSlabSide& side, float& slabArea, float& groundArea) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  TRecordList<TFszSlabRec>& regions = side.Regions(ws, ws.CalcFloor);
  std::set<std::string> unlisted;

  SlabEdgeLinks_Build(side);
  // Pre-pass: every listed slab leaves its edge data on its segments, so that
  // the main pass can look at its neighbours.
  for (std::size_t i = 0; i < regions.Count(); ++i) {
    ws.CurListIndex = static_cast<std::int32_t>(i);
    const TFszSlabRec& region = regions[i];
    if (region.Name.empty()) continue;
    ws.CurMemberName = region.Name;
    if (!SlabList_Load(side, region)) continue;
    w.Mode.IsOuterSpan = 0;
    SlabOutline_Build(side);
    SlabOutline_Build(side);
    SlabRegionSeg_Build(side);
    w.Mode.SlabEdgePrePass = 1;
    SlabEdgeAnalysis(side);
  }
  w.Mode.SlabEdgePrePass = 0;
  slabArea = groundArea = 0;

  for (std::size_t i = 0; i < regions.Count(); ++i) {
    w.SlabBelowItemFlags = "0000000000";
    ws.CurListIndex = static_cast<std::int32_t>(i);
    const TFszSlabRec& region = regions[i];
    float areaL = 0, areaS = 0;
    if (region.Name.empty()) continue;

    ws.CurMemberName = region.Name;
    SlabShiyo_Select(side);
    if (!SlabList_Load(side, region)) {
      TellUnlisted(unlisted);
      continue;
    }
    w.Mode.IsOuterSpan = 0;
    SlabOutline_Build(side);
    SlabOutline_Build(side);

    w.SlabBelowItemFlags = "0000000000";
    if (region.BelowCode != kBelowNoItems && region.BelowCode != kBelowNone)
      for (int k = 1; k <= 10; ++k)
        if (const std::int32_t c = BelowItemCode(w, k)) w.SlabBelowItemFlags[static_cast<std::size_t>(c - 1)] = '1';

    SlabEdgeAnalysis(side);
    CalcLine_ClearInit();
    CalcLine_Clear();
    SubRec_Clear();
    ws.PlaceCount = 1;

    if (!(ws.SlabLongSide > 0 && ws.SlabShortSide > 0))
      CalcInform("面積がゼロになっているか、辺の長さがマイナスになっているスラブがあります\r\n" + SlabPlaceText(ws));
    ws.SlabLongSide = Round2(ws.SlabLongSide);
    ws.SlabShortSide = Round2(ws.SlabShortSide);
    areaL = ws.SlabLongSide;
    areaS = ws.SlabShortSide;

    SlabConcrete_Calc(region);
    if (region.BelowCode == kBelowNone) SlabFormwork_Calc(region);
    ws.CalcLineNo = 0;
    EvalAddConcrete();
    EvalAddFormwork();
    for (int g = 0; g < 10; ++g) {
      ws.AddWeldFrom[g] = w.SpecWeldFromSize[g];
      ws.AddLapTerm[g] = w.SpecLapText[g].view().substr(0, 5);
    }
    EvalAddRebar();

    // The outer evaluations: without the excavation allowance for the
    // sub-base items, with it for the earthwork; the spans of the first stay.
    w.Mode.IsOuterSpan = 1;
    w.Mode.IsNoYobori = 1;
    SlabOutline_Build(side);
    SlabEdgeAnalysis(side);
    if (region.BelowCode != kBelowNoItems && region.BelowCode != kBelowNone) {
      for (int k = 1; k <= 10; ++k) {
        const std::int32_t c = BelowItemCode(w, k);
        if (c == 1) {
          SlabBlinding_Calc(region);
          SlabBlindingForm_Calc();
        } else if (c == 2) {
          SlabGravel_Calc(region);
        } else if (c == 3) {
          SlabRubble_Calc(region);
          SlabRubbleForm_Calc();
        } else if (c >= 4) {
          SlabSubBaseItem_Calc(region, k, c);
        }
      }
    }
    const float keptL = ws.SlabLongSide, keptS = ws.SlabShortSide;
    w.Mode.IsNoYobori = 0;
    SlabOutline_Build(side);
    SlabEdgeAnalysis(side);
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
  TSlabWork& w = SlabWork();
  const TSlabSide& side = kSlabSide;
  CalcWork_Reset();
  SlabSheetLenList().clear();
  ws.SlabBeamDeduct = TCalcWorkspace::TBeamDeductTable{};
  ws.SlabBeamDeduct.Floor = ws.CalcFloor;
  const bool run = side.Regions(ws, ws.CalcFloor).Count() > 0 && side.List(ws).Count() > 0;
  MemberLists_Free();
  w.Mode = TSlabSpanMode{};
  HonsuList_Free();

  float slabArea = 0, groundArea = 0;
  if (run) {
    try {
      ComputeFloor(side, slabArea, groundArea);
    } catch (const TSlabOutlineError& e) {
      // Nothing of the floor is kept: the run stops once the user has read why.
      CalcInform(e.what());
      CalcAbortFlag = 1;
      return;
    }
  }

  MemberResult_Tail();
  ZatsuLines_Write();
  ZatsuSub_Write();
  SlabFloorFiles_Write(slabArea, groundArea);
}

void InstallSlabDriver() { InstallCalcDriver(skSlab, SlabCalcMain, kSlabNotComputed); }

}  // namespace vorn
