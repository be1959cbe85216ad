#pragma once
// The value stage of a bar-length term without its texts. The value stage
// puts each member variable into the term's text as a 2-decimal text and
// hands the text to the evaluator; for a kept term whose texts allow it, the
// text is parsed once with the variable letters as names, and each new value
// goes in as the number its 2-decimal text stands for. The result is the one
// the texts give, bit for bit: where that cannot be shown for a text or a
// value (a letter next to a digit, a point or another letter; a value whose
// text has a sign or an exponent), the texts are used.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/formula.h"

namespace vorn {

struct TCalcWorkspace;
struct TBarTermTexts;

// A member variable of the running kind: its value, with its side effects.
using TTermVariableRead = float (*)(TCalcWorkspace&);

// A member variable letter of a bar term and the value it stands for.
struct TTermVariable {
  char letter;
  TTermVariableRead read;
};

// The member variables of a member kind, in the order they are put in.
struct TTermVariables {
  const TTermVariable* first = nullptr;
  std::size_t count = 0;
  const TTermVariable* begin() const { return first; }
  const TTermVariable* end() const { return first + count; }
};
TTermVariables TermVariablesOf(std::int32_t section);

// The larger ('&') or the smaller ('#') of the two alternatives of a term
// (compared as float32).
float ChosenAlternative(char sign, float first, float second);

// At most this many rounds of putting the variables in.
inline constexpr int kMaxVariableRounds = 101;

// The value the evaluator reads from the 2-decimal text of x (Num_Str2), for
// x from 0 up to (not including) 1,048,576 and for the small values that
// print as 0.00. False for any other x (negative, NaN, infinite, larger):
// its text has a sign, letters or more digits, and is left to the texts.
bool TwoDecimalValue(float x, double& value);

// The value stage of one term for one member kind.
class TBarTermValueProgram {
 public:
  // From the texts of the term and the variable reads of an evaluation of
  // them that gave a value: false when the texts cannot be parsed apart from
  // their values (see above) or the reads are not the ones the texts call for.
  bool Build(const TBarTermTexts& texts, std::int32_t section, const std::vector<TTermVariableRead>& reads);
  std::int32_t Section() const { return section_; }
  // The number of variable reads the texts call for.
  std::size_t ReadCount() const { return readCount_; }
  // The term's value from the variables read again in the same order; false
  // when one of them has a text that is no plain number (the texts then read
  // differently). A division by zero throws TEEvaluateError.
  bool Value(const float* values, float& value);

 private:
  struct Alternative {
    bool blank = true;  // blanks only: 0
    TPlacedFormula formula;
    std::vector<std::uint32_t> readOfPlace;  // for each name of the text, its read
    bool Build(const std::string& text, TTermVariables vars, const std::vector<TTermVariableRead>& reads,
               std::size_t& nextRead);
    bool Places(const float* values, std::vector<double>& placeValues) const;
  };

  std::int32_t section_ = -1;
  std::size_t readCount_ = 0;
  char sign_ = 0;
  Alternative first_, second_;
  std::vector<double> firstValues_, secondValues_;
};

}  // namespace vorn
