#include "lists/add_part_quantity.h"

#include "app/number_format.h"
#include "app/rounding.h"
#include "platform/text/cp932.h"
#include "platform/text/short_string.h"

namespace vorn {

TAddFigure AddVolumeFigure(std::string_view formula, float multiplier, std::int32_t placeCount,
                           std::string_view written, const TFormulaValue& value) {
  TAddFigure figure;
  platform::text::ShortString<100> line{};
  // The run's own text, cut to its field: the quantity is the value of the text kept, as the report shows it.
  line.AssignCut("(" + std::string(formula) + ")*" + MultiplierText(multiplier));
  figure.Formula = line.str();
  const float v = EvalGroupByGroup(figure.Formula, value);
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
