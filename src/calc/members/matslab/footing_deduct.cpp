/*
 * Goes through the floor's plan nodes, outlines each footing, measures its overlap with the mat
 * slab's outline and, by FootingDeductMode, writes a negative concrete line or sums up an area.
 * The steps share one TFootingDeductWork: FootingOutline_Make fills it with the footing in hand,
 * and Levels and DeductText read it, so they must come after that call. A footing standing on the
 * slab bottom is outlined a second time with its margins. The mode must be set before
 * DeductFootingsFromRPlate runs; FootingDeductArea_Of does that itself.
 */
#include "calc/members/matslab/footing_deduct.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/number_format.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_records.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/core/plan_cache.h"
#include "calc/members/matslab/footing_outline.h"
#include "calc/members/matslab/footing_overlap.h"
#include "calc/members/matslab/rplate_outline_edges.h"
#include "calc/members/member_work.h"
#include "calc/members/slab/slab_work.h"

namespace vorn {

namespace {

inline constexpr char kDeductMemo[] = "F控除";

// How far the footing's concrete and the slab's overlap in height, and
// whether their sub-base ranges meet (the sub-base and excavation areas
// count only then).
struct TLevels {
  float Height = 0;
  bool SubBaseMeets = false;
};

// The height is the slab thickness less the part below the footing's bottom and the part above its
// base. Slab from -0.50 to -0.10 (thickness 0.40), base from -0.30 to 0.30: 0.40 - 0.20 - 0 =
// 0.20. Where the two only touch, it stays 0.
TLevels Levels() {
  const TFootingDeductWork& d = FootingDeductWork();
  const TSlabWork& w = SlabWork();
  const long double f = d.FootingBottom, g = f + d.FootingBaseHeight;
  const long double top = w.SlabTopLevel, bottom = w.SlabBottomLevel;
  TLevels l;
  if (top > f && bottom < g)
    l.Height = static_cast<float>(CalcWork().MemberThickness - std::max(0.0L, f - bottom) - std::max(0.0L, top - g));
  // Each range runs from the underside of its own sub-base to the top of its concrete; ranges that
  // only touch do not meet.
  l.SubBaseMeets = !(bottom - w.SubBaseTotal >= g || f - d.FootingSubBaseDepth >= top);
  return l;
}

// The footing's deduction text of the mode: the overlap area, times the
// overlap height for the concrete; empty when it lies outside or its overlap
// cannot be measured (the user is told).
std::string DeductText(const TFootingOverlap& o, float height) {
  // An area of 2.25 and a height of 0.375 give "-(2.25*0.375)". The area modes give the text
  // without a sign, because the result is summed as a positive area.
  const TFootingDeductWork& d = FootingDeductWork();
  const bool concrete = d.FootingDeductMode == kDeductConcrete;
  switch (o.Kind) {
    case TFootingOverlap::kInside:
      return concrete ? "-(" + Num_Str2(d.FootingPlanArea) + "*" + Num_Str3(height) + ")" : Num_Str2(d.FootingPlanArea);
    case TFootingOverlap::kPartial:
      return concrete ? "-(" + Num_Str2(o.E) + "*" + Num_Str2(o.H) + "*" + Num_Str3(height) + ")"
                      : Num_Str2(o.E) + "*" + Num_Str2(o.H);
    case TFootingOverlap::kFailed: {
      const TCalcWorkspace& ws = CalcWork();
      CalcInform("(#" + std::to_string(ws.CurListIndex + 1) + ").." + ws.CurMemberName.str() + "で基礎控除に失敗しました");
      return {};
    }
    default:
      return {};
  }
}

void WriteDeductLine(const std::string& text, std::string_view footing) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  TCalcLineRec& line = CurCalcLine;
  const int slot = w.RPlateConLineNo;
  // Checked before anything is written, since the slot indexes the line's fixed arrays.
  CheckAddLine(slot, ws.CurMemberName.view());
  const float v = static_cast<float>(StoreFormulaText(line.AddConFormula[slot], text));
  line.AddConQty[slot] = "=" + Num_Str2(v) + "*1";
  line.AddConResult[slot] = Num_Str2(v);
  line.AddConKind[slot] = ws.CurConcKind;
  line.AddConName[slot] = std::string(kDeductMemo) + std::string(footing);
  // Moves on to the next line, so the next footing does not overwrite this one.
  ++w.RPlateConLineNo;
}

}  // namespace

// One instance for the whole program; values of the last footing and the last mode remain until
// they are overwritten.
TFootingDeductWork& FootingDeductWork() {
  static TFootingDeductWork work;
  return work;
}

void DeductFootingsFromRPlate() {
  TCalcWorkspace& ws = CalcWork();
  TFootingDeductWork& d = FootingDeductWork();
  d.FootingDeductArea = 0;
  if (!ws.IsRminusF || !ws.PlanRecords) return;
  const std::vector<TOutlineEdge> slab = RPlateOutline_Edges();
  const float spanArea = ws.SlabLongSide * ws.SlabShortSide;
  const std::int32_t floor = ws.CalcFloor;
  const TRecordList<TFszColumnRec>& nodes = ws.PlanRecords->PlanNodes[floor];
  for (std::size_t k = 0; k < nodes.Count(); ++k) {
    const std::string name = nodes[k].Name.str();
    if (!IsFootingName(name)) continue;
    const std::int32_t node = static_cast<std::int32_t>(k);
    // Must be off for the first outline, or the margins of the previous footing would widen this
    // one.
    d.FootingMarginOn = 0;
    // A footing the list does not have has no size and no levels: it is left out.
    if (!FootingOutline_Make(name, floor, node)) continue;
    const TLevels levels = Levels();
    // The bottom level is known only after the first outline, hence the second call once the
    // margins are found. The levels taken before it still hold, because widening changes only the
    // plan sizes.
    d.FootingMarginOn = std::fabs(d.FootingBottom - SlabWork().SlabBottomLevel) < 0.001f ? 1 : 0;
    if (d.FootingMarginOn) {
      FootingMargins_Find(name);
      FootingOutline_Make(name, floor, node);
    }
    const TFootingOverlap overlap = FootingOverlap_Measure(slab, FootingOutline_Clean(), spanArea, d.FootingPlanArea);
    const std::string text = DeductText(overlap, levels.Height);
    if (text.empty()) continue;
    // Areas depend on the sub-base ranges meeting, concrete on a real overlap in height: a footing
    // can count for one and not for the other.
    if (d.FootingDeductMode != kDeductConcrete) {
      if (levels.SubBaseMeets) d.FootingDeductArea += static_cast<float>(CalcFormulaValue(text));
    } else if (levels.Height > 0) {
      WriteDeductLine(text, name);
    }
  }
}

float FootingDeductArea_Of(std::int32_t mode) {
  TFootingDeductWork& d = FootingDeductWork();
  // The mode stays set after the return, so a later concrete run has to set kDeductConcrete
  // itself. ExcavationPass is cleared again because FootingDims_Load widens by the excavation
  // allowance whenever it is on, whatever the mode.
  d.FootingDeductMode = mode;
  d.ExcavationPass = mode == kDeductExcavation ? 1 : 0;
  DeductFootingsFromRPlate();
  d.ExcavationPass = 0;
  return d.FootingDeductArea;
}

}  // namespace vorn
