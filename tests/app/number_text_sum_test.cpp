// The sum and the product of two number texts without the evaluator: wherever
// they answer, the double is the very one the evaluator gives "a+b" or "a*b",
// bit for bit, and so is the 2-decimal text made from it; wherever the texts
// are more than one signed number each they decline and the caller evaluates.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "app/formula.h"
#include "app/number_text_sum.h"
#include "app/number_format.h"

namespace vorn {
namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

constexpr char kOperators[] = {'+', '*'};

bool FastValue(char op, std::string_view a, std::string_view b, double& value) {
  return op == '+' ? SumOfNumberTexts(a, b, value) : ProductOfNumberTexts(a, b, value);
}

// Compares the fast sum or product with the evaluator's; returns whether the
// fast path answered.
bool ExpectSameAsEvaluator(TFormula& f, const std::string& a, const std::string& b, char op = '+') {
  double fast = 0;
  const bool answered = FastValue(op, a, b, fast);
  if (!answered) return false;
  const std::string text = a + op + b;
  f.SetText(text);
  EXPECT_FALSE(f.HasError()) << '"' << text << '"';
  EXPECT_TRUE(SameBits(fast, f.Value)) << '"' << text << "\": " << fast << " vs " << f.Value;
  EXPECT_EQ(Num_Str2(static_cast<float>(fast)), Num_Str2(static_cast<float>(f.Value))) << text;
  return true;
}

TEST(NumberTextSum, AwkwardTextsGiveTheEvaluatorsSum) {
  const std::string longDigits(400, '9');
  const std::string tinyFraction = "0." + std::string(400, '0') + "1";
  struct Case {
    std::string a, b;
  };
  const Case cases[] = {
      {"1.005", "2.0049"},        {"0.00", "0.00"},          {"-0.00", "0.00"},         {"0.00", "-0.00"},
      {"-0.00", "-0.00"},         {"-1.5", "2"},             {"1.5", "-2.25"},          {"-3.333", "-4.444"},
      {" 3.25 ", " -1 "},         {"+2", "3"},               {"- 5", "1"},              {".5", "5."},
      {".", "1"},                 {"0.1", "0.2"},            {"1234567.891", "0.009"},  {"0.004999", "0.005"},
      {"123456789012345678901234567890.123456789", "0.000000000000000000001"},
      {longDigits, "-1"},         {longDigits, "-" + longDigits}, {tinyFraction, "1"},
      {"000000000000000000000000000000000000000012.5", "0"},   {"99999.995", "0.005"},
      {"0.125", "0.25"},          {"-0.005", "0.001"},
  };
  TFormula f;
  for (char op : kOperators) {
    for (const Case& c : cases) EXPECT_TRUE(ExpectSameAsEvaluator(f, c.a, c.b, op)) << c.a << op << c.b;
  }
}

TEST(NumberTextSum, DeclinesWhatIsMoreThanOneSignedNumber) {
  const char* others[] = {"",   " ",   "1e5", "1.2.3", "--1", "+-1", "1-2", "1+2", "a",   "L",
                          "(1)", "1*2", "1 2", "\t1",  "1\t", "-",   "+",   "１",  "1,5", "0x1A"};
  for (char op : kOperators) {
    for (const char* other : others) {
      double value = 0;
      EXPECT_FALSE(FastValue(op, other, "1", value)) << '"' << other << '"' << op;
      EXPECT_FALSE(FastValue(op, "1", other, value)) << op << '"' << other << '"';
    }
    double value = 0;
    EXPECT_FALSE(FastValue(op, std::string("1\0" "5", 3), "1", value)) << "a NUL ends the evaluator's text";
  }
}

// Random texts of the shape the totals hold, and some that are not: many
// thousand sums, each the evaluator's own where the fast path answers.
TEST(NumberTextSum, RandomTextsMatchTheEvaluator) {
  std::mt19937 random(20261214);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto text = [&] {
    std::string s(static_cast<std::size_t>(pick(3) == 0 ? pick(3) : 0), ' ');
    const int sign = pick(6);
    if (sign == 0) s += '-';
    if (sign == 1) s += '+';
    const int whole = pick(10) == 0 ? pick(25) : pick(8);
    for (int i = 0; i < whole; ++i) s += static_cast<char>('0' + pick(10));
    if (pick(4) != 0) {
      s += '.';
      const int decimals = pick(8) == 0 ? pick(20) : pick(4);
      for (int i = 0; i < decimals; ++i) s += static_cast<char>('0' + pick(10));
    }
    if (pick(10) == 0) s += ' ';
    if (pick(50) == 0) s += "e1";
    return s;
  };
  TFormula f;
  int answered = 0;
  constexpr int kPairs = 20000;
  for (int i = 0; i < kPairs; ++i) {
    const std::string a = text(), b = text();
    answered += ExpectSameAsEvaluator(f, a, b, kOperators[i % 2]) ? 1 : 0;
  }
  EXPECT_GT(answered, kPairs * 8 / 10);
}

}  // namespace
}  // namespace vorn
