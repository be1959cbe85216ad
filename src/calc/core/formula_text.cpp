/*
 * Evaluates formula texts in the one evaluator the workspace holds, so each evaluation replaces
 * the value of the one before. CalcFormulaValue turns a parse error into an exception with
 * FormulaErrorText's message, and Formula_EvalNested uses it for its groups.
 */
#include "calc/core/formula_text.h"

#include "app/formula_groups.h"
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
  // The substituted text is added only when it differs, so the same formula is not shown twice.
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
    // Formula1 is reset as well, so its Value does not keep the previous formula's result.
    f.Value = 0.0;
    return 0.0;
  }
  f.SetText(std::string(text));
  if (f.HasError())
    throw TFormulaTextError(FormulaErrorText(formula.empty() ? text : formula, text));
  return f.Value;
}

float Formula_EvalNested(std::string_view text) {
  return EvalGroupByGroup(text, [](std::string_view t, std::string_view formula) {
    return CalcFormulaValue(t, formula);
  });
}

}  // namespace vorn
