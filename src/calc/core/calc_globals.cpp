/*
 * Defines the calculation's shared flags and strip-footing values, starting at zero or empty.
 */
#include "calc/core/calc_globals.h"

namespace vorn {

std::uint8_t NamesMatchedFlag = 0;
std::int32_t CheckItemIndex = 0;
std::string AbnormalText;
std::uint8_t StripFootingMode = 0;
TStripBaseValues StripBase{};

}  // namespace vorn
