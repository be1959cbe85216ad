#include "app/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/float_digits.h"
#include "app/program_tables.h"

namespace vorn {

namespace {

// A finite value as decimal digits: value = 0.d1d2d3... x 10^exponent, so
// `exponent` counts the digits before the point (negative for small values).
// No leading zeros; trailing zeros removed; empty digits for zero.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// The decimal expansion of x to 18 significant digits.
DecimalDigits ToDecimal18(long double x) {
  DecimalDigits d;
  d.negative = std::signbit(x);
  long double a = std::fabs(x);
  if (a == 0.0L || !std::isfinite(a)) return d;
  char fast[18];
  if (FloatDigits18(a, fast, d.exponent)) {
    d.digits.assign(fast, sizeof fast);
    return d;
  }
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 17);
  std::string s(buf, res.ptr);
  // "d.ddddddddddddddddde+XX"
  std::size_t e = s.find('e');
  d.digits.push_back(s[0]);
  d.digits.append(s, 2, e - 2);
  d.exponent = std::atoi(s.c_str() + e + 1) + 1;
  return d;
}

void StripTrailingZeros(DecimalDigits& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

// Keeps the first `keep` digits, rounding half away from zero on the digit
// that follows.
void RoundDigits(DecimalDigits& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) {
    StripTrailingZeros(d);
    return;
  }
  if (keep < 0) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') {
      d.digits[i] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    }
  }
  StripTrailingZeros(d);
}

// Digit at decimal position `pos` counted from the first digit before the
// point (0 = leading digit of the exponent-th place); '0' outside.
char DigitAt(const DecimalDigits& d, int index) {
  if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[index];
}

// d.ddddE[-]x: mantissa digits as they stand, exponent without plus or
// leading zeros.
std::string ExponentForm(const DecimalDigits& d) {
  std::string out;
  if (d.negative) out.push_back('-');
  out.push_back(d.digits[0]);
  if (d.digits.size() > 1) {
    out.push_back('.');
    out.append(d.digits, 1, std::string::npos);
  }
  out.push_back('E');
  out += std::to_string(d.exponent - 1);
  return out;
}

std::string PlainForm(const DecimalDigits& d, int decimals) {
  std::string out;
  if (d.negative && !d.digits.empty()) out.push_back('-');
  if (d.exponent <= 0) {
    out.push_back('0');
  } else {
    for (int i = 0; i < d.exponent; ++i) out.push_back(DigitAt(d, i));
  }
  if (decimals > 0) {
    out.push_back('.');
    for (int i = 0; i < decimals; ++i) out.push_back(DigitAt(d, d.exponent + i));
  }
  return out;
}

}  // namespace

std::string FixedText(long double x, int decimals, int precision) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  if (decimals < 0) decimals = 0;
  DecimalDigits d = ToDecimal18(x);
  RoundDigits(d, std::min(d.exponent + decimals, precision));
  if (d.digits.empty()) return PlainForm(d, decimals);
  if (d.exponent > precision) return ExponentForm(d);
  return PlainForm(d, decimals);
}

std::string FloatText(long double x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  constexpr int kPrecision = 15;
  DecimalDigits d = ToDecimal18(x);
  RoundDigits(d, kPrecision);
  if (d.digits.empty()) return "0";
  if (d.exponent > kPrecision || d.exponent < -3) return ExponentForm(d);
  int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
  return PlainForm(d, decimals);
}

std::size_t SkipBlanksAndSign(std::string_view text, bool& negative) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  return i;
}

long double TextValue(std::string_view text) {
  bool negative = false;
  std::size_t i = SkipBlanksAndSign(text, negative);
  long double v = 0.0L;
  std::from_chars(text.data() + i, text.data() + text.size(), v, std::chars_format::general);
  return negative ? -v : v;
}

std::string Num_Str0(float x) { return FixedText(x, 0); }

std::string Num_Str1(float x) {
  if (std::fabs(static_cast<long double>(x)) < 0.0001L) x = 0.0f;
  std::string t = FixedText(x, 1);
  long double value = TextValue(t);
  if (static_cast<long double>(x) - value > 0.049L) {
    float corrected = static_cast<float>(value + 0.1L);
    t = FixedText(corrected, 1);
  }
  return t;
}

