#pragma once
// The bar-row look-ups of the bar routines: a bar size
// is a row 1..100 of BarNames ("D13"), its diameter the digits of that name.

#include <cstdint>
#include <string>
#include <string_view>

// The member calculations count bars by pitch with these look-ups.
#include "app/pitch_count.h"
// The diameter of a bar size.
#include "app/bar_diameter.h"

namespace vorn {

// The last bar row 1..100 whose name equals the text; 0 when none.
std::int32_t BarDia_IndexOf(std::string_view sizeName);
// BarDia_IndexOf for the sizes of a member's lines, one after another, while
// the bar names stay as they are: a size equal to the one asked for just
// before gets its row again without the search (most lines repeat the size of
// the line before, or are empty).
class TBarRowLookup {
 public:
  std::int32_t RowOf(std::string_view sizeName);

 private:
  bool used_ = false;
  std::string last_;
  std::int32_t row_ = 0;
};
// The first bar row 1..100 whose name equals the text; 0 when none or the
// text is empty.
std::int32_t BarSize_IndexOf(std::string_view sizeName);

}  // namespace vorn
