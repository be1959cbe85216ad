#pragma once
// The conversions of a typed number text, apart from the checks that show a
// message about it (input_checks.h): code that only reads numbers out of
// texts and files needs no message box and so no window library.

#include <cstdint>
#include <string_view>

namespace vorn {

// The integer conversion of typed text: optional blanks in front, an optional
// sign, decimal digits or "$"/"0x" followed by hexadecimal digits, nothing
// behind; the value must fit 32 bits.
bool TryTextToInt(std::string_view text, std::int32_t& value);
// The real conversion of typed text: optional blanks around, an optional sign,
// digits with an optional "." and an optional exponent ("1.5E3").
bool TryTextToFloat(std::string_view text, long double& value);

}  // namespace vorn
