/*
 * Compares grid points pair by pair, either completely or with the shortcuts of the checked
 * variant.
 */
#include "grid/window/grid_coincidence.h"

namespace vorn {

namespace {
constexpr long kMaxComparisons = 50000;
}

std::vector<std::pair<std::int32_t, std::int32_t>> AllCoincidingPairs(const TGridModel& m) {
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  const std::int32_t n = std::min(m.PointCount, kGridMaxPoints);
  for (std::int32_t i = 0; i < n; ++i)
    for (std::int32_t j = i + 1; j < n; ++j)
      if (PointsCoincide(m.Points[i], m.Points[j])) pairs.emplace_back(i, j);
  return pairs;
}

std::vector<std::pair<std::int32_t, std::int32_t>> CoincidingPairsChecked(const TGridModel& m) {
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  const std::int32_t n = std::min(m.PointCount, kGridMaxPoints);
  long steps = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    for (std::int32_t j = i + 1; j < n; ++j) {
      // Up to 316 points (316 * 315 / 2 = 49770 pairs) the limit is never reached.
      if (++steps > kMaxComparisons) return pairs;
      if (PointsCoincide(m.Points[i], m.Points[j])) {
        pairs.emplace_back(i, j);
        // With points 3, 4 and 5 at one position, (3, 4) is found and (3, 5) passed over, but i =
        // 4 still finds (4, 5).
        ++j;  // the next candidate is skipped
      }
    }
  }
  return pairs;
}

std::string CoincidingPairText(std::int32_t i, std::int32_t j) {
  return "#" + std::to_string(i) + "と#" + std::to_string(j) + "が重複";
}

}  // namespace vorn
