/*
 * Builds the quantity formulas for the layers under a slab as text and writes each to its place in
 * CurCalcLine. Area, Layer and Perimeter assemble the text from the workspace spans, and
 * WriteQuantityLine fills formula, quantity and result. The spans and the sub-base values from the
 * list step must be set beforehand.
 */
#include "calc/members/slab/slab_sub_base.h"

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/current_records.h"
#include "calc/core/section_kind.h"
#include "calc/members/footing/footing_work.h"
#include "calc/members/slab/slab_formulas.h"
#include "calc/members/slab/slab_work.h"
#include "plan/model/fsz_records.h"

namespace vorn {

namespace {

inline constexpr std::int32_t kUnitCubic = 3;

// L "*" S D F: the area under the slab without its openings and the footings.
std::string Area(const TFszSlabRec& region, std::string_view footing) {
  const TCalcWorkspace& ws = CalcWork();
  return Num_Str2(ws.SlabLongSide) + "*" + Num_Str2(ws.SlabShortSide) + SlabOpenDeduction(region, true, true) +
         std::string(footing);
}

// "(" area ")*" thickness.
std::string Layer(const TFszSlabRec& region, float thickness, std::string_view footing = {}) {
  // The brackets make the thickness multiply the deductions as well as the gross area.
  return "(" + Area(region, footing) + ")*" + Num_Str3(thickness);
}

std::string Perimeter() {
  const TCalcWorkspace& ws = CalcWork();
  return Num_Str2(ws.SlabLongSide) + "*2+" + Num_Str2(ws.SlabShortSide) + "*2";
}

void Write(TItemBlock& item, const std::string& formula) {
  WriteQuantityLine(formula, PlaceText(), item.Formula, item.Qty, item.Result);
}

}  // namespace

void SlabBlinding_Calc(const TFszSlabRec& region, std::string_view footing) {
  Write(CurCalcLine.Sute, Layer(region, SlabWork().SubBaseBlinding, footing));
}

void SlabBlindingForm_Calc() {
  const TCalcWorkspace& ws = CalcWork();
  // Formwork is taken only when the option is on and there is a blinding layer; otherwise the line
  // stays as it was.
  if (!ws.IsSuteKata || !(SlabWork().SubBaseBlinding > 0)) return;
  if (ws.CalcSection == skRPlate ? ws.SuteKataNoRPlate : ws.SuteKataNoSlab) {
    // Only the result text is emptied here; formula and quantity are not touched.
    CurCalcLine.SuteKata.Result.clear();
    return;
  }
  Write(CurCalcLine.SuteKata, Perimeter());
}

void SlabGravel_Calc(const TFszSlabRec& region, std::string_view footing) {
  Write(CurCalcLine.Jigyo, Layer(region, SlabWork().SubBaseGravel, footing));
}

void SlabRubble_Calc(const TFszSlabRec& region) { Write(CurCalcLine.Rapple, Layer(region, SlabWork().SubBaseRubble)); }

void SlabRubbleForm_Calc() {
  // Without the brackets only the short-side term would be multiplied by the height.
  Write(CurCalcLine.RappleKata, "(" + Perimeter() + ")*" + Num_Str3(SlabWork().SubBaseRubble));
}

void SlabSubBaseItem_Calc(const TFszSlabRec& region, std::int32_t k, std::int32_t z, std::string_view footing) {
  const TSlabWork& w = SlabWork();
  // These bounds protect the table lookups below. Items 1 to 3 have lines of their own, so items 4
  // to 10 map to slots 0 to 6.
  if (z < 4 || z > 10 || k < 1 || k > 10 || w.BelowItemRow < 1 || w.BelowItemRow > 15) return;
  TCalcLineRec& line = CurCalcLine;
  const int slot = z - 4;
  std::string f;
  // An item measured by volume gets area times its thickness; every other unit gets the bare area.
  if (RangeBelow.Units[z - 1] == kUnitCubic) {
    f = Layer(region, RangeBelow.Parts[w.BelowItemRow - 1].Thickness[k - 1], footing);
  } else {
    f = Area(region, footing);
  }
  WriteQuantityLine(f, PlaceText(), line.SubBaseFormula[slot], line.SubBaseQty[slot], line.SubBaseResult[slot]);
}

}  // namespace vorn
