#include "app/float_digits.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace vorn {

bool FloatDigits18(long double x, char digits[18], int& exponent) {
  if (!(x > 0.0L) || !std::isfinite(x)) return false;
  const float f = static_cast<float>(x);
  if (static_cast<long double>(f) != x) return false;
  // x = m * 2^e with m a whole number below 2^24.
  int e = 0;
  const float fraction = std::frexp(f, &e);
  const auto m = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
  e -= 24;
  if (e < -40 || e > 80) return false;
  // x = n * 10^-k exactly: m * 2^e, or m * 5^k / 10^k for e = -k.
  using u128 = unsigned __int128;
  u128 n = m;
  int k = 0;
  if (e >= 0) {
    n <<= e;
  } else {
    k = -e;
    for (int i = 0; i < k; ++i) n *= 5;
  }
  // The digits of n (below 2^104, so two halves of 18 digits do).
  constexpr std::uint64_t kHalf = 1000000000000000000ull;  // 10^18
  const auto high = static_cast<std::uint64_t>(n / kHalf);
  const auto low = static_cast<std::uint64_t>(n % kHalf);
  char all[40];
  int count = 0;
  const auto put = [&all, &count](std::uint64_t v, int width) {
    char tmp[20];
    int t = 0;
    do {
      tmp[t++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v != 0 || t < width);
    while (t > 0) all[count++] = tmp[--t];
  };
  if (high != 0) {
    put(high, 0);
    put(low, 18);
  } else {
    put(low, 0);
  }
  exponent = count - k;
  if (count <= 18) {
    std::memcpy(digits, all, static_cast<std::size_t>(count));
    std::memset(digits + count, '0', static_cast<std::size_t>(18 - count));
    return true;
  }
  std::memcpy(digits, all, 18);
  // Half to even on what is cut off.
  bool up = all[18] > '5';
  if (all[18] == '5') {
    bool beyond = false;
    for (int i = 19; i < count; ++i) beyond = beyond || all[i] != '0';
    up = beyond || (digits[17] - '0') % 2 == 1;
  }
  if (up) {
    int i = 17;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits[0] = '1';
      ++exponent;
    }
  }
  return true;
}

}  // namespace vorn
