#pragma once
// The thickenings (増打) of the girder in hand as its quantities read them:
// the records GirderMashiIdx points at, and the length of a thickened
// stretch where it meets the footings at the girder's ends.

#include <vector>

#include "composite/mashicon_record.h"

namespace vorn {

// LengthCode values of a thickening.
inline constexpr float kMashiWhole = 55555.0f;      // the whole girder
inline constexpr float kMashiFromStart = 11111.0f;  // a stretch from the start
inline constexpr float kMashiToEnd = 22222.0f;      // a stretch to the end

// The girder's thickenings in GirderMashiIdx order, up to the first 9999.
std::vector<const TMashiconRec*> GirderThickenings();

// Over the whole girder: the length text "L" (any case) or the range 55555.
bool IsWholeGirderThickening(const TMashiconRec& m);

// The thickened length: the value of the length text, then, in this order,
// the whole-girder, from-start and to-end adjustments by the footing
// junction case at each end (a bottom layer stops at the footing in every
// junction but 1 and 3, a top or side layer only in case 5, a top layer only
// when the girder top is not the footing's base top).
float ThickeningLength(const TMashiconRec& m);

}  // namespace vorn
