/*
 * Computes the earthwork of one slab from the ground level, the slab's bottom level and the
 * sub-base thickness. The depth between ground and underside decides the branch: zero or more
 * gives excavation, backfill and surplus soil, less gives fill. It relies on SlabDigSpanL and
 * SlabDigSpanS holding the spans with the excavation allowance, and the terms holding those kept
 * out of the backfill. Quantities are built as formula texts and then evaluated.
 */
#include "calc/members/slab/slab_earthwork.h"

#include <cmath>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/formula_text.h"
#include "calc/members/footing/footing_work.h"
#include "calc/members/member_work.h"
#include "calc/members/slab/slab_outline.h"
#include "calc/members/slab/slab_work.h"
#include "plan/model/fsz_records.h"

namespace vorn {

namespace {

inline constexpr std::int32_t kBelowNone = 0;
inline constexpr std::int32_t kBelowNoItems = 16;
inline constexpr float kUnsetLevel = 9000.0f;

void Clear(TItemBlock& item) { item.Result.clear(); }

// A line whose formula is evaluated, then its quantity text; the quantity
// text ends "=" + result, with the member count unless `bare`.
void WriteResultLine(TItemBlock& item, const std::string& formula, bool bare) {
  // The value goes through its text before it is multiplied by the places, so the result follows
  // from the number as written.
  const std::string q = Num_Str2(static_cast<float>(StoreFormulaText(item.Formula, formula))) + "*" + PlaceText();
  item.Result = Num_Str2(static_cast<float>(CalcFormulaValue(q)));
  item.Qty = bare ? "=" + item.Result.str() : "=" + item.Result.str() + "*" + PlaceText();
}

// "-" + a, or "+" + a without its sign when the text of a is negative.
std::string Minus(const std::string& a) { return !a.empty() && a[0] == '-' ? "+" + a.substr(1) : "-" + a; }

}  // namespace

void SlabEarthwork_Calc(const TFszSlabRec& region) {
  const TCalcWorkspace& ws = CalcWork();
  // Read at the time of the call, so the workspace spans must already be back at those without the
  // allowance.
  SlabEarthwork_Calc(region, TEarthworkTerms{ws.SlabLongSide, ws.SlabShortSide, nullptr});
}

void SlabEarthwork_Calc(const TFszSlabRec& region, const TEarthworkTerms& terms) {
  TCalcWorkspace& ws = CalcWork();
  TSlabWork& w = SlabWork();
  TCalcLineRec& line = CurCalcLine;
  if (!ws.FootingEarthOn || region.BelowCode == kBelowNone || region.BelowCode == kBelowNoItems ||
      ws.CalcFloor > Bukken.Kaisu1 + 1) {
    for (TItemBlock* item : {&line.Nekiri, &line.Morido, &line.Sukitori, &line.Umemodoshi, &line.Zando}) Clear(*item);
    return;
  }

  // Ground level: the mean GL of the corners at footings or at no member.
  const float floorGL = FloorGL(ws.CalcFloor);
  long double sum = 0;
  int counted = 0;
  // The first point above 9000 ends the outline. Corners at a member that is not a footing are
  // left out of the mean, and a node without its own GL counts with the floor's.
  for (int k = 0; k < kSlabEdgeSlots && region.SPoint[k] <= 9000; ++k) {
    const TFszColumnRec* node = PlanNodeAt(ws.CalcFloor, RealNode(region.SPoint[k]));
    if (!node) continue;
    const std::string_view name = node->Name.view();
    if (!name.empty() && !IsFootingName(name)) continue;
    sum += node->GLLevel > kUnsetLevel ? floorGL : node->GLLevel;
    ++counted;
  }
  // With no usable corner the floor's GL stands in, which also avoids a division by zero.
  const float ground = counted > 0 ? static_cast<float>(sum / counted) : floorGL;

  if (w.SlabSlopeMode == kSlabLevelUnset) {
    // The slab's mean top level, one thickness above its bottom.
    long double top = 0;
    if (std::fabs(w.SlabSlope) >= 0.001f && counted > 0) {
      for (int k = 0; k < counted && k < kSlabEdgeSlots; ++k)
        top += (static_cast<long double>(w.EdgeTopStart[k]) + w.EdgeTopEnd[k]) / 2;
      top /= counted;
    }
    // Without a slope the top stays 0, so a thickness of 0.2 gives a bottom of -0.2. In the other
    // slope modes the level is used as already set.
    w.SlabBottomLevel = static_cast<float>(top - ws.MemberThickness);
  }
  // With ground at 0, bottom at -0.2 and a sub-base of 0.1, d is 0.3 and soil is dug. With ground
  // at -0.5, d is -0.2 and 0.2 is filled.
  const float d = ground - w.SlabBottomLevel + w.SubBaseTotal;

  if (d >= 0) {
    // Without the callback the footing area is 0 and its term drops out of both formulas.
    const float footing = terms.FootingArea ? terms.FootingArea() : 0.0f;
    const std::string dug = Num_Str2(w.SlabDigSpanL) + "*" + Num_Str2(w.SlabDigSpanS);
    const std::string depth = Num_Str2(d);
    const std::string minusFooting = footing != 0 ? "-" + Num_Str2(std::fabs(footing)) : std::string();
    WriteQuantityLine(footing != 0 ? "(" + dug + minusFooting + ")*" + depth : dug + "*" + depth, PlaceText(),
                      line.Nekiri.Formula, line.Nekiri.Qty, line.Nekiri.Result);
    // Normally negative, as the dug area is the larger one; Minus turns it round. Kept 12 and dug
    // 20 give -8, and the formula then begins with +8.
    const float a = terms.KeptL * terms.KeptS - w.SlabDigSpanL * w.SlabDigSpanS;
    WriteResultLine(line.Umemodoshi,
                    Minus(Num_Str2(a)) + "*" + depth + (footing != 0 ? minusFooting + "*" + depth : std::string()),
                    false);
    // Has to come last, since it subtracts the finished backfill result from the finished
    // excavation result.
    WriteResultLine(line.Zando, line.Nekiri.Result.str() + Minus(line.Umemodoshi.Result.str()), false);
  } else {
    // Fill covers the slab's own spans, without the excavation allowance; -d makes the height
    // positive.
    WriteResultLine(line.Morido, Num_Str2(ws.SlabLongSide) + "*" + Num_Str2(ws.SlabShortSide) + "*" + Num_Str2(-d),
                    true);
  }
}

}  // namespace vorn
