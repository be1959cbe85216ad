#include "calc/core/bar_counts.h"

#include "app/program_tables.h"

namespace vorn {

std::int32_t BarDia_IndexOf(std::string_view sizeName) {
  // The last row of that name: searched from the end, the first match is it.
  for (std::int32_t row = 100; row >= 1; --row)
    if (BarNames[row].view() == sizeName) return row;
  return 0;
}

std::int32_t TBarRowLookup::RowOf(std::string_view sizeName) {
  if (used_ && sizeName == last_) return row_;
  row_ = BarDia_IndexOf(sizeName);
  last_.assign(sizeName);
  used_ = true;
  return row_;
}

std::int32_t BarSize_IndexOf(std::string_view sizeName) {
  if (sizeName.empty()) return 0;
  for (std::int32_t row = 1; row <= 100; ++row)
    if (BarNames[row].view() == sizeName) return row;
  return 0;
}

}  // namespace vorn
