#include "composite/slit_formula.h"

#include "app/formula.h"
#include "app/formula_letters.h"
#include "openings/cell_numbers.h"
#include "platform/text/cp932.h"

namespace vorn {

std::string SlitFormulaWithValues(std::string_view formula, std::string_view h, std::string_view w,
                                  std::string_view a, std::string_view l) {
  std::string t = platform::text::LowerAscii(formula);
  t = Formula_ReplaceChar(t, "h", h);
  t = Formula_ReplaceChar(t, "w", w);
  t = Formula_ReplaceChar(t, "a", a);
  return Formula_ReplaceChar(t, "l", l);
}

std::string SlitFormulaProblem(const std::string& field, std::string_view formula) {
  // No formula is a length of 0.
  if (TrimBlanks(formula).empty()) return {};
  // Any values read alike; only the form of the text decides.
  const std::string text = Formula_ReplaceChar(SlitFormulaWithValues(formula, "1", "1", "1", "1"), "d", "*t");
  TFormula f;
  f.SetVariable("t", 0.01);
  try {
    f.SetText(text);
  } catch (const TEEvaluateError&) {
    // A division by zero with these values need not be one with the wall's.
  }
  if (!f.HasError()) return {};
  return field + "「" + std::string(formula) + "」は計算できません。\r\r" +
         "使える記号は H（壁高）、W（壁長）、A（壁厚）、L（スリット長）、d（鉄筋径）、数字と + - * / ( ) です。";
}

}  // namespace vorn
