#pragma once
// A girder or wall as the plan exported it to the composite window: the four
// corners of its outline and its clear length, measured as the plan and the
// calculation measure the member, so that a wall has one length in every
// window.

#include <cstdint>

#include "composite/complex_model.h"

namespace vorn {

// The first four corner points of the member's outline (c0-c3 its start
// edge, c1-c2 its end edge: c0 to c1 is one long face, c3 to c2 the other);
// false when it has fewer.
bool MemberCorners(const TComplexModel& m, std::int32_t floor, const TComplexRec& member, TComplexPtRec (&c)[4]);

// Its clear length between its corners (MemberClearLength), along the face
// arcs of an arc member; below 0 when it has fewer than four corners.
float ExportedClearLength(const TComplexModel& m, std::int32_t floor, const TComplexRec& member);

}  // namespace vorn
