#pragma once
// The dimension chains round a new formwork frame and the name labels of the
// girders inside it. Every offset is a share of the frame's width W: the
// extension lines run from W/20 to W/5 outside the frame, the partial
// dimensions at W/8, the overall ones at W/5.

#include "composite/complex_model.h"

namespace vorn {

// Appends the dimensions of the current frame to FrameDimList and sets its
// dimension range; the end index goes to the information strip.
void BuildFrameDimensions(TComplexModel& m);

// Appends one label per girder polygon of the current frame that does not
// start along the room's perimeter, and sets its label range; leaves the
// W/15 rectangle round all the frame's segments in FrameWorkPtsC.
void BuildFrameLabels(TComplexModel& m);

}  // namespace vorn
