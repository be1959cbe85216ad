// A slit length formula is refused exactly when the calculation could not
// read it, whatever the wall and the slit: it would stop every run.
#include "composite/slit_formula.h"

#include <gtest/gtest.h>

#include <string>

#include "app/formula.h"
#include "app/formula_letters.h"

namespace vorn {
namespace {

// What the run computes of the formula on a wall 3 m high and 6 m long,
// 0.2 m thick, a slit 2.5 m long, with a D13 bar.
double RunValue(const std::string& formula) {
  TFormula f;
  f.SetVariable("t", 0.013);
  f.SetText(Formula_ReplaceChar(SlitFormulaWithValues(formula, "3.00", "6.00", "0.20", "2.500"), "d", "*t"));
  EXPECT_FALSE(f.HasError()) << formula;
  return f.Value;
}

TEST(SlitFormula, TheRunReadsTheLettersInEitherCaseAndDAsDiameters) {
  EXPECT_DOUBLE_EQ(RunValue("45d+45d"), 90 * 0.013);
  EXPECT_DOUBLE_EQ(RunValue("L"), 2.5);
  EXPECT_DOUBLE_EQ(RunValue("h-2*a+w/6"), 3.0 - 0.4 + 1.0);
  EXPECT_DOUBLE_EQ(RunValue("H-2*A+W/6+l"), 3.0 - 0.4 + 1.0 + 2.5);
}

TEST(SlitFormula, OnlyAFormulaTheRunCannotReadIsRefusedNamingTheField) {
  const struct {
    const char* Formula;
    bool Refused;
  } cases[] = {
      {"", false},          {"45d+45d", false}, {"L+35d", false},  {"(h-a)/2", false}, {"1/(l-1)", false},
      {"45d+45d+*", true},  {"(L+35d", true},   {"L+", true},      {"d", true},        {"1..5", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Formula);
    const std::string problem = SlitFormulaProblem("差し筋の長さ式", c.Formula);
    EXPECT_EQ(!problem.empty(), c.Refused);
    if (c.Refused) {
      EXPECT_EQ(problem.rfind(std::string("差し筋の長さ式「") + c.Formula + "」は計算できません。", 0), 0u);
    }
  }
}

}  // namespace
}  // namespace vorn
