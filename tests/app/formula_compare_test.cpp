// TFormula against the evaluator it replaced (formula_reference.h): random
// texts of the formula language and of near misses, assigned in turn to one
// formula of each kind, with variables set and changed between them. The
// value (bit for bit), the error code and a division by zero must agree.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/formula.h"
#include "app/number_text_sum.h"
#include "formula_reference.h"

namespace vorn {
namespace {

// The outcome of one assignment: the value, the error code and the message
// of a thrown error ("" when none).
struct Outcome {
  double value;
  int error;
  std::string thrown;
};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class TextMaker {
 public:
  explicit TextMaker(unsigned seed) : rng_(seed) {}

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  std::string Name() {
    static const char* const names[] = {"a", "b", "c", "L", "l", "H", "h", "t", "S", "_x", "A1", "a_2", "zz", "B"};
    if (Pick(20) == 0) return std::string(31 + Pick(4), Pick(2) ? 'q' : 'r');  // around the 32-character cut
    return names[Pick(sizeof names / sizeof names[0])];
  }

  std::string Number() {
    switch (Pick(24)) {
      case 0: return std::to_string(Pick(10));
      case 1: return std::to_string(Pick(100000));
      case 2: return "0." + std::to_string(Pick(1000));
      case 3: return "." + std::to_string(Pick(100));
      case 4: return std::to_string(Pick(100)) + ".";
      case 5: return std::to_string(Pick(1000)) + "." + std::to_string(Pick(1000));
      case 6: return "0";
      case 7: return std::string(300 + Pick(30), '9');  // beyond float64
      case 8: return std::to_string(Pick(10)) + "." + std::to_string(Pick(10)) + "." + std::to_string(Pick(10));
      default: return std::to_string(Pick(1000)) + "." + std::to_string(Pick(100));
    }
  }

  std::string Operand(int depth) {
    const int k = Pick(depth > 3 ? 5 : 10);
    if (k <= 2) return Number();
    if (k <= 4) return Name();
    if (k == 5) return "(" + Expression(depth + 1) + ")";
    if (k == 6) return std::string(Pick(2) ? "-" : "+") + Operand(depth + 1);
    if (k == 7) return "!" + Operand(depth + 1);
    if (k == 8) return "(" + Operand(depth + 1) + ")";
    return Number();
  }

  std::string Operator() {
    static const char* const ops[] = {"+", "-", "*", "/", "&&", "||", "==", "!=", ">", "<", ">=", "<=",
                                      "+", "-", "*", "/", "+", "*"};
    static const char* const wrong[] = {"&", "|", "=", "!", "--", "+-", "*-", "/-", "-+", "", " ", "**"};
    if (Pick(30) == 0) return wrong[Pick(sizeof wrong / sizeof wrong[0])];
    return ops[Pick(sizeof ops / sizeof ops[0])];
  }

  std::string Expression(int depth) {
    std::string s = Operand(depth);
    const int terms = Pick(depth > 2 ? 2 : 6);
    for (int i = 0; i < terms; ++i) s += Spaces() + Operator() + Spaces() + Operand(depth);
    return s;
  }

  std::string Spaces() { return Pick(5) == 0 ? std::string(1 + Pick(2), ' ') : std::string(); }

  // A whole text: mostly of the language, sometimes damaged.
  std::string Text() {
    std::string s = Expression(0);
    switch (Pick(30)) {
      case 0: s.insert(static_cast<std::size_t>(Pick(static_cast<int>(s.size()) + 1)), "("); break;
      case 1: s.insert(static_cast<std::size_t>(Pick(static_cast<int>(s.size()) + 1)), ")"); break;
      case 2: s = ")" + s + "("; break;
      case 3: {
        static const char* const odd[] = {"#", "$", "~", "\t", "\x81\x40", "\x82\xA0", "e", "E5", ",", ";"};
        s.insert(static_cast<std::size_t>(Pick(static_cast<int>(s.size()) + 1)), odd[Pick(10)]);
        break;
      }
      case 4: s = Pick(2) ? "" : std::string(1 + Pick(3), ' '); break;
      case 5: s.erase(static_cast<std::size_t>(Pick(static_cast<int>(s.size()) + 1))); break;
      case 6: s += std::string("\0", 1) + "+1"; break;  // the text ends at the NUL
      default: break;
    }
    return s;
  }

 private:
  std::mt19937 rng_;
};

template <class F>
Outcome Assign(F& f, const std::string& text) {
  Outcome o{0.0, 0, ""};
  try {
    f.SetText(text);
  } catch (const TEEvaluateError& e) {
    o.thrown = e.what();
  }
  o.value = f.Value;
  o.error = f.Error();
  return o;
}

// How often each outcome came up.
struct Tally {
  int compared = 0, errors = 0, divisions = 0;
  int byCode[5] = {};
};

// Rounds of a fresh formula and reference each, given the texts `next`
// makes, with variables set and changed between them; stops at the first
// difference.
void CompareAssignments(TextMaker& make, int rounds, const std::function<std::string()>& next, Tally& tally) {
  for (int round = 0; round < rounds; ++round) {
    TFormula formula;
    formula_reference::TReferenceFormula reference;
    for (int i = 0; i < 400; ++i) {
      // Variables set, changed and added between texts; some stay unset.
      if (make.Pick(3) == 0) {
        const std::string name = make.Name();
        const double values[] = {0.0, -0.0, 1.25, -3.5, 1e300, 2.5e-10, 7.0, 4294967296.5, -1.0};
        const double v = values[make.Pick(9)];
        formula.SetVariable(name, v);
        reference.SetVariable(name, v);
        // The last text again with the new value.
        std::string wantThrown, gotThrown;
        double want = 0.0, got = 0.0;
        try {
          want = reference.Evaluate();
        } catch (const TEEvaluateError& e) {
          wantThrown = e.what();
        }
        try {
          got = formula.Evaluate();
        } catch (const TEEvaluateError& e) {
          gotThrown = e.what();
        }
        ASSERT_TRUE(SameBits(got, want)) << "after setting " << name;
        ASSERT_EQ(gotThrown, wantThrown) << "after setting " << name;
      }
      const std::string text = next();
      const Outcome want = Assign(reference, text);
      const Outcome got = Assign(formula, text);
      ASSERT_EQ(got.error, want.error) << "text: " << text;
      ASSERT_TRUE(SameBits(got.value, want.value)) << "text: " << text << " got " << got.value << " want " << want.value;
      ASSERT_EQ(got.thrown, want.thrown) << "text: " << text;
      ++tally.compared;
      tally.errors += want.error != 0;
      ++tally.byCode[want.error];
      tally.divisions += !want.thrown.empty();
    }
  }
}

TEST(FormulaComparison, RandomTextsGiveTheValuesAndErrorsOfTheFormerEvaluator) {
  TextMaker make(20261214);
  Tally t;
  CompareAssignments(make, 60, [&] { return make.Text(); }, t);
  // The texts reach every outcome in numbers.
  EXPECT_EQ(t.compared, 24000);
  EXPECT_GT(t.errors, 5000);
  for (int code = 1; code <= 4; ++code) EXPECT_GT(t.byCode[code], 100) << code;
  EXPECT_GT(t.divisions, 200);
  EXPECT_GT(t.compared - t.errors - t.divisions, 8000);
}

// A text assigned again is evaluated from its kept parse: texts drawn from a
// pool a little larger than the parses kept (so that kept ones are also
// dropped), the unbalanced ones among them, agree as when each is parsed.
TEST(FormulaComparison, TextsAssignedAgainGiveTheValuesAndErrorsOfTheFormerEvaluator) {
  TextMaker make(1214);
  Tally t;
  std::vector<std::string> pool;
  CompareAssignments(
      make, 30,
      [&] {
        if (pool.empty() || make.Pick(40) == 0) {
          pool.clear();
          for (int i = 0; i < 11; ++i) pool.push_back(make.Text());
        }
        return pool[static_cast<std::size_t>(make.Pick(static_cast<int>(pool.size())))];
      },
      t);
  EXPECT_EQ(t.compared, 12000);
  for (int code = 1; code <= 4; ++code) EXPECT_GT(t.byCode[code], 20) << code;
  EXPECT_GT(t.divisions, 50);
}

// A text parsed once with its names given by place (as bar-length terms
// take member values) against the former evaluator given the same text with
// every name occurrence renamed v0, v1, ... and set to the value of its place:
// random texts of the language and near misses, errors included.
TEST(FormulaComparison, NamesGivenByPlaceGiveTheValuesAndErrorsOfTheFormerEvaluator) {
  TextMaker make(11214);
  const double values[] = {0.0, -0.0, 1.25, -3.5, 1e300, 2.5e-10, 7.0, 4294967296.5, -1.0, 0.35};
  int compared = 0, errors = 0, divisions = 0;
  TPlacedFormula placed;
  for (int i = 0; i < 10000; ++i) {
    std::string text = make.Text();
    text.resize(std::strlen(text.c_str()));  // both read up to the first NUL
    // The names as the lexer finds them: a letter or "_" starts one unless a
    // number or another name is running.
    std::string renamed;
    std::vector<double> placeValues;
    for (std::size_t at = 0; at < text.size();) {
      const auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
      const char c = text[at];
      std::size_t end = at + 1;
      if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
        while (end < text.size() && nameChar(text[end])) ++end;
        renamed += "v" + std::to_string(placeValues.size());
        placeValues.push_back(values[make.Pick(10)]);
      } else {
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
          while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) ++end;
        }
        renamed.append(text, at, end - at);
      }
      at = end;
    }
    formula_reference::TReferenceFormula reference;
    for (std::size_t k = 0; k < placeValues.size(); ++k) reference.SetVariable("v" + std::to_string(k), placeValues[k]);
    const Outcome want = Assign(reference, renamed);

