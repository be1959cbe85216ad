#include "app/formula_groups.h"

#include <gtest/gtest.h>

#include "app/formula.h"

namespace vorn {
namespace {

// A window previews a figure from texts the user may have left blank: a
// blank text is 0, though the evaluator reads it as a syntax error; a text
// that does not read, or divides by zero, throws, and the window shows no
// figure for it.
TEST(FormulaTextValue, ABlankTextIsZeroAndAnUnreadableOneThrows) {
  TFormula formula;
  struct Case {
    const char* text;
    double value;
  };
  const Case reads[] = {
      {"", 0.0},
      {"   ", 0.0},   // the evaluator: syntax error 2
      {" 2*3 ", 6.0},  // blanks around a formula are the evaluator's to skip
  };
  for (const Case& c : reads) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    double value = -1.0;
    EXPECT_NO_THROW(value = FormulaTextValue(formula, c.text));
    EXPECT_EQ(value, c.value);
  }
  for (const char* text : {"2*", "1/0"}) EXPECT_THROW(FormulaTextValue(formula, text), TEEvaluateError) << text;
}

}  // namespace
}  // namespace vorn
