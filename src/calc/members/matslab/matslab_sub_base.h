#pragma once
// The sub-base lines under a mat slab: the slab's lines on the mat slab's
// inner spans, the 捨コン, 地業 and further items taking off the plan area of
// the footings they overlap (with the footings' 捨コン or 地業 margins); the
// ラップル lines as they are.

#include <cstdint>

#include "calc/members/slab/slab_sub_base.h"

namespace vorn {

struct TFszSlabRec;

void RPlateBlinding_Calc(const TFszSlabRec& region);
void RPlateBlindingForm_Calc();
void RPlateGravel_Calc(const TFszSlabRec& region);
void RPlateRubble_Calc(const TFszSlabRec& region);
void RPlateRubbleForm_Calc();
void RPlateSubBaseItem_Calc(const TFszSlabRec& region, std::int32_t k, std::int32_t z);

inline constexpr TSubBaseSteps kRPlateSubBaseSteps{RPlateBlinding_Calc, RPlateBlindingForm_Calc, RPlateGravel_Calc,
                                                   RPlateRubble_Calc,   RPlateRubbleForm_Calc,   RPlateSubBaseItem_Calc};

}  // namespace vorn
