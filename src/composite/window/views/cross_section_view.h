#pragma once
// The girder cross-section of beam-thickening mode (PaintBox4): the picked
// girder cut square to its line a third of the way along it, as a
// rectangle whose sides are the signed distances of its faces from its
// reference line and whose top and bottom are those of its part in the
// vertical section, so that levels line up with the section beside it; the
// chosen thickened faces over it, the floor level and the reference line
// as the vertical axis with its name.

#include <cstdint>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Rebuilds SectionPartsH for the girder SelectedMember of the current floor
// in a box `boxWidth` wide: the rectangle (X d1, d1, d2, d2; Y top, bottom,
// bottom, top), CurMemberShape, CrossAxisName, the girder's label name and
// levels (from part CurSectionPart), CrossOriginX and CrossOriginY. Without a
// pick, without its line, or where the cut meets its outline fewer than
// twice, the list stays empty.
void BuildMashiSection(TComplexModel& m, TComplexViewState& v, int boxWidth);

// The rectangle filled yellow and outlined, the chosen faces of WorkMashi in
// its colour when MashiFacesShown, the dotted level of the floor's girders
// (FloorTopLevel) and the axis, and the axis name above that level; nothing
// while SectionPartsH is empty.
void DrawCrossSectionParts(platform::gfx::TCanvas& c, TComplexModel& m, const TComplexViewState& v, int boxWidth,
                           int boxHeight);

}  // namespace vorn
