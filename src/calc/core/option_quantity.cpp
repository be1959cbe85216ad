/*
 * Turns a row's formula texts into the figures shown for it: the entry's letters are put in, the
 * caller's evaluator reads the text, and the result is written with 2 decimals and multiplied by
 * the entry multiplier. That last product is evaluated from its text too, so the value agrees with
 * the factors in it.
 */
#include "calc/core/option_quantity.h"

#include "app/bar_diameter.h"
#include "app/formula_letters.h"
#include "app/number_format.h"
#include "calc/core/option_items.h"
#include "openings/opt_records.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// The formula as the line's 100-byte field shows it. The quantity is always
// that of the whole formula, which option letters can make longer than the
// field: a formula cut short is another formula.
std::string ShownFormula(const std::string& whole) { return platform::text::CutBytes(whole, 100); }

// The cut to 30 bytes is for display: both callers evaluate the uncut text, so a long product
// keeps its full value.
std::string QuantityText(const std::string& qty) {
  ShortString<30> q{};
  q = "=" + qty;
  return q.str();
}

}  // namespace

double OptCountValue(std::string_view count, const TOptRec& entry, const TFormulaValue& value) {
  return RaisedCount(value(SubstOptionVars(count, entry), count), count);
}

TOptQuantity OptRowQuantity(std::string_view formula, std::string_view multiplier, const TOptRec& entry,
                            std::int32_t entryMultiplier, const TFormulaValue& value) {
  TOptQuantity q;
  const double m = value(SubstOptionVars(multiplier, entry), multiplier);
  const std::string whole = "(" + SubstOptionVars(formula, entry) + ")*" + MultiplierText(static_cast<float>(m));
  q.Formula = ShownFormula(whole);
  const float d = EvalGroupByGroup(whole, value);
  // The 2 decimals come before the entry multiplier: 1.236 with multiplier 3 gives "1.24*3", so
  // 3.72 and not 3.71.
  const std::string qty = Num_Str2(d) + "*" + std::to_string(entryMultiplier);
  q.Value = value(qty, {});
  q.Qty = QuantityText(qty);
  q.Result = Num_Str2(static_cast<float>(q.Value));
  return q;
}

TOptQuantity OptRebarQuantity(std::string_view formula, std::string_view count, const TOptRebarRow& row,
                              const TOptRec& entry, std::int32_t entryMultiplier, const TFormulaValue& value) {
  TOptQuantity q;
  const std::int32_t dia = BarDia_Number(row.Bar);
  std::string terms(formula);
  // Factor 35 with count 2 appends "+35d*2"; a zero count leaves no term in the shown formula.
  if (row.AnchorCount != 0) terms += "+" + std::to_string(entry.AnchorFactor) + "d*" + std::to_string(row.AnchorCount);
  if (row.ExtraCount != 0) terms += "+" + std::to_string(entry.ExtraFactor) + "d*" + std::to_string(row.ExtraCount);
  // From the threshold upward the laps add no length, and Welded is set even when LapCount is 0.
  if (dia < BarDia_NumberOr100(entry.WeldThreshold)) {
    if (row.LapCount != 0) terms += "+" + std::to_string(entry.LapFactor) + "d*" + std::to_string(row.LapCount);
  } else {
    q.Welded = true;
  }
  const std::string whole = SubstOptionVars(terms, entry);
  q.Formula = ShownFormula(whole);
  // Only the evaluated text changes: "35d*2" is read as "35*t*2", while q.Formula keeps its "d".
  const double length = value(Formula_ReplaceChar(whole, "d", "*t"), whole);
  q.Count = OptCountValue(count, entry, value);
  const std::string qty =
      Num_Str2(static_cast<float>(length)) + "*" + MultiplierText(static_cast<float>(q.Count)) + "*" +
      std::to_string(entryMultiplier);
  q.Value = value(qty, {});
  q.Qty = QuantityText(qty);
  q.Result = Num_Str2(static_cast<float>(q.Value));
  return q;
}

}  // namespace vorn
