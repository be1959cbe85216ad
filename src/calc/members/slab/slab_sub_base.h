#pragma once
// The sub-base lines under a slab on grade, one per item of its sub-base
// row: 捨コン with its formwork, 地業, ラップル with its formwork, and the
// further named items by their unit.

#include <cstdint>

namespace vorn {

struct TFszSlabRec;

void SlabBlinding_Calc(const TFszSlabRec& region);
void SlabBlindingForm_Calc();
void SlabGravel_Calc(const TFszSlabRec& region);
void SlabRubble_Calc(const TFszSlabRec& region);
void SlabRubbleForm_Calc();
// Item z (4..10) at position k (1..10) of the slab's sub-base row.
void SlabSubBaseItem_Calc(const TFszSlabRec& region, std::int32_t k, std::int32_t z);

}  // namespace vorn