    const std::uint8_t error = placed.Parse(text);
    ASSERT_EQ(error, want.error) << "text: " << text;
    Outcome got{0.0, error, ""};
    try {
      got.value = placed.Evaluate(placeValues.data());
    } catch (const TEEvaluateError& e) {
      got.thrown = e.what();
    }
    if (want.error != 0) {
      ++errors;
      EXPECT_EQ(got.value, 0.0) << "text: " << text;
      continue;
    }
    ASSERT_EQ(placed.NameCount(), placeValues.size()) << "text: " << text;
    ASSERT_EQ(got.thrown, want.thrown) << "text: " << text;
    if (want.thrown.empty()) {
      ASSERT_TRUE(SameBits(got.value, want.value)) << "text: " << text << " got " << got.value << " want " << want.value;
    }
    ++compared;
    divisions += !want.thrown.empty();
  }
  EXPECT_GT(compared, 4000);
  EXPECT_GT(errors, 1000);
  EXPECT_GT(divisions, 50);
}

// Number tokens, the shorter ones read without from_chars: the same float64
// as the former reading, at and around the limits of that shortcut (15 and
// 16 significant digits, 22 and 23 after the point, leading zeros).
TEST(FormulaComparison, NumberTokensReadAsBefore) {
  std::mt19937 rng(4113);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto digits = [&](int n) {
    std::string d;
    for (int i = 0; i < n; ++i) d += static_cast<char>('0' + pick(10));
    return d;
  };
  std::vector<std::string> tokens = {"", ".", "0", "0.", ".0", "5.", ".5", "000", "0.1", "0.3", "999999999999999",
                                     "9999999999999999", "9007199254740993", "1." + std::string(22, '0'),
                                     "1." + std::string(23, '0'), "0." + std::string(21, '0') + "1", "1.2.3"};
  for (int i = 0; i < 200000; ++i) {
    std::string t = std::string(pick(3), '0') + digits(pick(18));
    if (pick(4) != 0) t += "." + digits(pick(25));
    tokens.push_back(t);
  }
  for (const std::string& t : tokens) {
    const double got = NumberTokenValue(t), want = formula_reference::ReferenceNumberTokenValue(t);
    ASSERT_TRUE(SameBits(got, want)) << t;
  }
}

}  // namespace
}  // namespace vorn
