#pragma once
// The amounts of the table pages: a value held as a signed 64-bit count of
// ten-thousandths. Sums and differences are exact; a product or a quotient is
// rounded to the nearest ten-thousandth, ties to even; a quotient by zero is
// 0, so a share of an empty total prints as nothing.

#include <cstdint>

namespace vorn {

struct TTblAmount {
  std::int64_t Raw = 0;  // value x 10,000

  static constexpr std::int64_t kScale = 10000;

  // value x 10,000 rounded to the nearest integer, ties to even; a NaN (a
  // damaged table) is 0 and a value beyond the range is held at its end.
  static TTblAmount FromDouble(double value);
  static constexpr TTblAmount FromRaw(std::int64_t raw) { return TTblAmount{raw}; }
  double ToDouble() const { return static_cast<double>(Raw) / kScale; }

  TTblAmount& operator+=(TTblAmount b) { Raw += b.Raw; return *this; }
  TTblAmount& operator-=(TTblAmount b) { Raw -= b.Raw; return *this; }
  friend TTblAmount operator+(TTblAmount a, TTblAmount b) { return a += b; }
  friend TTblAmount operator-(TTblAmount a, TTblAmount b) { return a -= b; }
  friend bool operator==(TTblAmount a, TTblAmount b) { return a.Raw == b.Raw; }
  friend bool operator!=(TTblAmount a, TTblAmount b) { return a.Raw != b.Raw; }
  friend bool operator<(TTblAmount a, TTblAmount b) { return a.Raw < b.Raw; }
};

// a x b and a / b, each rounded to a ten-thousandth (ties to even); a / 0 is 0.
TTblAmount AmountMul(TTblAmount a, TTblAmount b);
TTblAmount AmountDiv(TTblAmount a, TTblAmount b);

}  // namespace vorn
