#pragma once
// The openings of the wall in hand: their collection from the placed openings
// of the floor, their perimeters and the lengths of their sides on the wall's
// ends and top.

#include <cstdint>
#include <string_view>

#include "calc/core/wall_work.h"

namespace vorn {

// WallOpeningList := the placed openings on any segment of the wall run
// (RunStartIdx .. RunEndIdx), in plan-list order; free-size ("FX") names
// become their size texts; equal name and position are one entry with a count.
void WallOpenings_Collect();
// The same over segments first..last of the floor's plan; free-size names
// become their size texts shortened (trailing zeros, "8888" as W or H) or
// as they stand. A free size without its record is told ("FX異常") and kept.
void WallOpenings_CollectOn(std::int32_t first, std::int32_t last, bool shortenSizes);
// Adds the entry to WallOpeningList, or its count to the earlier entry of
// the same name and position.
void WallOpenings_Merge(const TWallOpeningEntry& e);

// The perimeter of the opening in hand without the sides on the wall edges
// it reaches (perimeter mode), or, in side mode, the sum of its U-bar side
// lengths (UBarSideLengths).
float OpeningPerimeter_Calc(std::string_view name, std::int32_t position);

// Lengths of the opening's sides on the wall's start end, far end and top.
float OpeningLeftSide(std::string_view name, std::int32_t position);
float OpeningRightSide(std::string_view name, std::int32_t position);
float OpeningTopSide(std::string_view name, std::int32_t position);

}  // namespace vorn
