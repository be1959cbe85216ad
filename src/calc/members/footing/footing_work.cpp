/*
 * Holds the single set of footing work values and turns a formula and a count into the three texts
 * of a quantity line.
 */
#include "calc/members/footing/footing_work.h"

#include "app/number_format.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/formula_text.h"
#include "calc/core/run_text_cuts.h"
#include "platform/text/short_string.h"

namespace vorn {

TFootingWork& FootingWork() {
  static TFootingWork work;
  return work;
}

std::string T2(long double x) { return Num_Str2(static_cast<float>(x)); }
std::string T3(long double x) { return Num_Str3(static_cast<float>(x)); }
float Round2(long double x) { return static_cast<float>(Num_Round2(static_cast<float>(x))); }
std::string PlaceText() { return std::to_string(CalcWork().PlaceCount); }

TLineTexts LineTexts(std::string_view formula, std::string_view times) {
  TLineTexts t;
  ShortString<100> f{};
  // The formula's value is rounded before it is multiplied: 2.20*3.20*0.100 is 0.704, shown as
  // 0.70, and three places give 2.10, not 2.11. This call also fills f, which is read next.
  const std::string q = T2(StoreFormulaText(f, formula)) + "*" + std::string(times);
  t.Formula = f.str();
  ShortString<10> r{};
  // The rule keeps 10 bytes of the result, which later lines read back:
  // every quantity below 10,000,000 (two decimals) fits them.
  r.AssignCut(T2(CalcFormulaValue(q)));
  t.Result = r.str();
  ShortString<20> qty{};
  PutReportText(qty, "=" + q);
  t.Qty = qty.str();
  return t;
}

}  // namespace vorn
