#pragma once
// The vertical section view (PaintBox2 in modes 0 to 3): the scale and
// origin that fit the parts of the floors in view, the dotted level and
// grid lines, and every section part as a filled polygon, walls with their
// openings and, in mode 3, their slits. In modes 2 and 3 this is the wall
// elevation on which openings and slits are placed.

#include <cstdint>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// First and last floor whose parts set the scale, by mode. In mode 0 without
// N8 it ticks N7.
struct TFloorRange {
  std::int32_t First = 1, Last = 1;
};
TFloorRange SectionFloorRange(const TComplexModel& m, TComplexViewState& v);

// SectionPixPerMm and the origin for a PaintBox2 of width x height. A bad
// index notes its message and leaves scale and origin as they were; an
// extent without width or height (nothing in range) gives scale 0.
void CrossSectionBestRatio(const TComplexModel& m, TComplexViewState& v, int width, int height);

// The background lines: every floor's level across the box, and the tagged
// grid marks of the current floor up the box.
void DrawSectionGridV(platform::gfx::TCanvas& c, const TComplexModel& m, const TComplexViewState& v);

// The background lines and the parts of the floors in view: crossed girders
// and walls first, then girders along the line, then the rest; in mode 3
// per floor the current floor once more on top; in mode 1 the lines last.
// The walk leaves ViewFloor and SectionPartIndex as they were.
void DrawSectionMembersV(platform::gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v);

// One part: `which` 1 the part (ViewFloor, SectionPartIndex), 0 the one
// highlighted before; other values nothing.
void DrawUniPartV(platform::gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v, std::int32_t which);
// One part of one floor, as DrawUniPartV draws it.
void DrawSectionPart(platform::gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v, std::int32_t floor,
                     std::int32_t index);

// A placed opening whose size row carries its placement pair, on the wall
// part `part` of `floor`: cut out of the wall's fill and outlined when
// active, its name written in mode 2 on the current floor.
void DrawSetFixtureV(platform::gfx::TCanvas& c, TComplexModel& m, TComplexViewState& v, std::int32_t floor,
                     std::int32_t part, std::int32_t row);

}  // namespace vorn
