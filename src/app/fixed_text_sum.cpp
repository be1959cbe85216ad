/*
 * Adds decimal texts exactly by turning them into whole units of the last place: with two decimals
 * "0.10" and "0.20" become 10 and 20, and 30 is written as "0.30".
 */
#include "app/fixed_text_sum.h"

namespace vorn {

// On false `units` is left untouched.
bool FixedTextUnits(std::string_view text, int decimals, std::int64_t& units) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  const bool negative = n > 0 && text[0] == '-';
  if (negative) ++i;
  std::int64_t v = 0;
  const std::size_t start = i;
  while (i < n && text[i] >= '0' && text[i] <= '9' && i - start < 10) v = v * 10 + (text[i++] - '0');
  // The loop reads up to ten digits so that a tenth shows here as too long.
  if (i == start || i - start > 9) return false;
  int places = 0;
  if (i < n) {
    if (text[i] != '.') return false;
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9' && places < decimals) {
      v = v * 10 + (text[i++] - '0');
      ++places;
    }
    // Refuses "12." and, with two decimals, "1.234".
    if (places == 0 || i != n) return false;
  }
  // Pads missing places: "12.5" with two decimals goes from 125 to 1250.
  for (; places < decimals; ++places) v *= 10;
  units = negative ? -v : v;
  return true;
}

std::string FixedUnitsText(std::int64_t units, int decimals) {
  char buf[32];
  char* const end = buf + sizeof buf;
  char* p = end;
  // Negated as unsigned, so the smallest value does not overflow.
  std::uint64_t m = units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  for (int d = 0; d < decimals; ++d) {
    *--p = static_cast<char>('0' + m % 10);
    m /= 10;
  }
  *--p = '.';
  // Runs at least once, giving "0.05" its leading zero.
  do {
    *--p = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m != 0);
  if (units < 0) *--p = '-';
  return std::string(p, end);
}

bool SumOfFixedTexts(std::string_view a, std::string_view b, int decimals, std::int64_t limit, std::string& text) {
  std::int64_t x = 0, y = 0;
  if (!FixedTextUnits(a, decimals, x) || !FixedTextUnits(b, decimals, y)) return false;
  const std::int64_t sum = x + y;
  // Each side below the limit too: some callers round each side to float.
  const auto below = [limit](std::int64_t u) { return u < limit && u > -limit; };
  if (!below(x) || !below(y) || !below(sum)) return false;
  text = FixedUnitsText(sum, decimals);
  return true;
}

}  // namespace vorn
