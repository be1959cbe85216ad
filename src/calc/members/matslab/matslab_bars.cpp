/*
 * Forwards the mat slab's bar work to the slab routines, naming kRPlateSide or the tables
 * SlabBarTables gives for it. No bar rule is held here, so a change in the slab routines reaches
 * mat slabs too.
 */
#include "calc/members/matslab/matslab_bars.h"

#include "calc/members/slab/slab_bar_counts.h"
#include "calc/members/slab/slab_bar_lines.h"
#include "calc/members/slab/slab_side.h"

namespace vorn {

void RPlateBarCounts(std::int32_t direction) { SlabBarCounts(kRPlateSide, direction); }

void RPlateBarLines(std::int32_t direction) { SlabBarLines(kRPlateSide, direction); }

// No side is passed: the result comes from the formula text by the slab's own rule.
float RPlateEndPartLength(std::string_view text) { return SlabEndPartLength(text); }

void RPlateBend_Centre(std::int32_t a, std::int32_t b, std::int32_t x) {
  SlabBend_Centre(SlabBarTables(kRPlateSide), a, b, x);
}

void RPlateBend_End(std::int32_t a, std::int32_t b, std::int32_t x) { SlabBend_End(SlabBarTables(kRPlateSide), a, b, x); }

void RPlateRevBend_Centre(std::int32_t a, std::int32_t b, std::int32_t x) {
  SlabRevBend_Centre(SlabBarTables(kRPlateSide), a, b, x);
}

void RPlateRevBend_End(std::int32_t a, std::int32_t b, std::int32_t x) {
  SlabRevBend_End(SlabBarTables(kRPlateSide), a, b, x);
}

}  // namespace vorn
