#pragma once
// The slab's concrete and soffit formwork lines as formula texts the
// estimator can check, with their openings, steps (段差) and the sides of
// thickened girders the slab meets; and the routines every slab formula
// step shares.

#include <cstdint>
#include <string>

namespace vorn {

struct TFszSlabRec;

// Area of plan opening i of the region (its text with L, l, S, s set to the spans).
float SlabOpenArea_Eval(const TFszSlabRec& region, std::int32_t i);

// The opening deduction text: "-" + plan openings (over 0.5 m², or all with
// the option to deduct small ones too) and "-" + the list openings whose
// flag is set (concrete flags, else formwork flags). With `positiveOnly`
// the plan part is written only when its sum is above 0.
std::string SlabOpenDeduction(const TFszSlabRec& region, bool concreteFlags, bool positiveOnly = false);

// Splits step i's size text into StepSizeA, StepSizeB and StepHeight.
void SlabStep_Split(const TFszSlabRec& region, std::int32_t i);
// Outer and inner face areas of step i after its split.
float SlabStepOuter_Area(const TFszSlabRec& region, std::int32_t i, bool withThickness);
float SlabStepInner_Area(const TFszSlabRec& region, std::int32_t i);

void SlabConcrete_Calc(const TFszSlabRec& region);
void SlabFormwork_Calc(const TFszSlabRec& region);

}  // namespace vorn
