#include "calc/core/bar_length_formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "app/number_format.h"
#include "app/number_text_sum.h"
#include "calc/core/bar_length_memo.h"
#include "calc/core/bar_length_value.h"
#include "calc/core/formula_text.h"
#include "calc/core/section_kind.h"
#include "shared_routines_fixture.h"

namespace vorn {
namespace {

using test::SharedRoutinesTest;

// Specification 2 has the symbols LA (30d, 35d, 40d for 規格なし, SD295,
// SD345) and LB (LA+5d for SD345, nothing for SD295); the running page's grade
// rows are 1 SD295, 2 SD345, 3 SD390 (SD390 has no coefficients).
class BarTermTest : public SharedRoutinesTest {
 protected:
  void SetUp() override {
    SharedRoutinesTest::SetUp();
    ws->CurShiyoNo = 1;
    ws->CurShiyoPage = 1;
    ws->ShiyoSymbols[1][0] = "LA";
    ws->ShiyoSymbols[1][3] = "LB";
    ws->ShiyoGradeNames[1][0] = "規格なし";
    ws->ShiyoGradeNames[1][1] = "SD295";
    ws->ShiyoGradeNames[1][2] = "SD345";
    ws->ShiyoGradeValues[1][0][0] = "30d";
    ws->ShiyoGradeValues[1][0][1] = "35d";
    ws->ShiyoGradeValues[1][0][2] = "40d";
    ws->ShiyoGradeValues[1][3][2] = "LA+5d";
    ws->GradeNames[1] = "SD295";
    ws->GradeNames[2] = "SD345";
    ws->GradeNames[3] = "SD390";
    ws->CurShiyoRow = 2;
    ws->CurMemberName = "G1";
  }
};

TEST_F(BarTermTest, TermsGiveMetresForTheDiameter) {
  struct Case {
    const char* term;
    std::int32_t d;
    float metres;
  };
  const Case cases[] = {
      {"40d", 19, 0.76f},       {"40d&0.5", 19, 0.76f}, {"40d#0.5", 19, 0.5f},  {"0.5&40d", 19, 0.76f},
      {"0.5#40d", 19, 0.5f},    {"0.5m", 19, 0.5f},     {"0.15M", 19, 0.15f},   {"40D+0.1", 10, 0.5f},
      {"LA", 19, 0.76f},        // SD345: 40d
      {"LB", 10, 0.45f},        // LA+5d, then LA is 40d: 0.40 + 0.05
      {"(LA+0.1)*2", 10, 1.0f}, {"&0.3", 10, 0.3f},     {"0.3#", 10, 0.0f},     {"", 10, 0.0f},
      {"d", 25, 0.03f},         // a d alone is one diameter, taken to 2 decimals
  };
  ws->CalcSection = skStair;  // no member variables
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(BarLenFormula_Eval(c.term, c.d), c.metres) << c.term;
  }
  ws->CurShiyoRow = 0;  // 規格なし
  EXPECT_FLOAT_EQ(BarLenFormula_Eval("LA", 10), 0.3f);
  ws->CurShiyoRow = 1;  // SD295 has no LB coefficient text: the term is empty
  EXPECT_FLOAT_EQ(BarLenFormula_Eval("LB", 10), 0.0f);
  EXPECT_TRUE(dialog.asked.empty());
}

// A number and a "d" is worked out without the evaluator: for random numbers
// and diameters (and pieces that are more than that) the piece comes back as
// the text the evaluator's "number*diameter" gave before.
TEST_F(BarTermTest, DiameterPiecesAsTheEvaluatorGaveThem) {
  std::mt19937 rng(3110);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const char* const tails[] = {"d", "D", "d", "d ", "dd", "d2", "dm", "md"};
  for (int i = 0; i < 20000; ++i) {
    std::string number = pick(6) == 0 ? std::string(1 + pick(3), ' ') : std::string();
    for (int k = pick(6); k >= 0; --k) number += static_cast<char>('0' + pick(10));
    if (pick(2)) number += "." + std::to_string(pick(1000));
    if (pick(30) == 0) number += ".5";  // two points: the evaluator refuses it
    const std::string piece = number + tails[pick(pick(4) == 0 ? 8 : 3)];
    const std::int32_t diameter = pick(20) == 0 ? -pick(50) : pick(60);
    std::string want, got;
    try {
      // The former way: "*" and the diameter in metres in place of the d, evaluated to 2 decimals.
      std::string s = piece;
      const std::size_t d = s.find_first_of("dD");
      s.replace(d, 1, "*" + FloatText(static_cast<long double>(diameter) / 1000.0L));
      want = Num_Str2(static_cast<float>(CalcFormulaValue(s, piece)));
      const std::size_t m = want.find_first_of("mM");
      if (m != std::string::npos) want.erase(m, 1);
    } catch (const TEEvaluateError& e) {
      want = std::string("error: ") + e.what();
    }
    try {
      got = LookupSpecSymbol(piece, diameter);
    } catch (const TEEvaluateError& e) {
      got = std::string("error: ") + e.what();
    }
    ASSERT_EQ(got, want) << '"' << piece << "\" d = " << diameter;
  }
}

TEST_F(BarTermTest, TokensAreCollectedOnceEachUnlessSkipped) {
  ws->CalcSection = skStair;
  struct Case {
    const char* term;
    std::int32_t skip;
    float metres;
    const char* tokens;
  };
  const Case cases[] = {
      {"N1", 0, 0.0f, "N1"},
      {"N1", kNTokenSkipOn, 0.0f, ""},
      {"40d+N3+N1", 0, 0.4f, "N1N3"},
      {"N1+N1", 0, 0.0f, "N1"},  // the second N1 stays a piece that is no symbol
      {"0.2", 0, 0.2f, ""},
  };
  for (const Case& c : cases) {
    ws->NTokenText = "N9";
    NTokenSkip = c.skip;
    EXPECT_FLOAT_EQ(BarLenFormula_Eval(c.term, 10), c.metres) << c.term;
    EXPECT_EQ(ws->NTokenText.view(), c.tokens) << c.term;
  }
}

TEST_F(BarTermTest, MemberVariablesOfTheRunningKind) {
  struct Case {
    std::int32_t section;
    const char* term;
    std::function<void(TCalcWorkspace&)> set;
    float metres;
  };
  const Case cases[] = {
      {skFooting, "h+10d", [](TCalcWorkspace& w) { w.LowerSize[4] = 0.5f; }, 0.6f},
      {skGirder, "l/3+c",
       [](TCalcWorkspace& w) {
         w.MemberLength = 6.0f;
         w.EndVarC = 0.3f;
       },
       2.3f},
      // c and g are both EndVarC.
      {skGirder, "c+G", [](TCalcWorkspace& w) { w.EndVarC = 0.35f; }, 0.7f},
      {skGirder, "H-A+w",
       [](TCalcWorkspace& w) {
         w.EndVarH = 0.9f;
         w.EndVarA = 0.1f;
         w.EndVarW = 0.05f;
       },
       0.85f},
      {skColumn, "g",
       [](TCalcWorkspace& w) {
         w.BarEndNo = 1;
         w.TopGirderDepth = 0.8f;
         w.LowerGirderDepth = 0.6f;
       },
       0.8f},
      {skPedestal, "g",
       [](TCalcWorkspace& w) {
         w.BarEndNo = 2;
         w.LowerGirderDepth = 0.6f;
       },
       0.6f},
      {skColumn, "g+0.1", [](TCalcWorkspace& w) { w.BarEndNo = 0; }, 0.1f},
      {skWall, "g+w+c",
       [](TCalcWorkspace& w) {
         w.BarEndNo = 2;
         w.WallEndG1 = 0.5f;
         w.WallEndG2 = 0.7f;
         w.MemberThickness = 0.2f;
         w.EndVarC = 0.03f;
       },
       0.93f},
      {skSlab, "h*2", [](TCalcWorkspace& w) { w.MemberThickness = 0.15f; }, 0.3f},
      // The larger of two alternatives, each with its variables.
      {skGirder, "l/4&40d", [](TCalcWorkspace& w) { w.MemberLength = 2.0f; }, 0.5f},
  };
  for (const Case& c : cases) {
    ws->CalcSection = c.section;
    c.set(*ws);
    EXPECT_FLOAT_EQ(BarLenFormula_Eval(c.term, 10), c.metres) << c.term;
  }
}

TEST_F(BarTermTest, SlabEndGirderIsUsedOnce) {
  ws->CalcSection = skSlab;
  ws->SlabEndG = 0.25f;
  EXPECT_FLOAT_EQ(BarLenFormula_Eval("g+g", 10), 0.25f);
  EXPECT_EQ(ws->SlabEndG, 0.0f);
  EXPECT_FLOAT_EQ(BarLenFormula_Eval("g+0.1", 10), 0.1f);
}

TEST_F(BarTermTest, MissingCoefficientAsksAndCancelStopsTheQuestions) {
  ws->CalcSection = skGirder;
  ws->CurShiyoRow = 3;  // SD390 has no coefficients
  dialog.answers = {true, false};
  EXPECT_FLOAT_EQ(BarLenFormula_Eval("LA+0.1", 10), 0.1f);
  ASSERT_EQ(dialog.asked.size(), 1u);
  EXPECT_EQ(dialog.asked[0],
            "LAがSD390の鉄筋に設定されていますが、\r\n仕様の係数登録がされていません。\r\n"
            "仕様2の係数登録を確認してください。\r\nこのまま計算を続けますか？");
  EXPECT_EQ(CalcAbortFlag, 0);
  EXPECT_FLOAT_EQ(BarLenFormula_Eval("LA", 10), 0.0f);  // asked again; Cancel
  EXPECT_EQ(CalcAbortFlag, 1);
  EXPECT_FLOAT_EQ(BarLenFormula_Eval("LA", 10), 0.0f);
  EXPECT_EQ(dialog.asked.size(), 2u);
}

TEST_F(BarTermTest, UnreadableTermStopsWithTheMemberAndTheTerm) {
  ws->CalcSection = skGirder;
  try {
    BarLenFormula_Eval("40d+", 19);
    FAIL() << "no error";
  } catch (const TFormulaTextError& e) {
    EXPECT_EQ(std::string(e.what()),
              "梁 G1 の式「40d+」（0.76+）を計算できません。\r\n式の表記を確認してください。計算を中止します。");
  }
  // Both signs: the alternative before "#" still holds "&".
  EXPECT_THROW(BarLenFormula_Eval("40d&0.3#0.5", 19), TFormulaTextError);
  // It is the evaluator's error, as a division by zero is.
  EXPECT_THROW(BarLenFormula_Eval("LA*(", 19), TEEvaluateError);
  EXPECT_THROW(BarLenFormula_Eval("1/(0.5-0.5)", 19), TEEvaluateError);
}

// Random terms of one to four pieces joined by signs.
template <class Pick, class Piece, std::size_t N>
std::vector<std::string> RandomTerms(int count, Pick& pick, Piece&& piece, const char* const (&signs)[N]) {
  std::vector<std::string> terms;
  for (int i = 0; i < count; ++i) {
    std::string t = piece();
    for (std::size_t k = pick(4); k > 0; --k) {
      t += signs[pick(N)];
      t += piece();
    }
    terms.push_back(t);
  }
  return terms;
}

// One evaluation as a line of a log: the term, the diameter, and the bits of
// the value or the error with its message.
std::string EvaluationLine(const std::string& term, std::int32_t d) {
  std::string line = term + " d" + std::to_string(d) + ": ";
  try {
    const float v = BarLenFormula_Eval(term, d);
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    line += std::to_string(bits);
  } catch (const TFormulaTextError& e) {
    line += std::string("text error ") + e.what();
  } catch (const TEEvaluateError& e) {
    line += std::string("evaluator error ") + e.what();
  }
  return line;
}

// The log of a run without terms kept and that of the same run with them
// agree line by line.
template <class Run>
void ExpectKeptAsAfresh(Run&& run) {
  BarTermMemoEnabled = false;
  const std::vector<std::string> afresh = run();
  BarTermMemoEnabled = true;
  const std::vector<std::string> given = run();
  ASSERT_EQ(given.size(), afresh.size());
  for (std::size_t i = 0; i < afresh.size(); ++i) ASSERT_EQ(given[i], afresh[i]) << "evaluation " << i;
}

// A term given back from what an earlier evaluation kept is what rewriting it
// afresh gives: one random run of terms, diameters, specification symbols,
// coefficients, grades, member variables, evaluator variables and answers,
// once with terms kept and once without, must leave the same values, errors,
// N tokens, end girders, questions and stop flags step by step.
TEST_F(BarTermTest, KeptTermsGiveWhatRewritingGives) {
  const char* const pieces[] = {"40d", "35D", "d",  "10d", "0.5", "0.15m", "1.5", "LA", "LB", "L1", "A",   "N1",
                                "N3",  "l",   "c",  "h",   "g",   "w",     "a",   "H",  "L",  "s",  "t",   "ク",
                                "2d2", "1.2.3", "", " 2 ", "d40", "M",     "0",  "lc",  "2h",  "h2",  ".5l",
                                "c.",  "(g)",  " W ", "w_"};
  const char* const signs[] = {"+", "-", "*", "/", "&", "#", "(", ")", "{", "}"};
  const char* const symbols[] = {"LA", "LB", "L1", "A", "40d", "d", "N1", "", "  "};
  const char* const coefficients[] = {"30d", "35d",     "LA+5d",  "LB", "0.5m", "l/4",
                                      "",    "0.1&0.2", "N2+10d", "c",  "(0.3"};
  const char* const grades[] = {"規格なし", "SD295", "SD345", "SD390"};
  // Member variables, with texts that round, correct upwards, lose their
  // sign, keep it, or take the exponent form.
  const float values[] = {0.0f,   0.3f,     0.35f,       1.25f,      6.4f,       -0.5f,   0.005f,
                          0.125f, 0.0049f,  0.00999f,    9.995f,     0.00005f,   -0.00005f, -0.0001f,
                          0.0001f, 1048575.9f, 1048576.0f, 3.0e7f,    -0.0f,      std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()};
  const std::int32_t sections[] = {skFooting, skColumn, skPedestal, skGirder, skSlab, skRPlate, skWall, skStair};
  const std::int32_t diameters[] = {13, 22};
  const std::int32_t specs[] = {-1, 0, 1, 5};  // -1 and 5 are no specification
  const std::int32_t rows[] = {0, 1, 2, 3, 10};  // 0 is 規格なし, 10 no row

  ExpectKeptAsAfresh([&] {
    std::mt19937 rng(1022);
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    const std::vector<std::string> terms =
        RandomTerms(24, pick, [&] { return pieces[pick(std::size(pieces))]; }, signs);
    // Every value the run changes starts the same in both ways.
    for (auto& row : ws->ShiyoSymbols)
      for (auto& symbol : row) symbol.clear();
    for (auto& row : ws->ShiyoGradeNames)
      for (auto& grade : row) grade.clear();
    for (auto& sheet : ws->ShiyoGradeValues)
      for (auto& row : sheet)
        for (auto& text : row) text.clear();
    ws->ShiyoSymbols[1][0] = "LA";
    ws->ShiyoGradeNames[1][2] = "SD345";
    ws->ShiyoGradeValues[1][0][2] = "40d";
    for (const char* name : {"L", "l", "s", "t", "A"}) ws->Formula1.SetVariable(name, 0.0);
    ws->CurShiyoNo = 1;
    ws->CurShiyoRow = 2;
    ws->CurShiyoPage = 1;
    ws->GradeNames[1] = "SD295";
    ws->GradeNames[2] = "SD345";
    ws->BeamGradeNames[2] = "SD390";
    ws->CalcSection = skGirder;
    ws->MemberLength = ws->EndVarC = ws->EndVarH = ws->EndVarA = ws->EndVarW = 0.0f;
    ws->MemberThickness = ws->SlabEndG = ws->TopGirderDepth = ws->LowerGirderDepth = 0.0f;
    ws->WallEndG1 = ws->WallEndG2 = ws->LowerSize[4] = 0.0f;
    ws->BarEndNo = 0;
    NTokenSkip = 0;
    CalcAbortFlag = 0;
    dialog.asked.clear();

    std::vector<std::string> log;
    for (int step = 0; step < 16000; ++step) {
      if (pick(4) == 0) {
        const float v = values[pick(std::size(values))];
        const std::size_t sheet = pick(2);
        switch (pick(25)) {
          case 0: ws->ShiyoSymbols[sheet][pick(3)] = symbols[pick(std::size(symbols))]; break;
          case 1: ws->ShiyoGradeNames[sheet][pick(3)] = grades[pick(std::size(grades))]; break;
          case 2:
          case 17: ws->ShiyoGradeValues[sheet][pick(3)][pick(3)] = coefficients[pick(std::size(coefficients))]; break;
          case 3: ws->CurShiyoNo = specs[pick(std::size(specs))]; break;
          case 4: ws->CurShiyoRow = rows[pick(std::size(rows))]; break;
          case 5: ws->CurShiyoPage = pick(2) ? 4 : 1; break;
          case 6: ws->GradeNames[1 + pick(3)] = grades[pick(std::size(grades))]; break;
          case 7: ws->CalcSection = sections[pick(std::size(sections))]; break;
          case 8: ws->MemberLength = v; break;
          case 9: ws->EndVarC = v; break;
          case 10: ws->EndVarH = v; break;
          case 11: ws->SlabEndG = v; break;
          case 12: ws->MemberThickness = v; break;
          case 13: ws->BarEndNo = static_cast<std::int32_t>(pick(3)); break;
          case 14: NTokenSkip = pick(2) ? kNTokenSkipOn : 0; break;
          case 15: ws->Formula1.SetVariable(pick(2) ? "L" : "s", v); break;
          case 16: CalcAbortFlag = 0; break;
          case 18: ws->EndVarA = v; break;
          case 19: ws->EndVarW = v; break;
          case 20: ws->TopGirderDepth = v; break;
          case 21: ws->LowerGirderDepth = v; break;
          case 22: ws->WallEndG1 = v; break;
          case 23: ws->LowerSize[4] = v; break;
          case 24: ws->MemberLength = ws->EndVarC = ws->EndVarH = v; break;
        }
        continue;
      }
      const std::string& term = terms[pick(terms.size())];
      const std::int32_t d = diameters[pick(std::size(diameters))];
      dialog.answers.clear();
      for (int k = 0; k < 64; ++k) dialog.answers.push_back(pick(3) != 0);
      std::string line = EvaluationLine(term, d);
      line += " | " + ws->NTokenText.str() + " | " + std::to_string(ws->SlabEndG) + " | " +
              std::to_string(CalcAbortFlag) + " | " + std::to_string(dialog.asked.size());
      if (!dialog.asked.empty()) line += " " + dialog.asked.back();
      log.push_back(line);
    }
    return log;
  });
}

// Kept terms of member variables, numbers and diameters take the values of
// another member at almost every evaluation without rewriting their texts:
// one random run with terms kept and one without must give the same values,
// errors (division by zero included) and end girders step by step. The
// values are random floats and ones whose 2-decimal texts round, correct
// upwards, drop or keep a sign, or take the exponent form; the terms put
// letters next to digits, points and other letters, in either case.
TEST_F(BarTermTest, OtherMembersValuesGiveWhatRewritingGives) {
  const char* const pieces[] = {"l", "c",   "h",    "a", "g", "w",  "L",  "C",  "H",
                                "G", "W",   "40d",  "d", "0.5", "1.25", "2", "0", ".5", "10", "(g)", " w "};
  const char* const joined[] = {"lc", "2h", "h2", ".5l", "c.", "gG", "l1"};
  const char* const signs[] = {"+", "-", "*", "/", "&", "#", "+", "-", "*", "/",
                               "+", "-", "*", "/", "+", "-", "*", "/", "(", ")"};
  const std::int32_t sections[] = {skFooting, skColumn, skPedestal, skGirder, skSlab, skRPlate, skWall};
  const float awkward[] = {0.0f,    -0.0f,   0.125f,    0.0049f,    0.00999f,   9.995f,     0.995f,
                           0.00005f, -0.00005f, -0.0001f, 0.0001f,  1048575.9f, 1048576.0f, 3.0e7f,
                           -0.35f,  std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
  float* const variables[] = {&ws->MemberLength, &ws->EndVarC,        &ws->EndVarH,           &ws->EndVarA,
                              &ws->EndVarW,      &ws->MemberThickness, &ws->SlabEndG,          &ws->TopGirderDepth,
                              &ws->LowerGirderDepth, &ws->WallEndG1,  &ws->WallEndG2,         &ws->LowerSize[4]};

  ExpectKeptAsAfresh([&] {
    std::mt19937 rng(1214);
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    const std::vector<std::string> terms = RandomTerms(
        40, pick,
        [&] { return pick(16) == 0 ? joined[pick(std::size(joined))] : pieces[pick(std::size(pieces))]; }, signs);
    ws->CurShiyoNo = -1;  // no symbols: the terms are rewritten once
    ws->CalcSection = skGirder;
    for (float* v : variables) *v = 1.0f;
    ws->BarEndNo = 1;
    CalcAbortFlag = 0;

    std::vector<std::string> log;
    for (int step = 0; step < 12000; ++step) {
      if (pick(40) == 0) ws->CalcSection = pick(2) ? skGirder : sections[pick(std::size(sections))];
      if (pick(60) == 0) ws->BarEndNo = static_cast<std::int32_t>(pick(3));
      for (std::size_t changes = pick(3); changes > 0; --changes) {
        float v = std::uniform_real_distribution<float>(0.0f, 12.0f)(rng);
        if (pick(8) == 0) v = awkward[pick(std::size(awkward))];
        if (pick(40) == 0) v = -v;
        *variables[pick(std::size(variables))] = v;
      }
      const std::string& term = terms[pick(terms.size())];
      const std::int32_t d = pick(2) ? 13 : 22;
      std::uint32_t endG;
      std::memcpy(&endG, &ws->SlabEndG, sizeof endG);
      log.push_back(EvaluationLine(term, d) + " | " + std::to_string(endG));
    }
    return log;
  });
}

// The number a member variable's 2-decimal text stands for, worked out
// without the text, is the evaluator's reading of the text: for random
// floats of every magnitude the shortcut takes, the ones a bit beside a half
// hundredth and beside the upward correction at a remainder of 0.0049, and
// its limits.
TEST(TwoDecimalValueTest, TheEvaluatorsReadingOfTheText) {
  std::mt19937 rng(2026);
  std::vector<float> xs = {0.0f, -0.0f, 0.0001f, 1048576.0f, -0.0001f, 0.125f, 0.0049f, 9.995f,
                           std::nextafter(0.0001f, 0.0f), std::nextafter(0.0001f, 1.0f),
                           std::nextafter(-0.0001f, 0.0f), std::nextafter(1048576.0f, 0.0f)};
  for (int i = 0; i < 40000; ++i) {
    // Log-uniform over 1e-5 .. 2^20.
    xs.push_back(static_cast<float>(std::pow(10.0, std::uniform_real_distribution<double>(-5.0, 6.03)(rng))));
    const float hundredth = static_cast<float>(std::uniform_int_distribution<int>(0, 100000)(rng));
    for (const double remainder : {0.5, 0.49}) {
      const float near = static_cast<float>((hundredth + remainder) / 100.0);
      xs.push_back(near);
      xs.push_back(std::nextafter(near, 0.0f));
      xs.push_back(std::nextafter(near, 2e6f));
    }
  }
  int taken = 0;
  for (const float x : xs) {
    double value = 0.0;
    if (!TwoDecimalValue(x, value)) {
      // Left to the texts: negative, or beyond the shortcut's range.
      EXPECT_TRUE(x < 0.0f || x >= 1048576.0f) << x;
      continue;
    }
    ++taken;
    const std::string text = Num_Str2(x);
    const double read = NumberTokenValue(text);
    ASSERT_EQ(std::memcmp(&value, &read, sizeof value), 0) << "x " << x << " text " << text;
  }
  EXPECT_GT(taken, 200000);
  double unused = 0.0;
  for (const float x : {-0.35f, 1048576.0f, 3.0e7f, std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
    EXPECT_FALSE(TwoDecimalValue(x, unused)) << x;
  }
}

TEST_F(BarTermTest, NoMatchInsideADoubleByteCharacter) {
  // The trail byte of "ク" is "N", of "ヅ" "d" and of "ノ" "m": none of them
  // is a token, a diameter or a metre sign.
  ws->CalcSection = skStair;
  EXPECT_THROW(BarLenFormula_Eval("ク1", 10), TFormulaTextError);
  EXPECT_EQ(ws->NTokenText.view(), "");
  EXPECT_EQ(LookupSpecSymbol("ヅノ", 10), "ヅノ");
}

}  // namespace
}  // namespace vorn
