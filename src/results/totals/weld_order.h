#pragma once
// The order in which weld sizes are shown: by the bar rows of their names,
// each single size before its pairs (D10, D10/D13, D10/D16, D13, ...). Pages
// and CSV writers of the results area take their weld columns in this order.

#include <vector>

#include "calc/core/calc_records.h"
#include "platform/text/short_string.h"
#include "results/totals/total_text.h"

namespace vorn {

// The weld items 1..57 whose count (`counts`[w]) is not within 0.005 of 0 and
// whose text is not "0.0", ordered by key 1000 x (bar row of the name's first
// part) + (bar row of its part after "/"); equal keys keep item order. An item
// whose first part matches no bar name gets no key and is left out.
std::vector<int> WeldOrder(const TTotalCell (&counts)[kWeldCount + 1],
                           const platform::text::ShortString<10> (&weldNames)[kWeldCount + 1]);

// The same for the weld texts of a level-2 record (item w at w - 1) or any
// count source given as a function.
template <class CountOf>
std::vector<int> WeldOrderOf(CountOf countOf, const platform::text::ShortString<10> (&weldNames)[kWeldCount + 1]);

// The sort key of a weld name; -1 when its first part matches no bar name.
long WeldKey(std::string_view weldName);

template <class CountOf>
std::vector<int> WeldOrderOf(CountOf countOf, const platform::text::ShortString<10> (&weldNames)[kWeldCount + 1]) {
  std::vector<int> order;
  std::vector<long> keys;
  for (int w = 1; w <= kWeldCount; ++w) {
    const std::string_view text = countOf(w);
    const long double v = CellValue(text);
    if (!(v > 0.005L || v < -0.005L) || text == "0.0") continue;
    const long key = WeldKey(weldNames[w].view());
    if (key < 0) continue;
    std::size_t at = 0;
    while (at < keys.size() && keys[at] <= key) ++at;
    keys.insert(keys.begin() + at, key);
    order.insert(order.begin() + at, w);
  }
  return order;
}

}  // namespace vorn
