/*
 * Rebuilds the border counts and outer-end flags of one slab part from its region outlines. Three
 * passes share the segments' detail records: the first resets both fields, the second adds one for
 * each valid outline slot of a named region, and the third sets OuterEnd where the count is
 * exactly one. The order matters, because the count is kept as digits in the record itself and is
 * read back between passes.
 */
#include "plan/editor/auto_outer_ends.h"

#include <string>


namespace vorn {

namespace {

// The outline slots of a region end at the first slot above this.
constexpr std::int32_t kOutlineEnd = 9000;
constexpr std::int32_t kOutlineSlots = 20;

// Empty text and text with any non-digit give 0; "12" runs 1, then 1 * 10 + 2 = 12.
std::int32_t DigitsValue(const std::string& s) {
  std::int32_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

void SetOuterEndsAutomatically(TFszModel& m, std::int32_t part) {
  if (part != kPartMatSlabs && part != kPartSlabs) return;
  const bool slabs = part == kPartSlabs;
  auto detail = [&](std::int32_t r, std::int32_t s) -> TFszSRDetailRec& {
    return slabs ? m.SlabSRDetail[r][s] : m.RPlateSRDetail[r][s];
  };
  const std::int32_t rows = m.GBWGroupnumber < kFszLineCapacity ? m.GBWGroupnumber : kFszLineCapacity;
  auto segs = [&](std::int32_t r) {
    return m.GBWMemberNum[r] < kFszSegmentCapacity ? m.GBWMemberNum[r] : kFszSegmentCapacity;
  };
  for (std::int32_t r = 0; r < rows; ++r)
    for (std::int32_t s = 0; s < segs(r); ++s) {
      detail(r, s).OuterEnd = 0;
      detail(r, s).BorderCount = "0";
    }
  const TFszSlabRec* regions = slabs ? m.SlabRegion : m.RPlateRegion;
  const std::int32_t count = LiveRegionCount(slabs ? m.SlabCount : m.RPlateCount);
  for (std::int32_t i = 0; i < count && i < kFszRegionCapacity; ++i) {
    const TFszSlabRec& region = regions[i];
    if (region.Name.empty()) continue;
    for (std::int32_t k = 0; k < kOutlineSlots; ++k) {
      const std::int32_t r = region.EdgeRow[k], s = region.EdgeSeg[k];
      // An index above 9000 in either half ends the outline, whereas a negative or otherwise
      // out-of-range one just drops its own slot.
      if (r > kOutlineEnd || s > kOutlineEnd) break;
      if (r < 0 || r >= rows || s < 0 || s >= segs(r)) continue;
      TFszSRDetailRec& d = detail(r, s);
      d.BorderCount = std::to_string(DigitsValue(d.BorderCount.str()) + 1);
    }
  }
  for (std::int32_t r = 0; r < rows; ++r)
    for (std::int32_t s = 0; s < segs(r); ++s) detail(r, s).OuterEnd = detail(r, s).BorderCount.str() == "1" ? 1 : 0;
}

}  // namespace vorn
