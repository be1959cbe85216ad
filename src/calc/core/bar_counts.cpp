#include "calc/core/bar_counts.h"

#include "app/program_tables.h"

namespace vorn {

std::int32_t BarDia_IndexOf(std::string_view sizeName) {
  std::int32_t found = 0;
  for (std::int32_t row = 1; row <= 100; ++row) {
    if (BarNames[row].view() == sizeName) found = row;
  }
  return found;
}

std::int32_t BarSize_IndexOf(std::string_view sizeName) {
  if (sizeName.empty()) return 0;
  for (std::int32_t row = 1; row <= 100; ++row)
    if (BarNames[row].view() == sizeName) return row;
  return 0;
}

}  // namespace vorn
