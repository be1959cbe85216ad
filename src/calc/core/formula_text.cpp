#include "calc/core/formula_text.h"

#include "app/number_format.h"
#include "calc/core/calc_text.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/member_kind_names.h"

namespace vorn {

std::string FormulaErrorText(std::string_view formula, std::string_view text) {
  const TCalcWorkspace& ws = CalcWork();
  std::string message;
  std::string kind = MemberKindNameOf(ws.CalcSection);
  if (!kind.empty()) message += kind + " ";
  if (!ws.CurMemberName.empty()) message += ws.CurMemberName.str() + " ";
  message += "の式「";
  message += formula;
  message += "」";
  if (text != formula) {
    message += "（";
    message += text;
    message += "）";
  }
  message += "を計算できません。\r\n式の表記を確認してください。計算を中止します。";
  return message;
}

double CalcFormulaValue(std::string_view text, std::string_view formula) {
  TFormula& f = CalcWork().Formula1;
  if (TrimBlanks(text).empty()) {
    f.Value = 0.0;
    return 0.0;
  }
  f.SetText(std::string(text));
  if (f.HasError())
    throw TFormulaTextError(FormulaErrorText(formula.empty() ? text : formula, text));
  return f.Value;
}

float Formula_EvalNested(std::string_view text) {
  std::string s(text);
  for (int n = 0; n < 101; ++n) {
    std::size_t close = s.find(')');
    if (close == std::string::npos) break;
    std::size_t open = close == 0 ? std::string::npos : s.rfind('(', close - 1);
    if (open == std::string::npos) throw TFormulaTextError(FormulaErrorText(text, s));
    double value = CalcFormulaValue(std::string_view(s).substr(open + 1, close - open - 1), text);
    s.replace(open, close - open + 1, Num_Str5(static_cast<float>(value)));
    std::size_t dashes = s.find("--");
    if (dashes == 0) {
      s.erase(0, 2);
    } else if (dashes != std::string::npos) {
      s.replace(dashes, 2, "+");
    }
  }
  return static_cast<float>(CalcFormulaValue(s, text));
}

}  // namespace vorn
