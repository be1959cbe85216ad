#pragma once
// Bar-length terms given back without rewriting their text again. A run
// evaluates the same few terms of a specification for bar after bar; what one
// evaluation read is kept with its result, and the next evaluation of the same
// term for the same diameter gives the result back while all of that still
// holds:
// - the text stage (N tokens, symbols and diameters put in, the split at # or
//   &) read the specification's symbol row, and for a symbol found the grade
//   name, the grade names of the specification and the coefficient text;
// - the value stage read member variables, in an order the texts fix: reading
//   them again in that order and finding the same values gives the same texts;
//   with other values, the texts parsed once take them (bar_length_value.h).
// A term whose evaluation asked the user, threw, or handed the evaluator a
// text that could name one of its variables is not kept.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/core/bar_length_value.h"
#include "platform/text/short_string.h"

namespace vorn {

struct TCalcWorkspace;
using platform::text::ShortString;

// The grade name of grade row CurShiyoRow on the running page (規格なし for
// row 0, empty outside the rows).
std::string CurrentBarGradeName(const TCalcWorkspace& ws);

// The term after the text stage.
struct TBarTermTexts {
  std::string tokens;  // every N token found, skipped or not
  char sign = 0;       // '#', '&' or 0 (one alternative)
  std::string first, second;
};

// What one term's evaluation read, and what it gave.
struct TBarTermRecord {
  std::string term;
  std::int32_t diameter = 0;
  // Text stage.
  std::int32_t shiyo = -1;
  bool symbolsRead = false;
  ShortString<5> symbols[10]{};
  bool coefficientsRead = false;
  std::string grade;
  ShortString<10> gradeNames[30]{};
  struct Coefficient {
    std::int32_t symbol, grade;
    ShortString<10> text;
  };
  std::vector<Coefficient> coefficients;
  bool textKept = true;
  TBarTermTexts texts;
  // Value stage.
  bool valueStage = false;  // the value stage is being recorded
  std::int32_t section = 0;
  struct Variable {
    TTermVariableRead read;
    float value;
  };
  std::vector<Variable> variables;
  bool valueKept = true;
  float value = 0;
  // The value stage for other values of the variables, made after the first
  // evaluation of its texts for the member kind programSection; null when
  // the texts allow none.
  std::unique_ptr<TBarTermValueProgram> program;
  std::int32_t programSection = -1;

  // True when everything the text stage read is as it was.
  bool TextStageHolds(const TCalcWorkspace& ws) const;
  // Reads the variables again, in order (a slab's end girder is taken as in
  // the evaluation), and gives the kept value when they are as they were or
  // the program's value for them when it has one; false otherwise, with the
  // workspace left as it was. A division by zero throws TEEvaluateError.
  bool ValueStageGives(TCalcWorkspace& ws, float& result);
  // Makes the program from the texts and the reads of the evaluation just
  // made, once for each member kind.
  void MakeValueProgram();

 private:
  std::vector<float> readAgain_;
};

// The record being made, or nullptr: the text and value stages report into it.
extern thread_local TBarTermRecord* BarTermRecording;

// Marks the record being made not to be kept when the evaluator gets a text
// that is more than numbers, blanks, points, + - * / and parentheses (a name
// in it would be read from the evaluator's own variables).
void NoteTermEvaluatorText(std::string_view text);

// While false, nothing is kept or given back (to compare the two ways).
extern bool BarTermMemoEnabled;

// The kept record of the term for the diameter, or nullptr. It stays in its
// place until the next KeepBarTerm.
TBarTermRecord* FindBarTerm(std::string_view term, std::int32_t diameter);
// Keeps the record, in place of whatever was kept in its place before.
TBarTermRecord& KeepBarTerm(TBarTermRecord&& record);

}  // namespace vorn
