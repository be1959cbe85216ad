#include "calc/core/bar_counts.h"

#include "app/program_tables.h"
#include "calc/core/calc_text.h"

namespace vorn {

namespace {

// The digits of the name with letters blanked; -1 when the name is empty.
std::int32_t DigitsOfName(std::int32_t barRow) {
  if (barRow < 0 || barRow > 100) return -1;
  std::string_view name = TrimBlanks(BarNames[barRow].view());
  if (name.empty()) return -1;
  std::int64_t value = 0;
  bool any = false;
  for (char c : name) {
    // Bytes 65..122 ("A".."z") are blanked; of the rest only digits are kept.
    // A digit byte is never part of a double-byte character.
    if (c >= '0' && c <= '9') {
      any = true;
      if (value < 100000000) value = value * 10 + (c - '0');
    }
  }
  return any ? static_cast<std::int32_t>(value) : -1;
}

}  // namespace

std::int32_t BarDia_Number(std::int32_t barRow) {
  std::int32_t d = DigitsOfName(barRow);
  return d < 0 ? 0 : d;
}

std::int32_t BarDia_NumberOr100(std::int32_t barRow) {
  std::int32_t d = DigitsOfName(barRow);
  return d < 0 ? 100 : d;
}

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
