/*
 * Turns a bar row's mode and two values into a number of bars, computing in 64 bits and narrowing
 * to int32 only at the end.
 */
#include "lists/pictures/pic_bar_count.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "app/number_format.h"

namespace vorn {

namespace {

std::int32_t Saturate(long long v) {
  constexpr long long lo = std::numeric_limits<std::int32_t>::min();
  constexpr long long hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(v, lo, hi));
}

}  // namespace

std::int32_t PicBarCount(std::int32_t mode, std::int32_t entered, std::int32_t value1, std::int32_t value2,
                         float lengthMetres) {
  // Comes before the mode test, so a row with nothing entered gives 0 even if old values remain in
  // it.
  if (entered == 0) return 0;
  if (mode == 0) return Saturate(static_cast<long long>(value1) + value2);
  if (mode != 1 || value1 == 0) return 0;
  // The length as its whole-millimetre text reads back (strtoll saturates a
  // damaged size instead of overflowing).
  const std::string mm = Num_Str0(static_cast<float>(static_cast<long double>(lengthMetres) * 1000));
  // Bounding the length keeps the division and the added 1 or 2 inside 64 bits, even for a pitch
  // of -1.
  constexpr long long kFar = 1LL << 53;
  const long long c = std::clamp(std::strtoll(mm.c_str(), nullptr, 10), -kFar, kFar);
  const long long pitch = value1;
  // At pitch 200, 6000 mm gives 30 + 1 = 31 bars; 6100 mm gives 30 + 2 = 32, the remainder taking
  // one more.
  return Saturate(c / pitch + (c % pitch == 0 ? 1 : 2));
}

std::int32_t PicBarCount(const TLstBarRow& row, float lengthMetres) {
  return PicBarCount(row.Mode, row.DiaCount, row.Value1, row.Value2, lengthMetres);
}

}  // namespace vorn
