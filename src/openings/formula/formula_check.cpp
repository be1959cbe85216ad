// The check of a typed formula or multiplier and the quantity of one grid
// row, as the result column shows it and the calculation computes it.
#include <string_view>

#include "app/formula_groups.h"
#include "app/number_format.h"
#include "calc/core/bar_counts.h"
#include "calc/core/formula_text.h"
#include "calc/core/option_quantity.h"
#include "openings/formula/opt_cal_model.h"

namespace vorn {

namespace {

constexpr std::string_view kFormulaCharacters = "()*+-./0123456789ABCabc";

// The calculation reads every "d" of a formula as "*t", t the bar diameter
// in metres: "40d" is 40 diameters. Screen and calculation read alike.
std::string WithDiameterTerms(std::string_view text) { return Formula_ReplaceChar(text, "d", "*t"); }

}  // namespace

std::string TOptCalModel::CheckFormulaText(const std::string& text) {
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
  try {
    Formula1.SetText(WithDiameterTerms(text));
  } catch (const TEEvaluateError&) {
    View.ShowMessage("ゼロによる除算はできません");
    return "";
  }
  if (Formula1.HasError()) {
    View.ShowMessage("式の表記が正しくありません");
    return "";
  }
  return text;
}

float TOptCalModel::RowResultNumber(const std::string& formula, const std::string& multiplier, int row,
                                    bool warn) {
  // The figure the calculation writes on the row's line for the entry
  // counted once; a text that does not read (a stored one, or A, B or C
  // now 0 under a division) makes no figure.
  const TFormulaValue value = [this](std::string_view text, std::string_view) {
    return FormulaTextValue(Formula1, text);
  };
  constexpr std::int32_t kCountedOnce = 1;
  double figure = 0.0;
  try {
    if (CurGrid == kGridRebar && row >= 0 && row < kOptRebarRows) {
      Formula1.SetVariable("t", static_cast<double>(BarDiameterOf(row)) / 1000.0);
      figure = OptRebarQuantity(formula, multiplier, CurOpt.RebarRows[row], CurOpt, kCountedOnce, value).Value;
    } else {
      figure = OptRowQuantity(formula, multiplier, CurOpt, kCountedOnce, value).Value;
    }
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
