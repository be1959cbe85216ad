#pragma once
// The bar lines of a slab or mat slab for one bar direction, from the counts
// of SlabBarCounts: the top bars, then the bottom bars, each as mesh bars,
// through bars, ﾄｯﾌﾟ pieces at both edges, middle pieces and bent bars of
// the end strips and the centre strip. Every line gets its formula, joints
// (lap lengths or pressure welds), quantity and result, and its bar-count
// records.

#include <cstdint>

namespace vorn {

struct TSlabSide;

// Writes the lines of direction 1 (short) or 2 (long) from CalcLineNo on.
void SlabBarLines(const TSlabSide& side, std::int32_t direction);

}  // namespace vorn
