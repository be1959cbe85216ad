#pragma once
// The item columns the level-3 and level-4 concrete, formwork and earthwork
// pages show: concrete and formwork items whose project total is neither
// empty nor "0.00", and the extra earthwork items whose grand total is not 0.

#include <vector>

#include "results/totals/level_totals.h"

namespace vorn {

std::vector<int> ConcreteColumns(const TLevelTotals& t);
std::vector<int> FormworkColumns(const TLevelTotals& t);
// Extra items 4..10 in use; sets EarthExtraCount (EarthExtra_Count).
std::vector<int> ExtraColumns();

// More than five concrete or formwork items give the separate layout.
bool SeparateLayout(const TLevelTotals& t);

// The earthwork conditions: earthwork not left out, "土工事" ticked, and the ten
// grand totals plus those of the first two extra items not adding up to 0.
bool EarthworkWanted(const TLevelTotals& t, const std::vector<int>& extras);

}  // namespace vorn
