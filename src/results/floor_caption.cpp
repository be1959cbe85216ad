/*
 * Builds a fixed-width floor caption from the shared floor names; a floor outside 1..kMaxFloors
 * gives eight blanks instead of an out-of-range read.
 */
#include "results/floor_caption.h"

#include "app/number_format.h"
#include "app/program_tables.h"
#include "platform/text/cp932.h"

namespace vorn {

std::string ShortFloorCaption(std::int32_t floor) {
  if (floor < 1 || floor > kMaxFloors) return PadLeft("", 8);
  std::string name = FloorNames[floor].str();
  const std::size_t slash = platform::text::FindChar(name, '/');
  if (slash != std::string::npos) name.erase(slash);
  return PadLeft(name, 8);
}

}  // namespace vorn
