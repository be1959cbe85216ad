#pragma once
// The floor caption of the check list and reference-data rows: the floor's
// name up to its first "/" (the part naming the level above is left out),
// left-padded with blanks to 8 bytes.

#include <cstdint>
#include <string>

namespace vorn {

std::string ShortFloorCaption(std::int32_t floor);

}  // namespace vorn
