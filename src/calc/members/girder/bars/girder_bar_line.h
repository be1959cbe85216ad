#pragma once
// The grade of a girder bar on the girder's specification page (the lines
// themselves are written through calc/core/bar_line.h).

#include <cstdint>

namespace vorn {

// The grade column of the size on the girder's page, left in CurShiyoPage
// and CurShiyoRow for the specification symbols of the bar's terms.
std::int32_t GirderGrade(std::int32_t size);

}  // namespace vorn
