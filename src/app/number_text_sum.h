#pragma once
// Sums and products of number texts as the formula evaluator makes them,
// without parsing: totals kept as texts are added this way thousands of
// times in a run, and bar lengths multiply diameters as often.

#include <string_view>

namespace vorn {

// The value the evaluator gives a number token (digits with at most one
// point): a run of digits too long for a float64 is infinity, or 0 when it
// holds no digit other than 0 before its point; "." alone is 0.
double NumberTokenValue(std::string_view token);

// The Value that TFormula::SetText(a + "+" + b) gives, when a and b are each
// one decimal number with at most one sign before it and blanks around;
// false when either text is anything else (or holds a NUL), and the caller
// goes through the evaluator.
bool SumOfNumberTexts(std::string_view a, std::string_view b, double& sum);

// The same for TFormula::SetText(a + "*" + b): a diameter term such as
// "40*0.019" is worked out this way.
bool ProductOfNumberTexts(std::string_view a, std::string_view b, double& product);

}  // namespace vorn
