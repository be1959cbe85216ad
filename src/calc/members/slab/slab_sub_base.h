#pragma once
// The sub-base lines under a slab on grade, one per item of its sub-base
// row: 捨コン with its formwork, 地業, ラップル with its formwork, and the
// further named items by their unit. A mat slab's lines take off the area
// of the footings it overlaps (`footing`, "-" and an area, placed after the
// openings).

#include <cstdint>
#include <string_view>

namespace vorn {

struct TFszSlabRec;

void SlabBlinding_Calc(const TFszSlabRec& region, std::string_view footing = {});
// Without formwork when the option leaves it out for the member's kind.
void SlabBlindingForm_Calc();
void SlabGravel_Calc(const TFszSlabRec& region, std::string_view footing = {});
void SlabRubble_Calc(const TFszSlabRec& region);
void SlabRubbleForm_Calc();
// Item z (4..10) at position k (1..10) of the slab's sub-base row.
void SlabSubBaseItem_Calc(const TFszSlabRec& region, std::int32_t k, std::int32_t z, std::string_view footing = {});

// The line builders of one member kind, by sub-base item.
struct TSubBaseSteps {
  void (*Blinding)(const TFszSlabRec& region);
  void (*BlindingForm)();
  void (*Gravel)(const TFszSlabRec& region);
  void (*Rubble)(const TFszSlabRec& region);
  void (*RubbleForm)();
  void (*Item)(const TFszSlabRec& region, std::int32_t k, std::int32_t z);
};

inline constexpr TSubBaseSteps kSlabSubBaseSteps{
    [](const TFszSlabRec& r) { SlabBlinding_Calc(r); },
    SlabBlindingForm_Calc,
    [](const TFszSlabRec& r) { SlabGravel_Calc(r); },
    SlabRubble_Calc,
    SlabRubbleForm_Calc,
    [](const TFszSlabRec& r, std::int32_t k, std::int32_t z) { SlabSubBaseItem_Calc(r, k, z); },
};

}  // namespace vorn
