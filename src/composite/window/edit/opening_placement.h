#pragma once
// An opening placed on the wall elevation becomes a placed opening
// (TFixAllRec) on the plan, for the picked wall and every wall of its group,
// each at the same distance from its own wall's start: in the middle of a
// straight wall's thickness, on an arc wall's outer face.

#include <cstdint>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Where one wall puts an opening `along` metres from its start. False when a
// straight wall's perpendicular at that point misses its outline (`message`
// says so) or the wall's line or outline is not there.
struct TWallPoint {
  bool Found = false;
  GeomPoint Point{};
  std::string Message;
};
TWallPoint OpeningPointOnWall(TComplexModel& m, std::int32_t floor, const TComplexRec& wall, float along);
// The other way: how far from the wall's start `point` lies, measured as
// OpeningPointOnWall measures (along a straight wall's axis, round an arc
// wall's centre). False where the wall has no axis.
bool OpeningAlongWall(TComplexModel& m, std::int32_t floor, const TComplexRec& wall, GeomPoint point, float& along);

// Appends to the current floor's placed openings one copy of `workFix` (its
// name, position code, elevation X +28 and level +32 set by the caller) per
// wall of the current floor marked picked or grouped, with the wall's plan
// point (+36/+40 and +56/+60), its index, line and segment, and +68 = 1.
// `wallStart` is the elevation X of the picked wall's start. The walls and
// their line data are looked up on `sectionFloor`. A wall whose perpendicular
// misses its outline gets no record; its message is told. Each new label is
// drawn on `plan` when given. Returns the number of records added.
std::int32_t PlaceOpening(TComplexModel& m, TComplexViewState& v, std::int32_t sectionFloor,
                          const TFixAllRec& workFix, float wallStart, platform::gfx::TCanvas* plan);

}  // namespace vorn
