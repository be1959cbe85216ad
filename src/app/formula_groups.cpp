/*
 * Reduces a formula text to one number by folding its brackets from the inside out through a
 * caller's evaluator, and separately evaluates one text with a TFormula, throwing when it does not
 * parse.
 */
#include "app/formula_groups.h"

#include <algorithm>
#include <string>

#include "app/formula.h"
#include "app/number_format.h"

namespace vorn {

float EvalGroupByGroup(std::string_view text, const TFormulaValue& value) {
  std::string s(text);
  for (int n = 0; n < 101; ++n) {
    const std::size_t close = s.find(')');
    if (close == std::string::npos) break;
    // At close 0, close - 1 would wrap round and rfind would search the whole text.
    const std::size_t open = close == 0 ? std::string::npos : s.rfind('(', close - 1);
    if (open == std::string::npos) break;
    const double group = value(std::string_view(s).substr(open + 1, close - open - 1), text);
    s.replace(open, close - open + 1, Num_Str5(static_cast<float>(group)));
    const std::size_t dashes = s.find("--");
    if (dashes == 0) {
      s.erase(0, 2);
    } else if (dashes != std::string::npos) {
      // "1-(2-5)" has become "1--3.00000" here and goes on as "1+3.00000".
      s.replace(dashes, 2, "+");
    }
  }
  return static_cast<float>(value(s, text));
}

double FormulaTextValue(TFormula& formula, std::string_view text) {
  // The cast keeps CP932 bytes from 0x80 up from passing as blanks where char is signed.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; })) return 0.0;
  formula.SetText(std::string(text));
  if (formula.HasError()) throw TEEvaluateError("式の表記が正しくありません");
  return formula.Value;
}

}  // namespace vorn
