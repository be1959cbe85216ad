#include "results/pages/item_columns.h"

#include <algorithm>

#include "results/pages/report_options.h"
#include "results/totals/level_total_all.h"

namespace vorn {

namespace {

std::vector<int> UsedItems(const TTotalCell (&totals)[kKindCount]) {
  std::vector<int> out;
  for (int i = 0; i < kKindCount; ++i)
    if (!totals[i].empty() && totals[i] != "0.00") out.push_back(i);
  return out;
}

}  // namespace

std::vector<int> ConcreteColumns(const TLevelTotals& t) { return UsedItems(t.Lvl4ItemTotal.Con); }
std::vector<int> FormworkColumns(const TLevelTotals& t) { return UsedItems(t.Lvl4ItemTotal.Kata); }

std::vector<int> ExtraColumns() {
  EarthExtra_Count();
  std::vector<int> out;
  const TLevelTotals& t = LevelTotals();
  for (int x = kExtraFirst; x <= kExtraLast; ++x)
    if (CellValue(t.Lvl4GrandSum.Extra[x]) != 0) out.push_back(x);
  return out;
}

bool SeparateLayout(const TLevelTotals& t) {
  return ConcreteColumns(t).size() > 5 || FormworkColumns(t).size() > 5;
}

bool EarthworkWanted(const TLevelTotals& t, const std::vector<int>& extras) {
  if (ReportOptions.NoEarth || !ReportOptions.Contents[3]) return false;
  TTotalCell sum;
  ResetCell(sum, TCellFormat::Two);
  for (int e = 0; e < kEarthCount; ++e) AddToCell(sum, CellValue(t.Lvl4GrandSum.Earth[e]), TCellFormat::Two);
  for (std::size_t i = 0; i < extras.size() && i < 2; ++i)
    AddToCell(sum, CellValue(t.Lvl4GrandSum.Extra[extras[i]]), TCellFormat::Two);
  return CellValue(sum) != 0;
}

}  // namespace vorn
