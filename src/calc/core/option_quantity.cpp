#include "calc/core/option_quantity.h"

#include "app/bar_diameter.h"
#include "app/formula_letters.h"
#include "app/number_format.h"
#include "calc/core/option_items.h"
#include "openings/opt_records.h"

namespace vorn {

namespace {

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
  ShortString<100> field{};
  // The run's own text, cut to its field: the quantity is the value of the text kept, as the report shows it.
  field.AssignCut(SubstOptionVars(formula, entry));
  const double m = value(SubstOptionVars(multiplier, entry), multiplier);
  // The run's own text, cut to its field: the quantity is the value of the text kept, as the report shows it.
  field.AssignCut("(" + field.str() + ")*" + MultiplierText(static_cast<float>(m)));
  q.Formula = field.str();
  const float d = EvalGroupByGroup(q.Formula, value);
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
  if (row.AnchorCount != 0) terms += "+" + std::to_string(entry.AnchorFactor) + "d*" + std::to_string(row.AnchorCount);
  if (row.ExtraCount != 0) terms += "+" + std::to_string(entry.ExtraFactor) + "d*" + std::to_string(row.ExtraCount);
  if (dia < BarDia_NumberOr100(entry.WeldThreshold)) {
    if (row.LapCount != 0) terms += "+" + std::to_string(entry.LapFactor) + "d*" + std::to_string(row.LapCount);
  } else {
    q.Welded = true;
  }
  ShortString<100> field{};
  // The run's own text, cut to its field: the quantity is the value of the text kept, as the report shows it.
  field.AssignCut(SubstOptionVars(terms, entry));
  q.Formula = field.str();
  const double length = value(Formula_ReplaceChar(field.view(), "d", "*t"), field.view());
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
