#pragma once
// Mode 4 (付帯部材, attached members) on the composite-member plan: a girder,
// wall, slab run, reference line or crossing point built out from an
// existing member. The click runs in steps (EditStage): 0 picks the edge the
// hover highlighted as the reference, 1 moves the base point onto a second
// reference or starts placing, 2 places the member (cut at both ends) with
// its two nodes, its reference line and, but for slab runs, the member and
// its four points. The mouse move of steps 1 and 2 draws the preview.

#include <cstdint>
#include <vector>

#include "composite/complex_model.h"
#include "composite/window/edit/attach_geometry.h"
#include "composite/window/edit/complex_plan_mouse.h"
#include "composite/window/views/complex_view_state.h"

namespace vorn {

inline constexpr char kNoRefCrossingMessage[] = "基準参照線と交差しません！";

// The mouse move in steps 1 and 2: NameRow from ListBox1's selected row,
// then the preview and the highlight of the step.
void AttachModeStep(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, int px, int py);
// The plain click of mode 4 in the current step.
void AttachModeClick(TComplexModel& m, TComplexViewState& v, const TPlanClickLink& link, std::int32_t shift, int px,
                     int py);

// What step 2 adds to the floor: two nodes at the ends of the axis and the
// reference line between them (line id one above the floor's last one, 1
// without one); with `kind` not a slab run, the member named `name` on that
// line and its four corners. Returns the new line's id.
std::int32_t AddAttachedMember(TComplexModel& m, std::int32_t floor, GeomPoint start, GeomPoint end,
                               const TAttachCorners& corners, std::int32_t kind, const std::string& name);

}  // namespace vorn
