#pragma once
// Every number the program prints goes through these routines: fixed decimals,
// "." as the point, no thousands separators, at most 10 significant digits.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// x with exactly `decimals` decimals, rounded half away from zero on the
// decimal expansion of x taken to 18 significant digits; at most 10
// significant digits (the rest shown as zeros); more than 10 integer digits
// give exponent form. A value that rounds to zero has no minus sign.
// `precision` is the number of significant digits kept (10 for every report
// formatter; the input checks write their bounds with 7).
std::string FixedText(long double x, int decimals, int precision = 10);

// The shortest decimal text of x: at most 15 significant digits, plain
// notation for moderate magnitudes, exponent form ("1.5E20") otherwise.
std::string FloatText(long double x);

// The number a text written by these routines stands for ("." as the point,
// optional sign, optional exponent); 0 for a text that is no number.
long double TextValue(std::string_view text);

// Where a number's digits begin: past leading blanks and one sign, which
// `negative` reports. Both text-to-number readers start this way.
std::size_t SkipBlanksAndSign(std::string_view text, bool& negative);

std::string Num_Str0(float x);      // 0 decimals
std::string Num_Str1(float x);      // 1 decimal, corrected upwards beyond a remainder of 0.049
std::string Num_Str2(float x);      // 2 decimals, magnitude corrected beyond 0.0049, sign in front
std::string Num_Str2D(double x);    // Num_Str2 for a float64
std::string Num_Str3(float x);      // 3 decimals
std::string Num_Str3D(double x);    // 3 decimals of a float64
std::string Num_Str3Trim(float x);  // 3 decimals without trailing zeros and point
std::string Num_Str5(float x);      // 5 decimals
// A multiplier or bar count as a quantity writes it behind a length or a
// formula: 3 decimals, or none when the 3-decimal text holds ".000".
std::string MultiplierText(float x);
// `decimals` decimals with "," between thousands ("12,345.68"), at most 10
// significant digits, as the report pages show quantities; more than 10
// integer digits give the exponent form of FixedText.
std::string Num_StrGrouped(long double x, int decimals);

// The value that FixedText(x, 2) reads as; callers store it into float32.
long double Num_Round2(float x);

// Bar designation of a bar-row pair: "D" for (0, 0), BarNames[a] for b = 0,
// BarNames[a] + "." + BarNames[b] otherwise. An index outside 0 ... 100 gives
// the empty text.
std::string BarNameOf(std::int32_t a, std::int32_t b);

// Blanks in front of the text until it is `width` bytes long.
std::string PadLeft(std::string_view text, int width);

}  // namespace vorn
