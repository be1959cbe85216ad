// The check of a typed formula or multiplier and the quantity of one grid
// row, as the result column shows it and the calculation computes it.
#include <string_view>

#include "app/formula_groups.h"
#include "app/number_format.h"
#include "calc/core/bar_counts.h"
#include "calc/core/option_quantity.h"
#include "openings/formula/opt_cal_model.h"

namespace vorn {

namespace {

constexpr std::string_view kFormulaCharacters = "()*+-./0123456789ABCabc";

}  // namespace

std::string TOptCalModel::CheckFormulaText(const std::string& text, int col, int row) {
  if (text.empty()) return "DEL";
  // "d" (bar diameters) belongs to the rebar grid and every grid after it:
  // the earthwork and weld grids.
  const bool diameterAllowed = CurGrid >= kGridRebar;
  for (char c : text) {
    if (kFormulaCharacters.find(c) != std::string_view::npos) continue;
    if (c == 'd' && diameterAllowed) continue;
    View.ShowMessage("使用できない文字が表記されています");
    return "";
  }
  // The text is read as the calculation reads its cell, by the calculation's
  // own routine for the row, the row's other cell taken as 1: only a rebar
  // length reads "d" as "*t" (40d is 40 diameters); everywhere else "d" is a
  // letter without a value, 0, so "1+d" is 1 and "2d" cannot be computed.
  // What the calculation would stop on is refused here, where it is typed.
  const bool formula = col == FormulaColumn(CurGrid);
  try {
    CalculatedRowFigure(formula ? text : "1", formula ? "1" : text, row);
  } catch (const TEEvaluateError&) {
    // A text that does not parse leaves its error in the evaluator; a
    // division by zero is thrown after a clean parse.
    View.ShowMessage(Formula1.HasError() ? "式の表記が正しくありません" : "ゼロによる除算はできません");
    return "";
  }
  return text;
}

double TOptCalModel::CalculatedRowFigure(const std::string& formula, const std::string& multiplier, int row) {
  const TFormulaValue value = [this](std::string_view text, std::string_view) {
    return FormulaTextValue(Formula1, text);
  };
  constexpr std::int32_t kCountedOnce = 1;
  if (CurGrid == kGridRebar && row >= 0 && row < kOptRebarRows) {
    Formula1.SetVariable("t", static_cast<double>(BarDiameterOf(row)) / 1000.0);
    return OptRebarQuantity(formula, multiplier, CurOpt.RebarRows[row], CurOpt, kCountedOnce, value).Value;
  }
  // The weld grid's count reads as a multiplier does.
  return OptRowQuantity(formula, multiplier, CurOpt, kCountedOnce, value).Value;
}

float TOptCalModel::RowResultNumber(const std::string& formula, const std::string& multiplier, int row,
                                    bool warn) {
  // The figure the calculation writes on the row's line for the entry
  // counted once; a text that does not read (a stored one, or A, B or C
  // now 0 under a division) makes no figure.
  double figure = 0.0;
  try {
    figure = CalculatedRowFigure(formula, multiplier, row);
  } catch (const TEEvaluateError&) {
    return 0.0f;
  }
  if (warn && figure > 9999999.0) View.ShowMessage("値が大きすぎます。結果の値は9999999まで有効です。");
  return static_cast<float>(figure);
}

std::string TOptCalModel::RowResultValue(const std::string& formula, const std::string& multiplier, int row) {
  return Num_Str3(RowResultNumber(formula, multiplier, row, true));
}

std::int32_t TOptCalModel::BarDiameterOf(int row) const {
  if (row < 0 || row >= kOptRebarRows) return 0;
  return BarDia_Number(CurOpt.RebarRows[row].Bar);
}

std::int32_t TOptCalModel::WeldThresholdDiameter(std::int32_t bar) { return BarDia_NumberOr100(bar); }

}  // namespace vorn
