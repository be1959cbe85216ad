#pragma once
// Points that share one position (within 0.001 on both axes of their stored
// coordinates, whatever their link field).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "grid/grid_model.h"

namespace vorn {

inline constexpr const char kCoincidingPointsMessage[] =
    "同じ位置に２つ以上の点が存在しているところがあります。再入力して下さい";

// Every pair i < j at one position.
std::vector<std::pair<std::int32_t, std::int32_t>> AllCoincidingPairs(const TGridModel& model);
// The check of the close and of the end of the span input: after a pair
// (i, j) the comparison for i goes on at j + 2, skipping one candidate; it
// stops after 50000 comparisons.
std::vector<std::pair<std::int32_t, std::int32_t>> CoincidingPairsChecked(const TGridModel& model);

// "#" + i + "と#" + j + "が重複".
std::string CoincidingPairText(std::int32_t i, std::int32_t j);

}  // namespace vorn
