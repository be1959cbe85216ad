#include "app/bar_diameter.h"

#include "app/program_tables.h"

namespace vorn {

namespace {

// The whole number of the name's digits before its first point; -1 when
// the row is outside the table or the name holds no digit (an empty or blank
// name among them).
std::int32_t DigitsOfName(std::int32_t barRow) {
  if (barRow < 0 || barRow > 100) return -1;
  std::int64_t value = 0;
  bool any = false;
  bool point = false;
  for (char c : BarNames[barRow].view()) {
    // Only digits and the point count; a digit or point byte is never part
    // of a double-byte character.
    if (c == '.') point = true;
    if (c < '0' || c > '9') continue;
    any = true;
    if (!point && value < 100000000) value = value * 10 + (c - '0');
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

}  // namespace vorn
