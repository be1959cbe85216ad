#pragma once
// The result of one line of a member's additional part (追加) as the
// additional-part pages print it, worked out with the print command's own
// formula component, and the record of lines whose formula does not
// evaluate, told to the user once the command ends.

#include <cstdint>
#include <string>
#include <vector>

#include "app/formula.h"

namespace vorn {

inline constexpr std::int32_t kAddSortConcrete = 1;
inline constexpr std::int32_t kAddSortFormwork = 2;
inline constexpr std::int32_t kAddSortRebar = 3;

// The result printed for a line that has no number: a member dimension in
// its formula, or a formula that does not evaluate.
inline constexpr const char kAddNoResult[] = "##.##";

// Why a line did not evaluate: the text that failed and the evaluator's words.
struct TAddEvalFault {
  std::string text;
  std::string message;
};

// A line that did not evaluate, with where it stands.
struct TAddRowFailure {
  std::int32_t kind = 0;
  std::int32_t floor = 0;
  std::string name;
  std::int32_t line = 0;  // 0..9
  std::int32_t sort = 0;
  TAddEvalFault fault;
};

// What one print command keeps for its whole run: the formula component
// (its variable "t" stays set from one rebar line to the next) and the
// lines that did not evaluate.
struct TAddPrintRun {
  TFormula Formula2;
  std::vector<TAddRowFailure> Failures;
};

// The result text of a line: "##.##" when the formula or the multiplier holds
// a member dimension letter; for rebar (sort 3) "t" is the bar's diameter in
// metres and every "d" reads "*t"; the product of the two values (as float32)
// with 3 decimals, or empty when its magnitude is below 0.0001. A text the
// evaluator refuses or that divides by zero gives "##.##" and, when `fault`
// is given, the failing text and the evaluator's words. Another sort gives
// the empty text.
std::string AddRowResult(TFormula& Formula2, std::int32_t sort, std::int32_t diameter, const std::string& formula,
                         const std::string& multiplier, TAddEvalFault* fault = nullptr);

// The one message after a print command whose lines did not all evaluate;
// empty when all did.
std::string AddFailureMessage(const std::vector<TAddRowFailure>& failures);

}  // namespace vorn
