#pragma once
// Evaluation of the calculation's formula texts through the workspace
// evaluator Formula1, and the evaluation group by group that the formula
// substitution shares.

#include <string>
#include <string_view>

#include "app/formula.h"
#include "calc/core/run_text_cuts.h"
#include "platform/text/short_string.h"
// The substitution puts values in place of letters before evaluating.
#include "app/formula_letters.h"

namespace vorn {

// A formula text the evaluator cannot read. It is the evaluator's own error
// type, so a run stops at it exactly as at a division by zero: the message
// reaches the user and no later driver runs.
class TFormulaTextError : public TEEvaluateError {
 public:
  using TEEvaluateError::TEEvaluateError;
};

// The value of the text in Formula1 of the open workspace. A text of blanks
// only is 0 (an empty term means no length). A text that does not parse
// throws TFormulaTextError naming the member being computed and `formula`,
// the formula as the user wrote it (the text itself when none is given);
// silently counting it as 0 would hide the faulty formula in the totals.
// A division by zero throws the evaluator's TEEvaluateError.
double CalcFormulaValue(std::string_view text, std::string_view formula = {});

// Stores a formula the run makes into the report field that shows it, as
// far as the field goes, and returns the value of the whole formula: the
// letters' values can make a formula longer than its field, and a formula
// cut short is another formula, so a quantity is never that of the cut text.
template <std::size_t N>
double StoreFormulaText(platform::text::ShortString<N>& field, std::string_view formula,
                        std::string_view written = {}) {
  PutReportText(field, formula);
  return CalcFormulaValue(formula, written);
}

// The message of a formula that cannot be computed.
std::string FormulaErrorText(std::string_view formula, std::string_view text);

// Evaluates the text group by group, innermost first: up to 101 times the
// first ")" and the nearest "(" before it are replaced by the value of the
// text between them as a 5-decimal text, and a "--" that this leaves is
// removed at the start of the text or made "+" elsewhere; then the whole
// text is evaluated. A ")" with no "(" before it throws TFormulaTextError.
float Formula_EvalNested(std::string_view text);

}  // namespace vorn
