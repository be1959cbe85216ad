#pragma once
// Points made by number: on a picked member segment (a length along it, a
// count of equal divisions, an X or a Y distance; the segment is split at
// them) and off any line (an offset from a marked node, or a length and an
// angle from one end of a picked segment).

#include <cstdint>
#include <vector>

#include "grid/plane_geometry.h"
#include "plan/model/fsz_model.h"

namespace vorn {

// Modes of the point on a line.
inline constexpr std::int32_t kXingByYDistance = 0;
inline constexpr std::int32_t kXingByLength = 1;
inline constexpr std::int32_t kXingByCount = 2;
inline constexpr std::int32_t kXingByXDistance = 3;

// The points that the value gives on segment (row, seg) in the mode, in
// order from the segment's start; empty when it gives none.
std::vector<GeomPoint> PointsOnSegment(TFszModel& m, std::int32_t row, std::int32_t seg, std::int32_t mode,
                                       float value);

}  // namespace vorn
