#pragma once
// Slants (roof pitches): the junctions of the picked lines become anchors
// whose heights the user enters; the heights of the nodes between anchors
// are then interpolated along the lines and the girder tops follow them.

#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Node marks of the slant tool.
inline constexpr std::int32_t kSlantCount = 10000;     // + picked-line ends at the node
inline constexpr std::int32_t kSlantAnchorAbove = 10002;
inline constexpr std::int32_t kSlantInterpolated = 20000;

// Counts the picked-line ends at every node (Status 10000 + n); nodes where
// picked lines meet are anchors (above 10002) and are drawn marked.
void MarkSlantNodes(TFszModel& m, platform::gfx::TCanvas* c);

// Heights between anchors along the picked lines, then along every line;
// girder tops of segments between anchors from those heights.
void ApplySlantHeights(TFszModel& m);

}  // namespace vorn
