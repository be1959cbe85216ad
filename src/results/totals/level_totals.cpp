#include "results/totals/level_totals.h"

#include <new>
#include <stdexcept>
#include <type_traits>

#include "platform/mem/huge_pages.h"

namespace vorn {

namespace {

template <class Cells>
void ResetCells(Cells& cells, TCellFormat format) {
  TTotalCell* first = reinterpret_cast<TTotalCell*>(&cells);
  const std::size_t n = sizeof(Cells) / sizeof(TTotalCell);
  for (std::size_t i = 0; i < n; ++i) ResetCell(first[i], format);
}

void ResetKindItemTotals(TKindItemTotals& cells) {
  ResetCells(cells.Con, TCellFormat::Two);
  ResetCells(cells.Kata, TCellFormat::Two);
  ResetCells(cells.ReBar, TCellFormat::Two);
  ResetCells(cells.Weld, TCellFormat::One);
  ResetCells(cells.Earth, TCellFormat::Two);
  ResetCells(cells.Extra, TCellFormat::Two);
}

}  // namespace

void TLevelTotals::RequireOrder(TTotalsOrder expected) const {
  if (Order != expected)
    throw std::logic_error("the total tables are in another kind order than their reader expects");
}

TLevelTotals& LevelTotals() {
  // The tables take 19.8 MB, mostly floors a project does not have: zeroed
  // memory from the system is only touched where a run writes, instead of
  // every byte being cleared before the first run. A run's writes are spread
  // over the whole table, so it lies on 2 MB pages: a first write to each
  // small page cost a page fault of its own. Default-initialising over the
  // zeroed memory sets the two counters and leaves every cell's bytes zero,
  // as value-initialising did.
  static_assert(std::is_trivially_destructible_v<TLevelTotals>);
  static const platform::mem::THugePageBlock block(sizeof(TLevelTotals));
  static TLevelTotals* const totals = new (block.Data()) TLevelTotals;
  return *totals;
}

void ResetAllTotals() {
  TLevelTotals& t = LevelTotals();
  constexpr TCellFormat two = TCellFormat::Two;
  constexpr TCellFormat one = TCellFormat::One;
  for (TLevel3Floor& floor : t.Lvl3Floors) ResetKindItemTotals(floor);
  ResetKindItemTotals(t.Lvl4BuiTotal);
  ResetCells(t.Lvl4KaiTotal.Con, two);
  ResetCells(t.Lvl4KaiTotal.Kata, two);
  ResetCells(t.Lvl4KaiTotal.ReBar, two);
  ResetCells(t.Lvl4KaiTotal.ReBarT, two);
  ResetCells(t.Lvl4KaiTotal.Weld, one);
  ResetCells(t.Lvl4KaiTotal.Earth, two);
  ResetCells(t.Lvl4KaiTotal.Extra, two);
  for (auto* sums : {&t.Lvl4KindSum.Con, &t.Lvl4KindSum.Kata, &t.Lvl4KindSum.ReBar}) ResetCells(*sums, two);
  ResetCells(t.Lvl4KindSum.Weld, one);
  for (auto* sums : {&t.Lvl4FloorSum.Con, &t.Lvl4FloorSum.Kata, &t.Lvl4FloorSum.ReBar}) ResetCells(*sums, two);
  ResetCells(t.Lvl4FloorSum.Weld, one);
  for (auto* sums : {&t.Lvl3KindFloorSum.Con, &t.Lvl3KindFloorSum.Kata, &t.Lvl3KindFloorSum.ReBar})
    ResetCells(*sums, two);
  ResetCells(t.Lvl3KindFloorSum.Weld, one);
  ResetCells(t.Lvl4ItemTotal, two);
  ResetCells(t.Lvl4ItemTotal.Weld, one);
  ResetCells(t.Lvl4GrandSum, two);
  ResetCell(t.Lvl4GrandSum.Weld, one);
  t.EarthExtraCount = 0;
  t.Order = TTotalsOrder::Calculation;
}

}  // namespace vorn
