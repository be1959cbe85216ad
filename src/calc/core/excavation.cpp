/*
 * Turns an excavation depth into the extra width beside it, choosing the formula by the global
 * YoboriPattern. The sums run in long double and are narrowed to float only on return.
 */
#include "calc/core/excavation.h"

#include "calc/core/calc_options.h"
#include "calc/core/calc_text.h"

namespace vorn {

float ExcavationAllowance(float depth) {
  const long double d = depth;
  long double result = 0;
  switch (YoboriPattern) {
    case 6:
      if (depth <= 1.5f) {
        result = 0.4L;
      } else if (depth <= 2.0f) {
        result = 0.9L;
      } else if (depth <= 3.0f) {
        result = 1.2L;
      } else {
        result = 1.5L;
      }
      break;
    case 5:
      // A depth of exactly 1.5 already takes the formula: 1.5 x 0.5 / 2 + 0.5 = 0.875, a jump from
      // 0.5.
      result = depth < 1.5f ? 0.5L : d * 0.5L / 2.0L + 0.5L;
      break;
    case 4:
      // Set in 積算基準's 余掘パタン説明 (the margin window).
      result = OptionNumber(YoboriFixed.view(), "余掘（ﾊﾟﾀﾝ4）の固定値", "積算基準の余掘パタン説明");
      break;
    case 3:
      if (depth < 1.5f) {
        result = 0.5L;
      } else if (depth < 5.0f) {
        result = d * 0.3L / 2.0L + 0.5L;
      } else {
        result = d * 0.6L / 2.0L + 0.5L;
      }
      break;
    default:
      if (depth <= 2.0f) {
        // Depth 2.0 still belongs here and gives 2.0 x 0.3 / 2 + 0.4 = 0.7, for patterns 1 and 2
        // alike.
        result = d * 0.3L / 2.0L + 0.4L;
      } else if (depth <= 5.0f) {
        if (YoboriPattern == 1) result = d * 0.3L / 2.0L + 0.6L;
        if (YoboriPattern == 2) result = d * 0.3L / 2.0L + 0.5L;
      } else {
        result = d * 0.6L / 2.0L + 0.6L;
      }
      break;
  }
  return static_cast<float>(result);
}

}  // namespace vorn
