#include "lists/add_part_quantity.h"

#include "app/number_format.h"
#include "app/rounding.h"
#include "platform/text/cp932.h"
#include "platform/text/short_string.h"

namespace vorn {

TAddFigure AddVolumeFigure(std::string_view formula, float multiplier, std::int32_t placeCount,
                           std::string_view written, const TFormulaValue& value) {
  TAddFigure figure;
  // The line's 100-byte field shows what it holds of the formula; the
  // quantity is that of the whole formula, which the letters' values can
  // make longer than the field (a formula cut short is another formula).
  const std::string whole = "(" + std::string(formula) + ")*" + MultiplierText(multiplier);
  figure.Formula = platform::text::CutBytes(whole, 100);
  const float v = EvalGroupByGroup(whole, value);
  figure.Qty = Num_Str2(v) + "*" + std::to_string(placeCount);
  figure.Result = static_cast<float>(value(figure.Qty, written));
  return figure;
}

bool AddCountRoundsUp(std::string_view countText) {
  for (char c : std::string_view("lLwWhHCcGgAaBbsS/"))
    if (platform::text::FindChar(countText, c) != std::string_view::npos) return true;
  return false;
}

TAddFigure AddRebarFigure(double length, double count, std::string_view countText, std::int32_t placeCount,
                          std::string_view written, const TFormulaValue& value) {
  TAddFigure figure;
  if (AddCountRoundsUp(countText) && Frac(count) != 0)
    count = count > 0 ? static_cast<double>(Trunc(count) + 1) : static_cast<double>(Trunc(count) - 1);
  figure.Count = count;
  figure.Qty = Num_Str2(static_cast<float>(length)) + "*" + MultiplierText(static_cast<float>(count)) + "*" +
               std::to_string(placeCount);
  figure.Result = static_cast<float>(value(figure.Qty, written));
  return figure;
}

}  // namespace vorn
