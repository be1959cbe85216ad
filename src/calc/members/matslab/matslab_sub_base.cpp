/*
 * Hands each sub-base line to the slab's matching routine, with the footing overlap as a ready
 * formula term for blinding, gravel and the further items.
 */
#include "calc/members/matslab/matslab_sub_base.h"

#include <cmath>
#include <string>

#include "app/number_format.h"
#include "calc/members/matslab/footing_deduct.h"

namespace vorn {

namespace {

// "-" and the footings' overlap area of the mode, nothing without overlap.
std::string FootingText(std::int32_t mode) {
  const float a = FootingDeductArea_Of(mode);
  // The absolute value keeps the term to one minus sign whichever sign the area has.
  return a != 0 ? "-" + Num_Str2(std::fabs(a)) : std::string();
}

}  // namespace

void RPlateBlinding_Calc(const TFszSlabRec& region) { SlabBlinding_Calc(region, FootingText(kDeductBlinding)); }

void RPlateBlindingForm_Calc() { SlabBlindingForm_Calc(); }

void RPlateGravel_Calc(const TFszSlabRec& region) { SlabGravel_Calc(region, FootingText(kDeductGravel)); }

void RPlateRubble_Calc(const TFszSlabRec& region) { SlabRubble_Calc(region); }

void RPlateRubbleForm_Calc() { SlabRubbleForm_Calc(); }

// Further items share the gravel mode, so they get the same footing deduction as the gravel line.
void RPlateSubBaseItem_Calc(const TFszSlabRec& region, std::int32_t k, std::int32_t z) {
  SlabSubBaseItem_Calc(region, k, z, FootingText(kDeductGravel));
}

}  // namespace vorn
