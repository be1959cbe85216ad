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

}  // namespace vorn
