// The check of a typed formula or multiplier and the quantity of one grid
// row, as the result column shows it and the calculation computes it.
#include <string_view>

#include "app/number_format.h"
#include "calc/core/bar_counts.h"
#include "calc/core/formula_text.h"
#include "calc/core/option_items.h"
#include "openings/formula/opt_cal_model.h"

namespace vorn {

namespace {

constexpr std::string_view kFormulaCharacters = "()*+-./0123456789ABCabc";

// The calculation reads every "d" of a formula as "*t", t the bar diameter
// in metres: "40d" is 40 diameters. Screen and calculation read alike.
std::string WithDiameterTerms(std::string_view text) { return Formula_ReplaceChar(text, "d", "*t"); }

// The value of a stored text; a text the evaluator cannot read counts 0.
double ValueOf(TFormula& formula, const std::string& text) {
  try {
    formula.SetText(text.empty() ? std::string("0") : text);
  } catch (const TEEvaluateError&) {
    return 0.0;
  }
  return formula.HasError() ? 0.0 : formula.Value;
}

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
  std::string text = formula.empty() ? std::string("0") : formula;
  const bool rebar = CurGrid == kGridRebar && row >= 0 && row < kOptRebarRows;
  if (rebar) {
    const TOptRebarRow& r = CurOpt.RebarRows[row];
    const std::int32_t d = BarDiameterOf(row);
    Formula1.SetVariable("t", static_cast<double>(d) / 1000.0);
    text += "+" + std::to_string(CurOpt.AnchorFactor) + "d*" + std::to_string(r.AnchorCount);
    text += "+" + std::to_string(CurOpt.ExtraFactor) + "d*" + std::to_string(r.ExtraCount);
    if (d < WeldThresholdDiameter(CurOpt.WeldThreshold)) {
      text += "+" + std::to_string(CurOpt.LapFactor) + "d*" + std::to_string(r.LapCount);
    }
  }
  const double f = ValueOf(Formula1, WithDiameterTerms(text));
  // Counts and multipliers read A, B and C as the calculation does, from
  // their 3-decimal texts: with float32 A = 1.2, A/0.2 would be 6.0000002,
  // one bar more than the calculation counts.
  double m = ValueOf(Formula1, WithDiameterTerms(SubstOptionVars(multiplier, CurOpt)));
  if (rebar) m = RaisedCount(m, multiplier);
  if (warn && f * m > 9999999.0) View.ShowMessage("値が大きすぎます。結果の値は9999999まで有効です。");
  return static_cast<float>(f) * static_cast<float>(m);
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
