#pragma once
// A structural slit placed on the wall elevation (mode 3): the line the
// hover highlighted, stretched across the wall when it follows an opening's
// side, cut where it passes through openings of the wall and where it
// crosses slits already on it; every piece becomes one slit record of the
// wall's floor.

#include <cstdint>
#include <string>
#include <vector>

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// The slit line cut into pieces. Cuts counts the openings passed and the
// slits crossed; with none the one piece is the whole line.
struct TSlitSplit {
  SegmentRec Line{};
  std::int32_t Cuts = 0;
  std::vector<SegmentRec> Pieces;
};

// Cuts the line RefEdgeX1 ... RefEdgeY2 with position code SlitPosCode on
// the wall part (ViewFloor, SectionPartIndex) of the wall SelectedMember.
// An opening side (codes 4 and up) is first stretched from the wall's
// outline to its outline. An opening cuts where two of its corners lie on
// the line; a slit of the wall that crosses it splits it there.
TSlitSplit SplitSlitLine(const TComplexModel& m, const TComplexViewState& v);

// What the slit records carry of the side panel: the bar pattern (RadioGroup4
// row) and the slit type (ComboBox3 text).
struct TSlitSpec {
  std::int32_t BarPattern = 0;
  std::string TypeName;
};

// Places the slit: one record per piece appended to the slits of ViewFloor,
// "H" or "W" for an uncut slit along a wall edge (codes 0 ... 3), each piece
// drawn on `section` when given, its label point on the plan along the wall.
// A piece equal to an earlier record is taken away again, and every record
// of the floor with a numeric length below 0.001 m is removed. Then the data
// table is refilled and, on the current floor, the plan repainted. Nothing
// happens without the wall part.
void PlaceSlit(TComplexModel& m, TComplexViewState& v, const TSlitSpec& spec,
                       platform::gfx::TCanvas* section);

}  // namespace vorn
