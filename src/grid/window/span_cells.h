#pragma once
// The text of a span cell of the base-line input and the message of a box
// whose text is not a number.

#include <string>

namespace vorn {

// The refusal of a span that shows as 0.000 or less.
inline constexpr const char kSpanTooShort[] = "スパンは0.001ｍ以上の数値を入力して下さい。";

// A typed span (metres) rounded to 0.1 mm and shown with three decimals,
// padded on the left with blanks to 8 characters ("6" -> "   6.000"). False
// when the rounded value is not positive: the cell keeps what was typed.
// Text that is not a number throws std::invalid_argument with the conversion
// message.
bool FormatSpanCell(const std::string& typed, std::string& shown);

// "'" + text + "' は有効な浮動小数点値ではありません。"
std::string ConversionErrorText(const std::string& text);

}  // namespace vorn
