/*
 * Counts bars in whole millimetres, so the division is exact.
 */
#include "app/pitch_count.h"

#include "app/rounding.h"

namespace vorn {

std::int32_t Honsu_ByPitch(float length, std::int32_t pitch) {
  if (pitch == 0) return 0;
  const std::int64_t mm = Round(static_cast<long double>(length) * 1000.0L);
  std::int64_t spaces = mm / pitch;
  // 1.05 m at 200: 5 spaces, 50 left, hence 7 bars.
  if (mm % pitch > 0) ++spaces;
  return static_cast<std::int32_t>(spaces + 1);
}

}  // namespace vorn
