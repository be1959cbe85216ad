/*
 * Upper-cases a length text, substitutes the girder's letters and evaluates it; the untouched text
 * goes along to the evaluator.
 */
#include "calc/members/girder/girder_formula.h"

#include "calc/core/added_formulas.h"
#include "calc/core/formula_text.h"
#include "platform/text/cp932.h"

namespace vorn {

float GirderFormula_Value(std::string_view text) {
  const std::string upper = platform::text::UpperAscii(text);
  return static_cast<float>(CalcFormulaValue(AddFormula_SetVars(upper), text));
}

}  // namespace vorn
