#include "app/formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vorn {
namespace {

struct FormulaCase {
  const char* text;
  double value;
  int error;
};

void ExpectCases(TFormula& f, const std::vector<FormulaCase>& cases) {
  for (const FormulaCase& c : cases) {
    f.SetText(c.text);
    EXPECT_EQ(f.Error(), c.error) << "text: " << c.text;
    EXPECT_EQ(f.Value, c.value) << "text: " << c.text;
    EXPECT_EQ(f.HasError(), c.error != 0) << "text: " << c.text;
  }
}

TEST(Formula, ArithmeticPrecedenceAndSigns) {
  TFormula f;
  ExpectCases(f, {
                     {"2+3*4", 14, 0},  {"(2+3)*4", 20, 0}, {"10-4-3", 3, 0}, {"8/4/2", 1, 0},
                     {"-2*3", -6, 0},   {"2*-3", -6, 0},    {"2--3", 5, 0},   {"+3", 3, 0},
                     {"2*+3", 6, 0},    {"(0-1)", -1, 0},   {" 1 + 2 ", 3, 0}, {"1.", 1, 0},
                     {".5", 0.5, 0},    {".", 0, 0},        {"0/1", 0, 0},    {"-(2+3)", -5, 0},
                     {"0.1+0.2", 0.1 + 0.2, 0},
                 });
}

TEST(Formula, ComparisonsAndBitwiseLogic) {
  TFormula f;
  ExpectCases(f, {
                     {"3>2", -1, 0},  {"3<2", 0, 0},   {"1<2<3", -1, 0}, {"2==2.0", -1, 0},
                     {"2!=2", 0, 0},  {"2>=2", -1, 0}, {"1<=0", 0, 0},   {"(1<2)&&(2<3)", -1, 0},
                     {"1&&2", 0, 0},  {"1||2", 3, 0},  {"!0", -1, 0},    {"!1", -2, 0},
                     {"!2.7", -3, 0}, {"!(3>2)", 0, 0}, {"1+1==2", -1, 0}, {"0||1&&0", 0, 0},
                     {"-2.5&&(0-1)", -2, 0},  // truncation toward zero
                     {"1&&-1", 0, 2},         // a sign after && is binary
                 });
}

// Every comparison below, at and above its limit: the equal case is what tells
// "<" from "<=" and ">" from ">=". True is -1, false 0.
TEST(Formula, EachComparisonBelowAtAndAboveItsLimit) {
  TFormula f;
  ExpectCases(f, {
                     {"1<2", -1, 0},  {"2<2", 0, 0},   {"3<2", 0, 0},
                     {"1<=2", -1, 0}, {"2<=2", -1, 0}, {"3<=2", 0, 0},
                     {"1>2", 0, 0},   {"2>2", 0, 0},   {"3>2", -1, 0},
                     {"1>=2", 0, 0},  {"2>=2", -1, 0}, {"3>=2", -1, 0},
                     {"1==2", 0, 0},  {"2==2", -1, 0}, {"3==2", 0, 0},
                     {"1!=2", -1, 0}, {"2!=2", 0, 0},  {"3!=2", -1, 0},
                 });
}

// Names are letters, digits after the first and "_": the first and last
// member of each range reads as a name, the byte on either side of a range
// ("@" "[" "`" "{", ":" after a digit) is no character of the language.
TEST(Formula, NameCharactersAtTheEdgesOfTheirRanges) {
  TFormula f;
  f.SetVariable("A", 1);
  f.SetVariable("Z", 2);
  f.SetVariable("a", 4);
  f.SetVariable("z", 8);
  f.SetVariable("_", 16);
  f.SetVariable("x0", 32);
  f.SetVariable("x9", 64);
  ExpectCases(f, {
                     {"A+Z+a+z+_+x0+x9", 1 + 2 + 4 + 8 + 16 + 32 + 64, 0},
                     {"0+9", 9, 0},
                     {"1+@", 0, 1}, {"1+[", 0, 1}, {"1+`", 0, 1}, {"1+{", 0, 1}, {"9:", 0, 1},
                 });
}

TEST(Formula, SyntaxErrorsGiveZeroWithTheirCode) {
  TFormula f;
  ExpectCases(f, {
                     {"--2", 0, 2},  {"!!1", 0, 2},  {"(-1)", 0, 2},   {"a*(-b)", 0, 2},
                     {"", 0, 2},     {"   ", 0, 2},  {"(1+2", 0, 3},   {"1+2)", 0, 3},
                     {")1+2(", 0, 2}, {"1.2.3", 0, 4}, {"1..", 0, 4},  {"a#b", 0, 1},
                     {"1\t+2", 0, 1}, {"1+鉄", 0, 1}, {"2*", 0, 2},    {"1&2", 0, 1},
                     {"1|2", 0, 1},  {"1=2", 0, 1},
                 });
}

// The evaluator once took the last of several operands without an operator
// between them: "2 3" gave 3, "2a" gave a, and "1e5" gave the variable e5.
TEST(Formula, OperandsWithoutOperatorAreASyntaxError) {
  TFormula f;
  f.SetVariable("a", 5);
  ExpectCases(f, {{"2 3", 0, 2}, {"2a", 0, 2}, {"1e5", 0, 2}, {"(1)(2)", 0, 2}});
}

// A sign or "!" directly after another of the same kind is reduced before its
// operand arrives; it once took the operand on its left instead, so "2---3"
// gave 1 and "1+!!1" gave -4 without an error.
TEST(Formula, OperatorsTakeOnlyTheirOwnOperands) {
  TFormula f;
  ExpectCases(f, {
                     {"2---3", 0, 2},  {"1+!!1", 0, 2},   {"--2", 0, 2},    {"2*-3", -6, 0},
                     {"2--3", 5, 0},   {"2-+-3", 5, 0},   {"2+-3", -1, 0},  {"-!1", 2, 0},
                     {"2*--3", 0, 2},  {"1+!-1", 0, 2},   {"!-1", 0, 2},    {"2*!!1", 0, 2},
                     {"1 2*<3", 0, 2}, {"1 2*==2", 0, 2}, {"-(-2)", 0, 2},  {"-(0-2)", 2, 0},
                 });
}

TEST(Formula, TextsOfAnyLengthParseWhole) {
  TFormula f;
  std::string text = "1";
  for (int i = 0; i < 300; ++i) text += "+1";
  f.SetText(text);
  EXPECT_FALSE(f.HasError());
  EXPECT_EQ(f.Value, 301);
  std::string longName(400, 'x');
  f.SetText(longName + "+2");
  EXPECT_FALSE(f.HasError());
  EXPECT_EQ(f.Value, 2);
}

TEST(Formula, VariablesAreCaseSensitiveAndKeepTheirValues) {
  TFormula f;
  f.SetText("x");
  EXPECT_FALSE(f.HasError());
  EXPECT_EQ(f.Value, 0);
  f.SetVariable("a", 2);
  f.SetVariable("A", 5);
  f.SetText("a*A");
  EXPECT_EQ(f.Value, 10);
  f.SetVariable("a", 3);
  f.SetText("a*A");  // the same text again uses the new value
  EXPECT_EQ(f.Value, 15);
  f.SetText("L_1*2");
  EXPECT_EQ(f.Value, 0);
}

TEST(Formula, DivisionByZeroThrowsAndKeepsTheValue) {
  TFormula f;
  f.SetText("7");
  for (const char* text : {"1/0", "1/(2-2)"}) {
    try {
      f.SetText(text);
      FAIL() << text;
    } catch (const TEEvaluateError& e) {
      EXPECT_STREQ(e.what(), "エラー！ ０で除算しました");
    }
    EXPECT_EQ(f.Value, 7);
    EXPECT_EQ(f.Text(), text);
    EXPECT_FALSE(f.HasError());
  }
}

TEST(Formula, UnbalancedTextLeavesThePreviousTreeUnused) {
  TFormula f;
  f.SetText("2*3");
  f.SetText("(2*3");
  EXPECT_EQ(f.Error(), 3);
  EXPECT_EQ(f.Value, 0);
  EXPECT_EQ(f.Evaluate(), 0);
  f.SetText("4");
  EXPECT_EQ(f.Value, 4);
}

TEST(Formula, ResultIsFloat64) {
  TFormula f;
  f.SetText("1/3");
  EXPECT_EQ(f.Value, 1.0 / 3.0);
}

}  // namespace
}  // namespace vorn
