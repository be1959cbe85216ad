#pragma once
// The clear length of a girder or wall run: between the faces of what stands
// at its two ends (the column on the end node, else the members that meet
// there), the mean over the run's two long faces, along the face arcs for an
// arc run. The calculation takes it for the member's length, and the windows
// that place openings on walls measure a wall by it, so that one wall has
// one length wherever it is measured. Each caller finds the faces' ends on
// its own outline of the run; this measures them.

#include "grid/plane_geometry.h"

namespace vorn {

// Where the two long faces of a run end: face k runs from Start[k] to End[k].
struct TClearFaces {
  GeomPoint Start[2];
  GeomPoint End[2];
};

// The circle an arc run's faces follow: its centre and the radius of each face.
struct TFaceArcs {
  GeomPoint Centre;
  float Radius[2];
};

// A straight run: the mean of the two faces' lengths.
long double MemberClearLength(const TClearFaces& faces);
// An arc run: the mean of the two face arcs, each running counter-clockwise
// about the centre from its start to its end (ArcLength_Calc).
long double MemberClearLength(const TClearFaces& faces, const TFaceArcs& arcs);

}  // namespace vorn
