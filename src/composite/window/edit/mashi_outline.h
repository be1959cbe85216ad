#pragma once
// The plan outline of the beam thickening being entered (WorkMashi): its
// range and length fields and the quadrilateral the plan draws and the
// record stores, the girder's own width over the range, widened by the side
// thickness on the thickened side, or only the added strip for a side face
// alone. A straight girder is cut square to its line; on an arc girder the
// long edges are arcs round the line's centre. Positions along the girder
// are metres along its line (the section's x), as the range in the view
// state holds them.

#include "composite/complex_model.h"
#include "composite/window/views/complex_view_state.h"

namespace vorn {

// Completes WorkMashi for the girder SelectedMember of the current floor from
// MashiStart ... MashiEnd: the range fields (+672/+676, +56, +60, the length
// text "L" for the whole girder), the axis points, the four corners with the
// signed radius of each edge (0 straight) and the corner count 4. The faces
// (FaceCount, FaceCodes) decide the shape; two opposite faces or none leave
// the corners as they were. `sideThickness` in metres. A girder without its
// four corners gets MashiStatus -1 and is left out.
void BuildMashiOutline(TComplexModel& m, TComplexViewState& v, float sideThickness);

// The same for a stored record loaded into WorkMashi, with its own side
// thickness (Atsu2, mm); axis nodes at (0, 0) when the girder's line is not
// on the floor; an arc girder keeps its stored outline (range fields only).
void RebuildMashiOutline(TComplexModel& m, TComplexViewState& v);

}  // namespace vorn
