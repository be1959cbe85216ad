#pragma once
// The girder run among its neighbours on its plan line: the run set-up that
// finds the previous and the next run (levels, faces, depths, bar rows at the
// adjoining ends) and the full-anchorage option of a neighbour's
// specification cell.

#include <cstdint>
#include <string_view>

namespace vorn {

// Fills the run's plan line and neighbour fields of GirderBars() and the
// run's own faces and FullAnchorage.
void GirderRun_Setup();

// 1 for an empty name; else the option 鉄筋は全定着とする of the
// specification cell (foundation-girder or girder page, the floor's slot, the
// column of the longest matching symbol) that applies to the name.
std::uint8_t Spec_FullAnchorage(std::string_view girderName);

// The offset of a run's axis from its plan line by the segment's rule
// (1 value - width/2, 2 width/2 - value, 3 value, else 0).
float GirderAxisOffset(std::int32_t rule, float value, float width);

}  // namespace vorn