namespace {

// The magnitude rounded to 2 decimals, corrected upwards when the remainder
// beyond the second decimal exceeds 0.0049, with "-" in front of a negative x.
template <class Real>
std::string TwoDecimals(Real x) {
  // The threshold is compared in the 80-bit type: -0.0001f (just below
  // 0.0001 in magnitude) is zeroed and prints without a sign.
  if (std::fabs(static_cast<long double>(x)) < 0.0001L) x = 0;
  bool negative = x < 0;
  if (negative) x = -x;
  std::string t = FixedText(x, 2);
  long double value = TextValue(t);
  if (static_cast<long double>(x) - value > 0.0049L) {
    float corrected = static_cast<float>(value + 0.01L);
    t = FixedText(corrected, 2);
  }
  return negative ? "-" + t : t;
}

// Num_Str2 and Num_Str3 are functions of the float's bits alone, and a run
// formats the same quantities and totals again and again: a direct-mapped memo
// per thread and format gives the text made before for the same bits.
struct TFloatTextMemo {
  std::uint32_t Bits = 0;
  std::uint8_t Len = 0;  // 0: slot unused (no text is empty)
  char Text[27] = {};
};
constexpr std::size_t kFloatTextSlots = 4096;

// Each memo is made on the thread's first use: in the thread's own storage it
// would be cleared for every thread started, also for those never formatting.
template <std::string (*Format)(float)>
std::string MemoizedText(float x) {
  thread_local std::unique_ptr<std::array<TFloatTextMemo, kFloatTextSlots>> memo;
  if (!memo) memo = std::make_unique<std::array<TFloatTextMemo, kFloatTextSlots>>();
  std::uint32_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  TFloatTextMemo& m = (*memo)[((bits * 2654435761u) >> 20) % kFloatTextSlots];
  if (m.Len != 0 && m.Bits == bits) return std::string(m.Text, m.Len);
  std::string t = Format(x);
  if (!t.empty() && t.size() <= sizeof m.Text) {
    m.Bits = bits;
    m.Len = static_cast<std::uint8_t>(t.size());
    std::memcpy(m.Text, t.data(), t.size());
  }
  return t;
}

std::string ThreeDecimals(float x) { return FixedText(x, 3); }

}  // namespace

std::string Num_Str2(float x) { return MemoizedText<TwoDecimals<float>>(x); }
std::string Num_Str2D(double x) { return TwoDecimals(x); }
std::string Num_Str3(float x) { return MemoizedText<ThreeDecimals>(x); }
std::string Num_Str3D(double x) { return FixedText(x, 3); }
std::string Num_Str5(float x) { return FixedText(x, 5); }

std::string MultiplierText(float x) {
  const std::string t = Num_Str3(x);
  return t.find(".000") != std::string::npos ? Num_Str0(x) : t;
}

std::string Num_Str3Trim(float x) {
  std::string t = FixedText(x, 3);
  // Only the plain form has decimals to trim; an exponent form keeps its digits.
  if (t.find('E') != std::string::npos) return t;
  auto dropFinalZero = [&t] {
    if (!t.empty() && t.back() == '0') t.pop_back();
  };
  if (t.find('.') != std::string::npos) dropFinalZero();
  if (t.find('.') != std::string::npos) dropFinalZero();
  if (t.find(".0") != std::string::npos) dropFinalZero();
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

long double Num_Round2(float x) { return TextValue(FixedText(x, 2)); }

std::string BarNameOf(std::int32_t a, std::int32_t b) {
  if (a < 0 || a > 100 || b < 0 || b > 100) return std::string();
  if (a == 0 && b == 0) return "D";
  if (b == 0) return BarNames[a].str();
  return BarNames[a].str() + "." + BarNames[b].str();
}

std::string Num_StrGrouped(long double x, int decimals) {
  std::string t = FixedText(x, decimals);
  if (t.find('E') != std::string::npos) return t;  // beyond 10 integer digits
  const std::size_t begin = (!t.empty() && t[0] == '-') ? 1 : 0;
  std::size_t end = t.find('.');
  if (end == std::string::npos) end = t.size();
  for (std::size_t i = end; i > begin + 3; i -= 3) t.insert(i - 3, ",");
  return t;
}

std::string PadLeft(std::string_view text, int width) {
  if (width <= 0 || text.size() >= static_cast<std::size_t>(width)) return std::string(text);
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + std::string(text);
}

}  // namespace vorn
