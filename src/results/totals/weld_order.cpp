/*
 * Turns weld names into sortable numbers and lists the counted welds in that order, leaving
 * filtering and sorting to the WeldOrderOf template.
 */
#include "results/totals/weld_order.h"

#include <string>

#include "app/number_format.h"
#include "calc/core/calc_text.h"

namespace vorn {

namespace {

// The first bar row 0..100 whose designation is `name`; -1 when none.
int BarRowOf(std::string_view name) {
  for (int k = 0; k <= 100; ++k)
    if (BarNameOf(k, 0) == name) return k;
  return -1;
}

}  // namespace

// Bar rows end at 100, so the factor 1000 keeps the second part from reaching the first: rows 3
// and 5 give 3005. A second part that is unmatched or in row 0 adds nothing.
long WeldKey(std::string_view weldName) {
  const std::size_t slash = FindText(weldName, "/");
  const std::string_view first = weldName.substr(0, slash);
  const std::string_view second = slash == std::string_view::npos ? std::string_view() : weldName.substr(slash + 1);
  const int a = BarRowOf(first);
  if (a < 0) return -1;
  long key = 1000L * a;
  if (!second.empty()) {
    const int b = BarRowOf(second);
    if (b > 0) key += b;
  }
  return key;
}

std::vector<int> WeldOrder(const TTotalCell (&counts)[kWeldCount + 1],
                           const platform::text::ShortString<10> (&weldNames)[kWeldCount + 1]) {
  return WeldOrderOf([&counts](int w) { return counts[w].view(); }, weldNames);
}

}  // namespace vorn
