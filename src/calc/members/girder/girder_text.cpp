/*
 * Rounds and adds quantities by way of their printed texts, so that a total agrees with the
 * figures shown. AddToTotal tries the cheap sums first and hands the joined text to the formula
 * evaluator only when both sum helpers decline.
 */
#include "calc/members/girder/girder_text.h"

#include "app/fixed_text_sum.h"
#include "app/number_format.h"
#include "app/number_text_sum.h"
#include "calc/core/formula_text.h"
#include "calc/members/member_work.h"
#include "plan/model/junction_rules.h"

namespace vorn {

std::string N2(long double x) { return Num_Str2(static_cast<float>(x)); }
std::string N3(long double x) { return Num_Str3(static_cast<float>(x)); }
// Printing and reading back gives exactly the value a reader sees, which plain arithmetic rounding
// might miss in the last digit.
float R2(long double x) { return static_cast<float>(TextValue(N2(x))); }
float R3(long double x) { return static_cast<float>(TextValue(N3(x))); }

long double EvalText(std::string_view text) { return CalcFormulaValue(text); }

void AddToTotal(platform::text::ShortString<20>& total, std::string_view added) {
  // Most of a member's hundred kinds and bar rows add nothing to nothing:
  // 0 + 0 is +0, which prints "0.00".
  const auto zero = [](std::string_view t) { return t.empty() || t == "0.00"; };
  if (zero(total.view()) && zero(added)) {
    total = "0.00";
    return;
  }
  // Both views may look into total itself, so the sum is finished before total is assigned.
  const std::string_view s = total.empty() ? std::string_view("0.00") : total.view();
  const std::string_view t = added.empty() ? std::string_view("0.00") : added;
  std::string text;
  if (SumOfFixedTexts(s, t, 2, kExactCentsFloat, text)) {
    total = text;
    return;
  }
  double sum = 0;
  total = N2(SumOfNumberTexts(s, t, sum) ? sum : EvalText(std::string(s) + "+" + std::string(t)));
}

// The two name tests are independent: FG1 gives kClassFG, FB1 kClassFB, G1 kClassG and B1 kClassB.
TGirderClass GirderClassOf(std::string_view name) {
  const bool girder = IsGirderName(name);
  if (IsFootingName(name)) return girder ? kClassFG : kClassFB;
  return girder ? kClassG : kClassB;
}

}  // namespace vorn
