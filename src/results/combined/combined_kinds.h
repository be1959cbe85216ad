#pragma once
// The row names of the combined pages: the fifteen member kinds of the
// totals in their order, the last three the open project's miscellaneous
// parts (ZatsuNames), and the ten earthwork items.

#include <string>

#include "results/totals/total_kind.h"

namespace vorn {

// "基礎" … "階段", then ZatsuNames[0..2]; "" outside 0..14.
std::string CombinedKindName(TotalKind kind);
// "捨コン" … "残土" (items 0..9); "" outside.
std::string CombinedEarthName(int item);

}  // namespace vorn
