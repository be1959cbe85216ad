#pragma once
// The wall under the cursor on the wall elevation, the elevation-to-plan
// conversion along it, and the previews of the opening being placed: a
// catalogue opening following the mouse, or a free opening spanned from the
// wall's corner, each drawn with an inverting pen so that drawing it again
// takes it away, while a dot on the plan shows the same point of the wall.

#include <cstdint>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Finds the wall part under (x, y) metres of the section, makes it the
// current part (ViewFloor, SectionPartIndex, its box in WallBoxX1 ...
// WallBoxY2) and, where the mode highlights, marks it yellow, takes the mark
// off the one before and selects its member on the plan. Nothing is redrawn
// while the cursor stays on the same part. `section` and `plan` may be null.
void PickElevationWall(platform::gfx::TCanvas* section, platform::gfx::TCanvas* plan, TComplexModel& m,
                       TComplexViewState& v, float x, float y);

// The plan point `along` metres from the start of the current wall part's
// member; false (nothing changed) for a member that is neither straight nor
// an arc, or without its line.
bool WallPosToPlan(const TComplexModel& m, const TComplexViewState& v, float along, GeomPoint& plan);

// The preview of the catalogue opening ChosenOpening at the pixel (x, y) of
// the elevation, snapped; "pixpermmv異常" without a scale or step,
// "DrawFixtureV/fxobj" without that row.
void DrawFixtureV(platform::gfx::TCanvas& section, platform::gfx::TCanvas* plan, TComplexModel& m,
                  TComplexViewState& v, int x, int y);

// Takes the outline of the opening being placed off the elevation: the
// catalogue opening ChosenOpening, or the free opening last shown, drawn
// again where it was shown (pen mode NOT undoes it).
void EraseFixtureV(platform::gfx::TCanvas& section, const TComplexModel& m, TComplexViewState& v);

// The free opening from the picked wall's corner to the pixel (x, y), or of
// the typed size FreeOpeningW x FreeOpeningH: into OpeningTemplate, its size
// into Edit4Text, its preview drawn. False (after "pixpermmv異常") when the
// elevation has no scale: nothing is built.
bool ElevationPixelToPos(platform::gfx::TCanvas& section, TComplexModel& m, TComplexViewState& v, int x, int y);

}  // namespace vorn
