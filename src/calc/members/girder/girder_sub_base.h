#pragma once
// The items of one sub-base row (捨コン, 地業, ラップル, …) of the project's
// sub-base table as the girder routines read them.

#include <cstdint>

namespace vorn {

// Item codes of the sub-base table.
inline constexpr std::int32_t kSubBaseBlind = 1;   // 捨コン
inline constexpr std::int32_t kSubBaseGravel = 2;  // 地業
inline constexpr std::int32_t kSubBaseRubble = 3;  // ラップル

struct TSubBaseItems {
  float Blind = 0, Gravel = 0, Rubble = 0;  // the last slot of each code
  float Total = 0;                          // every counted slot
  bool HasRubble = false;
};

// Slots 1..10 of sub-base row `row` (1..15; any other row has no items). A
// slot whose item has no name counts as code 0 and is skipped, as are codes
// below 1. A rubble slot takes `nodeRubble` instead of its thickness when
// that is below 9999 (a rubble height entered on the plan).
TSubBaseItems SubBaseRow_Read(std::int32_t row, float nodeRubble = 9999.0f);

// The item code in slot 1..10 of sub-base row `row`: 0 for an empty slot, an
// item without a name and a row or slot out of range.
std::int32_t SubBaseSlotItem(std::int32_t row, std::int32_t slot);
// The thickness in that slot (0 out of range).
float SubBaseSlotThickness(std::int32_t row, std::int32_t slot);
// Item 1..10 is counted in m3 (unit 3); any other unit is an area.
bool IsVolumeSubBaseItem(std::int32_t item);

// The rubble height entered on the plan for node k of the floor (9999 none).
float NodeRubble(std::int32_t floor, std::int32_t k);

}  // namespace vorn
