#pragma once
// The extra excavation width (余掘) by the estimating rules' pattern.

namespace vorn {

// The extra width in m for an excavation of `depth` m by YoboriPattern:
//   6: 0.4 (d <= 1.5), 0.9 (<= 2), 1.2 (<= 3), 1.5 beyond;
//   5: 0.5 (d < 1.5), else d x 0.5 / 2 + 0.5;
//   4: YoboriFixed as a number (a text that is none throws TCalcError);
//   3: 0.5 (d < 1.5), d x 0.3 / 2 + 0.5 (d < 5), else d x 0.6 / 2 + 0.5;
//   1, 2: d x 0.3 / 2 + 0.4 (d <= 2), d x 0.3 / 2 + 0.6 (pattern 1) or + 0.5
//   (pattern 2) for d <= 5, d x 0.6 / 2 + 0.6 beyond.
// Any other pattern is computed as 1 and 2 but gives 0 for 2 < d <= 5.
float ExcavationAllowance(float depth);

}  // namespace vorn
