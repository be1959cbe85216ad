#pragma once
// The current formwork frame unrolled: its perimeter laid out along one
// horizontal axis, one storey high, each straight run of one kind a panel of
// SectionPartsV, with the girders that lie along the perimeter as bands at
// the top; the scale and origin that centre it in the section box.

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"

namespace vorn {

// Fill colours of the panels ($00BBGGRR).
inline constexpr std::int32_t kElevColumnColour = 0x00EFEFEF;   // (239, 239, 239), bands alike
inline constexpr std::int32_t kElevWallColour = 0x00FAFAFA;     // (250, 250, 250), other kinds alike
inline constexpr std::int32_t kElevOpeningColour = 0x00E9DBB8;  // (184, 219, 233)
inline constexpr std::int32_t kElevSwColour = 0x00C8DCB8;       // (184, 220, 200)
inline constexpr float kElevBandDepth = 0.6f;                   // m

// The parts of a panel record: direction flag, kind and member.
inline std::int32_t PanelDirection(const TWorkMember& p) { return p.Header.ShapeCode; }
inline std::int32_t PanelKind(const TWorkMember& p) { return p.Header.Part; }
inline std::int32_t PanelMember(const TWorkMember& p) { return p.Header.Index; }

void ClearSectionPartsV(TComplexModel& m);

// Rebuilds SectionPartsV from the current frame for a section box of
// boxWidth x boxHeight pixels; sets FrameElevLength and FrameElevHeight in
// the model and the section scale and origin in the view. Nothing without a
// current frame.
void BuildFrameElevation(TComplexModel& m, TComplexViewState& v, int boxWidth, int boxHeight);

// Where a wall stands along its run, measured from the run's first node:
// from the nearest to the farthest crossing of the run (lengthened 10 m at
// both ends) with the wall's plan outline, or between the middles of the
// outline's edges 0-3 and 1-2 when the run crosses fewer than two edges of a
// four-point outline. `Crossings` counts the distinct crossing points, also
// for an arc wall.
struct TWallStretch {
  float Near = 0, Far = 0;
  std::int32_t Crossings = 0;
  bool Arc = false;
};
// False for an arc wall (its openings are not placed on the strip; its
// crossings are still counted), a wall whose run is not on the floor, and
// one without the two points.
bool WallStretchOnRun(TComplexModel& m, std::int32_t member, TWallStretch& s);

// An opening at `elevX` along its wall's run as a distance from the left end
// of the wall's panel: from the wall's near end on a panel that runs with
// the run, from its far end on one that runs against it.
float PanelOpeningOffset(const TWorkMember& panel, const TWallStretch& s, float elevX);

}  // namespace vorn
