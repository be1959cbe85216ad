#pragma once
// Quantities in result records are decimal texts; an empty text counts as 0.

#include <string_view>

#include "platform/text/short_string.h"

namespace vorn {

// The value of a quantity text such as "12.50" or "-0.30" (blanks around it
// are allowed). A text that is no number throws TCalcError naming the member
// and the text, instead of counting it as nothing.
long double QuantityValue(std::string_view text, std::string_view memberName);

// total := the two-decimal text of (value of total + value of added), summed
// in long double and rounded to a float (the column and footing totals). A text
// that is no number throws as QuantityValue does.
void AddQuantityText(platform::text::ShortString<20>& total, std::string_view added, std::string_view memberName);

// True when the result text stands for no quantity: empty or exactly "0.00".
inline bool IsNoQuantity(std::string_view result) { return result.empty() || result == "0.00"; }

}  // namespace vorn
