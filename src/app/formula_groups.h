#pragma once
// Quantity formulas evaluated the way the calculation writes them out: group
// by group, each bracketed group carried on as a 5-decimal text. The
// calculation and the windows that preview its figures share these steps;
// each brings its own evaluator, which decides what an unreadable text does
// (the calculation stops naming the formula, a window shows no figure).

#include <functional>
#include <string_view>

namespace vorn {

// The value of one formula text; `formula` is the text as the user wrote it,
// for the message of a text that cannot be evaluated.
using TFormulaValue = std::function<double(std::string_view text, std::string_view formula)>;

// Evaluates the text group by group, innermost first: up to 101 times the
// first ")" and the nearest "(" before it are replaced by the value of the
// text between them as a 5-decimal text, and a "--" that this leaves is
// removed at the start of the text or made "+" elsewhere; then the whole
// text is evaluated. A ")" with no "(" before it ends the groups: the text
// as it stands then goes to the evaluator, which cannot read it. Every
// evaluation names `text` as the formula.
float EvalGroupByGroup(std::string_view text, const TFormulaValue& value);

class TFormula;

// The value of a text in the evaluator, as a window previews a figure: a
// text of blanks only is 0; a text that does not read throws
// TEEvaluateError, as a division by zero does.
double FormulaTextValue(TFormula& formula, std::string_view text);

}  // namespace vorn
