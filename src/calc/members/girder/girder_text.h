#pragma once
// Number texts and text sums of the girder quantities: N2 / N3 are the
// program's two- and three-decimal texts, R2 / R3 a value rounded through
// them, and a total text grows by evaluating "total+added".

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/short_string.h"

namespace vorn {

std::string N2(long double x);
std::string N3(long double x);
float R2(long double x);
float R3(long double x);

// The value of a formula text in the workspace evaluator (blank text 0).
long double EvalText(std::string_view text);

// total := N2(value of total + "+" + added); an empty total or added text
// counts as "0.00".
void AddToTotal(platform::text::ShortString<20>& total, std::string_view added);

// Member classes of girders by name: a name beginning "F"/"f" is a
// foundation member, one holding the single-byte letter G/g a girder.
enum TGirderClass : int { kClassFG = 0, kClassFB = 1, kClassG = 2, kClassB = 3 };
TGirderClass GirderClassOf(std::string_view name);

}  // namespace vorn
